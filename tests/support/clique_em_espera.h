#pragma once
// A click or a key of the user waiting in the window system's queue, as a real click waits while the
// program works: it reaches the control only when the event loop runs (a yield of a run, the
// idle loop), and not at a yield that takes no user input. The program that includes it links
// Qt's private Gui interface (the window system's queue lives there).
#include <QPointF>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include "platform/controlo.h"

namespace harness {

// A press and release of the left button 10 pixels into the control (shown, in a shown window).
inline void clique_em_espera(plat::Control &c) {
  QWidget *janela = c.widget()->window();
  const QPointF p = QPointF(c.widget()->mapTo(janela, QPoint(10, 10)));
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        janela->windowHandle(), p, janela->mapToGlobal(p), t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
        Qt::LeftButton, t, Qt::NoModifier, Qt::MouseEventNotSynthesized);
}

// A key pressed and released while the program works: it waits in the queue as the click above
// does, and goes where the window system sends keys (the focused control of the window).
inline void tecla_em_espera(QWidget *janela, Qt::Key k) {
  const QString texto = k == Qt::Key_Space ? QStringLiteral(" ") : k == Qt::Key_Tab ? QStringLiteral("\t") : QString();
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(janela->windowHandle(), t, k,
                                                                                          Qt::NoModifier, texto);
}

}  // namespace harness
