#include "platform/rotulo.h"

#include <QPainter>
#include <algorithm>

#include "platform/controlo_interno.h"
#include "platform/estilo_caixas.h"
#include "platform/paleta.h"

namespace plat {

using namespace interno;

Label::Label(Form *f, const char *n, Control *c) : Control(f, n, c) {
  back_style_ = 1;
  fore_ = cores::sistema_texto_botao;
}
void Label::set_alignment(int a) {
  alinhamento_ = a;
  if (widget_) widget_->update();
}
void Label::set_word_wrap(bool w) {
  quebra_ = w;
  if (widget_) widget_->update();
}
void Label::set_border_style(int b) {
  borda_ = b;
  if (widget_) widget_->update();
}
void Label::caption_mudou() {}
QRect Label::area_texto() const {
  const QRect r = widget_ ? widget_->rect() : QRect(0, 0, std::max(0, px(width_)), std::max(0, px(height_)));
  return borda_ == borda::simples ? r.adjusted(1, 1, -1, -1) : r;
}
int Label::bandeiras() const {
  int fl = Qt::AlignTop | (quebra_ ? int(Qt::TextWordWrap) : 0);
  fl |= alinhamento_ == 1 ? Qt::AlignRight : alinhamento_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  return fl;
}
void Label::medir() const {
  const QString texto = texto_ecra(caption_);
  const QFont f = fonte_.qfont();
  const QSize area = area_texto().size();
  const int fl = bandeiras();
  if (texto == medido_texto_ && area == medido_area_ && fl == medido_bandeiras_ && f == medido_fonte_) return;
  const TextoQueCabe t = texto_que_cabe(f, area, fl, texto);
  medido_texto_ = texto;
  medido_fonte_ = f;
  medido_area_ = area;
  medido_bandeiras_ = fl;
  desenho_fonte_ = t.fonte;
  desenho_desce_ = t.desce;
}
double Label::tamanho_desenhado() const {
  medir();
  return desenho_fonte_.pointSizeF();
}
void Label::pintar(QPainter &p) {
  QWidget *w = widget_;
  if (back_style_ == 1) p.fillRect(w->rect(), cor_qt(back_));
  if (borda_ == borda::simples) {
    // The sunken single frame: dark grey top and left, white bottom and right, text inside.
    const QRect r = w->rect();
    p.setPen(cor_qt(cores::cinzento));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(cor_qt(cores::branco));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  // Whole, never cut: at the font's size when the caption's ink fits, else as large as it
  // fits; its first baseline at the font's cell ascent below the top.
  medir();
  p.setFont(desenho_fonte_);
  p.setPen(cor_qt(enabled_ ? fore_ : cores::cinzento));
  p.drawText(area_texto().translated(0, desenho_desce_), bandeiras() | Qt::TextDontClip, medido_texto_);
}

}  // namespace plat
