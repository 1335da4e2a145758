/*
 * Draws a picture control's resource image stretched over its whole widget, loading each resource
 * once into Qt's shared pixmap cache and repainting whenever the resource changes.
 */
#include "platform/imagem.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace plat {

Picture::Picture(Form *f, const char *n, Control *c) : Control(f, n, c) { back_style_ = 0; }
void Picture::set_picture(const QString &recurso) {
  imagem_ = recurso;
  if (widget_) widget_->update();
}
void Picture::pintar(QPainter &p) {
  // With no resource set, nothing is drawn.
  if (imagem_.isEmpty()) return;
  QPixmap pm;
  if (!QPixmapCache::find(imagem_, &pm)) {
    pm.load(imagem_);
    QPixmapCache::insert(imagem_, pm);
  }
  p.drawPixmap(widget_->rect(), pm);
}

}  // namespace plat
