/*
 * Tests the figure counts of keys. contar_numero sorts one number into row, column, ending and ten
 * classes and adds it to the low and even tallies. contar_chave does this for five numbers.
 * classes_ocupadas and figura then sum up one family as a count of occupied classes or as a
 * pattern text. Consecutive-number figures are checked against corridas, a separate walk over the
 * numbers, for every step pattern and for every ascending choice of five from 1..20. EscritaCinco
 * chooses whether a single full class reads "5" or "5-0".
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "common/figuras.h"
#include "support/consecutivos.h"

namespace {

using F = FamiliaFiguras;
using A5 = std::array<int, 5>;

// The cases fit rows of six (row (n-1)/6+1, column (n-1)%6+1, so 10 is in row 2, column 4). They
// also fit tens as (n-1)/10+1, so 10 and 50 close their ten; endings as n%10; and low as 25 or
// less.
TEST(Figuras, ClassesOfEdgeNumbers) {
  struct Caso {
    int n, linha, coluna, term, dezena, baixos, pares;
  };
  const Caso casos[] = {
      {49, 9, 1, 9, 5, 0, 0}, {50, 9, 2, 0, 5, 0, 1}, {25, 5, 1, 5, 3, 1, 0},
      {26, 5, 2, 6, 3, 0, 1}, {10, 2, 4, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 0},
  };
  for (const auto &c : casos) {
    ContagemFiguras k;
    contar_numero(k, c.n);
    EXPECT_EQ(k.linhas[c.linha], 1) << c.n;
    EXPECT_EQ(k.colunas[c.coluna], 1) << c.n;
    EXPECT_EQ(k.terminacoes[c.term], 1) << c.n;
    EXPECT_EQ(k.dezenas[c.dezena], 1) << c.n;
    EXPECT_EQ(k.baixos, c.baixos) << c.n;
    EXPECT_EQ(k.pares, c.pares) << c.n;
  }
}

// 0 and 51 add to no class. With the third argument false, 10 is counted in its row but not in the
// low or even tallies.
TEST(Figuras, OutOfRangeAndWithoutLowEvenCountNothingExtra) {
  ContagemFiguras k;
  contar_numero(k, 0);
  contar_numero(k, 51);
  contar_numero(k, 10, false);
  EXPECT_EQ(k.baixos, 0);
  EXPECT_EQ(k.pares, 0);
  EXPECT_EQ(k.linhas[2], 1);
  contar_numero(k, 10);
  EXPECT_EQ(k.linhas[2], 2);  // the same number twice counts twice
  zerar_contagem(k);
  EXPECT_EQ(classes_ocupadas(k, F::Linhas), 0);
}

// For the class families, figura lists occupied class counts from largest down. For
// 16-29-32-36-41, the rows are 3, 5, 6, 6 and 7, giving "2-1-1-1". The two-way families report 0
// classes and keep a fixed order. AltosBaixos puts highs first: four highs and 16 low give "4-1".
// ParesImpares puts evens first: 16, 32 and 36 give "3-2".
TEST(Figuras, FiguresOfWholeKeys) {
  struct Caso {
    A5 n;
    F f;
    int classes;
    const char *cinco;
    const char *cinco_zero;
  };
  const Caso casos[] = {
      {{16, 29, 32, 36, 41}, F::Linhas, 4, "2-1-1-1", "2-1-1-1"},
      {{16, 29, 32, 36, 41}, F::Colunas, 4, "2-1-1-1", "2-1-1-1"},
      {{16, 29, 32, 36, 41}, F::Terminacoes, 4, "2-1-1-1", "2-1-1-1"},
      {{16, 29, 32, 36, 41}, F::Dezenas, 4, "2-1-1-1", "2-1-1-1"},
      {{16, 29, 32, 36, 41}, F::AltosBaixos, 0, "4-1", "4-1"},
      {{16, 29, 32, 36, 41}, F::ParesImpares, 0, "3-2", "3-2"},
      {{41, 43, 45, 47, 49}, F::Dezenas, 1, "5", "5-0"},
      {{41, 43, 45, 47, 49}, F::Terminacoes, 5, "1-1-1-1-1", "1-1-1-1-1"},
      {{41, 43, 45, 47, 49}, F::ParesImpares, 0, "0-5", "0-5"},
      {{41, 43, 45, 47, 49}, F::AltosBaixos, 0, "5-0", "5-0"},
      {{1, 2, 3, 7, 8}, F::Linhas, 2, "3-2", "3-2"},
      {{1, 7, 13, 19, 25}, F::Colunas, 1, "5", "5-0"},
      {{2, 4, 6, 8, 10}, F::ParesImpares, 0, "5-0", "5-0"},
      {{2, 4, 6, 8, 10}, F::AltosBaixos, 0, "0-5", "0-5"},
  };
  for (const auto &c : casos) {
    const auto k = contar_chave(c.n);
    EXPECT_EQ(classes_ocupadas(k, c.f), c.classes) << int(c.f);
    EXPECT_EQ(figura(k, c.f, EscritaCinco::Cinco), c.cinco) << int(c.f);
    EXPECT_EQ(figura(k, c.f, EscritaCinco::CincoZero), c.cinco_zero) << int(c.f);
  }
}

// The text is the longest run, or 0 when no two numbers are next to each other, followed by three
// blanks and the run pattern in parentheses.
TEST(Figuras, ConsecutiveTextsAndRuns) {
  struct Caso {
    A5 n;
    const char *texto;
    const char *runs;
  };
  const Caso casos[] = {
      {{1, 2, 3, 4, 5}, "5   (5)", "5"},
      {{1, 2, 3, 4, 10}, "4   (4-1)", "4-1"},
      {{1, 20, 21, 22, 23}, "4   (4-1)", "4-1"},
      {{1, 2, 3, 7, 8}, "3   (3-2)", "3-2"},
      {{1, 2, 5, 6, 7}, "3   (3-2)", "3-2"},
      {{1, 5, 6, 7, 20}, "3   (3-1-1)", "3-1-1"},
      {{1, 2, 5, 6, 20}, "2   (2-2-1)", "2-2-1"},
      {{1, 2, 10, 20, 30}, "2   (2-1-1-1)", "2-1-1-1"},
      {{1, 3, 5, 7, 9}, "0   (1-1-1-1-1)", "1-1-1-1-1"},
      {{16, 29, 32, 36, 41}, "0   (1-1-1-1-1)", "1-1-1-1-1"},
  };
  for (const auto &c : casos) {
    EXPECT_EQ(texto_consecutivos(c.n), c.texto) << c.texto;
    EXPECT_EQ(figura_consecutivos(c.n, EscritaCinco::Cinco), c.runs) << c.texto;
    // The fixed-text tests agree with the run rule.
    EXPECT_TRUE(QString(c.texto).endsWith("(" + figura_consecutivos(c.n, EscritaCinco::Cinco) + ")"));
  }
  // The numbers given high to low still form one run of five.
  EXPECT_EQ(figura_consecutivos({5, 4, 3, 2, 1}, EscritaCinco::CincoZero), "5-0");
}

// The lengths of the runs of consecutive numbers of five ascending numbers, longest first,
// joined by "-" (worked out here by walking the numbers, apart from the program's rule).
QString corridas(const A5 &n) {
  // Walks the numbers with one run open. A number one above the previous one lengthens the current
  // run, and any other number opens a new run. For {1,2,5,6,7} the runs are 2 and 3, sorted to
  // "3-2".
  std::vector<int> r{1};
  for (size_t i = 1; i < 5; ++i)
    if (n[i] == n[i - 1] + 1)
      ++r.back();
    else
      r.push_back(1);
  std::sort(r.rbegin(), r.rend());
  QStringList t;
  for (int x : r) t << QString::number(x);
  return t.join('-');
}

// Every pattern of steps between five ascending numbers, whatever the size of the larger steps
// and wherever the numbers start, gets its figure: as an index, as the generator's and the
// statistics window's texts.
TEST(Figuras, EveryPatternOfConsecutiveNumbersGetsItsFigure) {
  // Each of the four gaps is either a step of one or a larger step, so there are 2^4 = 16
  // patterns, each with its index into the family's figure list.
  const auto &padroes = harness::padroes_consecutivos();
  ASSERT_EQ(padroes.size(), 16u);
  for (const auto &p : padroes)
    for (const int primeiro : {1, 7, 14})
      for (const int salto : {2, 3, 9}) {
        const A5 n = harness::numeros_do_padrao(p.passos, primeiro, salto);
        SCOPED_TRACE(testing::Message() << p.passos << ": " << n[0] << "-" << n[1] << "-" << n[2] << "-" << n[3]
                                        << "-" << n[4]);
        // The largest case, starting at 14 with four gaps of 9, ends exactly at 50.
        ASSERT_LE(n[4], 50);
        EXPECT_EQ(indice_consecutivos(n), p.indice);
        const QString figura5 = figuras_da_familia(F::Consecutivos, EscritaCinco::Cinco)[size_t(p.indice)];
        EXPECT_EQ(figura5, corridas(n));
        EXPECT_EQ(figura_consecutivos(n, EscritaCinco::Cinco), figura5);
        EXPECT_EQ(figura_consecutivos(n, EscritaCinco::CincoZero),
                  figuras_da_familia(F::Consecutivos, EscritaCinco::CincoZero)[size_t(p.indice)]);
        EXPECT_EQ(texto_consecutivos(n), (p.indice == 0 ? QString("0") : figura5.left(1)) + "   (" + figura5 + ")");
      }
  // Two separate pairs, the second at the end.
  EXPECT_EQ(indice_consecutivos({1, 2, 10, 20, 21}), 2);
  EXPECT_EQ(texto_consecutivos({1, 2, 10, 20, 21}), "2   (2-2-1)");
}

TEST(Figuras, FixedTextsAgreeWithRunsForEveryKey) {
  // Every ascending set of five numbers from 1..20 (enough to hold every shape).
  int n = 0;
  // Every ascending choice of five numbers from 1..20.
  for (int a = 1; a <= 16; ++a)
    for (int b = a + 1; b <= 17; ++b)
      for (int c = b + 1; c <= 18; ++c)
        for (int d = c + 1; d <= 19; ++d)
          for (int e = d + 1; e <= 20; ++e) {
            const A5 k{a, b, c, d, e};
            const QString t = texto_consecutivos(k);
            // The longest run first, 0 when no two numbers are consecutive.
            const QString runs = corridas(k);
            ASSERT_EQ(figura_consecutivos(k, EscritaCinco::Cinco), runs) << a << b << c << d << e;
            const QString esperado = (runs == "1-1-1-1-1" ? QString("0") : runs.left(1)) + "   (" + runs + ")";
            ASSERT_EQ(t, esperado) << a << b << c << d << e;
            ++n;
          }
  // C(20,5) = 15504 keys.
  EXPECT_EQ(n, 15504);
}

// ParesImpares has 6 figures, one for each possible even count from 0 to 5.
TEST(Figuras, FamilyLists) {
  EXPECT_EQ(figuras_da_familia(F::Linhas, EscritaCinco::Cinco).size(), 7u);
  EXPECT_EQ(figuras_da_familia(F::Consecutivos, EscritaCinco::CincoZero).back(), "5-0");
  EXPECT_EQ(figuras_da_familia(F::Dezenas, EscritaCinco::Cinco).back(), "5");
  EXPECT_EQ(figuras_da_familia(F::ParesImpares, EscritaCinco::Cinco).size(), 6u);
  EXPECT_EQ(figuras_da_familia(F::Colunas, EscritaCinco::Cinco)[2], "2-2-1");
  EXPECT_EQ(figuras_da_familia(F::AltosBaixos, EscritaCinco::Cinco)[5], "0-5");
  EXPECT_EQ(figuras_da_familia(F::Linhas, EscritaCinco::CincoZero)[6], "5-0");
}

}  // namespace
