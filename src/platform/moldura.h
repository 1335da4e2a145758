#pragma once
// A frame: a container with a caption along its top edge.

#include "platform/controlo.h"

namespace plat {

// A frame: a container with a caption drawn along its top edge.
class Frame : public Control {
 public:
  Frame(Form *f, const char *n, Control *c = nullptr);

 protected:
  void pintar(QPainter &) override;
};

}  // namespace plat
