#pragma once
// The Qt side of a list: the model that shows a ListBox's lines and ticks, and the delegate
// that sizes and draws its rows.
#include <QAbstractListModel>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QListView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>

#include "platform/fonte.h"
#include "platform/lista.h"

namespace plat {

class ModeloLista : public QAbstractListModel {
 public:
  explicit ModeloLista(ListBox *l) : lista(l) {}
  ListBox *lista;
  // The lines the view has been told of: the list's own count once the view has caught up.
  int linhas = 0;
  int rowCount(const QModelIndex &p) const override { return p.isValid() ? 0 : linhas; }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid() || i.row() >= linhas || i.row() >= lista->list_count()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return lista->itens_[size_t(i.row())];
    if (role == Qt::CheckStateRole && lista->com_caixas_)
      return lista->marcados_[size_t(i.row())] ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &i) const override {
    Qt::ItemFlags f = QAbstractListModel::flags(i);
    if (lista->com_caixas_) f |= Qt::ItemIsUserCheckable;
    return f;
  }
  bool setData(const QModelIndex &i, const QVariant &v, int role) override {
    if (role == Qt::CheckStateRole && lista->com_caixas_ && i.isValid()) {
      lista->marcado_pela_vista_ = true;
      lista->set_selected(i.row(), v.toInt() == Qt::Checked);
      if (lista->on_item_check) lista->on_item_check();
      return true;
    }
    return false;
  }
  void reiniciar() {
    beginResetModel();
    linhas = lista->list_count();
    endResetModel();
  }
  // The lines added at the end since the view last caught up, in one insertion.
  void acrescentar() {
    const int n = lista->list_count();
    if (n <= linhas) return;
    beginInsertRows({}, linhas, n - 1);
    linhas = n;
    endInsertRows();
  }
  void antes_remover(int i) { beginRemoveRows({}, i, i); }
  void depois_remover() {
    linhas = lista->list_count();
    endRemoveRows();
  }
};

// The rows of every list: the font's cell (plat::celula), a check list's at least as tall as
// its tick box, the text's baseline at the cell's ascent below the row's top. A line wider than
// the list is cut at its right edge, never ended with "…": a list has no sideways scroll bar.
class DelegadoLista : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The height of every row of a list in font `f`, with or without tick boxes.
  static int altura(const QFont &f, bool caixas, const QWidget *w) {
    int a = celula(f).altura();
    if (caixas && w) a = std::max(a, w->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w));
    return a;
  }
  // The rows take the view's width (a list in one column stretches its rows across it).
  QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
    return {1, altura(o.font, i.flags().testFlag(Qt::ItemIsUserCheckable), o.widget)};
  }
  // The style draws the row (selection band, tick box, focus frame) and the text is drawn on
  // the cell's baseline, in the colours the style gives it.
  void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
    QStyleOptionViewItem op = o;
    initStyleOption(&op, i);
    const QWidget *w = op.widget;
    const QStyle *estilo = w ? w->style() : QApplication::style();
    const QString texto = op.text;
    op.text.clear();
    estilo->drawControl(QStyle::CE_ItemViewItem, &op, p, w);
    if (texto.isEmpty()) return;
    op.text = texto;
    const QRect caixa = estilo->subElementRect(QStyle::SE_ItemViewItemText, &op, w);
    const int margem = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    QPalette::ColorGroup grupo = (op.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (grupo == QPalette::Normal && !(op.state & QStyle::State_Active)) grupo = QPalette::Inactive;
    p->save();
    p->setClipRect(op.rect, Qt::IntersectClip);
    p->setFont(op.font);
    p->setPen(op.palette.color(grupo, (op.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(QPoint(caixa.left() + margem, op.rect.top() + celula(op.font).ascendente), texto);
    p->restore();
  }
};

// The Qt side of a list: it catches up with its control before it handles anything but a
// repaint (input, focus, showing, its own timers). It shows whole rows only: the part of its
// area below the last whole row is the list's background, never part of a row.
class VistaLista : public QListView {
 public:
  VistaLista(ListBox *d, QWidget *pai, bool com_caixas) : QListView(pai), dono(d), caixas(com_caixas) {}
  ListBox *dono;
  const bool caixas;
  // Below the rows that fit whole, what is left of the area inside the frame.
  void linhas_inteiras() {
    const int linha = DelegadoLista::altura(font(), caixas, this);
    const int resto = linha > 0 ? contentsRect().height() % linha : 0;
    if (viewportMargins().bottom() != resto) setViewportMargins(0, 0, 0, resto);
  }

 protected:
  bool event(QEvent *e) override {
    if (dono && e->type() != QEvent::Paint) dono->atualizar_vista();
    return QListView::event(e);
  }
  bool viewportEvent(QEvent *e) override {
    if (dono && e->type() != QEvent::Paint) dono->atualizar_vista();
    return QListView::viewportEvent(e);
  }
  // Qt's list tells assistive tools that the focus went to its new current line even when the
  // focus is elsewhere (the program moves the selection): a reader would say the list as if
  // the user had gone there. Only a list with the focus tells it.
  // A list without a current line makes its first line current as it takes the focus, and Qt
  // tells that line as the focus there and then; the focus the view tells right after names the
  // same line (ajustar_para_leitor), and a reader would say it twice.
  void currentChanged(const QModelIndex &atual, const QModelIndex &anterior) override {
    if (hasFocus() && !a_tomar_foco_)
      QListView::currentChanged(atual, anterior);
    else
      QAbstractItemView::currentChanged(atual, anterior);
  }
  void focusInEvent(QFocusEvent *e) override {
    a_tomar_foco_ = true;
    QListView::focusInEvent(e);
    a_tomar_foco_ = false;
  }
  void resizeEvent(QResizeEvent *e) override {
    QListView::resizeEvent(e);
    linhas_inteiras();
  }
  void changeEvent(QEvent *e) override {
    QListView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) linhas_inteiras();
  }

 private:
  bool a_tomar_foco_ = false;
};

}  // namespace plat
