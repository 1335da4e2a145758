#pragma once
// The label: text on a window, and the program's usual button.

#include <QByteArray>
#include <QFont>
#include <QRect>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/controlo.h"

namespace plat {

// A label, the program's usual button. Alignment 0 left, 1 right, 2 centre.
class Label : public Control {
 public:
  Label(Form *f, const char *n, Control *c = nullptr);
  int alignment() const { return alinhamento_; }
  void set_alignment(int a);
  bool word_wrap() const { return quebra_; }
  void set_word_wrap(bool w);
  // 0 none, 1 fixed single (a thin sunken frame, the text inside it).
  int border_style() const { return borda_; }
  void set_border_style(int b);
  // The point size the caption is drawn at: the font's own when the caption fits the label
  // whole (on one line, or wrapped within its height), else the largest at which it does.
  double tamanho_desenhado() const;

 protected:
  void pintar(QPainter &) override;
  bool pinta_tudo() const override { return back_style_ == 1; }
  void caption_mudou() override;
  int alinhamento_ = 0;
  bool quebra_ = true;
  int borda_ = 0;

 private:
  // Where the caption goes (inside the frame, if any) and its drawing flags.
  QRect area_texto() const;
  int bandeiras() const;
  // The font the caption is drawn with and how far below the top it starts, kept until the
  // caption, font, size or layout changes.
  void medir() const;
  mutable QString medido_texto_;
  mutable QFont medido_fonte_, desenho_fonte_;
  mutable QSize medido_area_;
  mutable int medido_bandeiras_ = -1, desenho_desce_ = 0;
};

// N labels of a window, the rows of something it shows alike, named "Label<primeiro>",
// "Label<primeiro + 1>", ... and made in that order.
template <std::size_t N>
class SerieLabels {
 public:
  SerieLabels(Form *f, int primeiro) : SerieLabels(f, primeiro, std::make_index_sequence<N>{}) {}
  Label &operator[](std::size_t i) { return labels_[i]; }
  const Label &operator[](std::size_t i) const { return labels_[i]; }

 private:
  template <std::size_t... I>
  SerieLabels(Form *f, int primeiro, std::index_sequence<I...>)
      : labels_{Label(f, (QByteArray("Label") + QByteArray::number(primeiro + int(I))).constData())...} {}
  std::array<Label, N> labels_;
};

}  // namespace plat
