// The advanced filter's rows without a window: checks, swaps, tests, texts, the count line.
#include <gtest/gtest.h>

#include "history_filters/condicoes_filtro.h"
#include "support/nucleo.h"

namespace {

// Builds a row condition the way the filter window would. The item index picks the row's label
// from the same item list the combo shows, so it must lie inside that list. The sum row has one
// fixed label, and the figure text is left empty for callers to set afterwards.
CondicaoFiltro condicao(LinhaFiltro linha, int item, const QString &mn, const QString &mx) {
  CondicaoFiltro c;
  c.linha = linha;
  c.item = item;
  switch (linha) {
    case LinhaFiltro::Bola: c.texto_item = itens_bola()[item]; break;
    case LinhaFiltro::Distancia: c.texto_item = itens_distancia()[item]; break;
    case LinhaFiltro::Soma: c.texto_item = QStringLiteral("Soma dos números da chave entre"); break;
    case LinhaFiltro::Contagem: c.texto_item = itens_contagem()[item]; break;
    case LinhaFiltro::Figura: c.texto_item = itens_familia()[item]; break;
  }
  c.texto_min = mn;
  c.texto_max = mx;
  return c;
}

// The percentage has two decimals and a comma separator: 120/790 = 0.15189… gives "15,19%", and
// 790/790 gives "100,00%".
TEST(CondicoesFiltro, CountLineForPartAndWholeOfTheHistory) {
  EXPECT_EQ(texto_contagem_sorteios(120, 790), "Neste momento há 120/790 chaves sorteadas (15,19%) na Listbox...");
  EXPECT_EQ(texto_contagem_sorteios(790, 790), "Neste momento há 790/790 chaves sorteadas (100,00%) na Listbox...");
  EXPECT_EQ(texto_contagem_sorteios(0, 790), "Neste momento há 0/790 chaves sorteadas (0,00%) na Listbox...");
  // No history known yet: no division by zero.
  EXPECT_EQ(texto_contagem_sorteios(0, 0), "Neste momento há 0/0 chaves sorteadas (0,00%) na Listbox...");
  // The partial-list warning's title carries the listed count, and its prompt is checked only by
  // its opening words, which name the full history count.
  EXPECT_EQ(titulo_lista_parcial(120).toStdString(), "ATENÇÃO! A ListBox tem apenas 120 chaves para filtrar...");
  EXPECT_TRUE(prompt_lista_parcial(790).startsWith("Atenção! As chaves na Listbox NÃO SÃO TODAS as  790 chaves"));
}

// Each row has its own bounds: ball n accepts n to 45+n, the distance from ball 1 to ball 5
// accepts 4 to 49, and the sum accepts 15 to 240. A minimum above the maximum is an error on the
// ball row but a swap offer (Troca) on the distance, sum and count rows. The figure row is
// accepted whatever its boxes hold.
TEST(CondicoesFiltro, RefusalsAndSwapsOfEachRow) {
  struct Caso {
    LinhaFiltro linha;
    int item;
    const char *mn, *mx;
    Veredicto esperado;
  };
  // Text that is not a number reads as 0. So "x".."x" on ball 1 fails that ball's lower bound of
  // 1, while "a".."" on a count row passes as 0..0.
  const Caso casos[] = {
      {LinhaFiltro::Bola, 0, "1", "46", Veredicto::Aceite},
      {LinhaFiltro::Bola, 0, "20", "10", Veredicto::Erro},  // no swap in the ball row
      {LinhaFiltro::Bola, 4, "5", "50", Veredicto::Aceite},
      {LinhaFiltro::Bola, 4, "5", "51", Veredicto::Erro},
      {LinhaFiltro::Bola, 2, "2", "40", Veredicto::Erro},  // ball 3 is at least 3
      {LinhaFiltro::Bola, 0, "", "10", Veredicto::Erro},   // an empty minimum reads 0
      {LinhaFiltro::Bola, 0, "x", "x", Veredicto::Erro},
      {LinhaFiltro::Distancia, 0, "1", "1", Veredicto::Aceite},
      {LinhaFiltro::Distancia, 0, "9", "2", Veredicto::Troca},
      {LinhaFiltro::Distancia, 0, "1", "47", Veredicto::Erro},
      {LinhaFiltro::Distancia, 3, "0", "5", Veredicto::Erro},
      {LinhaFiltro::Distancia, 4, "3", "10", Veredicto::Erro},  // ball 1 to ball 5: from 4
      {LinhaFiltro::Distancia, 4, "4", "49", Veredicto::Aceite},
      {LinhaFiltro::Distancia, 4, "50", "4", Veredicto::Troca},  // the swap comes first
      {LinhaFiltro::Soma, 0, "15", "240", Veredicto::Aceite},
      {LinhaFiltro::Soma, 0, "14", "240", Veredicto::Erro},
      {LinhaFiltro::Soma, 0, "15", "241", Veredicto::Erro},
      {LinhaFiltro::Soma, 0, "200", "100", Veredicto::Troca},
      {LinhaFiltro::Contagem, 1, "3", "1", Veredicto::Troca},
      {LinhaFiltro::Contagem, 0, "0", "9", Veredicto::Aceite},
      {LinhaFiltro::Contagem, 6, "a", "", Veredicto::Aceite},  // both read 0
      {LinhaFiltro::Figura, 0, "", "", Veredicto::Aceite},
  };
  for (const Caso &c : casos) {
    // The streamed row, item and bounds name the failing case in the test output.
    const auto v = verificar_condicao(condicao(c.linha, c.item, c.mn, c.mx));
    EXPECT_EQ(v.veredicto, c.esperado) << int(c.linha) << " " << c.item << " " << c.mn << ".." << c.mx;
  }
}

// A swap prompt asks about the pair after the exchange. An error prompt repeats the question with
// the values as typed, then, after a blank line ("\r\r"), gives the bounds the row allows.
TEST(CondicoesFiltro, PromptsOfTheBoxes) {
  // A swap prompt names the pair as it stands after the exchange.
  EXPECT_EQ(verificar_condicao(condicao(LinhaFiltro::Distancia, 1, "9", "2")).prompt,
            "Distância da Bola 2 à Bola 3 entre 2 e 9 ?");
  EXPECT_EQ(verificar_condicao(condicao(LinhaFiltro::Soma, 0, "200", "100")).prompt,
            "Soma dos números da chave entre 100 e 200 ?");
  EXPECT_EQ(verificar_condicao(condicao(LinhaFiltro::Contagem, 1, "3", "1")).prompt, "Número de Pares entre 1 e 3 ?");
  // Ball 5 with a maximum of 51 fails, and the prompt lists the range of every ball from 1 to 5,
  // each n to 45+n, each followed by "\r".
  EXPECT_EQ(verificar_condicao(condicao(LinhaFiltro::Bola, 4, "5", "51")).prompt,
            "Bola 5 igual ou maior que 5 e menor ou igual a 51 ?\r\rBola 1 deve ser entre 1 e 46\rBola 2 deve ser "
            "entre 2 e 47\rBola 3 deve ser entre 3 e 48\rBola 4 deve ser entre 4 e 49\rBola 5 deve ser entre 5 e "
            "50\r");
  // The sum's bounds are shown as the smallest and largest keys: 1+2+3+4+5 = 15 and 46+47+48+49+50
  // = 240.
  EXPECT_EQ(verificar_condicao(condicao(LinhaFiltro::Soma, 0, "14", "240")).prompt,
            "Soma dos números da chave entre 14 e 240 ?\r\rA soma da chave deve ser entre 15 e 240! "
            "Repare...\r\r01+02+03+04+05 = 15\r46+47+48+49+50 = 240");
  EXPECT_TRUE(verificar_condicao(condicao(LinhaFiltro::Distancia, 4, "3", "10"))
                  .prompt.startsWith("Distância da Bola 1 à Bola 5 entre 3 e 10 ?\r\rA distância da Bola 1 à Bola 2 "
                                     "deve ser entre 1 e 46\r"));
}

// The sum row maps to "opt1" and count items 0 to 6 map to "opt31".."opt37". Figure items 0 to 4
// map to "opt33".."opt37", so they share the words of count items 2 to 6.
TEST(CondicoesFiltro, ModeWordsConditionTextsAndReports) {
  EXPECT_EQ(modo_da_condicao(condicao(LinhaFiltro::Soma, 0, "15", "240")), "opt1");
  const char *contagem[7] = {"opt31", "opt32", "opt33", "opt34", "opt35", "opt36", "opt37"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(modo_da_condicao(condicao(LinhaFiltro::Contagem, i, "1", "1")), contagem[i]);
  const char *figura[5] = {"opt33", "opt34", "opt35", "opt36", "opt37"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(modo_da_condicao(condicao(LinhaFiltro::Figura, i, "", "")), figura[i]);

  EXPECT_EQ(texto_condicao(condicao(LinhaFiltro::Bola, 0, "1", "46")),
            "Bola 1 igual ou maior que 1 e menor ou igual a 46");
  // The count row's text is compared literally, spacing included.
  EXPECT_EQ(texto_condicao(condicao(LinhaFiltro::Contagem, 6, "0", "0")), "Número de Consecutivos entre 0 e  0");
  auto fig = condicao(LinhaFiltro::Figura, 4, "", "");
  // The figure row describes itself as its label followed by the chosen figure, so the figure must
  // be set before texto_condicao is called.
  fig.figura = "1-1-1-1-1";
  EXPECT_EQ(texto_condicao(fig), "Figuras dos Consecutivos: 1-1-1-1-1");
  // Only the sum row words a single kept draw in the singular.
  const auto soma = condicao(LinhaFiltro::Soma, 0, "20", "30");
  // The report starts with the kept count, then "\r", then the condition text.
  EXPECT_EQ(texto_relatorio(soma, 1), "1 chave sorteada cumpre a condição:\rSoma dos números da chave entre 20 e 30");
  EXPECT_EQ(texto_relatorio(soma, 0),
            "0 chaves sorteadas cumprem a condição:\rSoma dos números da chave entre 20 e 30");
  // The figure row keeps the plural wording even for a single draw.
  EXPECT_TRUE(texto_relatorio(fig, 1).startsWith("1 chaves sorteadas cumprem a condição:\r"));
}

// The key is the newest draw, and the sum of its five numbers is 2+24+30+34+39 = 129. Only four of
// the fourteen figure texts are filled. The count and figure cases expect values found at fixed
// places in them: evens 4 from "Pares e Impares: 4-1", rows used 5 from "Linhas: 5", and
// consecutives 0 from "Consecutivos: 0".
TEST(CondicoesFiltro, TestsReadTheNumbersOrTheFigureTexts) {
  const ChaveTexto k{"02", "24", "30", "34", "39", "08", "11"};
  // Slots not assigned below stay as empty strings.
  std::array<QString, 14> f;
  f[0] = "Linhas: 5   (1-1-1-1-1)";
  f[3] = "Altos e Baixos: 3-2";
  f[4] = "Pares e Impares: 4-1";
  f[6] = "Consecutivos: 0   (1-1-1-1-1)";
  struct Caso {
    CondicaoFiltro c;
    bool passa;
  };
  auto com_figura = [](int item, const char *fig) {
    auto c = condicao(LinhaFiltro::Figura, item, "", "");
    c.figura = fig;
    return c;
  };
  const Caso casos[] = {
      {condicao(LinhaFiltro::Bola, 1, "24", "24"), true},
      {condicao(LinhaFiltro::Bola, 1, "25", "47"), false},
      {condicao(LinhaFiltro::Distancia, 0, "22", "22"), true},  // 24 - 2
      {condicao(LinhaFiltro::Distancia, 3, "5", "5"), true},    // 39 - 34
      {condicao(LinhaFiltro::Distancia, 4, "37", "37"), true},  // 39 - 2
      {condicao(LinhaFiltro::Distancia, 4, "4", "36"), false},
      {condicao(LinhaFiltro::Soma, 0, "129", "129"), true},
      {condicao(LinhaFiltro::Soma, 0, "15", "128"), false},
      {condicao(LinhaFiltro::Contagem, 0, "2", "2"), true},  // lows: last character
      {condicao(LinhaFiltro::Contagem, 1, "4", "4"), true},  // evens: character 18
      {condicao(LinhaFiltro::Contagem, 2, "5", "9"), true},  // rows used: character 9
      {condicao(LinhaFiltro::Contagem, 6, "0", "0"), true},
      {condicao(LinhaFiltro::Contagem, 6, "1", "5"), false},
      {com_figura(0, "1-1-1-1-1"), true},
      {com_figura(0, "1-1-1"), false},  // the whole figure, up to its ")"
      {com_figura(4, "1-1-1-1-1"), true},
      {com_figura(4, "5"), false},
  };
  // Each condition is turned into a test by preparar_teste and applied to the key and the fourteen
  // texts. The condition text labels any failure.
  for (const Caso &c : casos)
    EXPECT_EQ(passa_teste(preparar_teste(c.c), k, f), c.passa) << texto_condicao(c.c).toStdString();
  // Texts too short for the position read: no crash, no pass.
  std::array<QString, 14> vazias;
  // Every text here is empty, so both the figure test and the count test must return false.
  EXPECT_FALSE(passa_teste(preparar_teste(com_figura(2, "5")), k, vazias));
  EXPECT_FALSE(passa_teste(preparar_teste(condicao(LinhaFiltro::Contagem, 3, "1", "5")), k, vazias));
}

}  // namespace
