// Creates the application and opens the start window.
#include "platform/ficheiros.h"
#include "platform/programa.h"
#include "start/lumevanta_inicio.h"

int main(int argc, char **argv) {
  // A file-size limit makes a write fail (and the user told), never ends the program.
  plat::escritas_sem_sinal_de_tamanho();
  // The folder is taken as an absolute path now, so that it is still known if it is removed later.
  plat::pasta_atual();
  // What saves killed in the middle left there (never one another copy is writing).
  plat::limpar_temporarios();
  return plat::executar_programa(argc, argv, QStringLiteral("Lumevanta 5+2"), QStringLiteral(":/img/icone.png"),
                                 [] { lumevanta_inicio::get().show_form(); });
}
