#pragma once
// The Qt side of a list: the model that shows a ListBox's lines and ticks, and the delegate
// that sizes and draws its rows.
#include <QAbstractListModel>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/lista.h"

namespace plat {

class ModeloLista : public QAbstractListModel {
 public:
  explicit ModeloLista(ListBox *l) : lista(l) {}
  ListBox *lista;
  int rowCount(const QModelIndex &p) const override { return p.isValid() ? 0 : lista->list_count(); }
  QVariant data(const QModelIndex &i, int role) const override {
    if (!i.isValid() || i.row() >= lista->list_count()) return {};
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
    endResetModel();
  }
  void antes_inserir(int i) { beginInsertRows({}, i, i); }
  void depois_inserir() { endInsertRows(); }
  void antes_remover(int i) { beginRemoveRows({}, i, i); }
  void depois_remover() { endRemoveRows(); }
};

// The rows of every list: tall enough for the accents of capitals (a font may draw them above
// the ascent it reports), the text on the bottom of its row; every line whole, never ended with
// "…": a line wider than the list scrolls it sideways.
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
    s.setWidth(s.width() - fm.horizontalAdvance(i.data(Qt::DisplayRole).toString()) + largura_);
    const QRect tinta = fm.tightBoundingRect(QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÇgjpqy"));
    const int acima = std::max(0, -tinta.top() - fm.ascent());
    const int abaixo = std::max(0, tinta.bottom() + 1 - fm.descent());
    s.setHeight(std::max(s.height(), fm.height() + acima + abaixo + 1));
    return s;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    o->displayAlignment = Qt::AlignLeft | Qt::AlignBottom;
  }

 private:
  // A line's width from the advances of its characters, kept in a table per font: lists of
  // 32767 keys are filled and thinned in long runs, and shaping every line costs more than the
  // run itself. The advances keep their fractions; kerning can make a line a pixel or two wider
  // than their sum, which the margin covers.
  int medir(const QString &t, const QFont &f) const {
    if (!tabela_pronta_ || f != fonte_tabela_) {
      const QFontMetricsF fm(f);
      for (int c = 0; c < 256; ++c) avancos_[size_t(c)] = fm.horizontalAdvance(QChar(c));
      fonte_tabela_ = f;
      tabela_pronta_ = true;
    }
    qreal w = 0;
    for (const QChar c : t) {
      if (c.unicode() >= 256) return int(std::ceil(QFontMetricsF(f).horizontalAdvance(t))) + 2;
      w += avancos_[c.unicode()];
    }
    return int(std::ceil(w)) + 2;
  }

  ListBox *lista;
  mutable int largura_ = -1;
  mutable std::array<qreal, 256> avancos_{};
  mutable QFont fonte_tabela_;
  mutable bool tabela_pronta_ = false;
};

}  // namespace plat
