// The draw simulator window: load, the simple-bet run with its progress, report, stop and
// alerts, the multiple-bet preparation and run, the key makers, import, the fixed bet,
// sorting, the "chaves.log" exports, the close guard and the doors that open it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <set>

#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "platform/cp1252.h"
#include "platform/paleta.h"
#include "simulator/fazendo_chaves.h"
#include "simulator/simular_sorteios.h"
#include "simulator/valores_simulador.h"
#include "support/clique_em_espera.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

namespace cor = plat::cores;

// This is the panel text between "Simular" and the one-second timer. A close in that gap asks the
// user to wait instead of stopping anything.
const QString kEspera = "A preparar a simulação. Aguarde um momento, por favor...";

class Simulador : public ::testing::Test {
 protected:
  // Every yield of a run happens, so the ao_ceder callbacks fire at each one. The launcher lists
  // notepad.exe as present, and the tests that open a file then find its path in
  // lancador().chamadas.
  void SetUp() override {
    harness::ceder_sempre();  // the runs are stepped yield by yield
    harness::lancador().programas_existentes.insert("notepad.exe");
  }
  // The window is one object, loaded on first use by get() and kept across calls within a test.
  static simular_sorteios &janela() { return simular_sorteios::get(); }
  static QStringList linhas_ficheiro(const QString &nome) { return harness::ler_linhas(nome); }
  // Panel captions separate their lines with '\r'.
  static QStringList relatorio() { return janela().Label17.caption().split('\r'); }
  // Lists and counts of the window, set directly.
  static void listas(const std::vector<QString> &sorteadas, const std::vector<QString> &apostas) {
    // Counts equal to the list sizes keep Label3 and Label16 from opening a key maker to remake a
    // list first.
    auto &j = janela();
    j.List4.definir_itens(sorteadas);
    j.List5.definir_itens(apostas);
    j.Text1.set_text(QString::number(sorteadas.size()));
    j.Text2.set_text(QString::number(apostas.size()));
  }
  // "Simular", the one-second wait, and the run.
  static void simular() {
    // This needs the panel already up, from Label3 or Label16. Label23 only shows kEspera, hides
    // Label20 and arms Timer1. disparar fires the timer once, and the whole run, with all its
    // yields, happens inside that call, so the timer is off again when it returns.
    auto &j = janela();
    j.Label23.click();
    ASSERT_EQ(j.Label17.caption(), kEspera);
    ASSERT_FALSE(j.Label20.visible());
    ASSERT_TRUE(j.Timer1.enabled());
    j.Timer1.disparar();
    ASSERT_FALSE(j.Timer1.enabled());
  }
};

TEST_F(Simulador, LoadRewritesTheHistoryFillsBothListsAndShowsTheStartingGrid) {
  // a.txt must exist before the window's first load. It sorts before chaves.txt, so it is the file
  // list's first entry and the selected one.
  harness::escrever_ficheiro("a.txt", "x\r\n");
  auto &j = janela();
  // Loading rewrites chaves.txt as 795 lines. The fixed-bet test reads 790 keys from it, and the
  // trailer follows them.
  ASSERT_EQ(linhas_ficheiro("chaves.txt").size(), 795);
  EXPECT_EQ(linhas_ficheiro("chaves.txt").first(), historico().front());
  EXPECT_EQ(j.File1.file_name(), "a.txt");
  ASSERT_EQ(j.Combo1.list_count(), 11);
  EXPECT_EQ(j.Combo1.item(5), "Avisar 2+2");
  EXPECT_EQ(j.Combo1.list_index(), 0);
  ASSERT_EQ(j.List4.list_count(), 100);
  ASSERT_EQ(j.List5.list_count(), 100);
  EXPECT_EQ(j.List4.list_index(), 0);
  EXPECT_EQ(j.List5.list_index(), 0);
  // The two 100-key lists are made apart from each other.
  EXPECT_NE(j.List4.itens(), j.List5.itens());
  EXPECT_EQ(j.Label26.caption(), "10+3");
  EXPECT_EQ(j.Label26.back_color(), cor::verde_vivo);
  EXPECT_EQ(j.Label29.caption(), "Botão desativado!");
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_TRUE(j.Label18.caption().startsWith(
      "Atenção! Os valores dos prémios aqui apresentados são apenas VALORES DE REFERÊNCIA, tendo em conta os valores "
      "distribuídos no sorteio 2015/031 de 17-04-2015.\r\rPode acontecer"));
  EXPECT_TRUE(j.Label18.caption().endsWith("52 semanas por ano. )"));
  // Hover help and the alert strip.
  j.Label3.mouse_move();
  // Hovering over Label3 lights Check63 on the alert strip yellow; a move elsewhere in the window
  // returns it to pale grey.
  EXPECT_EQ(j.Check63.back_color(), cor::amarelo_vivo);
  j.mover_rato(10, 10);
  EXPECT_EQ(j.Check63.back_color(), cor::cinzento_palido);
  EXPECT_EQ(j.Label25.caption(),
            "Considere as vantagens de jogar em Sociedade. Divide a despesa e multiplica as chances de ganhar...");
}

TEST_F(Simulador, HundredByHundredShowsItsProgressAndTheFullReport) {
  auto &j = janela();
  // With lists of 100 and 100, no key maker opens. The panel sits at the left edge and locks the
  // inputs, with Option1 the one checked input left enabled.
  j.Label3.click();
  EXPECT_TRUE(harness::janelas_abertas().empty());  // the counts already match the lists
  ASSERT_TRUE(j.Picture1.visible());
  EXPECT_EQ(j.Picture1.left(), 0);
  EXPECT_FALSE(j.Text1.enabled());
  EXPECT_FALSE(j.Option2.enabled());
  EXPECT_TRUE(j.Option1.enabled());
  EXPECT_FALSE(j.caixa_numero(1).enabled());
  const QStringList c = j.Label17.caption().split('\r');
  ASSERT_GE(c.size(), 9);
  EXPECT_EQ(c[3], "1. Simular 100 sorteios do Euromilhões...");
  EXPECT_EQ(c[4], "2. Fazer 100 apostas simples em cada sorteio...");
  EXPECT_EQ(c[5], "3. Jogar com as mesmas apostas em todos os sorteios...");
  EXPECT_EQ(c[7], "Portanto, vamos simular 10.000 apostas simples:");
  EXPECT_EQ(c[8], "100 sorteios x 100 apostas simples = 10.000 apostas");
  EXPECT_EQ(j.Label23.back_color(), cor::verde_vivo);

  std::vector<QString> vistos;
  // Each yield advances the fake clock 0.03 s and records the caption when it changes. Two yields
  // stop a run at 512 bets elsewhere, so a yield comes every 256 bets. 10,000 bets then take 39
  // yields and 1.17 s, reported as 1 second, and the progress text changes only at 40% and 80%.
  harness::ao_ceder([&] {
    harness::relogio().avancar(0.03);  // 39 yields: the run takes a second
    if (vistos.empty() || vistos.back() != j.Label17.caption()) vistos.push_back(j.Label17.caption());
  });
  simular();
  EXPECT_EQ(vistos, (std::vector<QString>{kEspera, "40% processado. Aguarde, por favor... ",
                                          "80% processado. Aguarde, por favor... "}));
  const QStringList r = relatorio();
  ASSERT_EQ(r.size(), 34);
  EXPECT_EQ(r[0], "Simulação de 100 sorteios do Euromilhões");
  EXPECT_EQ(r[2], "100 sorteios x 100 apostas simples = 10.000 apostas");
  EXPECT_EQ(r[3], "Joga com as mesmas apostas em todos os sorteios...");
  EXPECT_EQ(r[4], "Apostas processadas: 10.000 (100,00%)");
  EXPECT_TRUE(r[5].startsWith("Prémios previstos: "));
  EXPECT_EQ(r[7], "Em detalhe (provavelmente) teria tido...");
  EXPECT_TRUE(r[9].startsWith("01º Prémio (5+2): "));
  EXPECT_TRUE(r[21].startsWith("13º Prémio (2+0): "));
  EXPECT_TRUE(r[23].startsWith("0 números + 0 estrelas: "));
  EXPECT_TRUE(r[27].startsWith("1 números + 1 estrelas: "));
  EXPECT_EQ(r[29], "Total gasto: 20.000,00€");
  EXPECT_EQ(r[33], "Esta simulação foi processada em 1 segundo.");
  // Every bet is counted once, in a tier or a losing class.
  long long soma = 0;
  // This adds the counts of the 13 tier lines (9..21) and the five loss lines (23..27). Each count
  // is the number between ": " and the next space, with its '.' thousands separators removed, so
  // "1.234" becomes 1234. Each bet lands in exactly one line, so the sum is the bets played.
  for (int i : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27}) {
    const QString l = r[i];
    const qsizetype de = l.indexOf(": ") + 2;
    soma += l.mid(de, l.indexOf(' ', de) - de).remove('.').toLongLong();
  }
  EXPECT_EQ(soma, 10000);
  // The run leaves its totals in shared globals: 10,000 bets at 2,00€ is 20,000 spent, and
  // resultado_final is the winnings minus that.
  EXPECT_EQ(contador_partilhado, 10000);
  EXPECT_DOUBLE_EQ(total_gasto, 20000);
  EXPECT_DOUBLE_EQ(resultado_final, total_ganho - 20000);
  EXPECT_EQ(j.Label20.caption(), "Fechar esta janela");
  EXPECT_EQ(j.Label23.back_color(), cor::verde_vivo);
  // The panel closes and frees the window.
  j.Label20.click();
  // Closing the panel through Label20 gives the inputs back.
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_TRUE(j.Text1.enabled());
  EXPECT_TRUE(j.Option2.enabled());
  EXPECT_TRUE(j.caixa_numero(1).enabled());
}

TEST_F(Simulador, TheFixedBetAgainstKnownKeysFallsInItsClasses) {
  auto &j = janela();
  // With one bet in the list, the confirmation speaks of the fixed bet. The three draws give 5+2
  // (1st prize), 3+1 (04, 20, 25 and star 09, the 9th) and 1+0 (a loss). That is 2 prizes in 3
  // bets, 66,67%, and a result of 15.000.000,00 + 18,04 − 3·2,00 = 15.000.012,04.
  listas({"04-20-25-37-39 + 07+09", "04-20-25-41-44 + 09+11", "01-02-03-04-05 + 01+02"}, {"04-20-25-37-39 + 07+09"});
  j.Label3.click();
  const QStringList c = j.Label17.caption().split('\r');
  ASSERT_GE(c.size(), 9);
  EXPECT_EQ(c[4],
            "2. Jogar com a chave 04-20-25-37-39 + 07+09 (*) em TODOS os sorteios e verificar que prémios "
            "teríamos tido com ela...");
  EXPECT_EQ(c[6], "(*) A Sociedade joga todas as semanas com esta APOSTA FIXA!");
  EXPECT_EQ(c[8], "Portanto, vamos simular 3 apostas simples:");
  simular();
  const QStringList r = relatorio();
  ASSERT_GE(r.size(), 32);
  EXPECT_EQ(r[9], "01º Prémio (5+2): 1 x 15.000.000,00€ = 15.000.000,00€");
  EXPECT_EQ(r[17], "09º Prémio (3+1): 1 x 18,04€ = 18,04€");
  EXPECT_EQ(r[26], "1 números + 0 estrelas: 1 apostas");
  EXPECT_EQ(r[5], "Prémios previstos: 2 (66,67% das apostas efetuadas)");
  EXPECT_EQ(r[31], "Resultado final apurado: 15.000.012,04€");
  EXPECT_EQ(r.back(), "Esta simulação foi processada em 0 segundos.");
  // chave_atual and aposta_atual keep the last draw and the last bet played.
  EXPECT_EQ(chave_atual.numero1, "01");
  EXPECT_EQ(aposta_atual.estrela2, "09");
}

TEST_F(Simulador, InterromperStopsTheRunAndTheReportSaysSo) {
  auto &j = janela();
  j.Label3.click();
  int cedencias = 0;
  // At the second yield, 2·256 = 512 bets are done. A user close there is a stop request: it turns
  // Label20 red, the run stops, and the window stays loaded. The report marks its figures with (*)
  // and paints Label17 and Label22 red.
  harness::ao_ceder([&] {
    if (++cedencias == 2) {
      EXPECT_EQ(j.Label20.caption(), "Interromper!");
      EXPECT_FALSE(j.Label23.enabled());
      // A close of the window during the run is a stop request.
      j.fechar_pelo_utilizador();
      EXPECT_EQ(j.Label20.back_color(), cor::vermelho_vivo);
    }
  });
  simular();
  EXPECT_TRUE(plat::carregado<simular_sorteios>());
  EXPECT_EQ(contador_partilhado, 512);
  const QStringList r = relatorio();
  ASSERT_GE(r.size(), 6);
  EXPECT_EQ(r[4], "Apostas processadas: 512 (5,12%) (*)");
  EXPECT_TRUE(r[5].endsWith(" das apostas efetuadas) (*)"));
  EXPECT_EQ(r.back(), "Esta simulação foi INTERROMPIDA aos 0 segundos. (*)");
  EXPECT_EQ(j.Label17.back_color(), cor::vermelho_medio);
  EXPECT_EQ(j.Label22.back_color(), cor::vermelho_medio);
  EXPECT_EQ(j.Label20.caption(), "Fechar esta janela");
  EXPECT_EQ(j.Label20.back_color(), cor::amarelo_vivo);
  // "Simular" again paints the panel back before its waiting text; the new run is whole.
  harness::ao_ceder(nullptr);
  simular();
  EXPECT_EQ(j.Label17.back_color(), cor::cinzento_palido);
  ASSERT_GE(relatorio().size(), 5);
  EXPECT_EQ(relatorio()[4], "Apostas processadas: 10.000 (100,00%)");
  // A close with a report on the panel closes the panel only; then the window closes.
  j.fechar_pelo_utilizador();
  // With a report showing, a user close hides only the panel; Label10 then unloads the window.
  EXPECT_FALSE(j.Picture1.visible());
  j.Label10.click();
  EXPECT_FALSE(plat::carregado<simular_sorteios>());
}

// The user's click on "Interromper!" waits in the window system's queue while the run works;
// the run's next yield takes it, and the run stops there.
TEST_F(Simulador, AClickOfTheUserOnInterromperStopsTheRunAtItsNextYield) {
  auto &j = janela();
  // The window is shown and exposed so the queued click reaches a real widget. The click queued at
  // the second yield stops the run there: no third yield comes, and the count stays at 512.
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
  j.Label3.click();
  int cedencias = 0;
  harness::ao_ceder([&] {
    if (++cedencias != 2) return;
    ASSERT_EQ(j.Label20.caption(), "Interromper!");
    harness::clique_em_espera(j.Label20);
  });
  simular();
  EXPECT_EQ(cedencias, 2);
  EXPECT_EQ(contador_partilhado, 512);
  EXPECT_EQ(relatorio().back(), "Esta simulação foi INTERROMPIDA aos 0 segundos. (*)");
  EXPECT_EQ(j.Label20.caption(), "Fechar esta janela");
  harness::ao_ceder(nullptr);
  j.hide_form();
}

// A player without a mouse: Space on "Verificar Acertos" with counts that differ from the lists
// opens the two key makers, each closed by the desktop's close (Alt+F4) once its keys are in
// place. The simulator is then the active window with the keyboard on its panel, at the text that
// says what will run; Tab goes round that text, "Simular" and "Fechar esta janela". Space on
// "Simular" starts the run with the keyboard on "Interromper!"; keys pressed while it works are
// taken at its next yield (Tab reads the progress, Tab again and Space stop the run), the report
// takes the keyboard, and "Fechar esta janela" hands it back to the button that opened the panel.
TEST_F(Simulador, AfterTheKeyMakersTheKeyboardDrivesTheRunPanel) {
  // The key makers run as real modal windows. Text1 150 and Text2 120 differ from the 100-key
  // lists, so one Space on Label3 opens a maker for each list. The 5 ms timer plays the desktop,
  // sending a close to a maker once its Label10 shows, two closes in all.
  harness::modais_reais();
  auto &j = janela();
  j.Text1.set_text("150");
  j.Text2.set_text("120");
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  ASSERT_TRUE(harness::tab_ate(j.Label3));
  int fechados = 0;
  QTimer desktop;
  QObject::connect(&desktop, &QTimer::timeout, [&] {
    if (!plat::carregado<fazendo_chaves>()) return;
    auto &m = fazendo_chaves::get();
    if (!m.visivel() || !m.Label10.visible()) return;
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(m.windowHandle());
    ++fechados;
  });
  desktop.start(5);
  // Keys as the window system delivers them: to the active window, there to its focused control.
  const auto tecla = [](Qt::Key k) {
    QWidget *ativa = QApplication::activeWindow();
    ASSERT_NE(ativa, nullptr);
    QTest::keyClick(ativa->windowHandle(), k);
  };
  const auto foco = [] { return QApplication::focusWidget(); };
  tecla(Qt::Key_Space);
  desktop.stop();
  ASSERT_EQ(fechados, 2);
  EXPECT_EQ(j.List4.list_count(), 150);
  EXPECT_EQ(j.List5.list_count(), 120);
  ASSERT_TRUE(j.Picture1.visible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
  EXPECT_EQ(foco(), j.Label17.widget()) << "the confirmation has the keyboard";
  EXPECT_TRUE(harness::acessivel(j.Label17)->text(QAccessible::Name).contains(QString::fromUtf8("É isto que você quer fazer?")));
  // From the confirmation, Tab visits Simular, then "Fechar esta janela", then the confirmation
  // again. Two Backtabs from the text then land on Simular.
  const QWidget *roda[] = {j.Label23.widget(), j.Label20.widget(), j.Label17.widget()};
  for (const QWidget *w : roda) {
    tecla(Qt::Key_Tab);
    EXPECT_EQ(foco(), w) << "Tab goes round the panel only";
  }
  tecla(Qt::Key_Backtab);
  EXPECT_EQ(foco(), j.Label20.widget());
  tecla(Qt::Key_Backtab);
  ASSERT_EQ(foco(), j.Label23.widget());
  tecla(Qt::Key_Space);
  ASSERT_EQ(j.Label17.caption(), kEspera);
  ASSERT_TRUE(j.Timer1.enabled());
  EXPECT_EQ(foco(), j.Label17.widget()) << "the waiting text, while the buttons are away";
  int cedencias = 0;
  // At the second yield the stop button has the focus, and a queued Tab moves it to the progress
  // text. At the third, Tab reaches "Interromper!" again, since Simular is disabled during a run,
  // and Space stops the run there. That makes exactly three yields.
  harness::ao_ceder([&] {
    ++cedencias;
    if (cedencias == 2) {
      ASSERT_EQ(j.Label20.caption(), "Interromper!");
      EXPECT_EQ(foco(), j.Label20.widget()) << "the run hands the keyboard to its stop";
      harness::tecla_em_espera(&j, Qt::Key_Tab);
    } else if (cedencias == 3) {
      EXPECT_EQ(foco(), j.Label17.widget()) << "Tab during the run reaches the progress";
      harness::tecla_em_espera(&j, Qt::Key_Tab);
      harness::tecla_em_espera(&j, Qt::Key_Space);
    }
  });
  j.Timer1.disparar();
  harness::ao_ceder(nullptr);
  EXPECT_EQ(cedencias, 3);
  EXPECT_EQ(relatorio().back(), "Esta simulação foi INTERROMPIDA aos 0 segundos. (*)");
  EXPECT_EQ(foco(), j.Label17.widget()) << "the report has the keyboard";
  EXPECT_EQ(j.Label20.caption(), "Fechar esta janela");
  // Backtab from the report reaches "Fechar esta janela". Space there hides the panel and returns
  // the focus to Label3, which opened it, and Tab then follows the window's own order to Label35.
  tecla(Qt::Key_Backtab);
  ASSERT_EQ(foco(), j.Label20.widget());
  tecla(Qt::Key_Space);
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_EQ(foco(), j.Label3.widget());
  tecla(Qt::Key_Tab);
  EXPECT_EQ(foco(), j.Label35.widget()) << "the window's own Tab order again";
  j.hide_form();
}

// A reader reads a window that turns active (a key maker or a message box closing over it) by its
// loose texts, then by the control with the focus. The panel's text is read where the focus lands
// on it, once: while it has the focus it is none of the window's loose texts; with the focus on
// "Simular" it is one of them again, read with the window.
TEST_F(Simulador, TheRunPanelsTextIsReadOnceWhereTheFocusLands) {
  auto &j = janela();
  // 20 draws and 10 bets match their counts, so Space on Label3 opens the panel at once with the
  // confirmation focused. textos_soltos lists the texts read with the window. The focused
  // confirmation is not among them and Label18 is; once the focus moves to Simular, the
  // confirmation appears there once.
  listas(std::vector<QString>(20, "01-02-03-04-05 + 01+02"), std::vector<QString>(10, "40-41-42-43-44 + 10+11"));
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  ASSERT_TRUE(harness::tab_ate(j.Label3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  ASSERT_TRUE(j.Picture1.visible());
  ASSERT_EQ(QApplication::focusWidget(), j.Label17.widget());
  const QString confirmacao = harness::acessivel(j.Label17)->text(QAccessible::Name);
  ASSERT_TRUE(confirmacao.contains(QString::fromUtf8("É isto que você quer fazer?")));
  const auto vezes = [&] { return harness::textos_soltos(&j).count(confirmacao); };
  EXPECT_TRUE(harness::textos_soltos(&j).contains(harness::acessivel(j.Label18)->text(QAccessible::Name)))
      << "the panel's other text is read with it";
  EXPECT_EQ(vezes(), 0) << "the confirmation is read at the focus only";
  EXPECT_EQ(harness::acessivel(j.Label17)->role(), QAccessible::StaticText);
  EXPECT_TRUE(harness::na_arvore(&j, j.Label17));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), j.Label23.widget());
  EXPECT_EQ(vezes(), 1) << "with the focus on \"Simular\", the confirmation is read with the window";
  j.Label20.click();
  j.hide_form();
}

// The run panel is a caption-less label that holds the panel's controls: what it shows is in
// the window's accessible tree as it shows, walked from the window down as a reader reviews it
// (the confirmation, "Simular", "Fechar esta janela"; then the notice of a long run, the
// progress, "Interromper!"; then the report), and none of it while the panel is away.
TEST_F(Simulador, WhatTheRunPanelShowsIsInTheWindowsAccessibleTree) {
  auto &j = janela();
  // 9999 draws by 200 bets make the long run whose notice, Label24, shows during it.
  std::vector<QString> sorteadas(9999, "01-02-03-04-05 + 01+02");
  std::vector<QString> apostas(200, "40-41-42-43-44 + 10+11");
  listas(sorteadas, apostas);
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
  for (plat::Control *c : {&j.Label17, &j.Label23, &j.Label20}) {
    // The widget is created first, so its absence from the tree while the panel is hidden is a
    // real result and not a widget never made.
    c->garantir_widget();
    EXPECT_FALSE(harness::na_arvore(&j, *c)) << c->nome().toStdString() << " while the panel is away";
  }
  j.Label3.click();
  ASSERT_TRUE(j.Picture1.visible());
  for (plat::Control *c : {&j.Label17, &j.Label23, &j.Label20, &j.Label21, &j.Label18})
    EXPECT_TRUE(harness::na_arvore(&j, *c)) << c->nome().toStdString() << " \"" << c->caption().left(30).toStdString() << "\"";
  EXPECT_TRUE(harness::acessivel(j.Label17)->text(QAccessible::Name).contains(QString::fromUtf8("É isto que você quer fazer?")));
  EXPECT_EQ(harness::acessivel(j.Picture1)->role(), QAccessible::Pane) << "a panel, not a label without words";
  bool visto = false;
  // On the first yield with "Interromper!" showing, the run's controls must be in the tree. The
  // queued click then stops the run, leaving an interrupted report in Label17.
  harness::ao_ceder([&] {
    if (visto || j.Label20.caption() != "Interromper!") return;
    visto = true;
    for (plat::Control *c : {&j.Label24, &j.Label17, &j.Label20, &j.Label23})
      EXPECT_TRUE(harness::na_arvore(&j, *c)) << c->nome().toStdString() << " during the run";
    harness::clique_em_espera(j.Label20);
  });
  simular();
  harness::ao_ceder(nullptr);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(harness::na_arvore(&j, j.Label17)) << "the report";
  EXPECT_TRUE(harness::acessivel(j.Label17)->text(QAccessible::Name).contains("INTERROMPIDA"));
  EXPECT_TRUE(harness::na_arvore(&j, j.Label20));
  j.Label20.click();
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_FALSE(harness::na_arvore(&j, j.Label17));
  j.hide_form();
}

TEST_F(Simulador, CloseDuringTheWaitAsksToWait) {
  // After Simular and before the timer fires, a user close shows one OK box asking to wait, and
  // the panel keeps kEspera. responder queues the answer before the box appears.
  auto &j = janela();
  j.Label3.click();
  j.Label23.click();
  harness::responder(plat::mb::RespOK);
  j.fechar_pelo_utilizador();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "Click OK e AGUARDE UM MOMENTO, por favor...");
  EXPECT_EQ(harness::caixas()[0].titulo, "Aguarde UM MOMENTO, por favor...");
  EXPECT_TRUE(j.Picture1.visible());
  EXPECT_EQ(j.Label17.caption(), kEspera);
}

TEST_F(Simulador, AlertsAskInTheirOrderAndNoSwitchesThemOff) {
  auto &j = janela();
  // Two draws by two bets give four simple bets. Only the first bet against the first draw wins
  // (5+2), and the second bet against the second draw is a 2+2. Check64 alone raises one box; No
  // unchecks it, and the run goes on without boxes.
  listas({"04-20-25-37-39 + 07+09", "01-02-03-04-05 + 01+02"}, {"04-20-25-37-39 + 07+09", "01-02-40-41-42 + 01+02"});
  // Only "Avisar 5+2": one box, No switches it off and the run goes on without boxes.
  j.Check64.set_value(1);
  j.Label3.click();
  harness::responder(plat::mb::RespNo);
  simular();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "Alerta de 1º Prémio: Prémio 5+2");
  EXPECT_EQ(harness::caixas()[0].texto,
            "04-20-25-37-39 + 07+09 <- chave sorteada\r04-20-25-37-39 + 07+09 <- a "
            "aposta\r\rQuer continuar a ver os Alertas de 1º Prémio 5+2 ?");
  EXPECT_EQ(harness::caixas()[0].estilo, plat::mb::YesNo | plat::mb::Question);
  EXPECT_EQ(j.Check64.value(), 0);
  ASSERT_GE(relatorio().size(), 5);
  EXPECT_EQ(relatorio()[4], "Apostas processadas: 4 (100,00%)");

  // "qualquer" and "2+2": No to the first question asks the next one; Yes keeps it.
  j.Check63.set_value(1);
  j.Combo1.escolher(5);
  harness::responder({plat::mb::RespNo, plat::mb::RespYes, plat::mb::RespYes});
  simular();
  ASSERT_EQ(harness::caixas().size(), 4u);
  EXPECT_EQ(harness::caixas()[1].titulo, "Alerta de 1º Prémio: Prémio 5+2");
  EXPECT_TRUE(harness::caixas()[1].texto.endsWith("Quer continuar a ver TODOS os Alertas de Prémios ?"));
  EXPECT_EQ(harness::caixas()[2].titulo, "Quer alterar os Alertas de Prémios?");
  EXPECT_EQ(harness::caixas()[2].texto, "Quer continuar a ver os Alertas de 8º Prémio 2+2 ?");
  EXPECT_EQ(j.Check63.value(), 0);
  EXPECT_EQ(j.Combo1.list_index(), 5);
  // The last bet, 01-02 + 01+02 against 01-02-03-04-05 + 01+02, is a 2+2: its alert is asked.
  EXPECT_EQ(harness::caixas()[3].titulo, "Alerta de 8º Prémio: 2+2");
  EXPECT_EQ(harness::respostas_por_usar(), 0);
}

TEST_F(Simulador, SelectedKeyOnlyPlaysTheFirstLineWhenNoneIsSelected) {
  // With no line selected, Check1 plays only the first line of each list: one draw by one bet. The
  // report is one line shorter than a full run's, so processed sits at 3 and total spent at 28.
  auto &j = janela();
  listas({"01-02-03-04-05 + 01+02", "04-20-25-37-39 + 07+09"}, {"01-02-03-04-05 + 01+02"});
  j.List4.set_list_index(-1);
  j.Check1.set_value(1);
  j.Label3.click();
  const QStringList c = j.Label17.caption().split('\r');
  ASSERT_GE(c.size(), 8);
  EXPECT_EQ(c[3], "1. Simular um sorteio do Euromilhões...");
  EXPECT_EQ(c[4], "2. Fazer uma aposta simples...");
  EXPECT_EQ(c[6], "Portanto, vamos simular 1 aposta simples:");
  EXPECT_EQ(c[7], "1 sorteio x 1 aposta simples = 1 aposta");
  simular();
  const QStringList r = relatorio();
  ASSERT_GE(r.size(), 29);
  EXPECT_EQ(r[0], "Simulação de 1 sorteio do Euromilhões");
  EXPECT_EQ(r[2], "1 sorteio x 1 aposta simples = 1 aposta");
  EXPECT_EQ(r[3], "Apostas processadas: 1 (100,00%)");
  EXPECT_TRUE(r[8].startsWith("01º Prémio (5+2): 1 x "));
  EXPECT_EQ(r[28], "Total gasto: 2,00€");
}

TEST_F(Simulador, CountsThatAreNotWholeNumbersFromOneTo9999AreRefused) {
  auto &j = janela();
  // Each of six bad texts raises one box from Label3 and one from Label16, 12 in all, and Text2
  // "0" adds the 13th. None of them opens the panel or a key maker.
  for (const char *t : {"0", "", "abc", "2.5", "-3", "1e5"}) {
    j.Text1.set_text(t);
    harness::responder(plat::mb::RespOK);
    j.Label3.click();
    harness::responder(plat::mb::RespOK);
    j.Label16.click();
  }
  j.Text1.set_text("100");
  j.Text2.set_text("0");
  harness::responder(plat::mb::RespOK);
  j.Label3.click();
  ASSERT_EQ(harness::caixas().size(), 13u);
  EXPECT_EQ(harness::caixas()[0].texto, "-> Erro no número de chaves sorteadas!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Erro no número de chaves sorteadas!");
  EXPECT_EQ(harness::caixas()[1].titulo, "-> Erro no número de chaves sorteadas!");
  EXPECT_EQ(harness::caixas()[12].texto, "-> Erro no número de apostas simples!");
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_TRUE(harness::janelas_abertas().empty());
}

TEST_F(Simulador, ACountThatDiffersFromItsListRemakesTheListFirst) {
  auto &j = janela();
  // Text1 50 against a 100-key list opens the drawn-key maker, whose Fechar (Label10) is clicked
  // as it opens. The list is remade at 50 keys with its colour back to the system background, and
  // the run plays 50·100 = 5.000 bets.
  j.Text1.set_text("50");
  harness::ao_abrir("fazendo_chaves", [](plat::Form &f) { static_cast<fazendo_chaves &>(f).Label10.click(); });
  j.Label3.click();
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"fazendo_chaves"});
  EXPECT_EQ(j.List4.list_count(), 50);
  EXPECT_EQ(j.List4.back_color(), plat::cores::sistema_fundo_janela);
  simular();
  ASSERT_GE(relatorio().size(), 5);
  EXPECT_EQ(relatorio()[4], "Apostas processadas: 5.000 (100,00%)");
}

TEST_F(Simulador, RandomBetsArePlayedFreshAndTheListsStay) {
  auto &j = janela();
  const std::vector<QString> antes = j.List5.itens();
  // Option2 plays fresh random bets. List5 is left as it was and Option1 is disabled on the panel.
  // Text1 1 remakes the drawn list to one key, so 1·100 = 100 bets are played.
  j.Option2.set_value(true);
  j.Text1.set_text("1");
  harness::ao_abrir("fazendo_chaves", [](plat::Form &f) { static_cast<fazendo_chaves &>(f).Label10.click(); });
  j.Label3.click();
  EXPECT_FALSE(j.Option1.enabled());
  const QStringList c = j.Label17.caption().split('\r');
  ASSERT_GE(c.size(), 6);
  EXPECT_EQ(c[5], "3. Jogar com todas as apostas ALEATÓRIAS...");
  simular();
  const QStringList r = relatorio();
  ASSERT_GE(r.size(), 5);
  EXPECT_EQ(r[3], "Joga com apostas ALEATÓRIAS...");
  EXPECT_EQ(r[4], "Apostas processadas: 100 (100,00%)");
  EXPECT_EQ(j.List5.itens(), antes);
  // The last random bet played: five different numbers, two different stars, in range.
  const QString aposta =
      aposta_atual.numero1 + aposta_atual.numero2 + aposta_atual.numero3 + aposta_atual.numero4 + aposta_atual.numero5;
  std::set<int> n;
  // aposta_atual holds each number as two characters, so mid(2·i, 2) takes the i-th one.
  for (int i = 0; i < 5; ++i) n.insert(aposta.mid(2 * i, 2).toInt());
  ASSERT_EQ(n.size(), 5u);
  EXPECT_GE(*n.begin(), 1);
  EXPECT_LE(*n.rbegin(), 50);
  EXPECT_NE(aposta_atual.estrela1, aposta_atual.estrela2);
}

// ---- Multiple bets --------------------------------------------------------------------

TEST_F(Simulador, GridTypesAndTheirRefusal) {
  // Label27 clears the grid to 0+0, painted red. 5+2 is also red, and Label16 refuses it with the
  // allowed ranges, the same 37 types tipos_aposta_multipla holds.
  auto &j = janela();
  j.Label27.click();
  EXPECT_EQ(j.Label26.caption(), "0+0");
  EXPECT_EQ(j.Label26.back_color(), cor::vermelho_vivo);
  for (int v = 1; v <= 5; ++v) j.caixa_numero(v).click();
  for (int v = 1; v <= 2; ++v) j.caixa_estrela(v).click();
  EXPECT_EQ(j.Label26.caption(), "5+2");
  EXPECT_EQ(j.Label26.back_color(), cor::vermelho_vivo);
  harness::responder(plat::mb::RespOK);
  j.Label16.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "Apostas Múltiplas não permitidas!");
  EXPECT_EQ(harness::caixas()[0].texto,
            "As Apostas Múltiplas permitidas são:\r\r5+3 a 5+11\r6+2 a 6+11\r7+2 a 7+9\r"
            "8+2 a 8+5\r9+2 a 9+4\r10+2 a 10+3\r11+2\r");
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_TRUE(j.caixa_numero(1).enabled());
  // A sixth number makes 6+2, shown green. Its panel counts 6 simple bets and shows the grid as
  // text, and closing the panel disables Label29 again.
  j.caixa_numero(6).click();
  EXPECT_EQ(j.Label26.caption(), "6+2");
  EXPECT_EQ(j.Label26.back_color(), cor::verde_vivo);
  j.Label16.click();
  EXPECT_EQ(numero_apostas_simples, 6);
  EXPECT_EQ(j.Label33.caption(), "01-02-03-04-05-06       01+02");
  EXPECT_EQ(j.Label29.caption(), "Simular Múltiplas");
  EXPECT_FALSE(j.caixa_numero(1).enabled());
  j.Label20.click();
  EXPECT_EQ(j.Label29.caption(), "Botão desativado!");
  EXPECT_TRUE(j.caixa_numero(1).enabled());
}

TEST_F(Simulador, StartingGridConfirmsTenPlusThree) {
  // The starting grid is 10+3, worth 756 simple bets. 100 draws make 75.600 bets, which at 2,00€
  // each is 151.200,00€, and each draw costs 756·2 = 1.512,00€.
  auto &j = janela();
  j.Label16.click();
  const QStringList c = j.Label17.caption().split('\r');
  ASSERT_EQ(c.size(), 32);
  EXPECT_EQ(c[3], "1. Simular 100 sorteios do Euromilhões...");
  EXPECT_EQ(c[4], "2. Vai jogar SEMPRE com os mesmos 10 números e 3 estrelas...");
  EXPECT_EQ(c[6], "Portanto, vamos simular 100 apostas múltiplas 10+3...");
  EXPECT_EQ(c[7], "Uma aposta múltipla 10+3 = 756 apostas simples.");
  EXPECT_EQ(c[18], "---------------------------------------- NOTE QUE...");
  EXPECT_EQ(c[30], "-> Jogar 1 vez por semana durante 200 anos");
  EXPECT_EQ(j.Label33.caption(), "18-23-32-37-40-41-42-46-47-48       01+10+11");
  simular();
  const QStringList r = relatorio();
  ASSERT_GE(r.size(), 31);
  EXPECT_EQ(r[2], "1 aposta múltipla 10+3 = 756 apostas simples");
  EXPECT_EQ(r[3], "100 sorteios x 1 aposta múltipla 10+3 = 75.600 apostas simples");
  EXPECT_EQ(r[5], "Joga com as mesmas apostas em todos os sorteios...");
  EXPECT_EQ(r[7], "Apostas processadas: 75.600 (100,00%)");
  EXPECT_EQ(r[26], "Total gasto: 151.200,00€");
  EXPECT_EQ(r[30], "Gastaria em cada Sorteio: 1.512,00€");
  EXPECT_EQ(contador_partilhado, 75600);
}

TEST_F(Simulador, SixPlusTwoAgainstKnownKeys) {
  auto &j = janela();
  // 6+2 on numbers 1..6 and stars 1, 2, against 01-02-03-04-05 + 01+02, is the 5+2 pattern. One
  // simple bet keeps all five drawn numbers, and the five that swap one for 06 are 4+2. So all 6
  // bets win, and 6·2,00 = 12,00€ is spent. List1 keeps the pattern.
  j.Label27.click();
  for (int v = 1; v <= 6; ++v) j.caixa_numero(v).click();
  for (int v = 1; v <= 2; ++v) j.caixa_estrela(v).click();
  listas({"01-02-03-04-05 + 01+02"}, {"01-02-03-04-05 + 01+02"});
  j.Label16.click();
  simular();
  QStringList r = relatorio();
  ASSERT_EQ(r.size(), 31);
  EXPECT_EQ(r[0], "Simulação de 1 sorteio do Euromilhões");
  EXPECT_EQ(r[3], "1 sorteio x 1 aposta múltipla 6+2 = 6 apostas simples");
  EXPECT_EQ(r[5], "Apostas processadas: 6 (100,00%)");
  EXPECT_EQ(r[6], "Prémios previstos: 6 (100,00% das apostas efetuadas)");
  EXPECT_EQ(r[10], "01º Prémio (5+2): 1 x 15.000.000,00€ = 15.000.000,00€");
  EXPECT_EQ(r[13], "04º Prémio (4+2): 5 x 7.076,68€ = 35.383,40€");
  EXPECT_EQ(r[24], "Total gasto: 12,00€");
  EXPECT_EQ(r.back(), "Esta simulação foi processada em 0 segundos.");
  EXPECT_EQ(j.List1.itens(), std::vector<QString>{"5+2"});
  j.Label20.click();

  // Kept and skipped patterns; a run with no winning pattern.
  listas({"01-02-03-40-41 + 03+04", "01-40-41-42-43 + 01+02", "01-40-41-42-43 + 01+05", "40-41-42-43-44 + 01+02"},
         {"01-02-03-04-05 + 01+02"});
  j.Text2.set_text("1");
  j.Label16.click();
  simular();
  // 3+0 and 1+2 hold tiers and are kept; 1+1 and 0+2 hold none and are skipped.
  EXPECT_EQ(j.List1.itens(), (std::vector<QString>{"3+0", "1+2"}));
  j.Label20.click();
  // A 0+0 draw keeps no pattern and wins nothing, so the result is minus the 12,00€ spent.
  listas({"40-41-42-43-44 + 03+04"}, {"01-02-03-04-05 + 01+02"});
  j.Label16.click();
  simular();
  r = relatorio();
  ASSERT_GE(r.size(), 27);
  EXPECT_TRUE(j.List1.itens().empty());
  EXPECT_EQ(r[6], "Prémios previstos: 0 (0,00% das apostas efetuadas)");
  EXPECT_EQ(r[25], "Total ganho: 0,00€");
  EXPECT_EQ(r[26], "Resultado final apurado: -12,00€");
}

TEST_F(Simulador, MultipleRunRemakesTheDrawnKeysAndRaisesItsAlerts) {
  auto &j = janela();
  // Text1 50 differs from the list, so the drawn keys are remade before the run: 50 draws by 756
  // is 37.800 bets. The new keys are random, so the alert is checked only when some pattern won.
  // One No then turns qualquer off, and no other box follows.
  j.Text1.set_text("50");
  j.Label16.click();
  j.Check63.set_value(1);
  harness::ao_abrir("fazendo_chaves", [](plat::Form &f) { static_cast<fazendo_chaves &>(f).Label10.click(); });
  // Every alert box is answered No once: "qualquer" goes and no other option is on.
  harness::responder(plat::mb::RespNo);
  simular();
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"fazendo_chaves"});
  EXPECT_EQ(j.List4.list_count(), 50);
  ASSERT_GE(relatorio().size(), 4);
  EXPECT_EQ(relatorio()[3], "50 sorteios x 1 aposta múltipla 10+3 = 37.800 apostas simples");
  if (!j.List1.itens().empty()) {
    ASSERT_EQ(harness::caixas().size(), 1u);
    EXPECT_TRUE(harness::caixas()[0].titulo.startsWith("Alerta de "));
    EXPECT_TRUE(harness::caixas()[0].texto.contains(
        " <- chave sorteada\r18-23-32-37-40-41-42-46-47-48       01+10+11 <- a aposta múltipla\r\rQuer continuar a "
        "ver TODOS os Alertas de Prémios ?"));
    EXPECT_EQ(j.Check63.value(), 0);
  }
}

// ---- Key makers ------------------------------------------------------------------------

TEST_F(Simulador, KeyMakersMakeValidKeysShowProgressAndRefuseBadCounts) {
  auto &j = janela();
  // The drawn keys made at load are strictly increasing, with numbers in 1..50 and stars in 1..11.
  // Each line is also the text its own parsed fields give back.
  for (const QString &k : j.List4.itens()) {
    CamposChave c;
    ASSERT_TRUE(ler_campos_chave(k, c)) << k.toStdString();
    EXPECT_EQ(linha_chave(c), k);
    for (int i = 0; i < 4; ++i) EXPECT_LT(c.numeros[size_t(i)], c.numeros[size_t(i + 1)]);
    EXPECT_GE(c.numeros[0], 1);
    EXPECT_LE(c.numeros[4], 50);
    EXPECT_LT(c.estrelas[0], c.estrelas[1]);
    EXPECT_GE(c.estrelas[0], 1);
    EXPECT_LE(c.estrelas[1], 11);
  }
  // "120x" counts as 120, while the window caption echoes the raw text. Progress 41,67% and 83,33%
  // are 50 and 100 of the 120 keys. Repetir (Label4) makes the list again and repeats them.
  j.Text2.set_text("120x");
  std::vector<QString> progresso;
  harness::ao_abrir("fazendo_chaves", [&](plat::Form &f) {
    auto &w = static_cast<fazendo_chaves &>(f);
    EXPECT_EQ(w.caption(), "-> Criando 120x apostas simples...");
    EXPECT_EQ(w.Label1.caption(), "Tarefa executada em 100,00%");
    EXPECT_EQ(w.Label3.caption(), "120 apostas simples criadas de forma aleatória...");
    EXPECT_EQ(w.Label6.caption(), "Transferência para a ListBox das 'Apostas Simples' efetuada com sucesso!");
    EXPECT_TRUE(w.Label4.visible());
    EXPECT_EQ(j.List5.back_color(), cor::amarelo_vivo);
    EXPECT_EQ(j.List5.list_count(), 120);
    EXPECT_EQ(j.List5.list_index(), -1);
    const auto antes = j.List5.itens();
    w.Label4.click();  // Repetir
    EXPECT_NE(j.List5.itens(), antes);
    EXPECT_EQ(j.List5.list_count(), 120);
    // Once the run is over the desktop's close (Alt+F4) does what "Fechar" does.
    w.close();
    EXPECT_FALSE(plat::carregado<fazendo_chaves>());
  });
  int recusas = 0;
  // A close while keys are being made leaves the maker loaded, which is counted in recusas.
  harness::ao_ceder([&] {
    if (plat::carregado<fazendo_chaves>()) {
      // During the run nothing closes it.
      fazendo_chaves::get().close();
      recusas += plat::carregado<fazendo_chaves>();
      const QString t = fazendo_chaves::get().Label1.caption();
      if (progresso.empty() || progresso.back() != t) progresso.push_back(t);
    }
  });
  j.Label9.click();
  EXPECT_GT(recusas, 0);
  EXPECT_EQ(j.List5.back_color(), plat::cores::sistema_fundo_janela);
  EXPECT_EQ(progresso, (std::vector<QString>{"Progresso:", "Tarefa executada em 41,67%", "Tarefa executada em 83,33%",
                                             "Tarefa executada em 100,00%", "Tarefa executada em 41,67%",
                                             "Tarefa executada em 83,33%"}));

  struct Caso {
    const char *texto, *prompt;
  };
  // Each bad drawn count gets its own message: below 1, above 9999, or not a whole number.
  const Caso casos[] = {{"0", "O Mínimo de chaves sorteadas é: 1"},
                        {"", "O Mínimo de chaves sorteadas é: 1"},
                        {"-5", "O Mínimo de chaves sorteadas é: 1"},
                        {"1e5", "O Máximo de chaves sorteadas é: 9999"},
                        {"2.5", "Escreva um número inteiro, de 1 a 9999."}};
  for (const Caso &c : casos) {
    j.Text1.set_text(c.texto);
    harness::responder(plat::mb::RespOK);
    j.Label5.click();
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().texto, c.prompt) << c.texto;
    EXPECT_EQ(harness::caixas().back().titulo, "Erro no número de chaves sorteadas!");
  }
  // Text2 0 is refused with the bets' own message. Only the maker opened by Label9 above has been
  // shown, and List4 keeps its 100 keys.
  j.Text2.set_text("0");
  harness::responder(plat::mb::RespOK);
  j.Label9.click();
  EXPECT_EQ(harness::caixas().back().texto, "O Mínimo de apostas simples é: 1");
  EXPECT_EQ(harness::caixas().back().titulo, "Erro no número de apostas simples!");
  EXPECT_EQ(harness::janelas_abertas().size(), 1u);
  EXPECT_EQ(j.List4.list_count(), 100);
}

// ---- Import, the fixed bet and the exports ---------------------------------------------

TEST_F(Simulador, ImportTakesEveryKeyLayoutAndSkipsTheRest) {
  // The file is written in CP1252. Kept: a history line's key part, dashed keys, and spaced keys
  // as they stand. "05+06 07" is rewritten dashed, and five numbers alone get "+ 00 00". Skipped:
  // the header, the blank line and dashed numbers without stars. The last line has no line end and
  // is still read.
  harness::escrever_ficheiro("minhas.txt", plat::para_cp1252("Cabeçalho\r\n"
                                                             "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09\r\n"
                                                             "04-20-25-37-39 + 07+09\r\n"
                                                             "\r\n"
                                                             "01 02 03 04 05+06 07\r\n"
                                                             "10 11 12 13 14\r\n"
                                                             "21 22 23 24 25 + 01 02\r\n"
                                                             "04-20-25-37-39 + 07+09\r\n"
                                                             "10-11-12-13-14\n"
                                                             "44-45-46-47-48 + 10+11"));
  auto &j = janela();
  j.File1.refresh();
  j.File1.set_list_index(1);
  ASSERT_EQ(j.File1.file_name(), "minhas.txt");
  j.Label13.click();
  EXPECT_EQ(j.List4.itens(),
            (std::vector<QString>{"16-29-32-36-41 + 07+09", "04-20-25-37-39 + 07+09", "01-02-03-04-05 + 06+07",
                                  "10 11 12 13 14 + 00 00", "21 22 23 24 25 + 01 02", "04-20-25-37-39 + 07+09",
                                  "44-45-46-47-48 + 10+11"}));
  EXPECT_EQ(j.Text1.text(), "7");
  EXPECT_EQ(j.List4.list_index(), 0);
  EXPECT_EQ(j.List5.list_count(), 100);

  // A file without keys leaves the list; the question names the file and Yes opens it.
  harness::escrever_ficheiro("vazio.txt", "nada aqui\r\n");
  // Files sort by name, so vazio.txt is index 2, after chaves.txt and minhas.txt. Label12 imports
  // bets, and with no key found the bets list and Text2 stay at 100. Yes opens the file through
  // the launcher.
  j.File1.refresh();
  j.File1.set_list_index(2);
  harness::responder(plat::mb::RespYes);
  j.Label12.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto,
            "O ficheiro vazio.txt não contém chaves válidas!\rQuer abrir o ficheiro para "
            "verificar?");
  EXPECT_EQ(harness::caixas()[0].titulo, "Ops!! Não encontro chaves válidas no ficheiro!");
  EXPECT_EQ(harness::lancador().chamadas.back().caminho, QDir(harness::pasta()).filePath("vazio.txt"));
  EXPECT_EQ(j.List5.list_count(), 100);
  EXPECT_EQ(j.Text2.text(), "100");

  // With no file to read the import stops after its first message.
  for (const char *f : {"chaves.txt", "minhas.txt", "vazio.txt"}) QFile::remove(QDir(harness::pasta()).filePath(f));
  // With every .txt gone, the import shows one box and stops. List4 keeps the seven keys imported
  // above, and the box count includes the earlier question.
  j.File1.refresh();
  harness::responder(plat::mb::RespOK);
  j.Label13.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].texto, "Não encontro ficheiros *.txt para carregar!");
  EXPECT_EQ(harness::caixas()[1].titulo, "Onde estão os ficheiros txt ??");
  EXPECT_EQ(j.List4.list_count(), 7);
}

TEST_F(Simulador, ImportKeepsAtMost9999Keys) {
  QByteArray b;
  // 10,000 valid lines are read, but the list keeps 9999, the highest count the inputs accept.
  for (int i = 0; i < 10000; ++i) b += "01-02-03-04-05 + 01+02\r\n";
  harness::escrever_ficheiro("muitas.txt", b);
  auto &j = janela();
  j.File1.refresh();
  j.File1.set_list_index(1);
  j.Label12.click();
  EXPECT_EQ(j.List5.list_count(), 9999);
  EXPECT_EQ(j.Text2.text(), "9999");
}

TEST_F(Simulador, FixedBetPlaysTheHistory) {
  auto &j = janela();
  // Label32 loads chaves.txt's 790 keys as draws against the fixed bet. The counts match, so no
  // maker opens, and the run plays 790 bets.
  j.Label32.click();
  EXPECT_EQ(j.File1.file_name(), "chaves.txt");
  ASSERT_EQ(j.List4.list_count(), 790);
  EXPECT_EQ(j.List4.item(0), "16-29-32-36-41 + 07+09");
  EXPECT_EQ(j.Text1.text(), "790");
  EXPECT_EQ(j.List5.itens(), std::vector<QString>{"04-20-25-37-39 + 07+09"});
  EXPECT_EQ(j.Text2.text(), "1");
  j.Label3.click();
  EXPECT_TRUE(harness::janelas_abertas().empty());
  simular();
  ASSERT_GE(relatorio().size(), 5);
  EXPECT_EQ(relatorio()[4], "Apostas processadas: 790 (100,00%)");
  j.Label20.click();
  // "Abrir" writes the drawn keys and the trailer.
  j.Label38.click();
  // Label38 writes those keys to chaves.log with the trailer after them, 795 lines in all with the
  // trailer at index 791, and opens the file through the launcher.
  const QStringList l = linhas_ficheiro("chaves.log");
  ASSERT_EQ(l.size(), 795);
  EXPECT_EQ(l[0], "16-29-32-36-41 + 07+09");
  EXPECT_EQ(l[789], "02-24-30-34-39 + 08+11");
  EXPECT_TRUE(l[791].startsWith("Lumevanta 5+2"));
  EXPECT_EQ(harness::lancador().chamadas.back().caminho, QDir(harness::pasta()).filePath("chaves.log"));
}

TEST_F(Simulador, QuickPlayExportAndSorting) {
  auto &j = janela();
  listas({"44-45-46-47-48 + 10+11", "04 20 25 37 39 + 07 09", "04-20-25-37-39 + 07+09", "10 11 12 13 14 + 00 00",
          "01-02-03-04-05 + 01+02"},
         {"04-20-25-37-39 + 07+09"});
  // Label39 overwrites the chaves.log that Label36 wrote. The drawn keys appear in the spaced
  // layout, after a blank line, a heading and another blank line, followed by the trailer.
  j.Label36.click();  // bets first, then the drawn keys replace them
  j.Label39.click();
  const QStringList l = linhas_ficheiro("chaves.log");
  ASSERT_EQ(l.size(), 13);
  EXPECT_EQ(l[0], "");
  EXPECT_TRUE(l[1].endsWith(" -> Quer 'jogar rápido' no site Jogos Santa Casa? Selecione, copie e cole..."));
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l.mid(3, 5), (QStringList{"44 45 46 47 48 + 10 11", "04 20 25 37 39 + 07 09", "04 20 25 37 39 + 07 09",
                                      "10 11 12 13 14 + 00 00", "01 02 03 04 05 + 01 02"}));
  EXPECT_TRUE(l[9].startsWith("Lumevanta 5+2"));
  EXPECT_EQ(chave_atual.numero1, "01");
  EXPECT_EQ(ficheiro_a_abrir, QDir(harness::pasta()).filePath("chaves.log"));

  // Label37 sorts List4 as text, so "04 20" comes before "04-20", because a space sorts before
  // '-'. The selection then goes to the first line.
  j.Label37.click();
  EXPECT_EQ(j.List4.itens(),
            (std::vector<QString>{"01-02-03-04-05 + 01+02", "04 20 25 37 39 + 07 09", "04-20-25-37-39 + 07+09",
                                  "10 11 12 13 14 + 00 00", "44-45-46-47-48 + 10+11"}));
  EXPECT_EQ(j.List4.list_index(), 0);
}

TEST_F(Simulador, LongRunsShowTheirNoticeWhileTheyWork) {
  auto &j = janela();
  // 9999 draws by 200 bets is 1.999.800 bets. The notice (Shape5, Label24) shows during the run
  // and hides at its end, and every bet here is 0+0.
  std::vector<QString> sorteadas(9999, "01-02-03-04-05 + 01+02");
  std::vector<QString> apostas(200, "40-41-42-43-44 + 10+11");
  listas(sorteadas, apostas);
  j.Label3.click();
  bool visto = false;
  harness::ao_ceder([&] {
    if (visto) return;
    visto = true;
    EXPECT_TRUE(j.Shape5.visible());
    EXPECT_TRUE(j.Label24.visible());
    EXPECT_EQ(j.Label24.caption(), "Processando 1.999.800 apostas...\rNão quer esperar? Pode interromper, se quiser.");
  });
  simular();
  EXPECT_TRUE(visto);
  EXPECT_FALSE(j.Shape5.visible());
  EXPECT_FALSE(j.Label24.visible());
  ASSERT_GE(relatorio().size(), 24);
  EXPECT_EQ(relatorio()[4], "Apostas processadas: 1.999.800 (100,00%)");
  EXPECT_EQ(relatorio()[23], "0 números + 0 estrelas: 1.999.800 apostas");
}

// Tab brings the help a mouse move writes into the status line (the two runs lighting the alert
// strip as the mouse does), and that help is the control's description.
TEST_F(Simulador, TabShowsTheHelpOfEachStop) {
  // With two files besides chaves.txt, index 1 is b.txt, the name the import help texts carry.
  harness::escrever_ficheiro("a.txt", "x\r\n");
  harness::escrever_ficheiro("b.txt", "y\r\n");
  auto &j = janela();
  j.File1.set_list_index(1);
  ASSERT_EQ(j.File1.file_name(), "b.txt");
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  const QString verificar = QString::fromUtf8(
      "Click neste botão para iniciar a simulação. Não se esqueça que o resultado obtido é apenas uma previsão!");
  const struct {
    plat::Control *c;
    QString texto;
    bool alerta;
  } casos[] = {
      // In the window's Tab order: each run is reached straight from a stop that leaves the
      // alert strip alone.
      {&j.List5, QString::fromUtf8("Listagem com as apostas a testar. Pode Criar N Chaves Aleatórias ou importar de "
                                   "um ficheiro de texto..."),
       false},
      {&j.Label13,
       QString::fromUtf8("Importar as chaves sorteadas do ficheiro b.txt. Basta dar um Click com o botão esquerdo "
                         "do rato..."),
       false},
      {&j.Label12,
       QString::fromUtf8("Importar as apostas do ficheiro b.txt. Basta dar um Click com o botão esquerdo do rato..."),
       false},
      {&j.Label3, verificar, true},
      {&j.Label16, verificar, true},
      {&j.Label10, QString::fromUtf8("Feche o Simulador e volte ao écran anterior..."), false},
      {&j.Text1, QString::fromUtf8("Click e escreva na Caixa Amarela quantos sorteios deseja simular. Por ano há "
                                   "cerca de 104. Em 10 anos são +/- 1040..."),
       false},
  };
  for (const auto &caso : casos) {
    const std::string nome = caso.c->nome().toStdString();
    // Moving the mouse to (5,5) resets the strip to pale grey, so any yellow after the Tab comes
    // from that stop. Reaching a stop by Tab writes its help into Label25, and the same text is
    // its accessible description. Label3 and Label16 also light Shape7 and Check63 yellow.
    j.mover_rato(5, 5);
    ASSERT_EQ(j.Shape7.fill_color(), cor::cinzento_palido) << nome;
    ASSERT_TRUE(harness::tab_ate(*caso.c)) << nome;
    EXPECT_EQ(j.Label25.caption(), caso.texto) << nome;
    EXPECT_EQ(harness::acessivel(*caso.c)->text(QAccessible::Description), caso.texto) << nome;
    if (caso.alerta) {
      EXPECT_EQ(j.Shape7.fill_color(), cor::amarelo_vivo) << nome;
      EXPECT_EQ(j.Check63.back_color(), cor::amarelo_vivo) << nome;
    }
  }
  EXPECT_TRUE(j.unload());
}

}  // namespace
