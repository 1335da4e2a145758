/*
 * Integration tests of the statistics window EMform1, driven through its singleton and a test
 * harness. The harness answers message boxes in queued order and records each shown box, opened
 * window, launched program and written file. It also calls hooks when the window yields during a
 * scan or when another form opens. Selecting a line of List1 runs the key analysis at the depth
 * chosen by the global modo_operacao, filling captions, grid colours and the globals figuras_chave
 * and chave_atual. The tests cover the three searches (marked key fields, numbers in common,
 * marked figures), which narrow List1 to matching draws, together with busy fencing, help texts
 * and accessibility names.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "common/partilhados.h"
#include "common/servicos.h"
#include "platform/paleta.h"
#include "statistics/EMform1.h"
#include "statistics/SaidasConjuntas.h"
#include "statistics/analise.h"
#include "support/harness.h"

namespace {

namespace cor = plat::cores;

// The oldest and newest lines of the 790-draw history. The expected counts below assume the newest
// draw is shown when a test starts.
const QString primeira = "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09";
const QString ultima = "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11";

class Estatisticas : public ::testing::Test {
 protected:
  EMform1 &f = EMform1::get();
  int n_hist = int(historico().size());
  // Marks lit, "n1".."e2".
  std::vector<int> marcas_acesas() {
    std::vector<int> r;
    for (int i = 0; i < 7; ++i)
      if (f.marca(i).back_color() == (i < 5 ? cor::amarelo_vivo : cor::vermelho_vivo)) r.push_back(i);
    return r;
  }
};

// The window opens on the newest draw, index 789 of 790. Counts use a decimal comma and the
// sequence number uses dots as thousands separators.
TEST_F(Estatisticas, OpensOnTheNewestDrawWithTheWholeHistory) {
  ASSERT_EQ(n_hist, 790);
  EXPECT_EQ(f.List1.list_count(), 790);
  EXPECT_EQ(f.List1.list_index(), 789);
  EXPECT_EQ(total_sorteios, 790.0);
  EXPECT_EQ(f.Label107.caption(), "790 (100,00%)");
  EXPECT_EQ(f.Label66.caption(), "Chave: 02-24-30-34-39 + 08+11");
  EXPECT_EQ(f.Label75.caption(), "Número Sequencial Combinatório: 21.462.922");
  EXPECT_FALSE(f.tarefa_em_curso());
  EXPECT_TRUE(f.Label96.enabled());
}

TEST_F(Estatisticas, FullAnalysisOfTheFirstDraw) {
  f.List1.set_list_index(0);
  const std::pair<plat::Label *, const char *> esperado[] = {
      {&f.Label66, "Chave: 16-29-32-36-41 + 07+09"},
      {&f.Label67, "Linhas: 4   (2-1-1-1)"},
      {&f.Label68, "Colunas: 4   (2-1-1-1)"},
      {&f.Label69, "Terminações: 4   (2-1-1-1)"},
      {&f.Label70, "Altos e Baixos: 4-1"},
      {&f.Label71, "Pares e Impares: 3-2"},
      {&f.Label72, "Dezenas: 4   (2-1-1-1)"},
      {&f.Label73, "Consecutivos: 0   (1-1-1-1-1)"},
      {&f.Label74, "Soma dos números da chave: 154"},
      {&f.Label75, "Número Sequencial Combinatório: 100.848.157"},
      {&f.Label76, "Universo de Chaves possíveis: 116.531.800"},
      {&f.Label77, "Distância B0-B1: 16"},
      {&f.Label78, "Distância B1-B2: 13"},
      {&f.Label79, "Distância B2-B3: 3"},
      {&f.Label80, "Distância B3-B4: 4"},
      {&f.Label81, "Distância B4-B5: 5"},
      {&f.Label82, "Distância B1-B5: 25"},
      {&f.Label62, "16"},
      {&f.Label83, "29"},
      {&f.Label84, "32"},
      {&f.Label85, "36"},
      {&f.Label86, "41"},
      {&f.Label87, "07"},
      {&f.Label88, "09"},
  };
  for (auto [l, t] : esperado) EXPECT_EQ(l->caption(), t) << l->nome().toStdString();
  // Only the key's five numbers are bright yellow and every other number is white; among the stars
  // only 7 and 9 are bright red.
  for (int n = 1; n <= 50; ++n) {
    const bool na_chave = n == 16 || n == 29 || n == 32 || n == 36 || n == 41;
    EXPECT_EQ(f.grelha.numero(n)->back_color(), na_chave ? cor::amarelo_vivo : cor::branco) << n;
  }
  for (int s = 1; s <= 11; ++s)
    EXPECT_EQ(f.grelha.estrela(s)->back_color(), s == 7 || s == 9 ? cor::vermelho_vivo : cor::branco) << s;
  EXPECT_EQ(figuras_chave[6], "Consecutivos: 0   (1-1-1-1-1)");
  EXPECT_EQ(f.List2.itens(), (std::vector<QString>{"16", "29", "32", "36", "41"}));
  EXPECT_EQ(texto_auxiliar, "09");
}

TEST_F(Estatisticas, ModesDoOnlyTheirPart) {
  f.List1.set_list_index(0);
  const auto antes = figuras_chave;
  const QString legenda = f.Label67.caption();
  // Split only: a white grid, nothing else touched.
  modo_operacao = "opt1";
  f.List1.set_list_index(789);
  EXPECT_EQ(chave_atual.numero1, "02");
  EXPECT_EQ(chave_atual_valores.estrela2, 11);
  EXPECT_EQ(f.grelha.numero(2)->back_color(), cor::branco);
  EXPECT_EQ(f.grelha.numero(16)->back_color(), cor::branco);
  EXPECT_EQ(figuras_chave, antes);
  EXPECT_EQ(f.Label67.caption(), legenda);
  EXPECT_EQ(f.List2.list_count(), 5);
  // One family: its element alone.
  modo_operacao = "opt36";
  f.List1.set_list_index(1);  // 07-13-39-47-50
  auto depois = figuras_chave;
  EXPECT_EQ(depois[5], "Dezenas: 4   (2-1-1-1)");
  depois[5] = antes[5];
  EXPECT_EQ(depois, antes);
  EXPECT_EQ(f.grelha.numero(50)->back_color(), cor::amarelo_vivo);
  modo_operacao = "opt31";
  f.List1.set_list_index(1);
  EXPECT_EQ(figuras_chave[3], "Altos e Baixos: 3-2");
  modo_operacao = "opt37";
  f.List1.set_list_index(789);
  EXPECT_EQ(figuras_chave[6], "Consecutivos: 0   (1-1-1-1-1)");
  // Figures only, every label but Linhas ignored: element 1 alone, no caption changed.
  modo_operacao.clear();
  f.List1.set_list_index(0);
  // Writing the ignore text into the captions of elements 2 to 14 is what makes the figures-only
  // mode skip them.
  for (int e = 2; e <= 14; ++e) f.rotulo_figura(e).set_caption(texto_ignorar(e));
  const auto antes3 = figuras_chave;
  modo_operacao = "opt3";
  f.List1.set_list_index(789);
  EXPECT_EQ(figuras_chave[0], "Linhas: 5   (1-1-1-1-1)");  // rows 1, 4, 5, 6, 7
  for (int e = 2; e <= 14; ++e) EXPECT_EQ(figuras_chave[size_t(e - 1)], antes3[size_t(e - 1)]) << e;
  // The key caption still shows the first draw, because figures-only mode writes figuras_chave but
  // no caption.
  EXPECT_EQ(f.Label66.caption(), "Chave: 16-29-32-36-41 + 07+09");
  // Figures only, nothing ignored: all fourteen, distances included.
  modo_operacao.clear();
  f.List1.set_list_index(0);
  modo_operacao = "opt3";
  f.List1.set_list_index(789);
  // 02+24+30+34+39 = 129, B0-B1 is the first number 2, and B1-B5 is 39 - 2 = 37. Label74 still
  // holds the first draw's 154.
  EXPECT_EQ(figuras_chave[7], "Soma dos números da chave: 129");
  EXPECT_EQ(figuras_chave[8], "Distância B0-B1: 2");
  EXPECT_EQ(figuras_chave[13], "Distância B1-B5: 37");
  EXPECT_EQ(f.Label74.caption(), "Soma dos números da chave: 154");
  modo_operacao.clear();
}

TEST_F(Estatisticas, ShortFirstLineOnlyReportsItsLength) {
  // The list starts with a five-character line. Selecting shows one untitled box reporting that
  // length and runs no analysis, so the key caption keeps the newest draw.
  f.List1.definir_itens({"curta", primeira});
  harness::responder(plat::mb::RespOK);
  f.List1.set_list_index(1);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "comprimento da linha 1 =  5");
  EXPECT_EQ(harness::caixas()[0].titulo, "");
  EXPECT_EQ(f.Label66.caption(), "Chave: 02-24-30-34-39 + 08+11");
}

TEST_F(Estatisticas, GridClicksFindTheFirstDrawAndLightItsMark) {
  struct Caso {
    int celula;
    bool estrela;
    int linha;
    std::vector<int> marcas;
  };
  const Caso casos[] = {
      {16, false, 0, {0}}, {41, false, 0, {4}}, {1, false, 8, {0}},
      {50, false, 1, {4}}, {7, true, 0, {5}},   {9, true, 0, {6}},
  };
  for (const auto &c : casos) {
    f.marca_Click(1);  // a mark lit before the click is cleared by it
    (c.estrela ? f.grelha.estrela(c.celula) : f.grelha.numero(c.celula))->click();
    EXPECT_EQ(f.List1.list_index(), c.linha) << c.celula;
    EXPECT_EQ(marcas_acesas(), c.marcas) << c.celula;
    EXPECT_EQ(modo_operacao, "");
    EXPECT_EQ(f.Label89.back_color(), cor::amarelo_vivo);
  }
  EXPECT_EQ(f.Label66.caption(), "Chave: 16-29-32-36-41 + 07+09");
  // Stars 10 and 11 on the whole history: their known lines, marks untouched.
  f.limpar_marcas_chave();
  f.marca_Click(2);
  f.grelha.estrela(10)->click();
  EXPECT_EQ(f.List1.item(f.List1.list_index()), "0387 - 2011/027 - 07-06-2011 - 06-25-36-38-40 + 04+10");
  EXPECT_EQ(marcas_acesas(), std::vector<int>{2});
  f.grelha.estrela(11)->click();
  EXPECT_EQ(f.List1.item(f.List1.list_index()), "0382 - 2011/022 - 20-05-2011 - 10-14-20-25-42 + 08+11");
  EXPECT_EQ(marcas_acesas(), std::vector<int>{2});
}

TEST_F(Estatisticas, GridClickOnANarrowedListSearchesTheLines) {
  // 400 lines, the 387th no longer the first with star 10: the search finds the real first.
  std::vector<QString> v(historico().begin() + 300, historico().begin() + 700);
  f.List1.definir_itens(v);
  f.grelha.estrela(10)->click();
  // Index 86 here is history index 386, draw 0387, which holds star 10 as its second star; hence
  // mark 6.
  EXPECT_EQ(f.List1.list_index(), 86);
  EXPECT_EQ(marcas_acesas(), std::vector<int>{6});
  // A number that no listed draw holds: the last line, no mark.
  f.List1.definir_itens({primeira, historico()[1]});
  f.grelha.numero(3)->click();
  EXPECT_EQ(f.List1.list_index(), 1);
  EXPECT_TRUE(marcas_acesas().empty());
  // An empty list: nothing selected, nothing lit.
  f.List1.clear();
  f.grelha.numero(16)->click();
  f.grelha.estrela(10)->click();
  EXPECT_EQ(f.List1.list_index(), -1);
  EXPECT_TRUE(marcas_acesas().empty());
}

TEST_F(Estatisticas, MarksSearchCounts) {
  struct Caso {
    std::vector<int> marcas;
    int linhas;
  };
  // Each case reloads the history and marks fields of the newest draw. Every result therefore
  // includes that draw, and it ends up as the selected last line.
  const Caso casos[] = {{{0}, 66}, {{0, 4}, 7}, {{5}, 50}, {{5, 6}, 11}, {{6}, 75}};
  for (const auto &c : casos) {
    f.recarregar_sorteios();
    f.limpar_marcas_chave();
    for (int m : c.marcas) f.marca_Click(m);
    harness::responder(plat::mb::RespOK);
    f.Label89.click();
    ASSERT_EQ(f.List1.list_count(), c.linhas);
    EXPECT_EQ(f.List1.list_index(), c.linhas - 1);
    EXPECT_EQ(f.List1.item(c.linhas - 1), ultima);
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().texto,
              QString::number(c.linhas) +
                  " chaves contêm os números e estrelas que selecionou!\rClick OK para continuar, por favor...");
    EXPECT_EQ(harness::caixas().back().estilo, plat::mb::Information);
    // texto_contagem_chaves formats the new count with its share of 790, as the label showed at
    // start.
    EXPECT_EQ(f.Label107.caption(), texto_contagem_chaves(c.linhas, 790));
    EXPECT_EQ(marcas_acesas(), c.marcas);
    EXPECT_FALSE(f.tarefa_em_curso());
  }
  EXPECT_EQ(f.List1.item(0).right(7), "+ 08+11");
}

TEST_F(Estatisticas, MarksSearchRefusalsAndWarning) {
  // With no mark lit, the search only shows a refusal box.
  harness::responder(plat::mb::RespOK);
  f.Label89.click();
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_EQ(harness::caixas().back().texto, "Selecione pelo menos um número ou uma estrela, por favor!");
  // A narrowed list: warning first; Cancel changes nothing.
  f.List1.definir_itens({primeira, ultima});
  f.List1.set_list_index(1);
  f.marca_Click(0);
  harness::responder(plat::mb::RespCancel);
  f.Label89.click();
  EXPECT_EQ(harness::caixas().back().titulo.toStdString(), "ATENÇÃO! A ListBox tem apenas 2 chaves para filtrar...");
  EXPECT_EQ(harness::caixas().back().texto.toStdString(),
            "Atenção! As chaves na Listbox NÃO SÃO TODAS as  790 chaves do euromilhões sorteadas até ao "
            "momento...\r\rSe for necessário, carregue novamente as chaves sorteadas e repita a filtragem. Se está a "
            "fazer filtragens de filtragens, ignore este alerta...");
  EXPECT_EQ(f.List1.list_count(), 2);
  // OK: one line found, the singular box.
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  f.Label89.click();
  EXPECT_EQ(f.List1.itens(), std::vector<QString>{ultima});
  EXPECT_EQ(harness::caixas().back().texto,
            "1 chave contém os números e estrelas que selecionou!\rClick OK para continuar, por favor...");
  // Nothing found on an empty list: the box, then the whole history back.
  f.List1.clear();
  // On an empty list both the warning and the empty-result box take an OK. The full history is
  // then reloaded with the newest draw selected.
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  f.Label89.click();
  EXPECT_EQ(harness::caixas().back().titulo, "Ops!!! Nenhuma chave cumpre a condição pretendida!");
  EXPECT_EQ(f.List1.list_count(), 790);
  EXPECT_EQ(f.List1.list_index(), 789);
}

TEST_F(Estatisticas, ChoicesOfTheThreeSearchesClearEachOther) {
  // Marks toggle, and a count of lit marks drives the search button. After 0 on, 1 on and 0 off,
  // one mark is lit and Label89 stays yellow; turning 1 off makes it grey.
  f.marca_Click(0);
  f.marca_Click(1);
  f.marca_Click(0);
  EXPECT_EQ(f.Label89.back_color(), cor::amarelo_vivo);
  f.marca_Click(1);
  EXPECT_EQ(f.Label89.back_color(), cor::cinzento);
  f.marca_Click(3);
  // A choice of numbers in common clears all marks. Choosing 2 lights Label91 and the common
  // search button Label97, and dims Label92.
  f.escolha_comuns_Click(3);
  EXPECT_TRUE(marcas_acesas().empty());
  EXPECT_EQ(f.Label89.back_color(), cor::cinzento);
  f.escolha_comuns_Click(2);
  EXPECT_EQ(f.Label92.back_color(), cor::cinzento_claro);
  EXPECT_EQ(f.Label91.back_color(), cor::amarelo_vivo);
  EXPECT_EQ(f.Label97.back_color(), cor::amarelo_vivo);
  // Marking figure 8 clears the common choice and sets the sum label's back_style to 1. Marking a
  // key field then clears the figure marks and zeroes their counter.
  f.figura_Click(8);
  EXPECT_EQ(f.Label91.back_color(), cor::cinzento_claro);
  EXPECT_EQ(f.Label97.back_color(), cor::cinzento);
  EXPECT_EQ(f.Label74.back_style(), 1);
  EXPECT_EQ(f.Label98.back_color(), cor::amarelo_vivo);
  f.marca_Click(5);
  EXPECT_EQ(f.Label74.back_style(), 0);
  EXPECT_EQ(f.Label98.back_color(), cor::cinzento);
  EXPECT_EQ(f.contador_marcas_figuras, 0);
  // "Filtro Avançado" clears all three, then opens the advanced filter.
  f.figura_Click(1);
  f.Label105.click();
  EXPECT_EQ(f.Label67.back_style(), 0);
  EXPECT_TRUE(marcas_acesas().empty());
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"filtro_avançado"});
}

// Marks cleared by another search's choice start their count again: one mark lit and put out
// afterwards leaves the search button grey, as before any mark.
TEST_F(Estatisticas, ClearedMarksStartTheirCountAgain) {
  struct Caso {
    const char *como;
    std::function<void()> limpar;
  };
  // Each case lights two marks through the controls' own click(), clears them through another
  // search's choice, then toggles one mark on and off. The button turns grey again only if the
  // counter was reset by the clearing.
  const Caso das_marcas[] = {{"a figure", [&] { f.rotulo_figura(3).click(); }},
                             {"a choice of numbers in common", [&] { f.escolha_comuns(2).click(); }}};
  for (const Caso &c : das_marcas) {
    SCOPED_TRACE(c.como);
    f.marca(0).click();
    f.marca(5).click();
    ASSERT_EQ(f.Label89.back_color(), cor::amarelo_vivo);
    c.limpar();
    EXPECT_TRUE(marcas_acesas().empty());
    EXPECT_EQ(f.Label89.back_color(), cor::cinzento);
    EXPECT_EQ(f.contador_marcas_chave, 0);
    f.marca(2).click();
    EXPECT_EQ(f.Label89.back_color(), cor::amarelo_vivo);
    f.marca(2).click();
    EXPECT_EQ(f.Label89.back_color(), cor::cinzento);
  }
  const Caso das_figuras[] = {{"a mark", [&] { f.marca(1).click(); }},
                              {"a choice of numbers in common", [&] { f.escolha_comuns(3).click(); }}};
  for (const Caso &c : das_figuras) {
    SCOPED_TRACE(c.como);
    f.rotulo_figura(1).click();
    f.rotulo_figura(4).click();
    ASSERT_EQ(f.Label98.back_color(), cor::amarelo_vivo);
    c.limpar();
    EXPECT_EQ(f.rotulo_figura(1).back_style(), 0);
    EXPECT_EQ(f.rotulo_figura(4).back_style(), 0);
    EXPECT_EQ(f.Label98.back_color(), cor::cinzento);
    EXPECT_EQ(f.contador_marcas_figuras, 0);
    f.rotulo_figura(2).click();
    EXPECT_EQ(f.Label98.back_color(), cor::amarelo_vivo);
    f.rotulo_figura(2).click();
    EXPECT_EQ(f.Label98.back_color(), cor::cinzento);
  }
}

TEST_F(Estatisticas, NumbersInCommon) {
  struct Caso {
    int k;
    int linhas;
  };
  // With the history reloaded and the newest draw shown, 1, 2 and 3 numbers in common give 270, 48
  // and 3 draws; the box title states the count.
  for (const Caso &c : {Caso{1, 270}, Caso{2, 48}, Caso{3, 3}}) {
    f.recarregar_sorteios();
    f.limpar_escolha_comuns();
    f.escolha_comuns_Click(c.k);
    harness::responder(plat::mb::RespOK);
    f.Label97.click();
    ASSERT_EQ(f.List1.list_count(), c.linhas) << c.k;
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo,
              "Há " + QString::number(c.linhas) + " chaves que cumprem a condição pretendida!");
  }
  // After the search for three in common, the selection is on the last of the three lines.
  EXPECT_EQ(f.List1.item(2), "0784 - 2015/025 - 27-03-2015 - 02-30-32-39-44 + 06+10");
  EXPECT_EQ(f.List1.list_index(), 2);
  EXPECT_EQ(harness::caixas().back().texto, "Há 3 chaves sorteadas com apenas 3 números iguais aos da chave:\r" +
                                                ultima + "\r\rClick Ok para continuar...");
  // Four in common: none; the history comes back.
  f.recarregar_sorteios();
  // No draw shares exactly four numbers with the newest key. The box says so and the history is
  // reloaded.
  f.escolha_comuns_Click(4);
  harness::responder(plat::mb::RespOK);
  f.Label97.click();
  EXPECT_EQ(harness::caixas().back().texto,
            "Não há chaves sorteadas com apenas 4 números certos da chave:\r" + ultima +
                "\r\rClick Ok para carregar novamente a ListBox com as chaves sorteadas...");
  EXPECT_EQ(f.List1.list_count(), 790);
  EXPECT_EQ(f.List1.list_index(), 789);
  // No choice: the refusal names the key shown.
  f.limpar_escolha_comuns();
  harness::responder(plat::mb::RespOK);
  f.Label97.click();
  // With no choice made, the refusal lists the four choices and names the key shown.
  EXPECT_EQ(harness::caixas().back().texto,
            "Mostrar as chaves sorteadas com 1, 2, 3 ou 4 números iguais aos desta chave: 02-24-30-34-39 + 08+11...");
}

TEST_F(Estatisticas, FigureSearch) {
  // The five first distances: the draws with the same numbers as the key shown (itself).
  for (int e = 9; e <= 13; ++e) f.figura_Click(e);
  harness::responder(plat::mb::RespOK);
  f.Label98.click();
  EXPECT_EQ(f.List1.itens(), std::vector<QString>{ultima});
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_EQ(harness::caixas().back().texto, "1 chave sorteada cumpre as condições assinaladas...");
  EXPECT_EQ(f.Label67.caption(), "Linhas: 5   (1-1-1-1-1)");
  EXPECT_EQ(f.Label75.caption(), "Número Sequencial Combinatório: 21.462.922");
  // Label81, the B4-B5 distance, keeps back_style 1 as its mark after the search.
  EXPECT_EQ(f.Label81.back_style(), 1);
  // The sum over the whole history, through the caption label.
  f.recarregar_sorteios();
  f.limpar_marcas_figuras();
  f.figura_Click(8);
  harness::responder(plat::mb::RespOK);
  f.Label99.click();
  const int n = f.List1.list_count();
  ASSERT_GT(n, 1);
  for (const QString &l : f.List1.itens()) {
    int s = 0;
    // Each line's numbers sit at the fixed columns 31, 34, 37, 40 and 43, after the 31-character
    // prefix of the form "0001 - 2004/001 - 13-02-2004 - ". Their sum must equal the newest draw's
    // 129.
    for (int p : {31, 34, 37, 40, 43}) s += l.mid(p, 2).toInt();
    EXPECT_EQ(s, 129) << l.toStdString();
  }
  // Unlike the marks search, the figure search leaves the first line selected.
  EXPECT_EQ(f.List1.list_index(), 0);
  EXPECT_EQ(harness::caixas().back().texto,
            QString::number(n) + " chaves sorteadas cumprem as condições assinaladas...");
  EXPECT_FALSE(f.tarefa_em_curso());
  // Nothing matches on an empty list: said in a box, the history back, no "ignorar" left.
  f.List1.clear();
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  f.Label98.click();
  EXPECT_EQ(harness::caixas().back().titulo, "Ops!!! Nenhuma chave cumpre a condição pretendida!");
  EXPECT_EQ(f.List1.list_count(), 790);
  // The ignore texts written during the search are all restored afterwards, on the figure labels
  // and on Label75 alike.
  for (int e = 1; e <= 14; ++e) EXPECT_FALSE(f.rotulo_figura(e).caption().endsWith("ignorar")) << e;
  EXPECT_FALSE(f.Label75.caption().endsWith("ignorar"));
  EXPECT_FALSE(f.tarefa_em_curso());
  // No figure marked: on a narrowed list the warning comes first, then the refusal.
  f.limpar_marcas_figuras();
  harness::responder(plat::mb::RespOK);
  f.Label98.click();
  EXPECT_EQ(harness::caixas().back().texto, "Selecione pelo menos uma figura (linhas, colunas, terminações...)");
  EXPECT_EQ(f.List1.list_count(), 790);
  // On a one-line list with no figure marked, two boxes appear: first the OK/Cancel exclamation
  // warning, then the refusal. The list and the mode stay unchanged.
  f.List1.definir_itens({primeira});
  const auto antes = harness::caixas().size();
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  f.Label98.click();
  ASSERT_EQ(harness::caixas().size(), antes + 2);
  EXPECT_EQ(harness::caixas()[antes].estilo, plat::mb::OKCancel | plat::mb::Exclamation);
  EXPECT_EQ(f.List1.list_count(), 1);
  EXPECT_EQ(modo_operacao, "");
}

TEST_F(Estatisticas, BusyWindowRefusesToClose) {
  int vistos = 0;
  // The hook runs on each yield during the marks search. On the eleventh it checks the busy state
  // (Label96 disabled and grey, the covering Label110 at left 0) and tries to close the window.
  harness::ao_ceder([&] {
    if (vistos++ != 10) return;
    EXPECT_TRUE(f.tarefa_em_curso());
    EXPECT_FALSE(f.Label96.enabled());
    EXPECT_EQ(f.Label96.back_color(), cor::cinzento);
    EXPECT_EQ(f.Label110.left(), 0);
    harness::responder(plat::mb::RespOK);
    f.fechar_pelo_utilizador();
  });
  f.marca_Click(0);
  harness::responder(plat::mb::RespOK);
  f.Label89.click();
  harness::ao_ceder(nullptr);
  // The refused close leaves the wait box as the first recorded box. After the search, Label96 is
  // enabled in red and Label110 is back at left 15000.
  ASSERT_TRUE(plat::carregado<EMform1>());
  ASSERT_GE(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[0].texto, "-> Deixe terminar a tarefa que está em curso!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Aguarde um momento, por favor...");
  EXPECT_TRUE(f.Label96.enabled());
  EXPECT_EQ(f.Label96.back_color(), cor::vermelho_vivo);
  EXPECT_EQ(f.Label110.left(), 15000);
  // Only once idle does a click on Label96 unload the form.
  f.Label96.click();
  EXPECT_FALSE(plat::carregado<EMform1>());
}

TEST_F(Estatisticas, ExportWritesTheListedLines) {
  // The file's three old lines are overwritten. The listed lines are written in Latin-1 with CRLF
  // endings, and the file is launched once because notepad.exe is registered as present.
  harness::escrever_ficheiro("chaves-filtradas.txt", "velho\r\nvelho\r\nvelho\r\n");
  harness::lancador().programas_existentes.insert("notepad.exe");
  f.List1.definir_itens({primeira, ultima});
  f.Label111.click();
  EXPECT_EQ(harness::ler_ficheiro("chaves-filtradas.txt"), (primeira + "\r\n" + ultima + "\r\n").toLatin1());
  EXPECT_TRUE(ficheiro_a_abrir.endsWith("/chaves-filtradas.txt"));
  ASSERT_EQ(harness::lancador().iniciados().size(), 1u);
  EXPECT_EQ(harness::lancador().iniciados()[0].caminho, ficheiro_a_abrir);
}

TEST_F(Estatisticas, ActivationReloadsAnEmptyListAndRepeticoesReloadsANarrowedOne) {
  // Activation with an empty list reloads the history, and Label100 includes the year from the
  // harness clock. Label109 reloads a narrowed list before opening the repetitions window.
  f.List1.clear();
  f.Form_Activate();
  EXPECT_EQ(f.List1.list_count(), 790);
  EXPECT_TRUE(f.Label100.caption().contains(QString::number(harness::relogio().hoje().year())));
  f.List1.definir_itens({primeira});
  harness::responder(plat::mb::RespOK);  // the repetitions window's opening box
  f.Label109.click();
  EXPECT_EQ(f.List1.list_count(), 790);
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"repetições"});
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Analisando as repetições nas chaves sorteadas...");
}

TEST_F(Estatisticas, HelpTextsInTheStatusLabel) {
  const std::pair<plat::Control *, QString> casos[] = {
      {&f.Label101, "Faz um Refresh à ListBox. Importante quando se deseja começar uma nova filtragem..."},
      {&f.Label107, " Há 790 (100,00%) registos na ListBox... "},
      {&f.List1, " Há 790 (100,00%) registos na ListBox... "},
      {&f.Label89, "Click primeiro num ou mais botões no lado esquerdo: 02, 24, 30, 34, 39, 08 e/ou 11..."},
      {&f.Label62, "Click para marcar este número..."},
      {&f.Label88, "Click para marcar esta estrela..."},
      {&f.Label97, "Click primeiro num dos botões no lado esquerdo: 1n, 2n, 3n ou 4n..."},
      {&f.Label91, "Click para marcar a opção: ver APENAS as chaves com 2 números iguais ao da chave selecionada..."},
      {&f.Label74, "Soma dos números da chave: 129 - Marque esta figura e encontre as chaves sorteadas idênticas..."},
      {&f.Label76, "Existem 116.531.800 chaves possíveis. Esta ocupa a posição 21.462.922 na sequência combinatória."},
      {&f.Label104, "Quer saber quantas vezes saiu cada 4 (quadra de) números?"},
  };
  // Hovering each control writes its help into the status label Label94, and the same text is the
  // control's accessible description. Help that depends on the shown key uses the newest draw's
  // values, such as the sum 129 and position 21.462.922.
  for (auto [c, t] : casos) {
    c->mouse_move();
    EXPECT_EQ(f.Label94.caption().toStdString(), t.toStdString()) << c->nome().toStdString();
    // The same help is what a screen reader gives as the control's description.
    c->garantir_widget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c->widget())->text(QAccessible::Description).toStdString(),
              t.toStdString())
        << c->nome().toStdString();
  }
  // A lit mark or a marked figure switches its help from marking to unmarking text.
  f.marca_Click(6);
  f.Label88.mouse_move();
  EXPECT_EQ(f.Label94.caption(), "Click para desmarcar esta estrela...");
  f.Label89.mouse_move();
  EXPECT_EQ(f.Label94.caption(), "Click para mostrar apenas as chaves com os números e as estrelas assinaladas...");
  f.figura_Click(1);
  f.Label67.mouse_move();
  EXPECT_EQ(f.Label94.caption(),
            "Linhas: 5   (1-1-1-1-1) - Desmarque esta opção e ignore a figura de linhas na filtragem...");
  // During a scan the list leaves the status label alone.
  modo_operacao = "opt1";
  f.List1.mouse_move();
  EXPECT_EQ(f.Label94.caption(),
            "Linhas: 5   (1-1-1-1-1) - Desmarque esta opção e ignore a figura de linhas na filtragem...");
  modo_operacao.clear();
}

// What the keyboard and a screen reader meet: a figure marked by Space is checked (its yellow
// alone showed it), its help is in the status line as the focus reaches it, and the grid's and
// the search buttons' names say what the eye reads around them.
TEST_F(Estatisticas, MarksAreCheckedStatesAndNamesSayWhatTheEyeReads) {
  // Makes sure the control has a widget before asking Qt's accessibility layer for its interface.
  auto a = [](plat::Control &c) { return QAccessible::queryAccessibleInterface(c.garantir_widget()); };
  f.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  // Tab to "Linhas": the help is written and the state follows Space.
  f.Label66.set_focus();
  QWidget *inicio = QApplication::focusWidget();
  // Tabs at most 200 times from Label66 to reach Label67, so a broken tab order fails the
  // assertion instead of looping.
  for (int i = 0; i < 200 && QApplication::focusWidget() != f.Label67.widget(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), f.Label67.widget()) << (inicio ? "" : "no focus");
  EXPECT_EQ(f.Label94.caption(), "Linhas: 5   (1-1-1-1-1) - Marque esta figura e encontre as chaves sorteadas idênticas...");
  EXPECT_TRUE(a(f.Label67)->state().checkable);
  EXPECT_FALSE(a(f.Label67)->state().checked);
  QTest::keyClick(f.Label67.widget(), Qt::Key_Space);
  EXPECT_TRUE(a(f.Label67)->state().checked);
  EXPECT_EQ(a(f.Label67)->text(QAccessible::Description),
            "Linhas: 5   (1-1-1-1-1) - Desmarque esta opção e ignore a figura de linhas na filtragem...");
  // Marking a number clears the figures: the state goes with the colour.
  f.marca_Click(0);
  EXPECT_FALSE(a(f.Label67)->state().checked);
  EXPECT_TRUE(a(f.marca(0))->state().checked);
  f.escolha_comuns_Click(2);
  EXPECT_FALSE(a(f.marca(0))->state().checked);
  EXPECT_TRUE(a(f.escolha_comuns(2))->state().checked);
  EXPECT_FALSE(a(f.escolha_comuns(1))->state().checked);
  EXPECT_FALSE(a(f.Label97)->state().checkable) << "a search button is no toggle";
  // Each mark, of a number or of a star, is checked while it is lit and only then.
  for (int i : {0, 4, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "mark " << i);
    EXPECT_FALSE(a(f.marca(i))->state().checked);
    f.marca_Click(i);
    EXPECT_TRUE(a(f.marca(i))->state().checked);
    f.marca_Click(i);
    EXPECT_FALSE(a(f.marca(i))->state().checked);
  }

  // Accessible names expand what is on screen: grid cells add "Número" or "Estrela", search
  // buttons say what they filter, and marks give their place and the shown key's value.
  const std::pair<plat::Control *, QString> nomes[] = {
      {f.grelha.numero(1), "Número 1"},
      {f.grelha.numero(50), "Número 50"},
      {f.grelha.estrela(1), "Estrela 1"},
      {f.grelha.estrela(11), "Estrela 11"},
      {&f.escolha_comuns(1), "1n - 1 número igual"},
      {&f.escolha_comuns(4), "4n - 4 números iguais"},
      {&f.Label89, "Ok - chaves com os números e as estrelas marcados"},
      {&f.Label97, "Ok - chaves com números iguais aos da chave selecionada"},
      {&f.Label98, "Ok - chaves com as figuras selecionadas"},
      // The marks say their place in the key: a number and a star alike are two names.
      {&f.marca(0), "1.º número: 02"},
      {&f.marca(4), "5.º número: 39"},
      {&f.marca(5), "1.ª estrela: 08"},
      {&f.marca(6), "2.ª estrela: 11"},
  };
  for (auto [c, nome] : nomes) EXPECT_EQ(a(*c)->text(QAccessible::Name), nome) << c->nome().toStdString();
  EXPECT_EQ(f.grelha.estrela(1)->caption(), "1") << "the caption on screen stays";
  EXPECT_EQ(f.Label89.caption(), "Ok");
}

// The window opens on the draw list; a reader hears its help with the count of the lines it
// holds, written into the count label after the help was set.
TEST_F(Estatisticas, TheDrawListSaysItsCountWhenTheWindowOpensOnIt) {
  // Unloading every form first makes get() build a new window, so the focus and description
  // checked are those of a fresh opening.
  plat::descarregar_todos();
  EMform1 &g = EMform1::get();
  g.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  ASSERT_EQ(QApplication::focusWidget(), g.List1.widget());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(g.List1.widget())->text(QAccessible::Description).toStdString(),
            " Há 790 (100,00%) registos na ListBox... ");
}

TEST_F(Estatisticas, JointFrequencies) {
  struct Caso {
    plat::Label *botao;
    int linhas;
    QString ultima_lista2;
    QString maximo;
    int soma;
  };
  // soma is the number of combinations one draw contributes: 5 numbers, C(5,2)=10 pairs, C(5,3)=10
  // triples or C(5,4)=5 quads. The counts in List2 must therefore add up to soma * 790.
  const Caso casos[] = {
      {&f.Label106, 50, "101 saídas para o número: 50", "101", 5},
      {&f.Label102, 1224, "017 saídas para o par de números: 04-23", "017", 10},
      {&f.Label103, 6478, "", "004", 10},
      {&f.Label104, 3909, "", "002", 5},
  };
  for (const auto &c : casos) {
    bool visto = false;
    harness::ao_abrir("SaidasConjuntas", [&](plat::Form &) {
      auto &s = SaidasConjuntas::get();
      visto = true;
      EXPECT_EQ(s.List1.list_count(), c.linhas);
      ASSERT_EQ(s.List2.list_count(), c.linhas);
      EXPECT_EQ(s.List2.list_index(), c.linhas - 1);
      EXPECT_EQ(s.List1.list_index(), 0);
      // List2's last line must carry the highest count, read from its first three characters, e.g.
      // 017 for the pair 04-23.
      const QString topo = s.List2.item(c.linhas - 1);
      if (!c.ultima_lista2.isEmpty()) {
        EXPECT_EQ(topo, c.ultima_lista2);
      }
      EXPECT_TRUE(topo.startsWith(c.maximo)) << topo.toStdString();
      int soma = 0;
      for (const QString &l : s.List2.itens()) soma += l.left(3).toInt();
      EXPECT_EQ(soma, c.soma * 790);
      EXPECT_EQ(s.Label2.caption(), "Análise a 790 sorteios (de um total de 790). Foram verificadas " +
                                        QString::number(c.linhas) + " combinações de resultados.");
      EXPECT_EQ(tipo_saidas_conjuntas, "");
      EXPECT_EQ(f.List1.list_index(), 0);
      EXPECT_FALSE(f.tarefa_em_curso());
      // Clicking Label95 inside the hook ends the frequency window before the next case runs.
      s.Label95.click();
    });
    c.botao->click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(modo_operacao, "");
  }
  EXPECT_EQ(f.Label66.caption(), "Chave: 16-29-32-36-41 + 07+09");
}

TEST_F(Estatisticas, JointFrequenciesOverNarrowedAndEmptyLists) {
  auto &s_titulo = harness::caixas();
  (void)s_titulo;
  // Two draws give 2 * 10 = 20 pairs, all distinct here, so each is listed with count 001.
  f.List1.definir_itens({primeira, ultima});
  harness::ao_abrir("SaidasConjuntas", [&](plat::Form &) {
    auto &s = SaidasConjuntas::get();
    EXPECT_EQ(s.Label1.caption(), "Estatística - Frequência de Saídas - Pares de Números");
    ASSERT_EQ(s.List1.list_count(), 20);
    EXPECT_EQ(s.List1.item(0), "02-24 - Estes 2 números sairam 001 vezes");
    EXPECT_EQ(s.Label2.caption(),
              "Análise a 2 sorteios (de um total de 790). Foram verificadas 20 combinações de resultados.");
    s.unload();
  });
  harness::responder(plat::mb::RespOK);
  f.Label102.click();
  // Cancel at the warning: nothing opens.
  harness::responder(plat::mb::RespCancel);
  f.Label104.click();
  EXPECT_EQ(harness::janelas_abertas().size(), 1u);
  f.List1.clear();
  harness::ao_abrir("SaidasConjuntas", [&](plat::Form &) {
    auto &s = SaidasConjuntas::get();
    EXPECT_EQ(s.List1.list_count(), 0);
    EXPECT_EQ(s.List2.list_count(), 0);
    EXPECT_EQ(s.Label2.caption(),
              "Análise a 0 sorteios (de um total de 790). Foram verificadas 0 combinações de resultados.");
    s.unload();
  });
  harness::responder(plat::mb::RespOK);
  // An empty list still opens the window with zero counts, making two windows recorded in total.
  f.Label106.click();
  EXPECT_EQ(harness::janelas_abertas().size(), 2u);
}

}  // namespace

// While a search runs the window is fenced off: keys in its list do nothing (Up used to move
// the list and add two keys to the count), and a second start changes nothing.
TEST_F(Estatisticas, BusyWindowTakesNoKeysAndNoSecondStart) {
  QWidget *lista = f.List1.widget();
  ASSERT_NE(lista, nullptr);
  int vistos = 0;
  harness::ao_ceder([&] {
    // On the fourth yield of the search for mark 6, a snapshot taken by harness::retrato must be
    // unchanged after key presses in the list and a click at the search button's centre.
    if (vistos++ != 3) return;
    ASSERT_TRUE(f.tarefa_em_curso());
    EXPECT_TRUE(f.ocupada());
    const QString antes = harness::retrato(f);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Up);
    QTest::keyClick(lista, Qt::Key_Home);
    // A second start, clicked where the user sees it: the covering label takes the click.
    const QPoint onde = f.Label89.widget()->mapTo(f.cliente(), f.Label89.widget()->rect().center());
    QWidget *alvo = f.cliente()->childAt(onde);
    EXPECT_EQ(alvo, f.Label110.widget());
    if (alvo) QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(f.cliente(), onde));
    EXPECT_EQ(harness::retrato(f), antes);
  });
  f.marca_Click(6);
  harness::responder(plat::mb::RespOK);
  f.Label89.click();
  harness::ao_ceder(nullptr);
  EXPECT_GT(vistos, 3);
  // 75 lines, the same count as the mark-6 case of the marks search, so the fenced keys and click
  // changed nothing.
  EXPECT_EQ(f.List1.list_count(), 75);
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_EQ(harness::caixas().back().texto,
            "75 chaves contêm os números e estrelas que selecionou!\rClick OK para continuar, por favor...");
  EXPECT_FALSE(f.ocupada());
}
