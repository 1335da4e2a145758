#pragma once
// The pure side of the repetitions window: the class of a draw against the draw before it
// (how many of its numbers and of its stars the previous draw also had), the 18 classes in
// their fixed order, the classification of a whole list and the window's texts.
#include <QString>
#include <array>
#include <vector>

#include "platform/paleta.h"

// One row of the class table.
struct ClasseRepeticao {
  QString classe;   // "2-1": numbers repeated, "-", stars repeated
  QString legenda;  // "2n + 1e"
  plat::Cor cor_base;
};

// The 18 classes in the order they are tested and shown: the 13 prize patterns, then the
// five that win nothing.
const std::array<ClasseRepeticao, 18> &classes_repeticao();

// The row (0..17) of the class with n numbers and e stars repeated; -1 when there is none.
int linha_da_classe(int n, int e);

// How many numbers and stars of `atual` also stand in `anterior` (two linha_sorteio lines):
// the five number fields at positions 32, 35, 38, 41, 44 and the two star fields at 49 and
// 52, compared as two-character texts, numbers only with numbers, stars only with stars.
struct Repetidos {
  int numeros = 0;
  int estrelas = 0;
};
Repetidos contar_repetidos(const QString &anterior, const QString &atual);

// Every line classed against the one before it: the first line as it stands, each other
// line followed by a blank and its class (a line matching no class stays as it is), and
// the number of lines of each class.
struct Classificacao {
  std::vector<QString> linhas;
  std::array<int, 18> contagens{};
};
Classificacao classificar_repeticoes(const std::vector<QString> &linhas);

// "517 em 790 chaves (65,44%) repetem pelo menos um número ou estrela do sorteio anterior!"
// from N, the number of lines copied, and the count of the class "0-0".
QString frase_repeticoes(int total_linhas, int zero_zero);

// The box shown when the window opens, from the latest classed line and the one before it.
QString texto_caixa_repeticoes(const QString &ultima, const QString &penultima);
inline const QString titulo_caixa_repeticoes = QStringLiteral("-> Analisando as repetições nas chaves sorteadas...");

// The running number of a line (its first four characters, whole part), 0 when they say no
// draw number (none at all, below zero, or beyond four digits through an exponent).
int numero_do_sorteio(const QString &linha);
