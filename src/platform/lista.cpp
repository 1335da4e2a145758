#include "platform/lista.h"

#include <QAccessible>
#include <QListView>
#include <algorithm>

#include "platform/formatos.h"
#include "platform/lista_vista.h"

namespace plat {

ListBox::ListBox(Form *f, const char *n, Control *c, bool ordenada, bool com_caixas)
    : Control(f, n, c), ordenada_(ordenada), com_caixas_(com_caixas) {
  back_ = cores::sistema_fundo_janela;
  fore_ = cores::sistema_texto_janela;
  sem_widget_ = true;
}

ListBox::~ListBox() {
  // The Qt list goes first: it must not ask a control that is being taken apart.
  if (auto *v = dynamic_cast<VistaLista *>(widget_.data())) {
    v->dono = nullptr;
    delete v;
  }
  delete modelo_;
}

ListBox *ListBox::de(const QObject *o) {
  auto *v = dynamic_cast<const VistaLista *>(o);
  return v ? v->dono : nullptr;
}

int ListBox::comparar(const QString &a, const QString &b) { return comparar_itens_lista(a, b); }

QString ListBox::item(int i) const {
  if (i < 0 || i >= list_count()) return QString();
  return itens_[size_t(i)];
}

bool ListBox::add_item(const QString &t) {
  if (list_count() >= LIMITE) return false;
  size_t pos = itens_.size();
  if (ordenada_) {
    auto it = std::upper_bound(itens_.begin(), itens_.end(), t,
                               [](const QString &a, const QString &b) { return comparar(a, b) < 0; });
    pos = size_t(it - itens_.begin());
  }
  const bool no_fim = pos == itens_.size();
  itens_.insert(itens_.begin() + long(pos), t);
  marcados_.insert(marcados_.begin() + long(pos), 0);
  const bool moveu = indice_ >= int(pos);
  if (moveu) ++indice_;
  linhas_mudaram(no_fim ? Pendente::acrescento : Pendente::refazer);
  if (moveu) selecao_vista();
  return true;
}

void ListBox::remove_item(int i) {
  if (i < 0 || i >= list_count()) return;
  // With nothing else to tell, the view hears of this one line at once; otherwise of the
  // whole list when it catches up.
  const bool ja = modelo_ && pendente_ == Pendente::nada;
  if (ja) {
    a_sincronizar_ = true;
    modelo_->antes_remover(i);
  }
  itens_.erase(itens_.begin() + i);
  marcados_.erase(marcados_.begin() + i);
  if (indice_ == i)
    indice_ = -1;
  else if (indice_ > i)
    --indice_;
  if (ja) {
    modelo_->depois_remover();
    a_sincronizar_ = false;
  } else {
    linhas_mudaram(Pendente::refazer);
  }
  selecao_vista();
}

void ListBox::set_item(int i, const QString &t) {
  if (i < 0 || i >= list_count()) return;
  itens_[size_t(i)] = t;
  if (modelo_ && pendente_ != Pendente::refazer && i < modelo_->linhas)
    emit modelo_->dataChanged(modelo_->index(i), modelo_->index(i));
}

void ListBox::clear() {
  itens_.clear();
  marcados_.clear();
  indice_ = -1;
  linhas_mudaram(Pendente::refazer);
  selecao_vista();
}

void ListBox::definir_itens(std::vector<QString> novos) {
  if (novos.size() > size_t(LIMITE)) novos.resize(size_t(LIMITE));
  if (ordenada_)
    std::stable_sort(novos.begin(), novos.end(), [](const QString &a, const QString &b) { return comparar(a, b) < 0; });
  itens_ = std::move(novos);
  marcados_.assign(itens_.size(), 0);
  indice_ = -1;
  linhas_mudaram(Pendente::refazer);
  selecao_vista();
}

void ListBox::set_list_index(int i) {
  if (i < -1 || i >= list_count()) return;
  indice_ = i;
  selecao_vista();
  if (on_click) on_click();
}

bool ListBox::selected(int i) const {
  if (i < 0 || i >= list_count()) return false;
  return marcados_[size_t(i)] != 0;
}

void ListBox::set_selected(int i, bool v) {
  if (i < 0 || i >= list_count()) return;
  const bool mudou = (marcados_[size_t(i)] != 0) != v;
  marcados_[size_t(i)] = v ? 1 : 0;
  if (modelo_ && pendente_ != Pendente::refazer && i < modelo_->linhas) {
    emit modelo_->dataChanged(modelo_->index(i), modelo_->index(i));
    // The line under the focus tells a reader its new tick (Qt's view says only that data changed).
    if (mudou && com_caixas_ && QAccessible::isActive() && vista_->hasFocus() && vista_->currentIndex().row() == i) {
      QAccessible::State s;
      s.checked = true;
      QAccessibleStateChangeEvent ev(vista_, s);
      ev.setChild(i);
      QAccessible::updateAccessibility(&ev);
    }
  }
}

void ListBox::clicar_item(int i) {
  if (!enabled_ || i < 0 || i >= list_count()) return;
  if (com_caixas_) {
    set_selected(i, !selected(i));
    if (on_item_check) on_item_check();
  }
  set_list_index(i);
}

QWidget *ListBox::criar_widget(QWidget *pai) {
  modelo_ = new ModeloLista(this);
  modelo_->linhas = list_count();
  pendente_ = Pendente::nada;
  vista_ = new VistaLista(this, pai, com_caixas_);
  vista_->setModel(modelo_);
  vista_->setUniformItemSizes(true);
  vista_->setItemDelegate(new DelegadoLista(vista_));
  vista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vista_->setTextElideMode(Qt::ElideNone);
  vista_->setSelectionMode(QAbstractItemView::SingleSelection);
  vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vista_->setMouseTracking(true);
  // A press makes the item current; the click (on release) toggles a check list's tick
  // wherever on the item it lands, unless the view already toggled it on its box.
  QObject::connect(vista_, &QAbstractItemView::pressed, vista_,
                   [this](const QModelIndex &) { marcado_pela_vista_ = false; });
  QObject::connect(vista_, &QListView::clicked, vista_, [this](const QModelIndex &i) {
    if (a_sincronizar_ || !i.isValid()) return;
    if (com_caixas_ && marcado_pela_vista_) {
      marcado_pela_vista_ = false;
      if (enabled_) set_list_index(i.row());
      return;
    }
    clicar_item(i.row());
  });
  QObject::connect(vista_, &QListView::doubleClicked, vista_, [this](const QModelIndex &i) {
    if (i.isValid()) dbl_click();
  });
  QObject::connect(vista_->selectionModel(), &QItemSelectionModel::currentChanged, vista_,
                   [this](const QModelIndex &i, const QModelIndex &) {
                     if (a_sincronizar_ || !i.isValid() || i.row() == indice_) return;
                     // The view moves its current item without selecting it when it takes the
                     // focus: that is no choice of the user's.
                     if (!vista_->selectionModel()->isSelected(i)) return;
                     if (enabled_) set_list_index(i.row());  // keyboard moves and presses
                   });
  selecao_vista();
  return vista_;
}

void ListBox::aplicar_estado() {
  Control::aplicar_estado();
  if (vista_) {
    vista_->setAutoFillBackground(true);
    vista_->viewport()->setAutoFillBackground(true);
    static_cast<VistaLista *>(vista_)->linhas_inteiras();  // the font may have changed
  }
}

void ListBox::linhas_mudaram(Pendente p) {
  if (!modelo_) return;
  if (p == Pendente::refazer || pendente_ == Pendente::nada) pendente_ = p;
  selecao_suja_ = true;  // a reset or an insertion before it moves the view's selection
  pedir_vista();
}

void ListBox::selecao_vista() {
  if (!vista_) return;
  selecao_suja_ = true;
  pedir_vista();
}

void ListBox::pedir_vista() {
  // A list on view catches up when the event loop next runs, once for all the changes made
  // until then; a hidden one when it is shown.
  if (vista_pedida_ || !vista_ || !vista_->isVisible()) return;
  vista_pedida_ = true;
  auto *v = static_cast<VistaLista *>(vista_);
  QMetaObject::invokeMethod(
      v,
      [v] {
        if (!v->dono) return;
        v->dono->vista_pedida_ = false;
        if (v->isVisible()) v->dono->atualizar_vista();
      },
      Qt::QueuedConnection);
}

void ListBox::atualizar_vista() {
  if (!vista_ || a_atualizar_ || (pendente_ == Pendente::nada && !selecao_suja_)) return;
  a_atualizar_ = true;
  a_sincronizar_ = true;
  if (pendente_ == Pendente::acrescento)
    modelo_->acrescentar();
  else if (pendente_ == Pendente::refazer)
    modelo_->reiniciar();
  pendente_ = Pendente::nada;
  selecao_suja_ = false;
  QItemSelectionModel *sm = vista_->selectionModel();
  if (indice_ >= 0) {
    const QModelIndex mi = modelo_->index(indice_);
    if (sm->currentIndex() != mi || !sm->isSelected(mi) || sm->selectedIndexes().size() != 1)
      sm->setCurrentIndex(mi, QItemSelectionModel::ClearAndSelect);
    vista_->scrollTo(mi);
  } else if (sm->hasSelection()) {
    sm->clearSelection();
  }
  a_sincronizar_ = false;
  a_atualizar_ = false;
}

}  // namespace plat
