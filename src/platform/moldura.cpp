/*
 * Paints a frame: the background when back_style_ is 1, and an outline whose top edge sits half a
 * text line down. The caption is drawn over a background-coloured patch that hides the line behind
 * it.
 */
#include "platform/moldura.h"

#include <QFontMetrics>
#include <QPainter>

namespace plat {

Frame::Frame(Form *f, const char *n, Control *c) : Control(f, n, c) {}
void Frame::pintar(QPainter &p) {
  QWidget *w = widget_;
  if (back_style_ == 1) p.fillRect(w->rect(), cor_qt(back_));
  p.setFont(fonte_.qfont());
  QFontMetrics fm(p.font());
  const int meio = fm.height() / 2;
  p.setPen(cor_qt(cores::linha_moldura));
  p.drawRect(QRect(0, meio, w->width() - 1, w->height() - meio - 1));
  if (!caption_.isEmpty()) {
    QRect r(8, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
    p.fillRect(r, cor_qt(back_));
    p.setPen(cor_qt(fore_));
    p.drawText(r, Qt::AlignCenter, caption_);
  }
}

}  // namespace plat
