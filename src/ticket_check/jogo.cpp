/*
 * Runs the look-back game: a selection of numbers and stars is compared with each draw line of the
 * history by the texts at fixed positions, not by parsed values. Selecao turns the selection's
 * texts into integer codes once. acertos reads a draw line's seven fields into the same codes, and
 * comuns counts the matches. contar_jogo classifies each draw and tags its line with the class
 * caption. relatorio_jogo later keeps, from such tagged lines, those whose last three characters
 * equal the chosen pattern.
 */
#include "ticket_check/jogo.h"

#include <QStringList>
#include <cstdint>

#include "platform/formatos.h"

namespace {

// A text of at most two characters as one number, so that equal texts give equal codes;
// longer texts get a code no field can have.
std::uint64_t codigo(QStringView t) {
  // The length goes into bits 32 and up, and the two UTF-16 units into bits 16 to 31 and 0 to 15.
  // So "7" and "07" get different codes and never match each other. No text of two characters or
  // fewer can give the all-ones code.
  if (t.size() > 2) return ~std::uint64_t(0);
  std::uint64_t c = std::uint64_t(t.size()) << 32;
  if (t.size() > 0) c |= std::uint64_t(t[0].unicode()) << 16;
  if (t.size() > 1) c |= t[1].unicode();
  return c;
}

struct Selecao {
  // The selection's texts are coded once, so each draw only compares integers.
  std::vector<std::uint64_t> numeros, estrelas;
  Selecao(const std::vector<QString> &n, const std::vector<QString> &e) {
    for (const QString &s : n) numeros.push_back(codigo(s));
    for (const QString &s : e) estrelas.push_back(codigo(s));
  }
};

// How many of the distinct fields are in the selection.
template <std::size_t N>
int comuns(const std::array<std::uint64_t, N> &campos, const std::vector<std::uint64_t> &selecao) {
  int n = 0;
  for (std::size_t i = 0; i < N; ++i) {
    // A field equal to an earlier one is skipped, so a repeated value counts once. Fields 05 and
    // 05 against a selection holding 05 give 1.
    bool repetido = false;
    for (std::size_t j = 0; j < i; ++j) repetido |= campos[j] == campos[i];
    if (repetido) continue;
    // The break at the first match keeps a selection that repeats a text from counting a field
    // twice.
    for (std::uint64_t s : selecao)
      if (s == campos[i]) {
        ++n;
        break;
      }
  }
  return n;
}

Acertos acertos(const QString &linha, const Selecao &s) {
  const QStringView v(linha);
  // posicao is 1-based. Past the end of the line the field is empty, and at the last character it
  // is one character long, so a short line gets codes unlike any two-character text.
  auto campo = [&](int posicao) { return codigo(posicao - 1 < v.size() ? v.mid(posicao - 1, 2) : QStringView()); };
  // These are the number and star positions of a 53-character draw line.
  const std::array<std::uint64_t, 5> n = {campo(32), campo(35), campo(38), campo(41), campo(44)};
  const std::array<std::uint64_t, 2> e = {campo(49), campo(52)};
  return {comuns(n, s.numeros), comuns(e, s.estrelas)};
}

}  // namespace

// The array is built on first use and returned by reference from then on.
const std::array<Predefinicao, 2> &predefinicoes_jogo() {
  static const std::array<Predefinicao, 2> p = {{
      {QStringLiteral("20 números + 2 estrelas - Zorvel"),
       {"12", "13", "14", "15", "20", "21", "22", "23", "25", "26",
        "27", "29", "30", "31", "32", "33", "34", "35", "36", "37"},
       {"04", "07"}},
      {QStringLiteral("20 números + 2 estrelas - Lirvana"),
       {"04", "07", "09", "13", "16", "17", "18", "27", "28", "29",
        "31", "33", "34", "41", "43", "44", "47", "48", "49", "50"},
       {"02", "11"}},
  }};
  return p;
}

// Skips the fixed 26-character prefix "20 números + 2 estrelas - " that both preset items share.
QString apelido(const QString &item) { return item.mid(26); }

Acertos acertos_do_sorteio(const QString &linha, const std::vector<QString> &numeros,
                           const std::vector<QString> &estrelas) {
  return acertos(linha, Selecao(numeros, estrelas));
}

ContagemJogo contar_jogo(const std::vector<QString> &sorteios, const std::vector<QString> &numeros,
                         const std::vector<QString> &estrelas) {
  const Selecao s(numeros, estrelas);
  std::array<QString, 18> finais;
  // The 18 endings are built once, and each draw line gets the one of its class.
  for (int c = 0; c < 18; ++c) finais[size_t(c)] = QStringLiteral("  -  ") + legenda_classe(c);
  ContagemJogo r;
  r.linhas.reserve(sorteios.size());
  for (const QString &linha : sorteios) {
    const int c = classe_jogo(acertos(linha, s));
    // Each value counts once, so a draw always falls in one of the 18 classes.
    ++r.classes[size_t(c)];
    r.linhas.push_back(linha + finais[size_t(c)]);
  }
  return r;
}

QString linha_resultado_jogo(const QString &contagem, int total) {
  // The count is read back from its cell text. A total of 0 gives 0 instead of a division.
  const double c = plat::val(contagem);
  const QString parte = plat::formatar(total != 0 ? c / total : 0.0, QStringLiteral("0.00 %"));
  // Only counts above 1 take the plural wording, so 0 and 1 use the singular.
  if (c > 1)
    return QStringLiteral("Resultado: ") + contagem + QStringLiteral(" de ") + QString::number(total) +
           QStringLiteral(" chaves cumprem estas condições...   ") + parte;
  return QStringLiteral("Resultado: apenas ") + contagem + QStringLiteral(" de ") + QString::number(total) +
         QStringLiteral(" chaves cumpre estas condições...   ") + parte;
}

std::vector<QString> relatorio_jogo(const QString &item, const std::vector<QString> &numeros,
                                    const std::vector<QString> &estrelas, int total, const QString &contagem,
                                    const QString &padrao, const std::vector<QString> &linhas_resultado) {
  auto juntar = [](const std::vector<QString> &v) {
    QStringList l(v.begin(), v.end());
    return l.join(QLatin1Char('-'));
  };
  // Rule lines of 129 dashes frame the selection line.
  const QString regra(129, QLatin1Char('-'));
  std::vector<QString> r = {
      QString(),
      QStringLiteral("Vamos Brincar ao Euromilhões? - ") + item,
      regra,
      QStringLiteral("Números: ") + juntar(numeros) + QStringLiteral("    Estrelas: ") + juntar(estrelas),
      regra,
      QString(),
      linha_resultado_jogo(contagem, total),
      QString()};
  // Result lines are copied in their order when their last three characters equal padrao. On a
  // shorter line, right(3) returns the whole line.
  for (const QString &l : linhas_resultado)
    if (l.right(3) == padrao) r.push_back(l);
  r.emplace_back();
  // The report ends with an empty line and a line of 61 underscores.
  r.push_back(QString(61, QLatin1Char('_')));
  return r;
}
