#pragma once
// A check box.

#include "platform/controlo.h"

namespace plat {

// A check box: 0 unticked, 1 ticked, 2 greyed. Setting the value runs on_click.
class CheckBox : public Control {
 public:
  CheckBox(Form *f, const char *n, Control *c = nullptr);
  int value() const { return valor_; }
  void set_value(int v);
  void click() override;  // the user toggles it

 protected:
  QWidget *criar_widget(QWidget *pai) override;
  void aplicar_estado() override;
  void caption_mudou() override;
  int valor_ = 0;
  bool a_sincronizar_ = false;
};

}  // namespace plat
