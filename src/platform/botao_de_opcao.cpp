/*
 * An option button whose ticking clears the other ticked option buttons that share its form and
 * container, then runs on_click. Qt's own radio exclusivity is switched off, so only contentor_
 * decides the grouping. a_sincronizar_ is set while the state is pushed to the Qt widget, so that
 * the clicked handler ignores those updates.
 */
#include "platform/botao_de_opcao.h"

#include <QRadioButton>

#include "platform/controlo_interno.h"
#include "platform/estilo_caixas.h"
#include "platform/forms.h"

namespace plat {

using namespace interno;

OptionButton::OptionButton(Form *f, const char *n, Control *c) : Control(f, n, c) {}
void OptionButton::set_value(bool v) {
  if (v && form_) {
    for (Control *o : form_->controlos()) {
      auto *op = dynamic_cast<OptionButton *>(o);
      if (op && op != this && op->contentor_ == contentor_ && op->valor_) {
        op->valor_ = false;
        op->aplicar_estado();
      }
    }
  }
  valor_ = v;
  aplicar_estado();
  // on_click runs only on ticking, never when the button is cleared.
  if (v && on_click) on_click();
}
void OptionButton::click() {
  // A disabled or hidden button ignores clicks.
  if (!enabled_ || !visible_) return;
  set_value(true);
}
QWidget *OptionButton::criar_widget(QWidget *pai) {
  auto *rb = new QRadioButton(pai);
  rb->setStyle(estilo_caixas());
  // Off so that Qt does not untick siblings by its own parent-widget rule; set_value does the
  // grouping.
  rb->setAutoExclusive(false);
  QObject::connect(rb, &QRadioButton::clicked, rb, [this](bool) {
    if (!a_sincronizar_) set_value(true);
  });
  return rb;
}
void OptionButton::caption_mudou() { aplicar_estado(); }
void OptionButton::aplicar_estado() {
  Control::aplicar_estado();
  auto *rb = qobject_cast<QRadioButton *>(widget_.data());
  if (!rb) return;
  a_sincronizar_ = true;
  rb->setText(texto_ecra(caption_));
  rb->setChecked(valor_);
  a_sincronizar_ = false;
}

}  // namespace plat
