// The multiple-bet prize table: the cells, the cells a type cannot show, refused texts, and
// every cell against a count of the simple bets themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/partilhados.h"
#include "simulator/aposta_multipla.h"
#include "simulator/valores_simulador.h"
#include "support/nucleo.h"

namespace {

using Celula = std::array<int, 13>;

TEST(ApostaMultipla, CellsOfTheTable) {
  struct Caso {
    const char *tipo, *padrao;
    Celula esperado;
  };
  const Caso casos[] = {
      {"5+3", "5+2", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"11+2", "5+2", {1, 0, 0, 30, 0, 0, 150, 200, 0, 0, 75, 0, 0}},
      {"7+9", "4+0", {0, 0, 0, 0, 0, 108, 0, 0, 0, 432, 0, 0, 216}},
      {"7+7", "5+2", {1, 10, 10, 10, 100, 100, 10, 0, 100, 100, 0, 0, 0}},
      {"7+7", "4+0", {0, 0, 0, 0, 0, 63, 0, 0, 0, 252, 0, 0, 126}},
      {"6+11", "4+2", {0, 0, 0, 2, 36, 72, 4, 0, 72, 144, 0, 0, 0}},
      {"8+3", "5+0", {0, 0, 3, 0, 0, 45, 0, 0, 0, 90, 0, 0, 30}},
      {"9+4", "3+1", {0, 0, 0, 0, 0, 0, 0, 0, 45, 45, 0, 180, 180}},
      {"10+3", "1+2", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 126, 0, 0}},
      {"5+10", "2+1", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 36}},
      // Patterns the type cannot show against two different stars.
      {"5+11", "5+1", {}},
      {"6+10", "3+0", {}},
      // Texts with no row or no cell.
      {"5+2", "5+2", {}},
      {"12+2", "5+2", {}},
      {" 5+3", "5+2", {}},
      {"5+3 ", "5+2", {}},
      {"6+2", "0+2", {}},
      {"6+2", "1+1", {}},
      {"6+2", "1+0", {}},
      {"6+2", "0+0", {}},
  };
  for (const Caso &c : casos) EXPECT_EQ(celula_premios(c.tipo, c.padrao), c.esperado) << c.tipo << " " << c.padrao;
}

TEST(ApostaMultipla, TypesAndTheirSimpleBets) {
  ASSERT_EQ(tipos_aposta_multipla.size(), 37u);
  EXPECT_EQ(tipos_aposta_multipla.front(), "5+3");
  EXPECT_EQ(tipos_aposta_multipla[9], "6+2");
  EXPECT_EQ(tipos_aposta_multipla.back(), "11+2");
  const std::pair<const char *, std::int64_t> casos[] = {
      {"5+3", 3},  {"6+2", 6}, {"10+3", 756}, {"11+2", 462}, {"7+9", 756}, {"9+4", 756}, {"6+11", 330}, {"5+2", 0},
      {"7+10", 0}, {"8+6", 0}, {"9+5", 0},    {"10+4", 0},   {"11+3", 0},  {"12+2", 0},  {"0+0", 0},    {"4+11", 0},
  };
  for (const auto &[tipo, n] : casos) EXPECT_EQ(apostas_simples_tipo(tipo), n) << tipo;
}

// Every cell outside the zero cells against the simple bets counted one by one.
TEST(ApostaMultipla, EveryCellAgreesWithTheSimpleBetsItStandsFor) {
  int escalao[6][3];
  for (auto &l : escalao) std::fill(std::begin(l), std::end(l), -1);
  for (int k = 0; k < 13; ++k)
    escalao[tabela_premios[size_t(k)].section('+', 0, 0).toInt()]
           [tabela_premios[size_t(k)].section('+', 1, 1).toInt()] = k;
  int celulas_zero = 0;
  for (const QString &tipo : tipos_aposta_multipla) {
    const int n = tipo.section('+', 0, 0).toInt(), m = tipo.section('+', 1, 1).toInt();
    std::int64_t total = 0;
    for (int p = 0; p < 13; ++p) {
      const int a = tabela_premios[size_t(p)].section('+', 0, 0).toInt();
      const int b = tabela_premios[size_t(p)].section('+', 1, 1).toInt();
      const Celula c = celula_premios(tipo, tabela_premios[size_t(p)]);
      if (b < m - 9) {
        EXPECT_EQ(c, Celula{}) << tipo.toStdString() << " " << tabela_premios[size_t(p)].toStdString();
        ++celulas_zero;
        continue;
      }
      // The bet's numbers 0..n-1, the first a of them drawn; stars likewise.
      Celula contado{};
      std::int64_t apostas = 0;
      for (int mn = 0; mn < (1 << n); ++mn) {
        if (__builtin_popcount(unsigned(mn)) != 5) continue;
        const int i = __builtin_popcount(unsigned(mn) & ((1u << a) - 1));
        for (int me = 0; me < (1 << m); ++me) {
          if (__builtin_popcount(unsigned(me)) != 2) continue;
          ++apostas;
          const int j = __builtin_popcount(unsigned(me) & ((1u << b) - 1));
          if (escalao[i][j] >= 0) ++contado[size_t(escalao[i][j])];
        }
      }
      EXPECT_EQ(c, contado) << tipo.toStdString() << " " << tabela_premios[size_t(p)].toStdString();
      total = apostas;
      EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int v) { return v >= 0 && v <= 432; }));
    }
    EXPECT_EQ(total, apostas_simples_tipo(tipo)) << tipo.toStdString();
  }
  EXPECT_EQ(celulas_zero, 24);
}

TEST(ApostaMultipla, EachCallAddsOneCell) {
  valores_por_premio.fill(1.0);
  tipo_aposta_multipla = "11+2";
  padrao_acertos = "5+2";
  contar_premios_aposta_multipla();
  contar_premios_aposta_multipla();
  EXPECT_EQ(valores_por_premio, (std::array<double, 13>{3, 1, 1, 61, 1, 1, 301, 401, 1, 1, 151, 1, 1}));
  padrao_acertos = "1+1";
  contar_premios_aposta_multipla();
  tipo_aposta_multipla = "11+2 ";
  padrao_acertos = "5+2";
  contar_premios_aposta_multipla();
  EXPECT_EQ(valores_por_premio[3], 61);
}

}  // namespace
