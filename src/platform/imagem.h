#pragma once
// A picture on a window, from the program's resources.

#include "platform/controlo.h"

namespace plat {

// A picture (image or picture box), stretched to its size.
class Picture : public Control {
 public:
  Picture(Form *f, const char *n, Control *c = nullptr);
  void set_picture(const QString &recurso);
  const QString &picture() const { return imagem_; }

 protected:
  void pintar(QPainter &) override;
  QString imagem_;
};

}  // namespace plat
