#pragma once
// The look-back game over plain values: two preset selections of 20 numbers and 2 stars,
// measured against every draw of the history, and the report of one class of draws.
#include <QString>
#include <array>
#include <vector>

#include "common/premios.h"

struct Predefinicao {
  QString texto;                    // the item of the choice list
  std::array<QString, 20> numeros;  // two-digit texts, ascending
  std::array<QString, 2> estrelas;
};
// "Zorvel" first, then "Lirvana".
const std::array<Predefinicao, 2> &predefinicoes_jogo();
// The nickname of a preset item: what follows "20 números + 2 estrelas - ".
QString apelido(const QString &item);

// The hit pattern of a draw line (a 53-character linha_sorteio) against a selection: its
// numbers at positions 32, 35, 38, 41, 44 and stars at 49, 52, compared with the selection's
// texts character for character; each value counts once.
Acertos acertos_do_sorteio(const QString &linha, const std::vector<QString> &numeros,
                           const std::vector<QString> &estrelas);

struct ContagemJogo {
  std::array<int, 18> classes{};  // draws per class: the 13 tiers, then the five losing patterns
  std::vector<QString> linhas;    // per draw: the draw line, "  -  ", the class caption
};
// The tally over the draws, in their order.
ContagemJogo contar_jogo(const std::vector<QString> &sorteios, const std::vector<QString> &numeros,
                         const std::vector<QString> &estrelas);

// "Resultado: ... chaves cumpre(m) estas condições...   0,13 %" for a count of `contagem` (as
// shown in its cell) out of `total` draws.
QString linha_resultado_jogo(const QString &contagem, int total);

// The report lines (trailer not included) of the draws whose result lines end with `padrao`.
std::vector<QString> relatorio_jogo(const QString &item, const std::vector<QString> &numeros,
                                    const std::vector<QString> &estrelas, int total, const QString &contagem,
                                    const QString &padrao, const std::vector<QString> &linhas_resultado);
