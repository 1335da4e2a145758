// The advanced filter, opened from the statistics window's "Filtro Avançado" and driving
// its list, count label and analysis.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <map>

#include "common/figuras.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "history_filters/filtro_avancado.h"
#include "platform/paleta.h"
#include "statistics/EMform1.h"
#include "support/harness.h"

namespace {

namespace cor = plat::cores;

using Numeros = std::array<int, 5>;

// Reads the five main numbers of a history line: two digits each, starting at character 31 and
// then every three characters. In "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11" they are
// 02, 24, 30, 34 and 39; the two values after "+" are not read.
Numeros numeros_de(const QString &linha) {
  Numeros n{};
  for (int i = 0; i < 5; ++i) n[size_t(i)] = linha.mid(31 + 3 * i, 2).toInt();
  return n;
}

// Keeps the history lines whose numbers satisfy the predicate, in history order. The result is the
// list a run is expected to leave.
std::vector<QString> historico_onde(const std::function<bool(const Numeros &)> &p) {
  std::vector<QString> r;
  for (const QString &l : historico())
    if (p(numeros_de(l))) r.push_back(l);
  return r;
}

int soma(const Numeros &n) { return n[0] + n[1] + n[2] + n[3] + n[4]; }

// Every test drives the single statistics window returned by EMform1::get(), so any list contents
// and selection a test starts with come from that shared instance.
class FiltroAvancado : public ::testing::Test {
 protected:
  EMform1 &e = EMform1::get();
  // "Filtro Avançado" on the statistics window, with `script` run on the open filter.
  void abrir(std::function<void(filtro_avancado &)> script) {
    harness::ao_abrir("filtro_avançado", [script](plat::Form &w) { script(static_cast<filtro_avancado &>(w)); });
    e.Label105.click();
    ASSERT_FALSE(harness::janelas_abertas().empty());
  }
  // One run of a row whose report is answered OK; returns the report.
  static QString correr(plat::Label &botao) {
    harness::responder(plat::mb::RespOK);
    botao.click();
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    EXPECT_EQ(harness::caixas().back().titulo, "A filtragem foi concluída com sucesso...");
    return harness::caixas().back().texto;
  }
  // After a run the list must hold exactly the kept lines with the newest (last) one selected; for
  // an empty list the selection is -1. modo_operacao must be empty again, which the tests treat as
  // no run in progress.
  void linhas_iguais(const std::vector<QString> &esperadas) {
    EXPECT_EQ(e.List1.itens(), esperadas);
    EXPECT_EQ(e.List1.list_index(), int(esperadas.size()) - 1);
    EXPECT_EQ(modo_operacao, "");
  }
};

// While the filter stands over the statistics window (the keyboard and the wheel fenced off
// beneath it), a tool reads every draw of the statistics list through the list's table,
// moving neither its selection nor its view.
TEST_F(FiltroAvancado, TheStatisticsListIsReadByAToolWhileTheFilterStandsOverIt) {
  // Shows the window and processes events so the list widget exists before its accessibility
  // interface is queried.
  e.show_form();
  QApplication::processEvents();
  const int escolhida = e.List1.list_index();
  abrir([&](filtro_avancado &) {
    QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(e.List1.widget());
    ASSERT_NE(lista, nullptr);
    QAccessibleTableInterface *tabela = lista->tableInterface();
    ASSERT_NE(tabela, nullptr);
    ASSERT_EQ(tabela->rowCount(), 790);
    int iguais = 0;
    // A row counts only when its cell 0 exists and the cell's accessible name equals the list item
    // at that row; all 790 rows must match.
    for (int r = 0; r < 790; ++r)
      if (QAccessibleInterface *c = tabela->cellAt(r, 0); c && c->text(QAccessible::Name) == e.List1.item(r)) ++iguais;
    EXPECT_EQ(iguais, 790);
    // Reading through the table must leave the selection where it was before the filter opened.
    EXPECT_EQ(e.List1.list_index(), escolhida);
  });
  e.hide_form();
}

TEST_F(FiltroAvancado, OpensWithItsDefaultsAndTheCountOfTheList) {
  abrir([&](filtro_avancado &f) {
    EXPECT_EQ(f.nome(), "filtro_avançado");
    EXPECT_EQ(f.Combo1.text(), "Bola 1 igual ou maior que ");
    // Each pair is a box and its expected default: ball 1..46, distance 1..1, sum 15..240 and
    // count 1..1.
    const std::pair<plat::TextBox *, const char *> textos[] = {{&f.Text1, "1"}, {&f.Text2, "46"}, {&f.Text3, "1"},
                                                               {&f.Text4, "1"}, {&f.Text5, "15"}, {&f.Text6, "240"},
                                                               {&f.Text7, "1"}, {&f.Text8, "1"}};
    for (auto [t, v] : textos) EXPECT_EQ(t->text(), v) << t->nome().toStdString();
    EXPECT_EQ(f.Combo2.text(), "Distância da Bola 1 à Bola 2 entre");
    EXPECT_EQ(f.Combo3.text(), "Número de Baixos entre");
    EXPECT_EQ(f.Combo5.text(), "Figuras das Linhas:");
    EXPECT_EQ(f.Combo6.text(), "1-1-1-1-1");
    EXPECT_EQ(f.Combo6.item(6), "5");
    EXPECT_EQ(f.Label14.caption(), "Neste momento há 790/790 chaves sorteadas (100,00%) na Listbox...");
    EXPECT_EQ(f.Shape2.fill_color(), cor::cinzento_escuro);
    EXPECT_EQ(f.Label14.fore_color(), cor::cinzento_claro);
    // Choosing a ball proposes its whole range.
    f.Combo1.escolher(2);
    EXPECT_EQ(f.Text1.text(), "3");
    EXPECT_EQ(f.Text2.text(), "48");
    f.Combo1.escolher(4);
    EXPECT_EQ(f.Text1.text(), "5");
    EXPECT_EQ(f.Text2.text(), "50");
  });
}

TEST_F(FiltroAvancado, DefaultBallRowKeepsEveryDrawAndShowsTheNewest) {
  // Selecting the oldest line first shows that a run moves the selection to the newest line.
  e.List1.set_list_index(0);
  abrir([&](filtro_avancado &f) {
    // With the full list and ball 1 in 1..46, every draw passes. No partial-list warning appears,
    // so the single OK answers the report.
    EXPECT_EQ(correr(f.Label1),
              "790 chaves sorteadas cumprem a condição:\rBola 1 igual ou maior que 1 e menor ou "
              "igual a 46");
    linhas_iguais(historico());
    EXPECT_EQ(e.List3.list_count(), 790);
    // After the run the newest draw is analysed in full: its key fills Label66 and its number 24
    // is lit on the grid.
    EXPECT_EQ(e.Label66.caption(), "Chave: 02-24-30-34-39 + 08+11");  // the full analysis of the newest
    EXPECT_EQ(e.grelha.numero(24)->back_color(), cor::amarelo_vivo);
    EXPECT_EQ(e.Label107.caption(), "790 (100,00%)");
    EXPECT_EQ(f.Label14.caption(), "Neste momento há 790/790 chaves sorteadas (100,00%) na Listbox...");
  });
}

// Each case reloads the whole history, sets up a count or figure row, and runs that row's button
// through the member pointer. It then compares the list with the history lines its predicate
// keeps.
TEST_F(FiltroAvancado, CountAndFigureRowsKeepTheDrawsTheyName) {
  struct Caso {
    const char *nome;
    std::function<void(filtro_avancado &)> escolher;
    plat::Label filtro_avancado::*botao;
    std::function<bool(const Numeros &)> esperado;
  };
  auto contagem = [](int item, const char *mn, const char *mx) {
    return [=](filtro_avancado &f) {
      f.Combo3.escolher(item);
      f.Text7.set_text(mn);
      f.Text8.set_text(mx);
    };
  };
  // True when the predicate holds for all five numbers.
  auto todos = [](const Numeros &n, auto p) { return std::all_of(n.begin(), n.end(), p); };
  // The predicates restate each row in terms of the numbers: lows 0..0 means every number is above
  // 25, and consecutives 3..3 is checked as a consecutive figure beginning with "3".
  const Caso casos[] = {
      {"pares 5-5", contagem(1, "5", "5"), &filtro_avancado::Label7,
       [&](const Numeros &n) { return todos(n, [](int x) { return x % 2 == 0; }); }},
      {"baixos 0-0", contagem(0, "0", "0"), &filtro_avancado::Label7,
       [&](const Numeros &n) { return todos(n, [](int x) { return x > 25; }); }},
      {"consecutivos 3-3", contagem(6, "3", "3"), &filtro_avancado::Label7,
       [](const Numeros &n) { return figura_consecutivos(n, EscritaCinco::Cinco).startsWith("3"); }},
      {"consecutivos 0-0", contagem(6, "0", "0"), &filtro_avancado::Label7,
       [](const Numeros &n) { return figura_consecutivos(n, EscritaCinco::Cinco) == "1-1-1-1-1"; }},
      {"figura consecutivos 1-1-1-1-1", [](filtro_avancado &f) { f.Combo5.escolher(4); }, &filtro_avancado::Label13,
       [](const Numeros &n) { return figura_consecutivos(n, EscritaCinco::Cinco) == "1-1-1-1-1"; }},
      {"figura dezenas 3-2", [](filtro_avancado &f) { f.Combo5.escolher(3), f.Combo6.escolher(4); },
       &filtro_avancado::Label13,
       [](const Numeros &n) { return figura(contar_chave(n), FamiliaFiguras::Dezenas, EscritaCinco::Cinco) == "3-2"; }},
      {"figura terminações 2-2-1", [](filtro_avancado &f) { f.Combo5.escolher(2), f.Combo6.escolher(2); },
       &filtro_avancado::Label13,
       [](const Numeros &n) {
         return figura(contar_chave(n), FamiliaFiguras::Terminacoes, EscritaCinco::Cinco) == "2-2-1";
       }},
      {"figura linhas 2-1-1-1", [](filtro_avancado &f) { f.Combo5.escolher(0), f.Combo6.escolher(1); },
       &filtro_avancado::Label13,
       [](const Numeros &n) {
         return figura(contar_chave(n), FamiliaFiguras::Linhas, EscritaCinco::Cinco) == "2-1-1-1";
       }},
  };
  abrir([&](filtro_avancado &f) {
    for (const Caso &c : casos) {
      f.Label3.click();  // the whole history again, without a word
      // The reload raises no box, so no queued answer is consumed.
      EXPECT_EQ(harness::respostas_por_usar(), 0);
      c.escolher(f);
      correr(f.*c.botao);
      const auto esperadas = historico_onde(c.esperado);
      // An empty expected set would let an empty result pass without testing the filter.
      EXPECT_FALSE(esperadas.empty()) << c.nome;
      EXPECT_EQ(e.List1.itens(), esperadas) << c.nome;
      EXPECT_EQ(modo_operacao, "") << c.nome;
    }
  });
}

// With the list narrowed to two lines, the statistics window warns before opening. Cancel leaves
// the filter closed, the marked cell yellow and the list at two lines.
TEST_F(FiltroAvancado, CancelAtTheDoorsWarningOpensNothingAndKeepsTheMarks) {
  e.List1.definir_itens({historico()[0], historico()[1]});
  e.marca_Click(0);
  harness::responder(plat::mb::RespCancel);
  e.Label105.click();
  EXPECT_TRUE(harness::janelas_abertas().empty());
  EXPECT_EQ(e.marca(0).back_color(), cor::amarelo_vivo);
  EXPECT_EQ(e.List1.list_count(), 2);
}

TEST_F(FiltroAvancado, PartialListWarningThenRedCountLineThenReload) {
  // The first 120 draws stand as a partial list: 120/790 gives "15,19%", and the count line turns
  // red with white text.
  std::vector<QString> parte(historico().begin(), historico().begin() + 120);
  e.List1.definir_itens(parte);
  // Answers the statistics window's own warning about the narrowed list, before the filter opens.
  harness::responder(plat::mb::RespOK);  // the statistics window's own warning
  abrir([&](filtro_avancado &f) {
    EXPECT_EQ(f.Label14.caption(), "Neste momento há 120/790 chaves sorteadas (15,19%) na Listbox...");
    EXPECT_EQ(f.Shape2.fill_color(), cor::vermelho_vivo);
    EXPECT_EQ(f.Label14.fore_color(), cor::branco);
    // Cancel: nothing happens.
    e.List3.definir_itens({"x"});
    harness::responder(plat::mb::RespCancel);
    f.Label1.click();
    // So far there are two boxes: the statistics window's warning and the cancelled partial-list
    // warning, whose style is OK/Cancel with an exclamation.
    ASSERT_EQ(harness::caixas().size(), 2u);
    EXPECT_EQ(harness::caixas()[1].titulo.toStdString(), "ATENÇÃO! A ListBox tem apenas 120 chaves para filtrar...");
    EXPECT_EQ(harness::caixas()[1].estilo, plat::mb::OKCancel | plat::mb::Exclamation);
    EXPECT_EQ(e.List1.itens(), parte);
    // Cancel also leaves the analysis list untouched, with its "x" placeholder.
    EXPECT_EQ(e.List3.itens(), std::vector<QString>{"x"});
    // OK: the 120 lines are filtered.
    harness::responder(plat::mb::RespOK);
    EXPECT_EQ(correr(f.Label1).left(4), "120 ");
    EXPECT_EQ(e.List1.itens(), parte);
    EXPECT_EQ(e.Label107.caption(), "120 (15,19%)");
    // The reload: the whole history on the dark band, no message.
    f.Label3.click();
    EXPECT_EQ(e.List1.list_count(), 790);
    EXPECT_EQ(e.List1.list_index(), 789);
    // The reload resets the global total to 790 and selects the newest line, at index 789.
    EXPECT_EQ(total_sorteios, 790.0);
    EXPECT_EQ(e.Label107.caption(), "790 (100,00%)");
    EXPECT_EQ(f.Label14.caption(), "Neste momento há 790/790 chaves sorteadas (100,00%) na Listbox...");
    EXPECT_EQ(f.Shape2.fill_color(), cor::cinzento_escuro);
    // There are four boxes in all: the opening warning, the cancelled warning, the accepted
    // warning and the report. The reload added none.
    EXPECT_EQ(harness::caixas().size(), 4u);
  });
}

TEST_F(FiltroAvancado, RunsChainAndRefusalsChangeNothing) {
  abrir([&](filtro_avancado &f) {
    // The first run filters sum 100..150 over the whole history, so it needs no partial-list
    // answer.
    f.Text5.set_text("100");
    f.Text6.set_text("150");
    correr(f.Label6);
    const auto primeira = historico_onde([](const Numeros &n) { return soma(n) >= 100 && soma(n) <= 150; });
    linhas_iguais(primeira);
    // The second run filters what the first kept.
    f.Text1.set_text("1");
    f.Text2.set_text("5");
    // The list is now partial, so this run asks about that first.
    harness::responder(plat::mb::RespOK);  // partial list
    correr(f.Label1);
    const auto segunda = historico_onde([](const Numeros &n) { return soma(n) >= 100 && soma(n) <= 150 && n[0] <= 5; });
    linhas_iguais(segunda);
    // The count line is captured here, and the analysis list gets a placeholder, to show that
    // refused or swapped rows change neither.
    const QString contagem = f.Label14.caption();
    e.List3.definir_itens({"x"});

    struct Caso {
      plat::TextBox *a, *b;
      const char *va, *vb;
      plat::Label *botao;
      const char *titulo;
      const char *depois_a, *depois_b;
    };
    // Each case sets two boxes and clicks the row. An error keeps the typed values, while a swap
    // offer rewrites the boxes in ascending order. In every case the filtered list, the analysis
    // list, the mode and the count line stay as they were, and the buttons remain enabled.
    const Caso casos[] = {
        {&f.Text1, &f.Text2, "20", "10", &f.Label1, "Erro! Corrija por favor...", "20", "10"},
        {&f.Text3, &f.Text4, "9", "2", &f.Label4, "Confirme, por favor...", "2", "9"},
        {&f.Text3, &f.Text4, "0", "9", &f.Label4, "Erro! Corrija por favor...", "0", "9"},
        {&f.Text5, &f.Text6, "241", "15", &f.Label6, "Confirme, por favor...", "15", "241"},
        {&f.Text5, &f.Text6, "15", "241", &f.Label6, "Erro! Corrija por favor...", "15", "241"},
        {&f.Text7, &f.Text8, "4", "2", &f.Label7, "Confirme, por favor...", "2", "4"},
    };
    for (const Caso &c : casos) {
      c.a->set_text(c.va);
      c.b->set_text(c.vb);
      // Two OKs are queued so that any box the click raises is answered; unused answers are not
      // checked.
      harness::responder({plat::mb::RespOK, plat::mb::RespOK});
      c.botao->click();
      ASSERT_FALSE(harness::caixas().empty());
      EXPECT_EQ(harness::caixas().back().titulo, c.titulo) << c.va << " " << c.vb;
      EXPECT_EQ(c.a->text(), c.depois_a);
      EXPECT_EQ(c.b->text(), c.depois_b);
      EXPECT_EQ(e.List1.itens(), segunda);
      EXPECT_EQ(e.List3.itens(), std::vector<QString>{"x"});
      EXPECT_EQ(modo_operacao, "");
      EXPECT_EQ(f.Label14.caption(), contagem);
      EXPECT_TRUE(f.Label1.enabled() && f.Label11.enabled());
    }
  });
}

TEST_F(FiltroAvancado, KeepingNoneThenAnEmptyListThenOneDraw) {
  // A sum that only one draw of the history has.
  std::map<int, int> somas;
  // Counts how many draws have each sum.
  for (const QString &l : historico()) ++somas[soma(numeros_de(l))];
  int unica = 0;
  // The map iterates in ascending order, so unica ends up as the largest sum that exactly one draw
  // has.
  for (auto [s, n] : somas)
    if (n == 1) unica = s;
  ASSERT_GT(unica, 0);
  abrir([&](filtro_avancado &f) {
    // Only 1-2-3-4-5 and 1-2-3-4-6 sum to 15 or 16, and the test expects no draw of the history to
    // match.
    f.Text5.set_text("15");
    f.Text6.set_text("16");
    EXPECT_EQ(correr(f.Label6), "0 chaves sorteadas cumprem a condição:\rSoma dos números da chave entre 15 e 16");
    EXPECT_TRUE(e.List1.itens().empty());
    // An emptied list has no selection (-1), and the count line turns red at 0/790.
    EXPECT_EQ(e.List1.list_index(), -1);
    EXPECT_EQ(e.Label107.caption(), "0 (0,00%)");
    EXPECT_EQ(f.Label14.caption(), "Neste momento há 0/790 chaves sorteadas (0,00%) na Listbox...");
    EXPECT_EQ(f.Shape2.fill_color(), cor::vermelho_vivo);
    // A run over the empty list analyses nothing.
    harness::responder(plat::mb::RespOK);
    EXPECT_EQ(correr(f.Label1).left(2), "0 ");
    EXPECT_TRUE(e.List1.itens().empty());
    // One draw kept: the sum row says so in the singular.
    f.Label3.click();
    f.Text5.set_text(QString::number(unica));
    f.Text6.set_text(QString::number(unica));
    EXPECT_EQ(correr(f.Label6), "1 chave sorteada cumpre a condição:\rSoma dos números da chave entre " +
                                    QString::number(unica) + " e " + QString::number(unica));
    EXPECT_EQ(e.List1.list_count(), 1);
    EXPECT_EQ(e.List1.list_index(), 0);
  });
  // Back in the statistics window a list left empty is filled again: its activation does it.
  e.List1.clear();
  e.Form_Activate();
  EXPECT_EQ(e.List1.list_count(), 790);
}

TEST_F(FiltroAvancado, DuringARunNothingElseStartsNothingClosesAndTheListTakesNoInput) {
  e.List1.set_list_index(10);
  // A key in the idle list moves its selection (the event path works) ...
  QTest::keyClick(e.List1.widget(), Qt::Key_Down);
  ASSERT_EQ(e.List1.list_index(), 11);
  // Counts harness yields during the run; the in-run checks happen once, at the hundredth yield.
  int cedencias = 0;
  abrir([&](filtro_avancado &f) {
    f.Combo3.escolher(1);  // Número de Pares
    f.Text7.set_text("2");
    f.Text8.set_text("3");
    harness::ao_ceder([&] {
      // At the hundredth yield the run is mid-way, and its mode "opt32" matches the evens count
      // row chosen above.
      if (++cedencias != 100) return;
      EXPECT_EQ(modo_operacao, "opt32");
      // ... but not while a row runs: neither keys nor clicks reach it.
      const int antes = e.List1.list_index();
      QTest::keyClick(e.List1.widget(), Qt::Key_Down);
      e.List1.clicar_item(0);
      EXPECT_EQ(e.List1.list_index(), antes);
      EXPECT_FALSE(e.List1.enabled());
      // The other rows, the reload and "Fechar" are locked and grey; the running row stays green.
      for (plat::Label *b : {&f.Label1, &f.Label4, &f.Label6, &f.Label13, &f.Label3, &f.Label11}) {
        EXPECT_FALSE(b->enabled()) << b->nome().toStdString();
        EXPECT_EQ(b->back_color(), cor::cinzento) << b->nome().toStdString();
      }
      EXPECT_TRUE(f.Label7.enabled());
      EXPECT_EQ(f.Label7.back_color(), cor::verde_vivo);
      f.Label7.mouse_move();
      EXPECT_EQ(f.Label7.mouse_pointer(), plat::ponteiro::padrao);
      // A second start and a close are refused; the run goes on.
      harness::responder({plat::mb::RespOK, plat::mb::RespOK});
      f.Label7.click();
      f.fechar_pelo_utilizador();
      EXPECT_EQ(harness::caixas().size(), 2u);
      for (const auto &c : harness::caixas()) {
        EXPECT_EQ(c.texto, "-> Deixe terminar a tarefa que está em curso!");
        EXPECT_EQ(c.titulo, "-> Aguarde um momento, por favor...");
      }
      EXPECT_TRUE(plat::carregado<filtro_avancado>());
      // Changing the row's inputs has no effect on the run in progress.
      f.Text8.set_text("0");
    });
    correr(f.Label7);
    harness::ao_ceder(nullptr);
    // 790 yields means one per draw of the full list.
    EXPECT_EQ(cedencias, 790);
    const auto esperadas = historico_onde([](const Numeros &n) {
      const int pares = int(std::count_if(n.begin(), n.end(), [](int x) { return x % 2 == 0; }));
      return pares >= 2 && pares <= 3;
    });
    // Only draws with two or three even numbers remain.
    linhas_iguais(esperadas);
    EXPECT_TRUE(e.List1.enabled());
    for (plat::Label *b : {&f.Label1, &f.Label4, &f.Label6, &f.Label13}) {
      EXPECT_TRUE(b->enabled());
      EXPECT_EQ(b->back_color(), cor::verde_vivo);
    }
    // Once idle, the rows are green again, the reload is yellow and "Fechar" is mid red. Hovering
    // the row now shows the question arrow instead of the default pointer.
    EXPECT_EQ(f.Label3.back_color(), cor::amarelo_vivo);
    EXPECT_EQ(f.Label11.back_color(), cor::vermelho_medio);
    f.Label7.mouse_move();
    EXPECT_EQ(f.Label7.mouse_pointer(), plat::ponteiro::seta_pergunta);
    // Idle again: "Fechar" closes.
    f.Label11.click();
    EXPECT_FALSE(plat::carregado<filtro_avancado>());
  });
}

}  // namespace
