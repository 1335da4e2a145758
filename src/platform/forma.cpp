/*
 * Keeps the settings of a Shape control and draws it from them. Each setter stores its value and,
 * once the control has a widget, asks that widget to repaint. pintar then reads all the stored
 * fields at paint time, so settings made before the widget exists take effect at its first paint.
 */
#include "platform/forma.h"

#include <QPainter>
#include <algorithm>

namespace plat {

// Back style starts at 0, so a shape whose fill is not solid gets no brush until the back style is
// set to 1.
Shape::Shape(Form *f, const char *n, Control *c) : Control(f, n, c) { back_style_ = 0; }
void Shape::set_shape(int s) {
  forma_ = s;
  if (widget_) widget_->update();
}
void Shape::set_fill_color(Cor c) {
  fill_ = c;
  if (widget_) widget_->update();
}
void Shape::set_fill_style(int s) {
  fill_style_ = s;
  if (widget_) widget_->update();
}
void Shape::set_border_color(Cor c) {
  borda_ = c;
  if (widget_) widget_->update();
}
void Shape::set_border_width(int w) {
  largura_borda_ = w;
  if (widget_) widget_->update();
}
void Shape::set_draw_mode(int m) {
  draw_mode_ = m;
  if (widget_) widget_->update();
}
void Shape::set_border_style(int b) {
  estilo_borda_ = b;
  if (widget_) widget_->update();
}
Shape &Shape::preencher(Cor fill, Cor borda) {
  fill_style_ = 0;
  fill_ = fill;
  borda_ = borda;
  if (widget_) widget_->update();
  return *this;
}
void Shape::pintar(QPainter &p) {
  QWidget *w = widget_;
  // Only mode 13 is antialiased.
  p.setRenderHint(QPainter::Antialiasing, draw_mode_ == 13);
  // Draw modes over what lies beneath: 5 keeps only what the colour does not cover
  // (mask pen not), 15 merges the colour into it (merge pen); 13 paints over.
  if (draw_mode_ == 5)
    p.setCompositionMode(QPainter::RasterOp_NotSourceAndDestination);
  else if (draw_mode_ == 15)
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  // The half-pixel inset puts a one-pixel pen on whole pixels inside the widget: a 100×50 widget
  // gives a rectangle from 0.5,0.5 to 99.5,49.5.
  QRectF r = QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (fill_style_ == 0)
    p.setBrush(cor_qt(fill_));
  else if (back_style_ == 1)
    p.setBrush(cor_qt(back_));
  else
    p.setBrush(Qt::NoBrush);
  // Any style other than dotted draws a solid line.
  if (largura_borda_ > 0 && estilo_borda_ != borda::nenhuma)
    p.setPen(QPen(cor_qt(borda_), largura_borda_, estilo_borda_ == borda::pontilhada ? Qt::DotLine : Qt::SolidLine));
  else
    p.setPen(Qt::NoPen);
  // Square, circle and rounded square use a square of the shorter side, centred: 99×49 gives
  // 49×49.
  if (forma_ == 1 || forma_ == 3 || forma_ == 5) {
    const double lado = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - lado / 2, r.center().y() - lado / 2, lado, lado);
  }
  if (forma_ == 2 || forma_ == 3)
    p.drawEllipse(r);
  else if (forma_ == 4 || forma_ == 5) {
    // The corner radius is a sixth of the shorter side: 49 gives about 8.2.
    const double raio = std::min(r.width(), r.height()) / 6.0;
    p.drawRoundedRect(r, raio, raio);
  } else
    p.drawRect(r);
}

}  // namespace plat
