// The generator's conditions, key draw, tests and file lines, over plain values.
#include <gtest/gtest.h>

#include <QDateTime>
#include <deque>
#include <random>

#include "common/figuras.h"
#include "generator/condicoes.h"
#include "generator/gerador.h"
#include "support/nucleo.h"

using namespace gerador;

namespace {

// The ticks of "Marcar padrão".
Marcas marcas_padrao() {
  Marcas m;
  // Each index in kItensPadrao becomes a set bit. The StartChecks and Summary tests start from
  // this set and then untick or tick single items, so their expected messages and lines depend on
  // exactly these defaults.
  for (int i : kItensPadrao) m.set(static_cast<size_t>(i));
  return m;
}

ChaveGerada chave(std::array<int, 5> ordem, std::array<int, 2> estrelas = {1, 2}) {
  ChaveGerada k;
  k.ordem = ordem;
  k.estrelas_ordem = estrelas;
  // The tests rely on completar filling the sorted numeros and estrelas from the draw orders. For
  // example, chave({45, 7, 20, 30, 40}) is analysed as Bola 1 = 07 up to Bola 5 = 45, and
  // chave({5, 3, 1, 4, 2}) gets amplitude 4.
  k.completar();
  return k;
}

Condicoes cond_com(const std::vector<int> &marcados) {
  // Unlike tudo_aceite, this starts from no ticks at all, so only the listed items are set.
  Condicoes c;
  for (int i : marcados) c.marcas.set(static_cast<size_t>(i));
  // preparar rebuilds the number and star lists and the rejected-endings mask from marcas. Every
  // test that changes marcas calls it again afterwards, so the derived fields always match the
  // ticks.
  c.preparar();
  return c;
}

// Every figure item ticked, no ending rejected, no list, full ranges.
Condicoes tudo_aceite() {
  Condicoes c;
  // item_e_figura skips items 21 to 30 (rejected endings) and 57 onward (the number and star
  // lists). As a result, every key passes every figure test and no list or ending test can fail.
  for (int i = 0; i < kItensCondicoes; ++i)
    if (item_e_figura(i)) c.marcas.set(static_cast<size_t>(i));
  // 15 = 1+2+3+4+5 and 240 = 46+47+48+49+50 are the smallest and largest sums of five distinct
  // numbers. Likewise, 4 and 49 (50 - 1) are the smallest and largest spreads, so no key fails on
  // range.
  c.soma_min = 15;
  c.soma_max = 240;
  c.amplitude_min = 4;
  c.amplitude_max = 49;
  c.preparar();
  return c;
}

struct Avaliada {
  Avaliacao a;
  QString razao, analise;
};

// Counting runs once and the same ContagemFiguras feeds avaliar_chave and both texts. The texts
// also take the Avaliacao, so they can only be built after it.
Avaliada avaliar(const ChaveGerada &k, const Condicoes &c) {
  ContagemFiguras cf;
  contar_chave_gerada(k, cf);
  Avaliada r;
  r.a = avaliar_chave(k, cf, c);
  r.razao = texto_razao(k, cf, c, r.a);
  r.analise = texto_analise(k, cf, c, r.a);
  return r;
}

}  // namespace

TEST(Checklist, HoldsTheItemsInIndexOrder) {
  const auto &t = itens_condicoes();
  // 179 = 57 figure and ending items (0 to 56), then 50 must-numbers (57 to 106), 50 never-numbers
  // (107 to 156), 11 must-stars (157 to 167) and 11 never-stars (168 to 178).
  ASSERT_EQ(t.size(), 179u);
  // The cases pick the first and last item of each group, so a shifted group boundary shows up as
  // a wrong text.
  const std::vector<std::pair<int, QString>> casos = {
      {0, "Linhas 1-1-1-1-1 (5 linhas)"},
      {6, "Linhas 5-0 (1 linhas)"},
      {8, "Colunas 2-1-1-1 (4 colunas)"},
      {13, "Colunas 5-0 (1 colunas)"},
      {15, "Terminações 2-1-1-1 (4 terminações)"},
      {20, "Terminações 5-0 (1 terminação)"},
      {21, "Rejeitar chaves com números terminados em 0"},
      {30, "Rejeitar chaves com números terminados em 9"},
      {33, "Dezenas 2-2-1 (3 dezenas)"},
      {37, "Dezenas 5-0 (1 dezena)"},
      {40, "Consecutivos 2-2-1 (2 consecutivos + 2 consecutivos)"},
      {44, "Consecutivos 5-0 (5 consecutivos)"},
      {45, "Pares e ímpares 5-0"},
      {50, "Pares e ímpares 0-5"},
      {51, "Altos e baixos 5-0 "},
      {56, "Altos e baixos 0-5"},
      {57, "O número 1 tem de saír sempre!"},
      {106, "O número 50 tem de saír sempre!"},
      {107, "O número 1 nunca pode saír!"},
      {156, "O número 50 nunca pode saír!"},
      {157, "A estrela 1 tem de saír sempre!"},
      {167, "A estrela 11 tem de saír sempre!"},
      {168, "A estrela 1 nunca pode saír!"},
      {178, "A estrela 11 nunca pode saír!"},
  };
  for (const auto &[i, texto] : casos) EXPECT_EQ(t[static_cast<size_t>(i)], texto) << i;
  // Figure items end at 20 and resume after the endings-rejection items, then end again at 56.
  EXPECT_TRUE(item_e_figura(20));
  EXPECT_FALSE(item_e_figura(21));
  EXPECT_FALSE(item_e_figura(30));
  EXPECT_TRUE(item_e_figura(56));
  EXPECT_FALSE(item_e_figura(57));
}

TEST(Ranges, ItemsAndDefaults) {
  const auto &r = intervalos_combos();
  // The r[13] prefix shows that entry is the amplitude range: its 46 items match one per value
  // from 4 to 49 (49 - 4 + 1). In r[8], index 6 naming 7 shows that range starts at 1.
  EXPECT_EQ(itens_intervalo(r[0].prefixo, r[0].de, r[0].ate).size(), 226u);
  EXPECT_EQ(itens_intervalo(r[1].prefixo, r[1].de, r[1].ate).back(), "Soma dos números menor ou igual a 240");
  EXPECT_EQ(itens_intervalo(r[8].prefixo, r[8].de, r[8].ate)[6], "Bola 4 maior ou igual a 7");
  EXPECT_EQ(itens_intervalo(r[13].prefixo, r[13].de, r[13].ate).size(), 46u);
  EXPECT_EQ(r[13].prefixo, "Amplitude da Chave (Bola 5 - Bola 1) menor ou igual a ");
}

TEST(StartChecks, FigureFamiliesInOrder) {
  struct Caso {
    std::vector<int> tirar;   // unticked from the defaults
    std::vector<int> juntar;  // ticked besides the defaults
    // atual is the expected item_atual, which in every case below is the default item just
    // unticked, or 21 for the endings case.
    int atual;
    QString inicio;
  };
  const std::vector<Caso> casos = {
      {{1}, {}, 1, "-> tem de escolher PELO MENOS UMA figura para as linhas!"},
      {{1, 8}, {}, 1, "-> tem de escolher PELO MENOS UMA figura para as linhas!"},  // later families not looked at
      {{8}, {}, 8, "-> tem de escolher PELO MENOS UMA figura para as colunas!"},
      {{15}, {21, 22}, 15, "-> tem de escolher PELO MENOS UMA figura para as terminações!"},
      {{}, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 21, "-> pode exluír algumas terminações mas NÃO TODAS!"},
      {{32}, {}, 32, "-> tem de escolher PELO MENOS UMA figura para as dezenas!"},
      {{38}, {}, 38, "-> tem de escolher PELO MENOS UMA figura para os consecutivos!"},
      {{47}, {}, 47, "-> tem de escolher PELO MENOS UMA figura para os pares e ímpares!"},
      {{53}, {}, 53, "-> tem de escolher PELO MENOS UMA figura para os altos e baixos!"},
  };
  // Each case starts from a fresh default set; only the first failing family is reported. The {1,
  // 8} case shows that lines are checked before columns.
  for (const Caso &c : casos) {
    Marcas m = marcas_padrao();
    for (int i : c.tirar) m.reset(static_cast<size_t>(i));
    // In case {15}, {21, 22}, rejecting two endings does not hide the missing endings figure: the
    // figure check for terminações still comes first.
    for (int i : c.juntar) m.set(static_cast<size_t>(i));
    auto r = verificar_figuras(m);
    ASSERT_TRUE(r.has_value()) << c.inicio.toStdString();
    EXPECT_EQ(r->item_atual, c.atual);
    EXPECT_EQ(r->mensagem, c.inicio);
  }
  Marcas nove = marcas_padrao();
  // Rejecting nine of the ten endings (items 21 to 29) is accepted; only all ten (21 to 30) is
  // refused, as in the case above.
  for (int i = 21; i <= 29; ++i) nove.set(static_cast<size_t>(i));
  EXPECT_FALSE(verificar_figuras(nove).has_value());
}

TEST(StartChecks, ListLimits) {
  struct Caso {
    int de, quantos;
    bool recusa;
    int lista;
    QString mensagem;
  };
  // Each case ticks quantos consecutive items from de. Limits: 5 must-numbers, 45 never-numbers, 2
  // must-stars, 9 never-stars. Each limit is tried at the limit and one above it; lista numbers
  // the four lists 0 to 3 in that order.
  const std::vector<Caso> casos = {
      {57, 5, false, -1, ""},   {57, 6, true, 0, "-> não pode haver 6 números a SAIR SEMPRE! O máximo são cinco!"},
      {107, 45, false, -1, ""}, {107, 46, true, 1, "-> não pode haver 46 números NUNCA A SAIR! O máximo são 45!"},
      {157, 2, false, -1, ""},  {157, 3, true, 2, "-> não pode haver 3 estrelas a SAIR SEMPRE! O máximo são duas!"},
      {168, 9, false, -1, ""},  {168, 10, true, 3, "-> não pode haver 10 estrelas NUNCA A SAIR! O máximo são 9!"},
  };
  for (const Caso &c : casos) {
    Marcas m = marcas_padrao();
    for (int i = 0; i < c.quantos; ++i) m.set(static_cast<size_t>(c.de + i));
    // lista starts at -1 and is only compared when a refusal is returned, so the out parameter is
    // checked just where verificar_listas reports a list.
    int lista = -1;
    auto r = verificar_listas(m, &lista);
    EXPECT_EQ(r.has_value(), c.recusa) << c.de << " " << c.quantos;
    if (r) {
      EXPECT_EQ(r->mensagem, c.mensagem);
      // List refusals point at no checklist item, hence -1.
      EXPECT_EQ(r->item_atual, -1);
      EXPECT_EQ(lista, c.lista);
    }
  }
}

TEST(StartChecks, CountRange) {
  // Accepted counts run from 1 to 30000 inclusive, and fractional values such as 2.5 are allowed;
  // anything below 1, including 0.5, is refused.
  EXPECT_FALSE(contagem_valida(0));
  EXPECT_FALSE(contagem_valida(0.5));
  EXPECT_TRUE(contagem_valida(1));
  EXPECT_TRUE(contagem_valida(2.5));
  EXPECT_TRUE(contagem_valida(30000));
  EXPECT_FALSE(contagem_valida(30001));
}

TEST(Summary, DefaultsGiveSeventeenLines) {
  Condicoes c;
  c.marcas = marcas_padrao();
  c.preparar();
  // The 17 lines are the header, a rule, the 7 ticked default figures, the sum, 5 balls, the
  // amplitude and a closing rule. The range lines show a default Condicoes holds sum 15 to 240,
  // balls 1 to 50 and amplitude 4 to 49.
  const auto r = resumo_condicoes(100, c);
  const QString h(73, QLatin1Char('-'));
  const std::vector<QString> esperado = {
      "100 apostas aleatórias geradas sob as condições abaixo:",
      h,
      "Linhas 2-1-1-1 (4 linhas)",
      "Colunas 2-1-1-1 (4 colunas)",
      "Terminações 2-1-1-1 (4 terminações)",
      "Dezenas 2-1-1-1 (4 dezenas)",
      "Consecutivos 1-1-1-1-1 (0 consecutivos)",
      "Pares e ímpares 3-2",
      "Altos e baixos 3-2",
      "Soma dos números entre 15 e 240",
      "Bola 1 entre 1 e 50",
      "Bola 2 entre 1 e 50",
      "Bola 3 entre 1 e 50",
      "Bola 4 entre 1 e 50",
      "Bola 5 entre 1 e 50",
      "Amplitude da chave (Bola 5 - Bola 1) entre 4 e 49",
      h,
  };
  EXPECT_EQ(r, esperado);
}

TEST(Summary, CountLineAndListItemsAfterTheRanges) {
  Condicoes c;
  c.marcas = marcas_padrao();
  // 57 + 2 is item 59, the must-number 3, since item 57 is number 1.
  c.marcas.set(57 + 2);  // number 3 must come out
  c.marcas.set(168);     // star 1 never
  c.marcas.set(22);      // reject ending 1
  c.soma_min = 200;
  // A minimum above the maximum is neither swapped nor refused here; the summary writes both as
  // given.
  c.soma_max = 100;  // written as chosen
  c.preparar();
  auto r = resumo_condicoes(1, c);
  ASSERT_GE(r.size(), 11u);
  EXPECT_EQ(r.front(), "1 aposta aleatória gerada sob as condições abaixo:");
  EXPECT_EQ(r[5], "Rejeitar chaves com números terminados em 1");
  EXPECT_EQ(r[10], "Soma dos números entre 200 e 100");
  // List items come last, after the ranges and just before the closing rule at r.size() - 1.
  EXPECT_EQ(r[r.size() - 3], "O número 3 tem de saír sempre!");
  EXPECT_EQ(r[r.size() - 2], "A estrela 1 nunca pode saír!");
  EXPECT_EQ(resumo_condicoes(7, c).front(), "7 apostas aleatórias geradas sob as condições abaixo:");
  // A count of 1 takes the singular wording; 7 and 2.5 take the plural, and 2.5 is written with a
  // comma as the decimal separator.
  EXPECT_EQ(resumo_condicoes(2.5, c).front(), "2,5 apostas aleatórias geradas sob as condições abaixo:");
}

TEST(Conditions, ListsAndMasksFromTheTicks) {
  // Items map as 57 + n - 1 for must-number n, 107 + n - 1 for never-number n, 157 + n - 1 for
  // must-star n, 168 + n - 1 for never-star n, and 21 + d for ending d. So 21 and 26 reject
  // endings 0 and 5, giving mask bits 0 and 5.
  Condicoes c = cond_com({57 + 2, 57 + 16, 57 + 41, 107, 157 + 10, 168 + 4, 21, 26});
  EXPECT_EQ(c.obrigatorios, (std::vector<int>{3, 17, 42}));
  EXPECT_EQ(c.proibidos, (std::vector<int>{1}));
  EXPECT_EQ(c.estrelas_obrigatorias, (std::vector<int>{11}));
  EXPECT_EQ(c.estrelas_proibidas, (std::vector<int>{5}));
  EXPECT_EQ(c.terminacoes_rejeitadas, (1u << 0) | (1u << 5));
  EXPECT_EQ(juntar_lista({3}), "03");
  EXPECT_EQ(juntar_lista({3, 17}), "03 e 17");
  // Numbers are padded to two digits, the last one is joined with " e ", and any earlier ones with
  // ", ".
  EXPECT_EQ(juntar_lista({3, 17, 42}), "03, 17 e 42");
}

TEST(Draw, ValueMapping) {
  // The mapping is symmetric about 50: 49 and 51 give 1, 1 and 99 give 49, 25 and 75 give 25, and
  // 0 and 50 both give 50.
  const std::vector<std::pair<int, int>> casos = {{0, 50},  {50, 50}, {49, 1},  {51, 1},
                                                  {99, 49}, {1, 49},  {25, 25}, {75, 25}};
  for (auto [v, n] : casos) EXPECT_EQ(numero_de_valor(v), n) << v;
}

TEST(Draw, KeyFromValuesKeepsDrawOrderAndSortsTheDisplay) {
  // 50 43 83 48 32 give the numbers; then stars: 00 and 12 refused, 05; 05 again refused, 99 refused, 11.
  std::deque<int> valores = {50, 43, 83, 48, 32, 0, 12, 5, 5, 99, 11};
  // The lambda hands out the queued values one per call. Numbers 50 43 83 48 32 map to 50 7 33 2
  // 18. Stars are taken as drawn: 0, 12 and 99 are out of 1 to 11 and a second 5 repeats, so those
  // are drawn again.
  auto k = sortear_chave_de([&] {
    const int v = valores.front();
    valores.pop_front();
    return v;
  });
  // All eleven values are used, so the draw asks for exactly as many values as it consumes and
  // stops once two stars are in.
  EXPECT_TRUE(valores.empty());
  // ordem keeps the draw order while numeros is sorted, and the printed line uses the sorted form.
  EXPECT_EQ(k.ordem, (std::array<int, 5>{50, 7, 33, 2, 18}));
  EXPECT_EQ(k.numeros, (std::array<int, 5>{2, 7, 18, 33, 50}));
  EXPECT_EQ(k.estrelas_ordem, (std::array<int, 2>{5, 11}));
  EXPECT_EQ(k.estrelas, (std::array<int, 2>{5, 11}));
  EXPECT_EQ(linha_da_chave(k), "02-07-18-33-50 + 05+11");
}

TEST(Draw, RepeatedNumberIsDrawnAgainForThatPlaceOnly) {
  // 43 and 57 both give 7: the second 7 is replaced; 00 then 50 both give 50.
  std::deque<int> valores = {43, 57, 0, 50, 10, 20, 30, 11, 1};
  auto k = sortear_chave_de([&] {
    const int v = valores.front();
    valores.pop_front();
    return v;
  });
  // 43 and 57 both map to 7, so the second place is redrawn from 0, which gives 50. 50 also maps
  // to 50 and is redrawn, giving 10 -> 40; then 20 -> 30 and 30 -> 20. Redraws fill only the
  // clashing place and do not shift later places.
  EXPECT_EQ(k.ordem, (std::array<int, 5>{7, 50, 40, 30, 20}));
  EXPECT_EQ(k.estrelas, (std::array<int, 2>{1, 11}));
}

TEST(Draw, RandomKeysAreValid) {
  for (int i = 0; i < 2000; ++i) {
    const auto k = sortear_chave_aleatoria();
    // The number mask holds one bit per number at that number's index, so bit 0 is never set and
    // exactly five bits are.
    EXPECT_EQ(std::popcount(k.mascara), 5);
    EXPECT_EQ(std::popcount(k.mascara_estrelas), 2);
    EXPECT_GE(k.numeros[0], 1);
    EXPECT_LE(k.numeros[4], 50);
    EXPECT_GE(k.estrelas[0], 1);
    EXPECT_LE(k.estrelas[1], 11);
    EXPECT_EQ(k.mascara & 1u, 0u);
  }
}

TEST(Counting, RowsColumnsEndingsTens) {
  ContagemFiguras c;
  c.baixos = 9;
  c.pares = 8;
  // With rows of six, 1 is in row 1, 7 in row 2, 13 in row 3, and 49 and 50 in row 9. Columns
  // follow (n-1) % 6 + 1: four numbers in column 1 and 50 in column 2. Tens are 1-10 up to 41-50,
  // so 49 and 50 share index 5.
  contar_chave_gerada(chave({1, 7, 13, 49, 50}), c);
  EXPECT_EQ(c.linhas, (std::array<int, 10>{0, 1, 1, 1, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(c.colunas, (std::array<int, 7>{0, 4, 1, 0, 0, 0, 0}));
  EXPECT_EQ(c.terminacoes, (std::array<int, 10>{1, 1, 0, 1, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(c.dezenas, (std::array<int, 6>{0, 2, 1, 0, 0, 2}));
  // contar_chave_gerada leaves baixos and pares as they were; only rows, columns, endings and tens
  // are written.
  EXPECT_EQ(c.baixos, 9);  // left alone
  EXPECT_EQ(c.pares, 8);
}

TEST(Tests, FiguresOfKnownKeys) {
  Condicoes c = tudo_aceite();
  // Sum 15 and amplitude 4 sit exactly on tudo_aceite's lower bounds, so both bounds are
  // inclusive.
  auto r = avaliar(chave({5, 3, 1, 4, 2}), c);
  ASSERT_TRUE(r.a.aceite());
  EXPECT_EQ(r.a.soma, 15);
  EXPECT_EQ(r.a.amplitude, 4);
  // By family: Linhas 5, Colunas 1-1-1-1-1, Terminacoes 1-1-1-1-1, AltosBaixos 0-5, ParesImpares 2-3,
  // Dezenas 5, Consecutivos 5-0.
  EXPECT_EQ(r.a.figura, (std::array<int, 7>{6, 0, 0, 5, 3, 6, 6}));
  EXPECT_TRUE(r.analise.contains("Figura das linhas: 5 OK\r"));
  EXPECT_TRUE(r.analise.contains("Figura das dezenas: 5 OK\r"));
  EXPECT_TRUE(r.analise.contains("Figura dos consecutivos: 5-0 OK\r"));
  EXPECT_TRUE(r.analise.contains("Figura dos pares e ímpares: 2-3 OK\r"));
  EXPECT_TRUE(r.analise.contains("Figura dos altos e baixos: 0-5 OK\r"));

  const std::vector<std::pair<std::array<int, 5>, int>> consecutivos = {
      {{3, 10, 24, 25, 26}, 3}, {{3, 4, 20, 21, 30}, 2}, {{3, 4, 5, 20, 21}, 4},
      {{1, 3, 5, 7, 9}, 0},     {{1, 2, 3, 4, 9}, 5},    {{10, 20, 21, 30, 40}, 1},
  };
  // The consecutives index goes 0 no run, 1 one pair, 2 two pairs, 3 a run of three, 4 three plus
  // two, 5 four in a row; 1 to 5 gives 6 (5-0) above. Index 2 matches item 38 + 2 = 40,
  // "Consecutivos 2-2-1".
  for (const auto &[k, f] : consecutivos) EXPECT_EQ(indice_consecutivos(chave(k).numeros), f) << k[0];
}

TEST(Tests, FigureIndexesAgreeWithTheSharedFigureTexts) {
  // A fixed seed keeps the 5000 keys the same on every run.
  std::mt19937 g(7);
  std::uniform_int_distribution<int> d(1, 50);
  for (int i = 0; i < 5000; ++i) {
    ChaveGerada k;
    std::uint64_t usados = 0;
    for (auto &x : k.ordem) {
      // Redraws until the number's bit in usados is clear, so all five numbers are distinct; 50
      // fits in the 64-bit mask.
      do x = d(g);
      while ((usados >> x) & 1u);
      usados |= std::uint64_t(1) << x;
    }
    k.estrelas_ordem = {1, 2};
    k.completar();
    ContagemFiguras cf;
    contar_chave_gerada(k, cf);
    const auto r = avaliar_chave(k, cf, tudo_aceite());
    ASSERT_TRUE(r.aceite());
    // The index names the key's figure text in its family's list.
    const auto e = EscritaCinco::CincoZero;
    auto texto = [&](FamiliaFiguras f) {
      // at() throws on an out-of-range index, so a bad figure index fails the test instead of
      // reading past the list.
      return figuras_da_familia(f, e).at(size_t(r.figura[size_t(f)]));
    };
    for (FamiliaFiguras f : {FamiliaFiguras::Linhas, FamiliaFiguras::Colunas, FamiliaFiguras::Terminacoes,
                             FamiliaFiguras::Dezenas})
      EXPECT_EQ(texto(f), figura(cf, f, e)) << int(f);
    // Consecutives are compared through figura_consecutivos on the sorted numbers, because their
    // text is built from the numbers and not from cf.
    EXPECT_EQ(texto(FamiliaFiguras::Consecutivos), figura_consecutivos(k.numeros, e));
  }
}

TEST(Tests, FirstFailureAndItsReason) {
  struct Caso {
    const char *nome;
    std::array<int, 5> ordem;
    std::function<void(Condicoes &)> ajustar;
    int falha;
    QString razao;
  };
  const std::vector<Caso> casos = {
      {"sum below",
       {1, 2, 3, 4, 6},
       [](Condicoes &c) { c.soma_min = 17; },
       t_soma,
       "-> a soma da chave é  16. Deveria ser entre 17 e 240..."},
      {"sum at both bounds", {1, 2, 3, 4, 6}, [](Condicoes &c) { c.soma_min = c.soma_max = 16; }, aceite, ""},
      {"ball 1 without its zero",
       {7, 20, 30, 40, 45},
       [](Condicoes &c) { c.bola_min[0] = 8; },
       t_bola1,
       "-> a Bola 1 tem o número 7. Deveria ser entre 8 e 50..."},
      {"ball 4",
       {7, 20, 30, 40, 45},
       [](Condicoes &c) { c.bola_max[3] = 39; },
       t_bola1 + 3,
       "-> a Bola 4 tem o número 40. Deveria ser entre 1 e 39..."},
      {"amplitude",
       {7, 20, 30, 40, 45},
       [](Condicoes &c) { c.amplitude_max = 37; },
       t_amplitude,
       "-> a amplitude da chave (Bola 5 - Bola 1) é 38. Deveria ser entre 4 e 37..."},
      {"one row",
       {1, 2, 3, 4, 5},
       [](Condicoes &c) {
         // Numbers 1 to 5 all fall in row 1, a 5-0 figure; unticking item 6 removes that figure.
         c.marcas.reset(6);
         c.preparar();
       },
       t_linhas,
       "-> você não marcou esta figura para as linhas: 5-0"},
      {"columns",
       {1, 7, 13, 19, 25},
       [](Condicoes &c) {
         // 1, 7, 13, 19 and 25 all fall in column 1.
         c.marcas.reset(13);
         c.preparar();
       },
       t_colunas,
       "-> você não marcou esta figura para as colunas: 5-0"},
      {"endings",
       {1, 11, 21, 2, 3},
       [](Condicoes &c) {
         c.marcas.reset(17);
         c.preparar();
       },
       t_terminacoes,
       "-> você não marcou esta figura para as terminações: 3-1-1"},
      {"rejected endings 0 and 5",
       {10, 15, 23, 37, 49},
       [](Condicoes &c) {
         // The key holds 10 and 15, ending in 0 and 5; the reason names only the first rejected
         // ending, 0.
         c.marcas.set(21);
         c.marcas.set(26);
         c.preparar();
       },
       t_terminacoes_rejeitadas,
       "-> você marcou 'Rejeitar chaves com números terminados em 0'..."},
      {"tens",
       {1, 2, 11, 12, 21},
       [](Condicoes &c) {
         c.marcas.reset(33);
         c.preparar();
       },
       t_dezenas,
       "-> você não marcou esta figura para as dezenas: 2-2-1"},
      {"consecutive",
       {1, 2, 3, 10, 20},
       [](Condicoes &c) {
         c.marcas.reset(41);
         c.preparar();
       },
       t_consecutivos,
       "-> você não marcou esta figura para os consecutivos: 3-1-1"},
      {"even and odd",
       {2, 4, 6, 9, 31},
       [](Condicoes &c) {
         c.marcas.reset(47);
         c.preparar();
       },
       t_pares,
       "-> você não marcou esta figura para os pares e ímpares: 3-2"},
      {"high and low",
       {2, 4, 26, 30, 31},
       [](Condicoes &c) {
         c.marcas.reset(53);
         c.preparar();
       },
       t_altos,
       "-> você não marcou esta figura para os altos e baixos: 3-2"},
      {"must numbers, plural",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         // The key holds 3 and 17 but not 42, yet the reason lists every must-number; the next
         // case shows a single one takes the singular wording.
         c.marcas.set(57 + 2);
         c.marcas.set(57 + 16);
         c.marcas.set(57 + 41);
         c.preparar();
       },
       t_obrigatorios,
       "-> Os números 03, 17 e 42 estão marcados para SAIR SEMPRE..."},
      {"must number, one",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         c.marcas.set(57 + 41);
         c.preparar();
       },
       t_obrigatorios,
       "-> O número 42 está marcado para SAIR SEMPRE..."},
      {"never numbers",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         // 106 + n is never-number n, so these are 17 and 50; the key holds 17 only, and both are
         // named.
         c.marcas.set(106 + 17);
         c.marcas.set(106 + 50);
         c.preparar();
       },
       t_proibidos,
       "-> Os números 17 e 50 estão marcados para NUNCA SAIR..."},
      {"never number, one",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         c.marcas.set(106 + 3);
         c.preparar();
       },
       t_proibidos,
       "-> O número 03 está marcado para NUNCA SAIR..."},
      {"must stars, two",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         // 156 + n is must-star n; the key's stars are 2 and 9, so star 1 is missing.
         c.marcas.set(156 + 1);
         c.marcas.set(156 + 9);
         c.preparar();
       },
       t_estrelas_obrigatorias,
       "-> As estrelas 01 e 09 estão marcadas para SAIR SEMPRE..."},
      {"must star, one",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         c.marcas.set(156 + 10);
         c.preparar();
       },
       t_estrelas_obrigatorias,
       "-> A estrela 10 está marcada para SAIR SEMPRE..."},
      {"never stars",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         // 167 + n is never-star n: stars 2, 4 and 6, of which the key holds 2.
         c.marcas.set(167 + 2);
         c.marcas.set(167 + 4);
         c.marcas.set(167 + 6);
         c.preparar();
       },
       t_estrelas_proibidas,
       "-> As estrelas 02, 04 e 06 estão marcadas para NUNCA SAIR..."},
      {"never star, one",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         c.marcas.set(167 + 2);
         c.preparar();
       },
       t_estrelas_proibidas,
       "-> A estrela 02 está marcada para NUNCA SAIR..."},
      {"minimum above maximum",
       {3, 17, 20, 30, 40},
       [](Condicoes &c) {
         c.soma_min = 200;
         // 3+17+20+30+40 = 110, and no sum lies between 200 and 100, so any key fails the sum test
         // under this pair.
         c.soma_max = 100;
       },
       t_soma,
       "-> a soma da chave é  110. Deveria ser entre 200 e 100..."},
  };
  for (const Caso &caso : casos) {
    // Each case starts from an accepting Condicoes and changes one thing, so falha names the one
    // test that was made to fail.
    Condicoes c = tudo_aceite();
    caso.ajustar(c);
    const auto r = avaliar(chave(caso.ordem, {2, 9}), c);
    EXPECT_EQ(r.a.falha, caso.falha) << caso.nome;
    EXPECT_EQ(r.razao, caso.razao) << caso.nome;
  }
}

TEST(Tests, AnalysisTextOfThePassedTests) {
  Condicoes c = tudo_aceite();
  // 45 + 2 is item 47, "Pares e ímpares 3-2".
  c.marcas.reset(45 + 2);  // Pares e ímpares 3-2 not accepted
  c.preparar();
  // 7 20 30 40 45: evens 20 30 40 -> 3-2 fails.
  const auto r = avaliar(chave({45, 7, 20, 30, 40}), c);
  EXPECT_EQ(r.a.falha, t_pares);
  // 7+20+30+40+45 = 142 and 45 - 7 = 38. The analysis lists every test passed before the failing
  // one in evaluation order, with blank lines after the sum, the balls and the amplitude. The
  // failed pares test and the altos test after it are left out.
  const QString esperado =
      "Soma da chave: 142 (entre 15 e 240) OK\r\r"
      "Bola 1: 07 (entre 1 e 50) OK\r"
      "Bola 2: 20 (entre 1 e 50) OK\r"
      "Bola 3: 30 (entre 1 e 50) OK\r"
      "Bola 4: 40 (entre 1 e 50) OK\r"
      "Bola 5: 45 (entre 1 e 50) OK\r\r"
      "Amplitude: 38 (entre 4 e 49) OK\r\r"
      "Figura das linhas: 1-1-1-1-1 OK\r"
      "Figura das colunas: 1-1-1-1-1 OK\r"
      "Figura das terminações: 3-1-1 OK\r"
      "Figura das dezenas: 1-1-1-1-1 OK\r"
      "Figura dos consecutivos: 1-1-1-1-1 OK\r";
  EXPECT_EQ(r.analise, esperado);

  // A ball failure keeps the lines before it; a sum failure gives no text at all.
  Condicoes b = tudo_aceite();
  // Ball 2 is 20, above the new maximum 10, so the analysis stops after ball 1.
  b.bola_max[1] = 10;
  EXPECT_EQ(avaliar(chave({45, 7, 20, 30, 40}), b).analise,
            "Soma da chave: 142 (entre 15 e 240) OK\r\rBola 1: 07 (entre 1 e 50) OK\r");
  b.soma_max = 20;
  // When the first test, the sum, fails, the text is a null QString, not just an empty one.
  EXPECT_TRUE(avaliar(chave({45, 7, 20, 30, 40}), b).analise.isNull());
}

TEST(FileName, FirstFreeNumberInAnyCase) {
  EXPECT_EQ(proximo_numero_sistema({}), 1);
  // The result is the lowest number not taken, so a gap at 2 is filled before going past 3.
  EXPECT_EQ(proximo_numero_sistema({"sistema-00001.txt", "sistema-00003.txt"}), 2);
  EXPECT_EQ(proximo_numero_sistema({"Sistema-00001.txt"}), 2);
  EXPECT_EQ(proximo_numero_sistema({"SISTEMA-00001.TXT", "sistema-00002.txt", "x.txt", "sistema-3.txt"}), 3);
  // Only "sistema-" plus exactly five digits plus ".txt" counts, in any letter case; four digits
  // or a doubled extension match nothing, so 1 is still free.
  EXPECT_EQ(proximo_numero_sistema({"sistema-0001.txt", "sistema-00001.txt.txt"}), 1);
  EXPECT_EQ(nome_sistema(3), "sistema-00003");
}

TEST(KeyFile, OpeningAndClosingLines) {
  const QDateTime t(QDate(2015, 4, 18), QTime(10, 0, 5));
  // The date is written day-month-year with a 24-hour time.
  EXPECT_EQ(linha_inicio_ficheiro("sistema-00001", t), " -> sistema-00001.txt iniciado em 18-04-2015 10:00:05");
  const auto a = linhas_abertura("sistema-00001", t, {"r1", "r2"});
  // With two condition lines the opening block is five lines, the second and last of them blank.
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[1], "");
  EXPECT_EQ(a.back(), "");
  // The closing block is six lines: blank, counts, blank, the file line, and two blanks. The last
  // flag picks "finalizado normalmente" when true and "interrompido" when false.
  const auto f = linhas_fecho(10, 3, 7, "/p/sistema-00001.txt", false);
  EXPECT_EQ(f, (std::vector<QString>{"", "chaves geradas: 10  chaves apuradas: 3  chaves rejeitadas: 7", "",
                                     "O ficheiro /p/sistema-00001.txt foi interrompido antes de finalizar normalmente!",
                                     "", ""}));
  EXPECT_EQ(linhas_fecho(1, 1, 0, "/p/x.txt", true)[3], "O ficheiro /p/x.txt foi finalizado normalmente.");
  EXPECT_EQ(mensagem_fim("sistema-00001", "/p/sistema-00001.txt"),
            "-> o sistema vai ser gravado com o nome: sistema-00001.txt\r-> /p/sistema-00001.txt");
}

// A folder whose name holds a line end is named on one line in the closing line, and a save
// under another name finds that line and names the new file there.
TEST(KeyFile, TheClosingLineNamesItsPathOnOneLineAndARenameFindsIt) {
  auto linhas = linhas_abertura("sistema-00001", QDateTime(QDate(2015, 4, 18), QTime(10, 0, 5)), {});
  // Line ends inside the path are dropped when written, so "/p/a\nb\r/" becomes "/p/ab/" and the
  // file keeps one line per record.
  for (const QString &l : linhas_fecho(3, 3, 0, "/p/a\nb\r/sistema-00001.txt", true)) linhas.push_back(l);
  EXPECT_EQ(linhas[linhas.size() - 3], "O ficheiro /p/ab/sistema-00001.txt foi finalizado normalmente.");
  // renomear_linhas gets the path with its line ends, yet still finds the stripped closing line
  // and rewrites it with the new name, along with the opening line.
  renomear_linhas(linhas, "sistema-00001", "/p/a\nb\r/sistema-00001.txt", "sistema-00002",
                  "/p/a\nb\r/sistema-00002.txt");
  EXPECT_EQ(linhas.front(), " -> sistema-00002.txt iniciado em 18-04-2015 10:00:05");
  EXPECT_EQ(linhas[linhas.size() - 3], "O ficheiro /p/ab/sistema-00002.txt foi finalizado normalmente.");
  for (const QString &l : linhas) EXPECT_FALSE(l.contains(QLatin1Char('\n')) || l.contains(QLatin1Char('\r'))) << l.toStdString();
}
