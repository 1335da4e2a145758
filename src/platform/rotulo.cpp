#include "platform/rotulo.h"

#include <QPainter>

#include "platform/controlo_interno.h"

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
void Label::pintar(QPainter &p) {
  QWidget *w = widget_;
  if (back_style_ == 1) p.fillRect(w->rect(), cor_qt(back_));
  QRect area = w->rect();
  if (borda_ == borda::simples) {
    // The sunken single frame: dark grey top and left, white bottom and right, text inside.
    const QRect r = w->rect();
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    area = r.adjusted(1, 1, -1, -1);
  }
  p.setFont(fonte_.qfont());
  QColor cor = cor_qt(fore_);
  if (!enabled_) cor = QColor(128, 128, 128);
  p.setPen(cor);
  int fl = Qt::AlignTop | (quebra_ ? int(Qt::TextWordWrap) : 0);
  fl |= alinhamento_ == 1 ? Qt::AlignRight : alinhamento_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  // At the font's own size: a caption longer than its label wraps within it, and what falls
  // below the label is cut, as on the desktop the windows were drawn for.
  p.drawText(area, fl, texto_ecra(caption_));
}

}  // namespace plat
