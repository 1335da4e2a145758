#pragma once
// Shapes drawn on a window: rectangles, squares, ovals, circles, rounded corners.

#include "platform/controlo.h"

namespace plat {

// Shapes of a Shape control.
namespace forma {
constexpr int retangulo = 0;
constexpr int quadrado = 1;
constexpr int oval = 2;
constexpr int circulo = 3;
constexpr int retangulo_arredondado = 4;
constexpr int quadrado_arredondado = 5;
}  // namespace forma

// Fill style of a Shape control.
namespace preenchimento {
constexpr int solido = 0;
constexpr int transparente = 1;
}  // namespace preenchimento

// Rectangles and rounded rectangles drawn on the window; the mouse passes through them.
class Shape : public Control {
 public:
  Shape(Form *f, const char *n, Control *c = nullptr);
  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
  int shape() const { return forma_; }
  void set_shape(int s);
  Cor fill_color() const { return fill_; }
  void set_fill_color(Cor c);
  // 0 solid, 1 transparent.
  int fill_style() const { return fill_style_; }
  void set_fill_style(int s);
  Cor border_color() const { return borda_; }
  void set_border_color(Cor c);
  int border_width() const { return largura_borda_; }
  void set_border_width(int w);
  int draw_mode() const { return draw_mode_; }
  void set_draw_mode(int m);
  // Outline: borda::nenhuma, borda::simples (solid, the default) or borda::pontilhada.
  int border_style() const { return estilo_borda_; }
  void set_border_style(int b);
  // A solid shape: fill style 0 with this fill colour and border colour.
  Shape &preencher(Cor fill, Cor borda);
  Shape &preencher(Cor cor) { return preencher(cor, cor); }

 protected:
  void pintar(QPainter &) override;
  bool engole_rato() const override { return false; }
  int forma_ = 0, fill_style_ = 1, largura_borda_ = 1, draw_mode_ = 13, estilo_borda_ = 1;
  Cor fill_ = 0, borda_ = 0;
};

}  // namespace plat
