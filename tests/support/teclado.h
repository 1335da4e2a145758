#pragma once
// What the keyboard and a screen reader meet in a shown window: a control's accessible
// interface, and Tab pressed (a real key event) until a control has the focus.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "platform/controlo.h"

namespace harness {

inline QAccessibleInterface *acessivel(plat::Control &c) {
  return QAccessible::queryAccessibleInterface(c.garantir_widget());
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
