#include "platform/caixa_combinacao.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStringList>

namespace plat {

namespace {

// The Qt side of a combo box: it catches up with its control before it handles anything.
class CaixaCombo : public QComboBox {
 public:
  CaixaCombo(ComboBox *d, QWidget *pai) : QComboBox(pai), dono(d) {}
  ComboBox *dono;

 protected:
  bool event(QEvent *e) override {
    if (dono && e->type() != QEvent::Paint) dono->atualizar_vista();
    return QComboBox::event(e);
  }
};

// The drop-down list marks the chosen entry, as screen readers look for it there when the
// choice changes.
void marcar_na_lista(QComboBox *cb) {
  QAbstractItemView *v = cb->view();
  if (!v || !v->selectionModel()) return;
  const int i = cb->currentIndex();
  const QModelIndex mi = i >= 0 ? cb->model()->index(i, cb->modelColumn(), cb->rootModelIndex()) : QModelIndex();
  if (v->selectionModel()->currentIndex() == mi && (!mi.isValid() || v->selectionModel()->isSelected(mi))) return;
  if (mi.isValid())
    v->selectionModel()->setCurrentIndex(mi, QItemSelectionModel::ClearAndSelect);
  else
    v->selectionModel()->clear();
}

}  // namespace

ComboBox::ComboBox(Form *f, const char *n, Control *c) : Control(f, n, c) {
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
}
ComboBox::~ComboBox() {
  // The Qt combo goes first: it must not ask a control that is being taken apart.
  if (auto *cb = dynamic_cast<CaixaCombo *>(widget_.data())) {
    cb->dono = nullptr;
    delete cb;
  }
}
ComboBox *ComboBox::de(const QObject *o) {
  auto *cb = dynamic_cast<const CaixaCombo *>(o);
  return cb ? cb->dono : nullptr;
}
QString ComboBox::item(int i) const {
  if (i < 0 || i >= list_count()) return QString();
  return itens_[size_t(i)];
}
void ComboBox::add_item(const QString &t) {
  itens_.push_back(t);
  vista_mudou();
}
void ComboBox::remove_item(int i) {
  if (i < 0 || i >= list_count()) return;
  itens_.erase(itens_.begin() + i);
  if (indice_ == i)
    indice_ = -1;
  else if (indice_ > i)
    --indice_;
  vista_mudou();
}
void ComboBox::clear() {
  itens_.clear();
  indice_ = -1;
  texto_.clear();
  vista_mudou();
}
void ComboBox::set_list_index(int i) {
  if (i < -1 || i >= list_count()) return;
  indice_ = i;
  texto_ = item(i);
  vista_mudou();
  if (on_click) on_click();
}
QString ComboBox::text() const { return texto_; }
void ComboBox::set_text(const QString &t) {
  for (int i = 0; i < list_count(); ++i)
    if (itens_[size_t(i)] == t) {
      set_list_index(i);
      return;
    }
}
void ComboBox::escolher(int i) {
  if (!enabled_) return;
  set_list_index(i);
}
QWidget *ComboBox::criar_widget(QWidget *pai) {
  auto *cb = new CaixaCombo(this, pai);
  QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this](int i) {
    if (!a_sincronizar_) escolher(i);
  });
  // Before Qt tells assistive tools of the new entry.
  QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [cb](int) { marcar_na_lista(cb); });
  return cb;
}
void ComboBox::aplicar_estado() {
  Control::aplicar_estado();
  refazer_vista();
}
void ComboBox::vista_mudou() {
  if (!widget_) return;
  vista_suja_ = true;
  // A combo on view catches up when the event loop next runs, once for all the changes
  // made until then; a hidden one when it is shown.
  if (vista_pedida_ || !widget_->isVisible()) return;
  vista_pedida_ = true;
  QMetaObject::invokeMethod(
      widget_.data(),
      [this] {
        vista_pedida_ = false;
        if (widget_ && widget_->isVisible()) atualizar_vista();
      },
      Qt::QueuedConnection);
}
void ComboBox::atualizar_vista() {
  if (vista_suja_ && !a_sincronizar_) refazer_vista();
}
void ComboBox::refazer_vista() {
  auto *cb = qobject_cast<QComboBox *>(widget_.data());
  vista_suja_ = false;
  if (!cb) return;
  a_sincronizar_ = true;
  // The items in one change: the new ones added together, or the whole list laid anew.
  const int n = cb->count();
  bool prefixo = n <= list_count();
  for (int i = 0; prefixo && i < n; ++i) prefixo = cb->itemText(i) == itens_[size_t(i)];
  if (!prefixo && n == list_count()) {
    for (int i = 0; i < n; ++i)
      if (cb->itemText(i) != itens_[size_t(i)]) cb->setItemText(i, itens_[size_t(i)]);
  } else {
    if (!prefixo) cb->clear();
    QStringList novos;
    for (int i = cb->count(); i < list_count(); ++i) novos.push_back(itens_[size_t(i)]);
    if (!novos.isEmpty()) cb->addItems(novos);
  }
  if (cb->currentIndex() != indice_) cb->setCurrentIndex(indice_);
  marcar_na_lista(cb);
  a_sincronizar_ = false;
}

}  // namespace plat
