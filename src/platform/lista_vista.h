#pragma once
// The Qt side of a list: the model that shows a ListBox's lines and ticks, and the delegate
// that sizes and draws its rows.
#include <QAbstractListModel>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QListView>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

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

// The Qt side of a list: it catches up with its control before it handles anything but a
// repaint (input, focus, showing, its own timers).
class VistaLista : public QListView {
 public:
  VistaLista(ListBox *d, QWidget *pai) : QListView(pai), dono(d) {}
  ListBox *dono;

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
  void currentChanged(const QModelIndex &atual, const QModelIndex &anterior) override {
    if (hasFocus())
      QListView::currentChanged(atual, anterior);
    else
      QAbstractItemView::currentChanged(atual, anterior);
  }
};

// The rows of every list: the font's full height (ascent plus descent), grown only by what the
// font's accented capitals really draw above the ascent it reports (nothing for a font whose
// ascent holds them), so that they show whole; the text centred in it. Every line whole, never
// ended with "…": a line wider than the list scrolls it sideways.
class DelegadoLista : public QStyledItemDelegate {
 public:
  DelegadoLista(ListBox *l, QObject *pai) : QStyledItemDelegate(pai), lista(l) {}
  // The widest line, kept up as lines are added and measured again after other changes.
  void invalidar() { largura_ = -1; }
  void mais_uma(const QString &t, const QFont &f) {
    if (largura_ >= 0) largura_ = std::max(largura_, medir(t, f));
  }
  // Only the loss of the widest line makes the lines be measured again.
  void menos_uma(const QString &t, const QFont &f) {
    if (largura_ >= 0 && medir(t, f) >= largura_) largura_ = -1;
  }
  QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    const QFontMetrics fm(o.font);
    if (largura_ < 0) {
      largura_ = 0;
      for (const QString &t : lista->itens()) largura_ = std::max(largura_, medir(t, o.font));
    }
    // The style gives each line its own width and a text margin on both sides; the row is as
    // wide as the widest line drawn after the left margin, so that a list scrolls sideways only
    // when a line really passes its right edge.
    const QWidget *w = o.widget;
    const QStyle *estilo = w ? w->style() : nullptr;
    const int margem = estilo ? estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1 : 0;
    const int propria = int(std::ceil(QFontMetricsF(o.font).horizontalAdvance(i.data(Qt::DisplayRole).toString())));
    s.setWidth(s.width() - propria - margem + largura_);
    // The font's height; a check list's rows also hold the tick box.
    int altura = fm.ascent() + fm.descent() + acentos(fm);
    if ((i.flags() & Qt::ItemIsUserCheckable) && estilo)
      altura = std::max(altura, estilo->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, w));
    s.setHeight(altura);
    return s;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    // The room above the ascent, if any, is for the accents: the line sits on the bottom.
    o->displayAlignment = Qt::AlignLeft | (acentos(QFontMetrics(o->font)) > 0 ? Qt::AlignBottom : Qt::AlignVCenter);
  }

  // How far the font's accented capitals rise above the ascent it reports.
  static int acentos(const QFontMetrics &fm) {
    const QRect tinta = fm.tightBoundingRect(QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÇ"));
    return std::max(0, -tinta.top() - fm.ascent());
  }

 private:
  // A line's width from the advances of its characters, kept in a table per font: lists of
  // 32767 keys are filled and thinned in long runs, and shaping every line costs more than the
  // run itself. The advances keep their fractions and are laid end to end as the line is drawn.
  int medir(const QString &t, const QFont &f) const {
    if (!tabela_pronta_ || f != fonte_tabela_) {
      const QFontMetricsF fm(f);
      for (int c = 0; c < 256; ++c) avancos_[size_t(c)] = fm.horizontalAdvance(QChar(c));
      fonte_tabela_ = f;
      tabela_pronta_ = true;
    }
    qreal w = 0;
    for (const QChar c : t) {
      if (c.unicode() >= 256) return int(std::ceil(QFontMetricsF(f).horizontalAdvance(t)));
      w += avancos_[c.unicode()];
    }
    return int(std::ceil(w));
  }

  ListBox *lista;
  mutable int largura_ = -1;
  mutable std::array<qreal, 256> avancos_{};
  mutable QFont fonte_tabela_;
  mutable bool tabela_pronta_ = false;
};

// Keeps a list's selected line wholly in view when the view grows shorter (a sideways scroll
// bar appearing under it): a line that was in view stays in view, above the bar.
class SelecaoAVista : public QObject {
 public:
  explicit SelecaoAVista(QListView *v) : QObject(v->viewport()), vista(v) { v->viewport()->installEventFilter(this); }
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Resize && o == parent()) {
      const auto *r = static_cast<QResizeEvent *>(e);
      const QModelIndex atual = vista->currentIndex();
      if (r->size().height() < r->oldSize().height() && atual.isValid() &&
          vista->selectionModel()->isSelected(atual)) {
        const QRect linha = vista->visualRect(atual);
        if (linha.bottom() >= r->size().height() && linha.top() < r->oldSize().height()) vista->scrollTo(atual);
      }
    }
    return false;
  }

 private:
  QListView *vista;
};

}  // namespace plat
