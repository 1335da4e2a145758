#pragma once
// An option button: one of a group, the others of its container untick when it ticks.

#include "platform/controlo.h"

namespace plat {

// An option button; setting it true clears the others of its container and runs on_click.
class OptionButton : public Control {
 public:
  OptionButton(Form *f, const char *n, Control *c = nullptr);
  bool value() const { return valor_; }
  void set_value(bool v);
  void click() override;

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void caption_mudou() override;
  bool valor_ = false;
  bool a_sincronizar_ = false;
};

}  // namespace plat
