#pragma once
// What the keyboard and a screen reader meet in a shown window: a control's accessible
// interface, and Tab pressed (a real key event) until a control has the focus.
#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <functional>

#include "platform/controlo.h"

namespace harness {

inline QAccessibleInterface *acessivel(plat::Control &c) {
  return QAccessible::queryAccessibleInterface(c.garantir_widget());
}

// Whether a screen reader walking the window's accessible tree from the window down (as a
// reader reviews a window, or a tool reads it) meets the control.
inline bool na_arvore(QWidget *janela, plat::Control &c) {
  const std::function<bool(QAccessibleInterface *, int)> procura = [&](QAccessibleInterface *i, int fundo) {
    if (!i || fundo > 12) return false;
    if (i->object() == c.widget()) return true;
    for (int k = 0; k < i->childCount(); ++k)
      if (procura(i->child(k), fundo + 1)) return true;
    return false;
  };
  return c.widget() && procura(QAccessible::queryAccessibleInterface(janela), 0);
}

// The texts a screen reader reads out with a window as it turns active, before the control with
// the focus: the window's loose texts, the static texts on view that label nothing, as they are
// named.
inline QStringList textos_soltos(QWidget *janela) {
  QStringList r;
  const std::function<void(QAccessibleInterface *, int)> junta = [&](QAccessibleInterface *i, int fundo) {
    if (!i || fundo > 12 || i->state().invisible) return;
    if (i->role() == QAccessible::StaticText && i->relations().isEmpty()) r << i->text(QAccessible::Name);
    for (int k = 0; k < i->childCount(); ++k) junta(i->child(k), fundo + 1);
  };
  junta(QAccessible::queryAccessibleInterface(janela), 0);
  return r;
}

// Tab from the control with the focus until `c` has it; false when a whole round of the
// window's Tab order passes without it.
inline bool tab_ate(plat::Control &c) {
  QWidget *inicio = nullptr;
  for (int i = 0; i < 400; ++i) {
    QWidget *w = QApplication::focusWidget();
    if (!w) return false;
    if (w == c.widget()) return true;
    if (w == inicio) return false;
    if (!inicio) inicio = w;
    QTest::keyClick(w, Qt::Key_Tab);
  }
  return false;
}

}  // namespace harness
