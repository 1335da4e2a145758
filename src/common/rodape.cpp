#include "common/rodape.h"

#include "common/enderecos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/relogio.h"

QString linha_credito() {
    return QStringLiteral("Ficheiro criado pelo Lumevanta 5+2 - ") + enderecos::dominio + QStringLiteral(", ") +
           data_geral(relogio().agora());
}

void rodape_ficheiro(FicheiroTexto& f) {
    f.escrever_linha(QString());
    f.escrever_linha(linha_credito());
    f.escrever_linha(QString());
    f.escrever_linha(enderecos::pagina_produto);
    f.escrever_linha(enderecos::email);
}
