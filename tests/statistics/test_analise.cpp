/*
 * Unit tests for the key-analysis functions. They cover the combinatorial positions of five
 * numbers from 1 to 50 and two stars from 1 to 11, and the caption texts of the figure panel. They
 * also cover matching of marked fields and numbers in common, the lines of combinations with their
 * frequency counts, and analisar_figuras under each choice of what to compute. Each test calls the
 * functions directly with literal keys and compares exact values or strings, so no window or
 * shared state is involved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "statistics/analise.h"

namespace {

TEST(Analise, CumulativeTableEntries) {
  // Entry k counts the five-number keys whose smallest number is at most k. For k=1 that is
  // C(49,4)=211876, and k=2 adds C(48,4)=194580 for 406456. k=46 reaches all C(50,5)=2118760 keys,
  // one more than k=45, because only 46-47-48-49-50 starts at 46.
  const auto t = tabela_combinacoes_acumuladas();
  const std::pair<int, double> casos[] = {{1, 211876},   {2, 406456},   {3, 584821},  {15, 1794128},
                                          {29, 2098411}, {45, 2118759}, {46, 2118760}};
  for (auto [k, v] : casos) EXPECT_EQ(t[size_t(k)], v) << k;
}

TEST(Analise, SequentialNumbers) {
  struct Caso {
    std::array<int, 5> n;
    int e1, e2;
    // r5 and r2 are the one-based positions of the five numbers and of the two stars. seq combines
    // them as (r5 - 1) * 55 + r2, where 55 is C(11,2), the number of star pairs. For example,
    // 1-2-3-4-50 with stars 1+11 gives 45 * 55 + 10. The end value 116531800 is 2118760 * 55.
    std::int64_t r5, r2, seq;
  };
  const Caso casos[] = {
      {{1, 2, 3, 4, 5}, 1, 2, 1, 1, 1},
      {{46, 47, 48, 49, 50}, 10, 11, 2118760, 55, 116531800},
      {{2, 3, 4, 5, 6}, 1, 2, 211877, 1, 11653181},
      {{16, 29, 32, 36, 41}, 7, 9, 1833603, 47, 100848157},
      {{2, 24, 30, 34, 39}, 8, 11, 390235, 52, 21462922},
      {{1, 2, 3, 4, 50}, 1, 11, 46, 10, 45 * 55 + 10},
      {{1, 2, 3, 4, 6}, 2, 3, 2, 11, 55 + 11},
      // Not a key: the end values.
      {{0, 2, 3, 4, 5}, 0, 2, 2118760, 55, 116531800},
      {{5, 4, 3, 2, 1}, 9, 9, 2118760, 55, 116531800},
      {{48, 49, 50, 51, 52}, 3, 12, 2118760, 55, 116531800},
  };
  for (const auto &c : casos) {
    // Streaming seq into the failure messages tells which case failed.
    EXPECT_EQ(posicao_numeros(c.n), c.r5) << c.seq;
    EXPECT_EQ(posicao_estrelas(c.e1, c.e2), c.r2) << c.seq;
    EXPECT_EQ(numero_sequencial(c.n, c.e1, c.e2), c.seq);
  }
}

TEST(Analise, NumberPositionsFollowLexicographicOrder) {
  std::int64_t esperado = 0;
  // Walks all 2118760 ascending keys in lexicographic order, so each key must get the next
  // position. ASSERT stops at the first mismatch instead of reporting millions of failures.
  for (int a = 1; a <= 46; ++a)
    for (int b = a + 1; b <= 47; ++b)
      for (int c = b + 1; c <= 48; ++c)
        for (int d = c + 1; d <= 49; ++d)
          for (int e = d + 1; e <= 50; ++e) ASSERT_EQ(posicao_numeros({a, b, c, d, e}), ++esperado);
  std::int64_t r = 0;
  // The 55 star pairs are walked the same way, from 1+2 up to 10+11.
  for (int a = 1; a <= 10; ++a)
    for (int b = a + 1; b <= 11; ++b) ASSERT_EQ(posicao_estrelas(a, b), ++r);
}

TEST(Analise, PanelTexts) {
  EXPECT_EQ(texto_familia_contada(FamiliaFiguras::Linhas, 4, "2-1-1-1"), "Linhas: 4   (2-1-1-1)");
  EXPECT_EQ(texto_familia_contada(FamiliaFiguras::Terminacoes, 1, "5"), "Terminações: 1   (5)");
  EXPECT_EQ(texto_altos_baixos("4-1"), "Altos e Baixos: 4-1");
  EXPECT_EQ(texto_pares_impares("3-2"), "Pares e Impares: 3-2");
  EXPECT_EQ(texto_consecutivos_elemento("0   (1-1-1-1-1)"), "Consecutivos: 0   (1-1-1-1-1)");
  EXPECT_EQ(texto_soma(154), "Soma dos números da chave: 154");
  // Distance index 0 names B0-B1 and index 5 names B1-B5. A negative value is written straight
  // after the colon, with no space, as the -3 case shows.
  EXPECT_EQ(texto_distancia(0, 16), "Distância B0-B1: 16");
  EXPECT_EQ(texto_distancia(5, 25), "Distância B1-B5: 25");
  EXPECT_EQ(texto_distancia(2, -3), "Distância B2-B3:-3");
  // For 16-29-32-36-41 the distances are the first number counted from zero (16), the four gaps
  // 13, 3, 4 and 5, and last minus first, 41 - 16 = 25.
  EXPECT_EQ(distancias({16, 29, 32, 36, 41}), (std::array<double, 6>{16, 13, 3, 4, 5, 25}));
  // Element 8 is the sum label and element 14 the last distance. texto_ignorar keeps each label's
  // prefix and puts "ignorar" in place of its value.
  EXPECT_EQ(texto_ignorar(8), "Soma dos números da chave: ignorar");
  EXPECT_EQ(texto_ignorar(14), "Distância B1-B5: ignorar");
}

TEST(Analise, MarksAndNumbersInCommon) {
  const ChaveTexto k{"02", "24", "30", "34", "39", "08", "11"};
  // marca_apagada marks an unset field; a case with all seven fields unset passes.
  const QString c = marca_apagada;
  struct Caso {
    std::array<QString, 7> p;
    bool passa;
  };
  // A number passes if it equals any of the key's five numbers, but a star passes only at its own
  // star position. Matching is by text, so "2" fails against "02".
  const Caso casos[] = {
      {{"02", c, c, c, c, c, c}, true},          {{c, c, c, c, "02", c, c}, true},   // numbers in any place
      {{c, c, c, c, c, "08", c}, true},          {{c, c, c, c, c, c, "08"}, false},  // stars in their place
      {{"02", c, c, c, "39", "08", "11"}, true}, {{"2", c, c, c, c, c, c}, false},  {{c, c, c, c, c, c, c}, true},
  };
  for (const auto &x : casos) EXPECT_EQ(passa_marcas(x.p, k), x.passa);
  // Counts how many of the five given numbers are among the key's five: 02, 30 and 39 give 3.
  EXPECT_EQ(numeros_comuns({"02", "30", "32", "39", "44"}, k), 3);
  EXPECT_EQ(numeros_comuns({"01", "03", "05", "07", "09"}, k), 0);
  EXPECT_EQ(numeros_comuns({"02", "24", "30", "34", "39"}, k), 5);
}

TEST(Analise, CollectionLinesInOrder) {
  const std::array<QString, 5> n = {"01", "02", "03", "04", "05"};
  std::vector<QString> v;
  // v is cleared before each call so each check sees one collection only.
  linhas_colecao(TipoColecao::Individuais, n, v);
  EXPECT_EQ(v, (std::vector<QString>{"01", "02", "03", "04", "05"}));
  v.clear();
  linhas_colecao(TipoColecao::Pares, n, v);
  EXPECT_EQ(v, (std::vector<QString>{"01-02", "01-03", "01-04", "01-05", "02-03", "02-04", "02-05", "03-04", "03-05",
                                     "04-05"}));
  v.clear();
  linhas_colecao(TipoColecao::Ternos, n, v);
  // The C(5,3)=10 triples come in lexicographic order: index 2 is 01-02-05, and index 3 is the
  // first triple starting 01-03.
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[2], "01-02-05");
  EXPECT_EQ(v[3], "01-03-04");
  EXPECT_EQ(v[9], "03-04-05");
  v.clear();
  linhas_colecao(TipoColecao::Quadras, n, v);
  EXPECT_EQ(v, (std::vector<QString>{"01-02-03-04", "01-02-03-05", "01-02-04-05", "01-03-04-05", "02-03-04-05"}));
}

TEST(Analise, FrequenciesAndTheirLines) {
  EXPECT_TRUE(contar_frequencias({}).empty());
  // Equal neighbouring strings form one entry with their count, so three distinct values give
  // three entries: 01 twice and 03 three times.
  const auto f = contar_frequencias({"01", "01", "02", "03", "03", "03"});
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].vezes, 2);
  EXPECT_EQ(f[2].combinacao, "03");
  EXPECT_EQ(f[2].vezes, 3);
  // Counts are padded to three digits, so 17 is written 017, while a four-digit count such as 1001
  // is written whole.
  EXPECT_EQ(linha_por_combinacao(TipoColecao::Pares, {"04-23", 17}), "04-23 - Estes 2 números sairam 017 vezes");
  EXPECT_EQ(linha_por_frequencia(TipoColecao::Pares, {"04-23", 17}), "017 saídas para o par de números: 04-23");
  EXPECT_EQ(linha_por_frequencia(TipoColecao::Individuais, {"50", 1001}), "1001 saídas para o número: 50");
  EXPECT_EQ(linha_por_combinacao(TipoColecao::Quadras, {"01-02-03-04", 2}),
            "01-02-03-04 - Estes 4 números sairam 002 vezes");
  EXPECT_EQ(resumo_frequencias(790, 790, 50),
            "Análise a 790 sorteios (de um total de 790). Foram verificadas 50 combinações de resultados.");
  TipoColecao t;
  EXPECT_TRUE(colecao_de_nome("ternos", t));
  EXPECT_EQ(t, TipoColecao::Ternos);
  // An empty name is no collection, so the call returns false.
  EXPECT_FALSE(colecao_de_nome("", t));
}

// The analysis of a key under each choice: what each computes, the one family alone giving the
// same text as the whole analysis, the figures whose labels are ignored left out, and the
// numbers taken in the order of the hidden sorted list (by text) after the consecutive step.
TEST(Analise, AnalysisOfAKeyUnderEachChoice) {
  // The key text is unordered on purpose, so steps that sort the numbers can be told apart from
  // steps that keep the key's order.
  const ChaveTexto k = {"47", "07", "50", "13", "39", "11", "02"};
  const ContagemFiguras contagem = contar_chave({47, 7, 50, 13, 39});
  const auto nada_ignorado = [](int) { return false; };

  // SoCampos only parses the seven fields into valores, in the key's order, leaving every figure
  // and the list empty.
  const AnaliseFiguras campos = analisar_figuras(k, contagem, AnaliseChave::SoCampos, nada_ignorado);
  for (const auto &f : campos.figuras) EXPECT_FALSE(f);
  EXPECT_TRUE(campos.lista.empty());
  EXPECT_EQ(campos.valores.numero1, 47);
  EXPECT_EQ(campos.valores.numero5, 39);
  EXPECT_EQ(campos.valores.estrela1, 11);
  EXPECT_EQ(campos.valores.estrela2, 2);

  const AnaliseFiguras tudo = analisar_figuras(k, contagem, AnaliseChave::Completa, nada_ignorado);
  // A complete analysis fills elements 1 to 8, up to the sum 47+7+50+13+39 = 156, and none of the
  // distance elements 9 to 14.
  for (size_t e = 0; e < 14; ++e) EXPECT_EQ(bool(tudo.figuras[e]), e < 8) << e + 1;
  EXPECT_EQ(*tudo.figuras[5], "Dezenas: 4   (2-1-1-1)");
  EXPECT_EQ(*tudo.figuras[3], "Altos e Baixos: 3-2");
  EXPECT_EQ(*tudo.figuras[7], texto_soma(156));
  EXPECT_EQ(tudo.valores.numero1, 47);  // the key's own order again for the full display
  EXPECT_EQ(tudo.lista, (std::vector<QString>{"07", "13", "39", "47", "50"}));

  const std::pair<AnaliseChave, int> familias[] = {
      {AnaliseChave::SoLinhas, 1},       {AnaliseChave::SoColunas, 2}, {AnaliseChave::SoTerminacoes, 3},
      {AnaliseChave::SoAltosBaixos, 4},  {AnaliseChave::SoParesImpares, 5}, {AnaliseChave::SoDezenas, 6},
      {AnaliseChave::SoConsecutivos, 7},
  };
  // For each family choice only its own element is set, equal to the full analysis's text; every
  // other element stays empty.
  for (const auto &[escolha, elemento] : familias) {
    const AnaliseFiguras a = analisar_figuras(k, contagem, escolha, nada_ignorado);
    for (int e = 1; e <= 14; ++e) {
      if (e == elemento) {
        EXPECT_EQ(a.figuras[size_t(e - 1)], tudo.figuras[size_t(e - 1)]) << elemento;
      } else {
        EXPECT_FALSE(a.figuras[size_t(e - 1)]) << elemento << " " << e;
      }
    }
    // The consecutive step leaves the numbers sorted; the others leave the key's order.
    EXPECT_EQ(a.valores.numero1, elemento == 7 ? 7 : 47) << elemento;
    EXPECT_EQ(a.valores.numero5, elemento == 7 ? 50 : 39) << elemento;
  }
  // The counted families leave their counts in the list, sorted by text.
  EXPECT_EQ(analisar_figuras(k, contagem, AnaliseChave::SoDezenas, nada_ignorado).lista,
            (std::vector<QString>{"1", "1", "1", "2"}));
  EXPECT_TRUE(analisar_figuras(k, contagem, AnaliseChave::SoAltosBaixos, nada_ignorado).lista.empty());

  // Figures only: every element asked about once at most, the ignored ones left out, the
  // distances over the numbers as the list sorted them.
  std::vector<int> perguntados;
  // The callback records each element number it is asked about and reports elements 2, 8 and 10 as
  // ignored.
  const AnaliseFiguras figuras = analisar_figuras(k, contagem, AnaliseChave::Figuras, [&](int e) {
    perguntados.push_back(e);
    return e == 2 || e == 8 || e == 10;
  });
  for (int e = 1; e <= 14; ++e) EXPECT_EQ(bool(figuras.figuras[size_t(e - 1)]), e != 2 && e != 8 && e != 10) << e;
  std::sort(perguntados.begin(), perguntados.end());
  // Sorting before comparing checks that each element from 1 to 14 was asked about exactly once,
  // whatever the order.
  EXPECT_EQ(perguntados, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  // The distances are taken over the sorted numbers 7-13-39-47-50. Index 1 (B1-B2, element 10) is
  // skipped because that element was ignored.
  const auto d = distancias({7, 13, 39, 47, 50});
  for (int i = 0; i < 6; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(figuras.figuras[size_t(8 + i)], texto_distancia(i, d[size_t(i)])) << i;
  }
  EXPECT_EQ(figuras.figuras[0], tudo.figuras[0]);

  // Fields that are no two-digit numbers: read the lenient way, ordered by text ("10" before "7").
  const ChaveTexto torta = {"7", "10", "x", "03", "45", "1", "02"};
  // The count is built by hand from 3 and 45 alone, independently of the key text.
  ContagemFiguras c2;
  zerar_contagem(c2);
  for (int n : {3, 45}) contar_numero(c2, n);
  const AnaliseFiguras t = analisar_figuras(torta, c2, AnaliseChave::SoConsecutivos, nada_ignorado);
  EXPECT_EQ(t.lista, (std::vector<QString>{"03", "10", "45", "7", "x"}));
  // After the sort by text, the fields are read leniently: "03" gives 3, "7" in fourth place gives
  // 7, "x" gives 0, and the star "1" gives 1.
  EXPECT_EQ(t.valores.numero1, 3);
  EXPECT_EQ(t.valores.numero2, 10);
  EXPECT_EQ(t.valores.numero4, 7);
  EXPECT_EQ(t.valores.numero5, 0);
  EXPECT_EQ(t.valores.estrela1, 1);
}

}  // namespace
