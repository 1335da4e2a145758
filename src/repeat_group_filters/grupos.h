#pragma once
// The work of the group filter, over plain values: the numbers of a key and of a group as bit
// sets, the count of a group's numbers in a key, the texts of the debug boxes and the report.
#include <QString>
#include <vector>

#include "common/premios.h"

// The number fields of a key text (positions 1, 4, 7, 10, 13) as a set; a repeated number is
// in the set once, and a field that is not two digits is left out.
MascaraValores numeros_da_chave(const QString &chave);
// A group's numbers ("01".."50") as a set.
MascaraValores numeros_do_grupo(const std::vector<QString> &numeros);
// How many of the group's numbers stand among the key's numbers.
inline int contar_no_grupo(const MascaraValores &chave, const MascaraValores &grupo) { return chave.comuns(grupo); }

// "Grupo 1: 03 07 15 ": the group's description, each number followed by a blank.
QString descricao_grupo(int k, const std::vector<QString> &numeros);

// The block of group k in a debug box: three lines and an empty line when it passes, the
// three lines with " ( NÃO CUMPRE! )" after the range and no empty line when it fails.
std::vector<QString> bloco_grupo(int k, int contagem, const QString &escolha, const QString &descricao, bool falha);
// The text of the accept or reject box, from the blocks of the groups examined.
QString caixa_grupos(const QString &chave, const std::vector<QString> &blocos, bool rejeitar);
inline const QString kTituloAceitarGrupos = QStringLiteral("-> ACEITAR esta chave!");
inline const QString kTituloRejeitarGrupos = QStringLiteral("-> REJEITAR esta chave!");

// A defined group as the report prints it.
struct GrupoRelatorio {
  int k = 0;
  QString descricao;
  QString escolha;
};
// "grupos.log" before its trailer.
std::vector<QString> linhas_relatorio_grupos(const QString &ficheiro, const QString &ajuda,
                                             const std::vector<GrupoRelatorio> &grupos,
                                             const std::vector<QString> &mantidas);
