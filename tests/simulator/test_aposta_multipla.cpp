// The multiple-bet prize table: the cells, the cells a type cannot show, refused texts, and
// every cell against a count of the simple bets themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/chaves.h"
#include "common/partilhados.h"
#include "simulator/aposta_multipla.h"
#include "simulator/valores_simulador.h"
#include "support/nucleo.h"

namespace {

using Celula = std::array<int, 13>;

// Each case pairs a multiple-bet type (numbers+stars played) with the pattern the draw makes
// against it (drawn numbers+drawn stars among those played). The 13 counts follow the tier order
// of tabela_premios: index 0 is 5+2, 3 is 4+2, 6 is 3+2, 7 is 2+2 and 10 is 1+2. Worked example:
// 11+2 against 5+2 splits its 462 simple bets by the drawn numbers each keeps, C(5,i)·C(6,5−i).
// That gives 1, 30, 150, 200 and 75 for i=5..1, and the 6 bets with no drawn number hold no tier.
TEST(ApostaMultipla, CellsOfTheTable) {
  struct Caso {
    const char *tipo, *padrao;
    Celula esperado;
  };
  // Worked example, 7+9 against 4+0: each simple bet takes two of the nine undrawn stars, which
  // can be done in 36 ways. Its numbers keep 4, 3 or 2 drawn ones in 3, 12 or 6 ways, which gives
  // 108, 432 and 216. Patterns 0+2, 1+1, 1+0 and 0+0 hold no tier, so their cells stay all zero.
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

// The expected counts are C(n,5)·C(m,2): 10+3 is 252·3 = 756 and 6+11 is 6·55 = 330. The zero
// cases lie just past a row's last allowed star count, or outside the list altogether.
TEST(ApostaMultipla, TypesAndTheirSimpleBets) {
  // The rows run 5+3..5+11, 6+2..6+11, 7+2..7+9, 8+2..8+5, 9+2..9+4, 10+2..10+3 and 11+2. That is
  // 9+10+8+4+3+2+1 = 37 types, so index 9 is the first six-number type.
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
  // escalao[a][b] is the 0-based tier of a pattern with a drawn numbers and b drawn stars, or −1
  // where no tier holds it. It is parsed from the "a+b" texts of tabela_premios, so [5][2] is 0.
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
      // A bet with m of the 11 stars leaves out only 11−m, so at least m−9 of the two drawn stars
      // are its own, and fewer is impossible. Ten-star types lose the four b=0 tiers; eleven-star
      // types also lose the four b=1 tiers. Two types of each give 2·4 + 2·8 = 24 zero cells.
      if (b < m - 9) {
        EXPECT_EQ(c, Celula{}) << tipo.toStdString() << " " << tabela_premios[size_t(p)].toStdString();
        ++celulas_zero;
        continue;
      }
      // The bet's numbers 0..n-1, the first a of them drawn; stars likewise.
      Celula contado{};
      std::int64_t apostas = 0;
      // Numbers 0..a−1 stand for the drawn ones, so the popcount of the subset's low a bits is how
      // many the simple bet hits. With n ≤ 11 this is at most 2048 subsets.
      for (int mn = 0; mn < (1 << n); ++mn) {
        if (__builtin_popcount(unsigned(mn)) != 5) continue;
        const int i = __builtin_popcount(unsigned(mn) & ((1u << a) - 1));
        for (int me = 0; me < (1 << m); ++me) {
          if (__builtin_popcount(unsigned(me)) != 2) continue;
          ++apostas;
          const int j = __builtin_popcount(unsigned(me) & ((1u << b) - 1));
          // A pair with no tier, such as 0+2, still counts as a simple bet but adds to no cell.
          if (escalao[i][j] >= 0) ++contado[size_t(escalao[i][j])];
        }
      }
      EXPECT_EQ(c, contado) << tipo.toStdString() << " " << tabela_premios[size_t(p)].toStdString();
      // The enumeration never reads a or b, so apostas is the same for every pattern. Pattern 0
      // (5+2, b=2) is never skipped, so total is always set.
      total = apostas;
      // 432 is the 3+0 cell of 7+9 against 4+0 above.
      EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int v) { return v >= 0 && v <= 432; }));
    }
    EXPECT_EQ(total, apostas_simples_tipo(tipo)) << tipo.toStdString();
  }
  EXPECT_EQ(celulas_zero, 24);
}

// contar_premios_aposta_multipla reads the globals tipo_aposta_multipla and padrao_acertos and
// adds the matching cell into valores_por_premio on each call. Starting from 1.0, two calls with
// 11+2 against 5+2 give 1+2·30 = 61 at index 3 and 1+2·200 = 401 at index 7. Pattern 1+1 and a
// type with a trailing space add nothing, so index 3 stays 61.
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

// A run of a multiple bet over draw lines: every prized draw reported in order with its tier,
// and the simple bets won counted against the simple bets themselves, one by one.
TEST(ApostaMultipla, ARunCountsTheSimpleBetsWonInEveryDraw) {
  const std::array<int, 6> numeros = {3, 12, 20, 33, 41, 50};
  const std::array<int, 3> estrelas = {2, 5, 9};
  const std::vector<QString> sorteadas = {
      "03-12-20-33-41 + 02+05",  // 5+2
      "01-04-06-07-08 + 10+11",  // nothing
      "03-12-21-22-23 + 05+11",  // 2+1
      "xx-12-20-33-41 + 02+05",  // 4+2: a field that is no number hits nothing
      "",                        // no key at all
      "50-49-48-47-46 + 09+02",  // 1+2
  };
  // premiada gets each prized draw's index with a 1-based tier: 5+2 is 1, 4+2 is 4, 1+2 is 11 and
  // 2+1 is 12. Draws with no prized pattern, the empty line included, give no call and no padroes
  // entry, yet still count in sorteios.
  CorridaMultipla c;
  c.tipo = "6+3";
  for (int v : numeros) c.numeros.marcar(v);
  for (int v : estrelas) c.estrelas.marcar(v);
  std::vector<std::pair<std::size_t, int>> premiadas;
  c.premiada = [&](std::size_t i, int escalao) { premiadas.emplace_back(i, escalao); };
  c.correr(sorteadas);

  EXPECT_EQ(c.padroes, (std::vector<QString>{"5+2", "2+1", "4+2", "1+2"}));
  EXPECT_EQ(premiadas, (std::vector<std::pair<std::size_t, int>>{{0, 1}, {2, 12}, {3, 4}, {5, 11}}));
  EXPECT_EQ(c.sorteios, sorteadas.size());

  // Every simple bet (five of the six numbers, two of the three stars) against every draw.
  std::array<std::int64_t, 13> esperado{};
  auto campo = [](const QString &linha, int posicao) {
    bool ok = false;
    const int v = campo_chave(linha, posicao).toInt(&ok);
    return ok ? v : -1;
  };
  for (const QString &linha : sorteadas) {
    std::vector<int> n, e;
    // These are the positions, counted from 1, of the seven fields in the "NN-NN-NN-NN-NN + NN+NN"
    // layout. A field that is no number becomes −1 and matches none of the bet's values.
    for (int p : {1, 4, 7, 10, 13}) n.push_back(campo(linha, p));
    for (int p : {18, 21}) e.push_back(campo(linha, p));
    // sem and sem_estrela pick the number and the star each simple bet leaves out, giving 6·3 = 18
    // bets per draw, as in r.n.
    for (int sem = 0; sem < 6; ++sem)
      for (int sem_estrela = 0; sem_estrela < 3; ++sem_estrela) {
        Acertos a;
        for (int i = 0; i < 6; ++i)
          if (i != sem && std::count(n.begin(), n.end(), numeros[size_t(i)]) > 0) ++a.n;
        for (int i = 0; i < 3; ++i)
          if (i != sem_estrela && std::count(e.begin(), e.end(), estrelas[size_t(i)]) > 0) ++a.e;
        // escalao_premio gives 0 for no tier and 1..13 otherwise, hence the t−1.
        if (const int t = escalao_premio(a)) ++esperado[size_t(t - 1)];
      }
  }
  EXPECT_EQ(c.contagens, esperado);

  std::array<double, 13> referencia{};
  for (size_t k = 0; k < 13; ++k) referencia[k] = 1000.0 / double(k + 1);
  const simulador::RelatorioMultipla r = c.relatorio(apostas_simples_tipo("6+3"), referencia, 2.5);
  EXPECT_EQ(r.tipo, "6+3");
  // r is the number of draws (six, the empty line included) and p is 6·18 = 108. At 2.5 per bet,
  // gasto is 108·2.5 = 270 and custo_sorteio is 18·2.5 = 45.
  EXPECT_EQ(r.r, 6.0);
  EXPECT_EQ(r.n, 18);
  EXPECT_EQ(r.p, 108);
  EXPECT_EQ(r.contagens, esperado);
  double ganho = 0.0;
  for (size_t k = 0; k < 13; ++k) {
    EXPECT_EQ(r.valores[k], double(esperado[k]) * referencia[k]);
    ganho += r.valores[k];
  }
  EXPECT_EQ(r.referencia, referencia);
  EXPECT_EQ(r.ganho, ganho);
  EXPECT_EQ(r.gasto, 270.0);
  EXPECT_EQ(r.resultado, ganho - 270.0);
  EXPECT_EQ(r.custo_sorteio, 45.0);

  // A second run starts again; no draws, nothing won.
  premiadas.clear();
  // correr clears padroes and contagens first, so an empty run leaves them empty and p is 0.
  c.correr({});
  EXPECT_TRUE(c.padroes.empty());
  EXPECT_TRUE(premiadas.empty());
  EXPECT_EQ(c.contagens, (std::array<std::int64_t, 13>{}));
  EXPECT_EQ(c.relatorio(18, referencia, 2.5).p, 0);
}

}  // namespace
