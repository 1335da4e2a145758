#include "platform/caixa_de_verificacao.h"

#include <QCheckBox>

#include "platform/controlo_interno.h"
#include "platform/estilo_caixas.h"

namespace plat {

using namespace interno;

CheckBox::CheckBox(Form *f, const char *n, Control *c) : Control(f, n, c) {}
void CheckBox::set_value(int v) {
  const bool mudou = v != valor_;
  valor_ = v;
  aplicar_estado();
  if (mudou && on_click) on_click();
}
void CheckBox::click() {
  if (!enabled_ || !visible_) return;
  set_value(valor_ == 1 ? 0 : 1);
}
QWidget *CheckBox::criar_widget(QWidget *pai) {
  auto *cb = new QCheckBox(pai);
  cb->setStyle(estilo_caixas());
  // Every change of the box's state that the program did not make itself is the user's: a
  // click, Space, and a screen reader's toggle (which sets the state without a click).
  QObject::connect(cb, &QCheckBox::toggled, cb, [this](bool) {
    if (a_sincronizar_) return;
    set_value(valor_ == 1 ? 0 : 1);
  });
  return cb;
}
void CheckBox::caption_mudou() { aplicar_estado(); }
void CheckBox::aplicar_estado() {
  Control::aplicar_estado();
  auto *cb = qobject_cast<QCheckBox *>(widget_.data());
  if (!cb) return;
  a_sincronizar_ = true;
  cb->setText(texto_ecra(caption_));
  cb->setCheckState(valor_ == 1 ? Qt::Checked : valor_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  cb->setAutoFillBackground(back_style_ == 1);
  a_sincronizar_ = false;
}

}  // namespace plat
