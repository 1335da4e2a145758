#pragma once
// The program's start: the application, its name and icon, the first window, the event loop.
#include <QString>
#include <functional>

namespace plat {

// Creates the application named `nome`, gives its windows the picture `icone` (a resource),
// runs `abrir` to show the first window, then runs events until the program ends; gives the
// program's exit code.
int executar_programa(int &argc, char **argv, const QString &nome, const QString &icone,
                      const std::function<void()> &abrir);

}  // namespace plat
