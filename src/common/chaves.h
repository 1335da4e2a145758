#pragma once
// Key lines. A key travels as a 22-character text whose seven two-digit fields start at
// positions 1, 4, 7, 10, 13 (numbers) and 18, 21 (stars), "16-29-32-36-41 + 07+09".
// Key files may hold keys as draw lines (53 characters, the key in the last 22), key lines
// (22, with "-" or, in the quick-play layout, blanks), keys with blanks (20, "+" at 15) or
// numbers alone (14, blanks between); every other line is skipped.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <vector>

#include "common/partilhados.h"
#include "common/premios.h"

// The key text of one line of a key file, in `chave`. False (and `chave` untouched) when the
// line is not a key.
bool extrair_chave(const QString &linha, QString &chave);

// Appends the keys of the lines, in order, to `chaves`, at most `maximo` of them; returns how
// many were appended.
std::size_t extrair_chaves(const std::vector<QString> &linhas, std::vector<QString> &chaves,
                           std::size_t maximo = static_cast<std::size_t>(-1));
std::size_t extrair_chaves(const QStringList &linhas, QStringList &chaves,
                           std::size_t maximo = static_cast<std::size_t>(-1));

// The seven fields of a key text as numbers.
struct CamposChave {
  std::array<int, 5> numeros{};
  std::array<int, 2> estrelas{};
};

// Reads the fields by position. False when the text is shorter than 22 characters or a field
// is not two digits.
bool ler_campos_chave(const QString &chave, CamposChave &campos);

// The field at 1-based position `posicao` (1, 4, 7, 10, 13, 18 or 21) of a key text, as text.
inline QString campo_chave(const QString &chave, int posicao) { return chave.mid(posicao - 1, 2); }

// The seven two-character fields of a key text, read by position.
ChaveTexto campos_texto_chave(const QString &chave);

// The key line "NN-NN-NN-NN-NN + EE+EE" of five numbers and two stars.
QString linha_chave(int n1, int n2, int n3, int n4, int n5, int e1, int e2);
QString linha_chave(const CamposChave &campos);
// The same line of seven field texts as they stand, the numbers joined by `entre_numeros`
// and the stars by `entre_estrelas` (the quick-play layout joins both with blanks).
QString linha_chave(const std::array<QString, 7> &campos, QChar entre_numeros = u'-', QChar entre_estrelas = u'+');
// The quick-play line of a key text: "04 20 25 37 39 + 07 09".
QString linha_jogo_rapido(const QString &chave);

// A key read once into numbers: its seven fields and its numbers and stars as value sets, so
// that loops over many keys compare them by counting common bits.
struct Chave {
  CamposChave campos;
  MascaraValores numeros;   // bit v for every number field v (0..99)
  MascaraValores estrelas;  // bit v for every star field v
  // Five different numbers and two different stars: only then do the sets hold every field,
  // and hits counted on the sets equal hits counted field by field.
  bool distinta = false;

  Acertos acertos(const Chave &sorteada) const {
    return {numeros.comuns(sorteada.numeros), estrelas.comuns(sorteada.estrelas)};
  }
};

// The sets of a key read by ler_campos_chave.
Chave chave_de(const CamposChave &campos);
