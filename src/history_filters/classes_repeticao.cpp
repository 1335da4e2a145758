/*
 * Classes each draw line by how many of its five numbers and two stars the line before it also
 * holds, and gives that class one of 18 fixed rows. classificar_repeticoes pairs each line with
 * the one before it through contar_repetidos and turns the two counts into a row with
 * linha_da_classe. It then appends the row's class text and counts the row. The box and sentence
 * texts read those appended classes and counts back. The class table is built on first use and
 * then shared.
 */
#include "history_filters/classes_repeticao.h"

#include <algorithm>

#include "common/partilhados.h"
#include "platform/formatos.h"
#include "platform/paleta.h"

namespace {

namespace cor = plat::cores;
using plat::CR;

// Positions (from 0) of the five numbers and the two stars in a linha_sorteio.
constexpr int pos_numeros[5] = {31, 34, 37, 40, 43};
constexpr int pos_estrelas[2] = {48, 51};
}  // namespace

const std::array<ClasseRepeticao, 18> &classes_repeticao() {
  // The prize patterns, then the losing ones, with "-" in place of "+".
  static const std::array<ClasseRepeticao, 18> t = [] {
    std::array<ClasseRepeticao, 18> r;
    for (size_t i = 0; i < 18; ++i) {
      // Rows 0..12 come from tabela_premios and rows 13..17 from classe_sem_premio, and the colour
      // below follows the same split.
      QString c = i < 13 ? tabela_premios[i] : classe_sem_premio[i - 13];
      c.replace(QLatin1Char('+'), QLatin1Char('-'));
      r[i] = {c, c.left(1) + QStringLiteral("n + ") + c.right(1) + QLatin1Char('e'),
              i < 13 ? cor::cinzento_palido : cor::cinzento_claro};
    }
    return r;
  }();
  return t;
}

int linha_da_classe(int n, int e) {
  const auto &t = classes_repeticao();
  for (int i = 0; i < 18; ++i) {
    const QString &c = t[size_t(i)].classe;
    // Only characters 0 and 2 are compared, the digits on each side of the "-". With n = 2 and e =
    // 1 the scan stops at the first row whose class is "2-1".
    if (c.at(0).digitValue() == n && c.at(2).digitValue() == e) return i;
  }
  return -1;
}

Repetidos contar_repetidos(const QString &anterior, const QString &atual) {
  Repetidos r;
  const QStringView a(anterior), b(atual);
  // Each number field is compared with each of the other line's five, 25 comparisons, so a
  // repeated number counts wherever it stands; the stars are compared two by two the same way.
  for (int i : pos_numeros)
    for (int j : pos_numeros) r.numeros += a.mid(i, 2) == b.mid(j, 2);
  for (int i : pos_estrelas)
    for (int j : pos_estrelas) r.estrelas += a.mid(i, 2) == b.mid(j, 2);
  return r;
}

Classificacao classificar_repeticoes(const std::vector<QString> &linhas) {
  Classificacao c;
  c.linhas.reserve(linhas.size());
  for (size_t i = 0; i < linhas.size(); ++i) {
    if (i == 0) {
      c.linhas.push_back(linhas[0]);
      continue;
    }
    // The comparison uses the input line before this one, not its annotated copy, so an appended
    // class never takes part.
    const Repetidos r = contar_repetidos(linhas[i - 1], linhas[i]);
    const int k = linha_da_classe(r.numeros, r.estrelas);
    if (k < 0) {
      c.linhas.push_back(linhas[i]);
      continue;
    }
    // After the blank the line ends in four characters such as " 2-1"; texto_caixa_repeticoes
    // takes the class with right(3) and the draw with chopped(4).
    c.linhas.push_back(linhas[i] + QLatin1Char(' ') + classes_repeticao()[size_t(k)].classe);
    ++c.contagens[size_t(k)];
  }
  return c;
}

QString frase_repeticoes(int total_linhas, int zero_zero) {
  // The first line has no class, hence the minus one. With 790 lines and 272 of "0-0" this gives
  // 517, and 517 / 790 shows as 65.44%.
  const int r = std::max(0, total_linhas - 1 - zero_zero);
  const double parte = total_linhas > 0 ? double(r) / total_linhas : 0.0;
  return QString::number(r) + QStringLiteral(" em ") + QString::number(total_linhas) + QStringLiteral(" chaves (") +
         plat::formatar(parte, QStringLiteral("0.00%")) +
         QStringLiteral(") repetem pelo menos um número ou estrela do sorteio anterior!");
}

QString texto_caixa_repeticoes(const QString &ultima, const QString &penultima) {
  const QString classe = ultima.right(3);
  return QStringLiteral(
             "Click nos -> RETÂNGULOS VERDES <- para ver todas as chaves sorteadas de acordo com o "
             "critério ao lado de cada retângulo...") +
         CR + QString(58, QLatin1Char('_')) + CR + CR + QStringLiteral("Sorteio: ") +
         ultima.chopped(std::min<qsizetype>(4, ultima.size())) + CR + QStringLiteral("Sorteio: ") +
         penultima.chopped(std::min<qsizetype>(4, penultima.size())) + CR + CR +
         QStringLiteral("Último Sorteio -> números e estrelas repetidas: ") + classe.left(1) + QStringLiteral("n + ") +
         classe.right(1) + QLatin1Char('e');
}

int numero_do_sorteio(const QString &linha) {
  // Four characters can still say far more than four digits ("6d66") or a negative number:
  // neither is a draw, and neither may reach the conversion to a whole number.
  const double v = plat::val(linha.left(4));
  return v >= 0.0 && v < 10000.0 ? int(v) : 0;
}
