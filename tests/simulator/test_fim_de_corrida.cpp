// The end of a run of the draw simulator reaches a screen reader once, wherever on the run panel
// the player left the focus: the report is written into the panel's text, which takes the focus.
// A reader reads that text when the focus comes to it; with the focus already there it says
// nothing of the text's new name (a static text's names go by unread), so the report is announced
// instead. Driven through Qt's real event path: real keys on the panel, and keys and clicks that
// wait in the window system's queue while the run works, taken at its yields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/controlo.h"
#include "simulator/simular_sorteios.h"
#include "support/clique_em_espera.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

// Keys as the window system delivers them: to the active window, there to its focused control.
void tecla(Qt::Key k) {
  QWidget *ativa = QApplication::activeWindow();
  ASSERT_NE(ativa, nullptr);
  QTest::keyClick(ativa->windowHandle(), k);
}

// How many times a reader hears the report: once for each focus that comes to the panel's text
// after the report is written there, and once for each announcement of it.
int relatorio_ouvido(const harness::ContadorAcessivel &leitor, const simular_sorteios &j) {
  int vezes = leitor.de(QStringLiteral("Label17"), QAccessible::Focus);
  const auto [anunciado, anuncios] = leitor.anuncios();
  if (anuncios > 0) {
    EXPECT_EQ(anunciado, j.Label17.nome_acessivel()) << "what is announced is the report";
  }
  return vezes + anuncios;
}

}  // namespace

// Each way a run ends, with the keys and clicks the player gives at its yields: the report is
// heard once, with the focus on it.
TEST(FimDeCorrida, TheReportIsHeardOnceWhereverThePlayerLeftTheFocus) {
  harness::ceder_sempre();  // the runs are stepped yield by yield
  using Acao = std::function<void(simular_sorteios &)>;
  const Acao tab = [](simular_sorteios &j) { harness::tecla_em_espera(&j, Qt::Key_Tab); };
  const Acao espaco = [](simular_sorteios &j) { harness::tecla_em_espera(&j, Qt::Key_Space); };
  const Acao clique = [](simular_sorteios &j) { harness::clique_em_espera(j.Label20); };
  struct Caso {
    const char *nome;
    bool multipla;             // the multiple bet's run (it ends without a yield)
    std::vector<Acao> acoes;   // one at each yield of the run, from its first
    bool interrompida;
  };
  const Caso casos[] = {
      {"no key: the end takes the focus from \"Interromper!\"", false, {}, false},
      {"Tab to the progress, then the end", false, {tab}, false},
      {"Tab to the progress and back to \"Interromper!\", then the end", false, {tab, tab}, false},
      {"Space on \"Interromper!\"", false, {espaco}, true},
      {"Tab to the progress, then a click on \"Interromper!\"", false, {tab, clique}, true},
      {"the multiple bet, started from the keyboard", true, {}, false},
  };
  for (const Caso &caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto &j = simular_sorteios::get();
    j.List4.definir_itens(std::vector<QString>(40, "01-02-03-04-05 + 01+02"));
    j.List5.definir_itens(std::vector<QString>(40, "40-41-42-43-44 + 10+11"));
    j.Text1.set_text("40");
    j.Text2.set_text("40");
    j.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    ASSERT_TRUE(harness::tab_ate(caso.multipla ? j.Label16 : j.Label3));
    tecla(Qt::Key_Space);
    ASSERT_TRUE(j.Picture1.visible());
    ASSERT_TRUE(harness::tab_ate(j.Label23));
    tecla(Qt::Key_Space);
    ASSERT_TRUE(j.Timer1.enabled());
    ASSERT_EQ(QApplication::focusWidget(), j.Label17.widget()) << "the waiting text";

    harness::ContadorAcessivel leitor;
    size_t feitas = 0;
    // What the reader was told before a yield is behind the player: only what comes after the
    // last one counts.
    harness::ao_ceder([&] {
      if (j.Label20.caption() != "Interromper!") return;
      leitor.zerar();
      if (feitas < caso.acoes.size()) caso.acoes[feitas++](j);
    });
    j.Timer1.disparar();
    harness::ao_ceder(nullptr);
    EXPECT_EQ(feitas, caso.acoes.size()) << "the run yielded too few times for the player's keys";
    EXPECT_EQ(j.Label17.caption().contains("INTERROMPIDA"), caso.interrompida);
    EXPECT_EQ(QApplication::focusWidget(), j.Label17.widget()) << "the report has the keyboard";
    EXPECT_EQ(relatorio_ouvido(leitor, j), 1) << "events: " << leitor.resumo().toStdString();
    // The report's new name, sent as the window repaints, is not announced again.
    for (int i = 0; i < 6; ++i) plat::enviar_nomes_pendentes();
    EXPECT_EQ(relatorio_ouvido(leitor, j), 1);
    plat::descarregar_todos();
  }
}
