// Creates the application and opens the start window.
#include <QApplication>
#include <QIcon>

#include "platform/ficheiros.h"
#include "start/lumevanta_inicio.h"

int main(int argc, char **argv) {
  // The folder is taken as an absolute path now, so that it is still known if it is removed later.
  plat::pasta_atual();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumevanta 5+2"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/img/icone.png")));
  lumevanta_inicio::get().show_form();
  return app.exec();
}
