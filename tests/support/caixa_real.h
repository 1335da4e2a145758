#pragma once
// Answers the next real message box (harness::caixas_reais) by its button's text, from inside the
// box's own loop, as a user would. Notes, when asked, the box's text and the window it stands
// over (the one the window manager keeps it above).
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWindow>

namespace harness {

inline void responder_na_caixa(const QString &botao, QWindow **sobre = nullptr, QString *texto = nullptr) {
  auto *t = new QTimer;
  QObject::connect(t, &QTimer::timeout, t, [t, botao, sobre, texto] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (sobre) *sobre = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
    if (texto) *texto = box->text();
    for (QAbstractButton *b : box->buttons())
      if (b->text() == botao) {
        t->deleteLater();
        t->stop();
        b->click();
        return;
      }
  });
  t->start(2);
}

}  // namespace harness
