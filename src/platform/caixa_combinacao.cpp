#include "platform/caixa_combinacao.h"

#include <QComboBox>

namespace plat {

ComboBox::ComboBox(Form *f, const char *n, Control *c, int estilo) : Control(f, n, c), estilo_(estilo) {
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
}
QString ComboBox::item(int i) const {
  if (i < 0 || i >= list_count()) return QString();
  return itens_[size_t(i)];
}
void ComboBox::add_item(const QString &t) {
  itens_.push_back(t);
  refazer_vista();
}
void ComboBox::remove_item(int i) {
  if (i < 0 || i >= list_count()) return;
  itens_.erase(itens_.begin() + i);
  if (indice_ == i)
    indice_ = -1;
  else if (indice_ > i)
    --indice_;
  refazer_vista();
}
void ComboBox::clear() {
  itens_.clear();
  indice_ = -1;
  texto_.clear();
  refazer_vista();
}
void ComboBox::set_list_index(int i) {
  if (i < -1 || i >= list_count()) return;
  indice_ = i;
  texto_ = item(i);
  refazer_vista();
  if (on_click) on_click();
}
QString ComboBox::text() const { return texto_; }
void ComboBox::set_text(const QString &t) {
  if (estilo_ == 2) {
    for (int i = 0; i < list_count(); ++i)
      if (itens_[size_t(i)] == t) {
        set_list_index(i);
        return;
      }
    return;
  }
  const bool mudou = t != texto_;
  texto_ = t;
  refazer_vista();
  if (mudou && on_change) on_change();
}
void ComboBox::escolher(int i) {
  if (!enabled_) return;
  set_list_index(i);
}
QWidget *ComboBox::criar_widget(QWidget *pai) {
  auto *cb = new QComboBox(pai);
  cb->setEditable(estilo_ != 2);
  QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this](int i) {
    if (!a_sincronizar_) escolher(i);
  });
  if (estilo_ != 2)
    QObject::connect(cb, &QComboBox::editTextChanged, cb, [this](const QString &t) {
      if (a_sincronizar_) return;
      texto_ = t;
      if (on_change) on_change();
    });
  return cb;
}
void ComboBox::aplicar_estado() {
  Control::aplicar_estado();
  refazer_vista();
}
void ComboBox::refazer_vista() {
  auto *cb = qobject_cast<QComboBox *>(widget_.data());
  if (!cb) return;
  a_sincronizar_ = true;
  if (cb->count() != list_count()) {
    cb->clear();
    for (const auto &s : itens_) cb->addItem(s);
  } else {
    for (int i = 0; i < list_count(); ++i)
      if (cb->itemText(i) != itens_[size_t(i)]) cb->setItemText(i, itens_[size_t(i)]);
  }
  cb->setCurrentIndex(indice_);
  if (estilo_ != 2) cb->setEditText(texto_);
  a_sincronizar_ = false;
}

}  // namespace plat
