/*
 * Makes the QApplication before abrir, so the first window has an application to live in; it lasts
 * until the event loop returns.
 */
#include "platform/programa.h"

#include <QApplication>
#include <QIcon>

namespace plat {

int executar_programa(int &argc, char **argv, const QString &nome, const QString &icone,
                      const std::function<void()> &abrir) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(nome);
  QApplication::setWindowIcon(QIcon(icone));
  abrir();
  return app.exec();
}

}  // namespace plat
