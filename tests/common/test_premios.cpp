// Prize tiers, losing patterns, their labels, and the hit count.
#include <gtest/gtest.h>

#include <vector>

#include "common/partilhados.h"
#include "common/premios.h"

namespace {

// Every pattern of 0 to 5 numbers and 0 to 2 stars must get a class from 0 to 17, and
// padrao_classe must map that class back to the same pattern. Classes below 13 are the ones with a
// prize tier, labelled from tabela_premios at tier minus one. Higher classes are labelled from
// classe_sem_premio at class minus 13.
TEST(Premios, TiersFollowTheSharedTableAndCoverTheEighteenPatternsOnce) {
  std::vector<int> vistos(18, 0);
  for (int n = 0; n <= 5; ++n)
    for (int e = 0; e <= 2; ++e) {
      const Acertos a{n, e};
      const int c = classe_jogo(a);
      ASSERT_GE(c, 0) << n << "+" << e;
      ++vistos[size_t(c)];
      EXPECT_EQ(padrao_classe(c), a);
      const int k = escalao_premio(a);
      EXPECT_EQ(k > 0, c < 13);
      if (k > 0) {
        EXPECT_EQ(texto_padrao(a), tabela_premios[size_t(k - 1)]);
      } else {
        EXPECT_EQ(texto_padrao(a), classe_sem_premio[size_t(c - 13)]);
      }
    }
  // Each of the 18 classes is reached once, so classes and the 6 by 3 patterns pair up one to one.
  EXPECT_EQ(vistos, std::vector<int>(18, 1));
}

// The tier does not follow the sum of hits: 2+2 is 8th, above 3+1 at 9th, and 1+2 is 11th while
// 2+0 is 13th. Patterns outside the range, such as 5+3 or 6+2, give tier 0, and 5+3 has no class
// at all (-1).
TEST(Premios, OrderIsNotNumeric) {
  struct Caso {
    Acertos a;
    int escalao;
  } casos[] = {{{5, 2}, 1},  {{5, 0}, 3}, {{2, 2}, 8}, {{3, 1}, 9}, {{3, 0}, 10}, {{1, 2}, 11},
               {{2, 0}, 13}, {{1, 1}, 0}, {{0, 2}, 0}, {{5, 3}, 0}, {{6, 2}, 0}};
  for (const auto &c : casos) EXPECT_EQ(escalao_premio(c.a), c.escalao) << texto_padrao(c.a).toStdString();
  EXPECT_EQ(classe_jogo({5, 3}), -1);
}

// The labels have fixed widths: 34 characters for the key label with its two-digit tier, 24 for
// the no-prize label and 22 for the summary label. legenda_classe takes a class, so class 12 reads
// as the 13th prize, while losing classes show only the pattern.
TEST(Premios, Labels) {
  EXPECT_EQ(rotulo_chave_premio(1), "      **  01º Prémio - 5n + 2e  **");
  EXPECT_EQ(rotulo_chave_premio(13), "      **  13º Prémio - 2n + 0e  **");
  EXPECT_EQ(rotulo_chave_premio(8).size(), 34);
  EXPECT_EQ(rotulo_sem_premio(), "      **  Sem Prémio  **");
  EXPECT_EQ(rotulo_sem_premio().size(), 24);
  EXPECT_EQ(rotulo_resumo_premio(1), "01º Prémios (5n+2e) : ");
  EXPECT_EQ(rotulo_resumo_premio(11), "11º Prémios (1n+2e) : ");
  EXPECT_EQ(rotulo_resumo_premio(4).size(), 22);
  EXPECT_EQ(legenda_escalao(1), "1º Prémio 5+2");
  EXPECT_EQ(legenda_escalao(10), "10º Prémio 3+0");
  EXPECT_EQ(legenda_classe(12), "13º Prémio 2+0");
  EXPECT_EQ(legenda_classe(13), "0+2");
  EXPECT_EQ(legenda_classe(17), "0+0");
}

// A key's hits as the checker counts them: each value once, through the values' masks.
TEST(Premios, EachValueCountsOnce) {
  // Hits are the values two masks share, so a value repeated in a key counts once, and values that
  // were not drawn, such as 0, 98 or 99, add no hit.
  auto contar_acertos = [](const std::vector<int> &numeros, const std::vector<int> &estrelas,
                           const std::vector<int> &numeros_sorteados, const std::vector<int> &estrelas_sorteadas) {
    return Acertos{mascara_de(numeros).comuns(mascara_de(numeros_sorteados)),
                   mascara_de(estrelas).comuns(mascara_de(estrelas_sorteadas))};
  };
  const std::vector<int> sorteados = {7, 12, 20, 33, 48}, estrelas_sorteadas = {5, 9};
  struct Caso {
    std::vector<int> numeros, estrelas;
    Acertos esperado;
  } casos[] = {
      {{7, 12, 20, 33, 48}, {5, 9}, {5, 2}}, {{7, 12, 20, 33, 48}, {1, 2}, {5, 0}},
      {{7, 7, 7, 7, 7}, {5, 9}, {1, 2}},  // a repeated number is one hit
      {{7, 7, 7, 7, 7}, {5, 5}, {1, 1}},  // so is a repeated star
      {{1, 2, 3, 4, 6}, {0, 0}, {0, 0}},  // "00" stars never hit a drawn key
      {{99, 98, 7, 0, 12}, {11, 9}, {2, 1}},
  };
  for (const auto &c : casos)
    EXPECT_EQ(contar_acertos(c.numeros, c.estrelas, sorteados, estrelas_sorteadas), c.esperado);
  // Twenty numbers against a draw.
  const std::vector<int> vinte = {12, 13, 14, 15, 20, 21, 22, 23, 25, 26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37};
  // Of 2, 24, 30, 34 and 39 only 30 and 34 are among the twenty, and neither star is, giving 2+0.
  EXPECT_EQ(contar_acertos(vinte, std::vector<int>{4, 7}, std::vector<int>{2, 24, 30, 34, 39}, std::vector<int>{8, 11}),
            (Acertos{2, 0}));
}

}  // namespace

TEST(Premios, BinomioCountsTheWaysOfChoosing) {
  // Because binomio is usable in a static_assert, it can be evaluated at compile time. A k that is
  // negative or above n gives 0, and C(60,30) still fits in std::int64_t.
  static_assert(binomio(50, 5) == 2118760);  // usable where tables are built at compile time
  struct Caso {
    int n, k;
    std::int64_t esperado;
  };
  const Caso casos[] = {{0, 0, 1},         {5, 0, 1},          {5, 5, 1},         {5, 6, 0},
                        {5, -1, 0},        {0, 1, 0},          {11, 2, 55},       {9, 2, 36},
                        {45, 5, 1221759},  {50, 5, 2118760},   {46, 5, 1370754},  {49, 48, 49},
                        {60, 30, 118264581564861424}};
  for (const Caso &c : casos) EXPECT_EQ(binomio(c.n, c.k), c.esperado) << c.n << " " << c.k;
  // Pascal's rule and the row sums, over every n a key's counts reach.
  for (int n = 1; n <= 60; ++n) {
    std::int64_t soma = 0;
    for (int k = 0; k <= n; ++k) {
      // At k = 0 and k = n this uses binomio(n-1, -1) and binomio(n-1, n), so Pascal's rule holds
      // at the row ends only if both are 0.
      EXPECT_EQ(binomio(n, k), binomio(n - 1, k - 1) + binomio(n - 1, k)) << n << " " << k;
      EXPECT_EQ(binomio(n, k), binomio(n, n - k)) << n << " " << k;
      soma += binomio(n, k);
    }
    // Row n must sum to 2^n; at n = 60 that is 2^60, which still fits in a signed 64-bit value.
    EXPECT_EQ(soma, std::int64_t(1) << n) << n;
  }
}
