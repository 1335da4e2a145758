#include "common/rodape.h"

#include "common/enderecos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/relogio.h"

QString linha_credito() {
  // Readers of the program's own files recognise the trailer by its first words.
  return QStringLiteral("Lumevanta 5+2 - ficheiro criado pelo programa de ") + enderecos::dominio +
         QStringLiteral(", ") + plat::data_geral(plat::relogio().agora());
}

void rodape_ficheiro(plat::FicheiroTexto &f) {
  f.escrever_linha(QString());
  f.escrever_linha(linha_credito());
  f.escrever_linha(QString());
  f.escrever_linha(enderecos::pagina_produto);
  f.escrever_linha(enderecos::email);
}
