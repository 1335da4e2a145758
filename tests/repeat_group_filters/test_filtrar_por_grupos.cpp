// The group filter: opening and loading a key file, making groups, filtering with the debug
// boxes, the lock during a run, and "grupos.log".
#include <gtest/gtest.h>

#include <QDir>

#include "common/partilhados.h"
#include "platform/cp1252.h"
#include "platform/paleta.h"
#include "repeat_group_filters/enderecos_filtros.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "repeat_group_filters/grupos.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

namespace cor = plat::cores;

class FiltrarPorGrupos : public ::testing::Test {
 protected:
  // Registers "notepad.exe" as an existing program for the harness launcher, so tests that open
  // "grupos.log" or the key file find a launch recorded in lancador().chamadas instead of a
  // missing-program path.
  void SetUp() override { harness::lancador().programas_existentes.insert("notepad.exe"); }
  static void escrever(const QString &nome, const QStringList &l) { harness::escrever_linhas(nome, l); }
  static QStringList linhas(const QString &nome) { return harness::ler_linhas(nome); }
  // The key file is read only when Timer1 fires (the first test shows List1 empty before the
  // tick), so tests that need loaded keys open the window through this helper.
  static filtrar_por_grupos &abrir() {
    auto &j = filtrar_por_grupos::get();
    j.Timer1.disparar();
    return j;
  }
  // Copies the list box items into a QStringList so a whole list compares in one EXPECT_EQ.
  static QStringList lista(const plat::ListBox &l) { return QStringList(l.itens().begin(), l.itens().end()); }
  // Ticks the numbers and makes group k of them.
  static void grupo(filtrar_por_grupos &j, int k, std::initializer_list<int> numeros, int escolha) {
    // Label1 clears every tick first, so ticks left from a previous group never leak into this
    // one.
    j.Label1.click();
    // List2 item i shows number i+1 ("01" at 0, "50" at 49), hence n - 1.
    for (int n : numeros) j.List2.set_selected(n - 1, true);
    // fazer and combos are indexed from 0 while groups are numbered from 1; escolha is an index
    // into the 21 condition choices (0 Zero, 6 Um, 7 Entre 1 e 2).
    j.fazer[size_t(k - 1)]->click();
    j.combos[size_t(k - 1)]->escolher(escolha);
  }
};

// Three .txt files exist but the combo starts on "chaves.txt"; until Timer1 fires nothing is read,
// the close button is locked and unload is refused.
TEST_F(FiltrarPorGrupos, OpensOnChavesTxtReadFromTheTimerWithTheControlsLocked) {
  escrever("a.txt", {"x"});
  escrever("chaves.txt", {"cabeça", "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09", "01 02 03 04 05"});
  escrever("z.txt", {"y"});
  auto &j = filtrar_por_grupos::get();
  EXPECT_EQ(j.Combo6.text(), "chaves.txt");
  EXPECT_EQ(j.Combo6.list_count(), 3);
  EXPECT_EQ(texto_auxiliar, "");
  EXPECT_EQ(j.List1.list_count(), 0);  // not read yet
  EXPECT_FALSE(j.Label15.enabled());
  EXPECT_FALSE(j.unload());
  j.Timer1.disparar();
  EXPECT_EQ(j.List1.list_count(), 3);
  EXPECT_EQ(j.List1.list_index(), 0);
  // The "cabeça" header line is dropped; a key written with spaces and no stars is kept with " +
  // 00 00" added.
  EXPECT_EQ(lista(j.List8), (QStringList{"16-29-32-36-41 + 07+09", "01 02 03 04 05 + 00 00"}));
  ASSERT_EQ(j.List2.list_count(), 50);
  EXPECT_EQ(j.List2.item(0), "01");
  EXPECT_EQ(j.List2.item(49), "50");
  // Every group's condition box offers all 21 choices, starts on "Zero" and stays hidden until its
  // group is made.
  for (plat::ComboBox *c : j.combos) {
    EXPECT_EQ(c->text(), "Zero");
    EXPECT_EQ(c->list_count(), 21);
    EXPECT_FALSE(c->visible());
  }
  EXPECT_TRUE(j.nunca_mostrar.checked());
  EXPECT_TRUE(j.Label13.enabled());
  EXPECT_TRUE(j.Label15.enabled());
  EXPECT_TRUE(j.unload());
}

// With no "chaves.txt" (only "Chaves.txt" and "vazio.txt"), index 1 is "vazio.txt"; choosing it
// shows the loading label and hides List1 until the timer reads the file.
TEST_F(FiltrarPorGrupos, ChoosingAnotherFileWaitsForTheTimerAndAFileWithoutKeysIsRefused) {
  escrever("Chaves.txt", {"01-02-03-04-05 + 01+02"});
  escrever("vazio.txt", {"nada"});
  auto &j = abrir();
  EXPECT_EQ(j.Combo6.text(), "Chaves.txt");  // names compared exactly: the first file
  EXPECT_EQ(j.List8.list_count(), 1);
  j.Combo6.escolher(1);
  EXPECT_TRUE(j.Label26.visible());
  EXPECT_EQ(j.Label27.caption(), "A carregar o ficheiro...");
  EXPECT_FALSE(j.List1.visible());
  EXPECT_FALSE(j.Label13.enabled());
  // While a load is pending the window refuses to unload.
  EXPECT_FALSE(j.unload());
  // The box answer is queued before the tick that raises it.
  harness::responder(plat::mb::RespNo);
  j.Timer1.disparar();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, QString::fromUtf8("Ops!! Não encontro chaves válidas no ficheiro!"));
  // A file with no valid keys leaves filtering and the keys-only view locked, with the filter
  // button greyed to dark grey; the close button is freed again.
  EXPECT_FALSE(j.Label13.enabled());
  EXPECT_FALSE(j.Label16.enabled());
  EXPECT_EQ(j.Label13.back_color(), cor::cinzento_escuro);
  EXPECT_FALSE(j.Label26.visible());
  EXPECT_TRUE(j.List1.visible());
  EXPECT_TRUE(j.Label15.enabled());
}

// Making group 3 shows its members in List5 and its label; Editar_Click(3) later puts back exactly
// group 3's ticks.
TEST_F(FiltrarPorGrupos, MakingEditingAndRemovingGroups) {
  auto &j = abrir();
  grupo(j, 3, {41, 45, 50}, 6);
  EXPECT_TRUE(j.definido(3));
  EXPECT_TRUE(j.Label9.visible());
  EXPECT_EQ(lista(j.List5), (QStringList{"41", "45", "50"}));
  j.Label22.click();
  j.Label8.set_visible(true);
  // Label2 ticks all 50 numbers; List3 follows the ticks, so it counts 50.
  j.Label2.click();  // all 50 ticked
  EXPECT_EQ(j.List3.list_count(), 50);
  j.Editar_Click(3);
  // Indexes 40, 44 and 49 are numbers 41, 45 and 50, the members of group 3.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(j.List2.selected(i), i == 40 || i == 44 || i == 49);
  EXPECT_EQ(j.List3.list_count(), 50);  // editing changes no group
  j.Label1.click();
  j.Label4.click();  // group 3 with no tick: undefined again
  EXPECT_FALSE(j.definido(3));
  EXPECT_FALSE(j.Combo3.visible());
  EXPECT_FALSE(j.Label9.visible());
}

// Group 1 is {01..04} with "Entre 1 e 2", group 3 is {40, 41, 50} with "Um"; each key's five
// numbers are counted per group, a repeated number once and stars never.
TEST_F(FiltrarPorGrupos, FilteringKeepsKeysWhoseEveryGroupCountIsInRange) {
  escrever("chaves.txt", {"01-02-30-40-33 + 05+06",    // g1: 2, g3: 1 -> kept
                          "01-01-02-40-33 + 05+06",    // repeated 01 counts once: g1 2 -> kept
                          "07-08-09-10-11 + 01+02",    // g1: 0 -> fails group 1
                          "01-20-21-22-23 + 40+41",    // g1: 1; stars never count: g3 0 -> fails group 3
                          "01-02-03-04-41 + 05+06",    // g1: 4 -> fails group 1
                          "02 03 30 31 40 + 05 06"});  // quick-play: g1 2, g3 1 -> kept
  auto &j = abrir();
  grupo(j, 1, {1, 2, 3, 4}, 7);  // Entre 1 e 2
  grupo(j, 3, {40, 41, 50}, 6);  // Um
  // Turns the debug boxes on, so each key gets an accept or reject box.
  j.msgbox_sempre.click();
  // Answers are used in order: Yes keeps the boxes through key 4, No on key 5 stops them, and OK
  // closes the end box; key 6 is judged without a box.
  harness::responder(
      {plat::mb::RespYes, plat::mb::RespYes, plat::mb::RespYes, plat::mb::RespYes, plat::mb::RespNo, plat::mb::RespOK});
  j.Label13.click();
  EXPECT_EQ(lista(j.List9),
            (QStringList{"01-02-30-40-33 + 05+06", "01-01-02-40-33 + 05+06", "02 03 30 31 40 + 05 06"}));
  const auto &cx = harness::caixas();
  ASSERT_EQ(cx.size(), 6u);  // five keys with boxes, then No: no more boxes, then the end box
  EXPECT_TRUE(j.nunca_mostrar.checked());
  EXPECT_EQ(cx[0].titulo, "-> ACEITAR esta chave!");
  // Split on '\r': the key line, one block per defined group (count, condition, members, blank),
  // then a dashed prompt and the question; "número" is singular for a count of 1 and plural for 0
  // and 2.
  EXPECT_EQ(cx[0].texto.split('\r'),
            (QStringList{"-> Chave: 01-02-30-40-33 + 05+06", "", QString::fromUtf8("-> 2 números no Grupo 1"),
                         QString::fromUtf8("-> Condição: Entre 1 e 2"), "-> Grupo 1: 01 02 03 04 ", "",
                         QString::fromUtf8("-> 1 número no Grupo 3"), QString::fromUtf8("-> Condição: Um"),
                         "-> Grupo 3: 40 41 50 ", "", QString(50, '-') + "> ?",
                         "Quer continuar a ver as MsgBoxes do Debug?"}));
  // Reject boxes use the YesNo style with the Critical icon.
  EXPECT_EQ(cx[2].titulo, "-> REJEITAR esta chave!");
  EXPECT_EQ(cx[2].estilo, plat::mb::YesNo | plat::mb::Critical);
  EXPECT_EQ(
      cx[2].texto.split('\r').mid(0, 6),
      (QStringList{"-> Chave: 07-08-09-10-11 + 01+02", "", QString::fromUtf8("-> 0 números no Grupo 1"),
                   QString::fromUtf8("-> Condição: Entre 1 e 2 ( NÃO CUMPRE! )"), "-> Grupo 1: 01 02 03 04 ", ""}));
  // Group 3 fails after group 1 passed: group 1's block, then group 3's failing block.
  EXPECT_EQ(cx[3].texto.split('\r').mid(2, 8),
            (QStringList{QString::fromUtf8("-> 1 número no Grupo 1"), QString::fromUtf8("-> Condição: Entre 1 e 2"),
                         "-> Grupo 1: 01 02 03 04 ", "", QString::fromUtf8("-> 0 números no Grupo 3"),
                         QString::fromUtf8("-> Condição: Um ( NÃO CUMPRE! )"), "-> Grupo 3: 40 41 50 ", ""}));
  EXPECT_EQ(cx[5].titulo, QString::fromUtf8("-> A filtragem foi concluída..."));
  // The shared limits hold the bounds of the last group judged, group 3's "Um": 1 to 1.
  EXPECT_EQ(limites_condicoes.bola3.minimo, 1);
  EXPECT_EQ(limites_condicoes.bola3.maximo, 1);

  // The report holds the file name, the help address, each group with its condition sentence, the
  // result count and the kept keys in file order, then five more lines.
  const QStringList r = linhas("grupos.log");
  const QStringList esperado = {"",
                                "Ficheiro filtrado por Grupos: chaves.txt",
                                "",
                                QString::fromUtf8("Visite o link abaixo para entender como é feita a Filtragem por "
                                                  "Grupos:"),
                                "-> " + enderecos_filtros::grupos,
                                "",
                                "Grupo 1: 01 02 03 04 ",
                                QString::fromUtf8("Condição: Entre 1 e 2 números no Grupo 1"),
                                "",
                                "Grupo 3: 40 41 50 ",
                                QString::fromUtf8("Condição: Um número no Grupo 3"),
                                "",
                                "------------- Resultado -> 3 chaves",
                                "",
                                "01-02-30-40-33 + 05+06",
                                "01-01-02-40-33 + 05+06",
                                "02 03 30 31 40 + 05 06"};
  ASSERT_EQ(r.size(), esperado.size() + 5);
  EXPECT_EQ(r.mid(0, esperado.size()), esperado);
  // The second of the five trailing lines starts with the program name.
  EXPECT_TRUE(r[esperado.size() + 1].startsWith("Lumevanta 5+2"));
  // The report is opened through the launcher once the run ends.
  EXPECT_TRUE(harness::lancador().chamadas.back().caminho.endsWith("/grupos.log"));
}

// During a run every control is locked except the help link (Label14) and the debug-box switch;
// the ao_ceder hook checks this while the run yields to events.
TEST_F(FiltrarPorGrupos, ARunLocksTheWindowButTheDebugMenuAndTheHelpLink) {
  escrever("chaves.txt", {"01-02-03-04-05 + 01+02", "06-07-08-09-10 + 01+02"});
  auto &j = abrir();
  // Condition index 0 ("Zero") on group {01} keeps only keys without 01, so only the second key
  // passes.
  grupo(j, 2, {1}, 0);  // Zero: only keys without 01
  bool verificado = false;
  harness::ao_ceder([&] {
    // The hook can fire at every yield; the flag keeps the checks and the clicks to the first one.
    if (verificado) return;
    verificado = true;
    for (plat::Control *c : std::initializer_list<plat::Control *>{&j.Label13, &j.Label3, &j.Combo2, &j.Combo6,
                                                                   &j.List2, &j.Label15, &j.Label1, &j.Label12})
      EXPECT_FALSE(c->enabled()) << c->nome().toStdString();
    EXPECT_TRUE(j.Label14.enabled());
    EXPECT_TRUE(j.msgbox_sempre.enabled());
    EXPECT_FALSE(j.unload());
    j.Label13.click();  // refused: a second run cannot start
    // The help link still works mid-run; its address is checked after the run.
    j.Label14.click();
  });
  harness::responder(plat::mb::RespOK);
  j.Label13.click();
  EXPECT_TRUE(verificado);
  EXPECT_EQ(lista(j.List9), QStringList{"06-07-08-09-10 + 01+02"});
  // Debug boxes are off, so only the end box appears.
  EXPECT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::lancador().enderecos.back(), enderecos_filtros::grupos);
  // Once the run ends the locked controls are enabled again.
  EXPECT_TRUE(j.Label13.enabled() && j.Combo2.enabled() && j.List2.enabled() && j.Label15.enabled());
}

// Filtering with no group defined gives a box and writes no report; a group that no key meets
// writes a report with 0 keys and three lines of advice.
TEST_F(FiltrarPorGrupos, NoGroupIsRefusedAndNoKeyKeptGivesTheAdvice) {
  escrever("chaves.txt", {"01-02-03-04-05 + 01+02"});
  auto &j = abrir();
  harness::responder(plat::mb::RespOK);
  j.Label13.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Defina, pelo menos, um Grupo, por favor...");
  EXPECT_FALSE(QFile::exists(QDir(harness::pasta()).filePath("grupos.log")));

  // The only key holds both 01 and 02, so "Zero" rejects it.
  grupo(j, 5, {1, 2}, 0);  // Zero, but the key holds both
  harness::responder(plat::mb::RespOK);
  j.Label13.click();
  const QStringList r = linhas("grupos.log");
  // indexOf gives -1 when the line is missing; the assert guards the mid and r[i - 2] below.
  const int i = int(r.indexOf("------------- Resultado -> 0 chaves"));
  ASSERT_GE(i, 0);
  EXPECT_EQ(r.mid(i + 1, 6), (QStringList{"", "", "-> Verifique os Grupos que definiu...",
                                          QString::fromUtf8("-> Verifique as Condições que impôs..."),
                                          "-> Talvez tenha sido demasiado exigente!", ""}));
  // Two lines above the result line is group 5's condition sentence; a blank line sits between
  // them.
  EXPECT_EQ(r[i - 2], QString::fromUtf8("Condição: Zero números no Grupo 5"));
}

// Label16 keeps only the key lines ("titulo" goes); Label12 opens the key file through the
// launcher; Label28's hint appears only when a group exists; the close button's hover text and
// click unload the window.
TEST_F(FiltrarPorGrupos, SoChavesVisualizarAndHints) {
  escrever("chaves.txt", {"titulo", "01-02-03-04-05 + 01+02"});
  auto &j = abrir();
  j.Label16.click();
  EXPECT_EQ(lista(j.List1), QStringList{"01-02-03-04-05 + 01+02"});
  j.Label12.click();
  EXPECT_TRUE(harness::lancador().chamadas.back().caminho.endsWith("/chaves.txt"));
  j.Label28.mouse_move();  // no group: the hint stays
  EXPECT_EQ(j.Label23.caption(), QString::fromUtf8("Marque e selecione os números. Crie os Grupos que desejar. "
                                                   "Indique quantos números pode saír em cada Grupo..."));
  j.Label15.mouse_move();
  EXPECT_EQ(j.Label23.caption(), "Quer fechar este Módulo e voltar ao Módulo anterior?");
  j.Label15.click();
  EXPECT_FALSE(plat::carregado<filtrar_por_grupos>());
}

TEST_F(FiltrarPorGrupos, AReportThatCannotBeWrittenSaysSoAndTheWindowIsFreedAgain) {
  escrever("chaves.txt", {"01-02-03-04-05 + 01+02"});
  // A directory in the report's place makes writing "grupos.log" fail.
  QDir(harness::pasta()).mkdir("grupos.log");
  auto &j = abrir();
  grupo(j, 1, {1}, 6);
  // Two boxes come up, with the write error second; each gets an OK.
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  j.Label13.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "Erro ao gravar grupos.log");
  // Nothing is launched, because no report was written.
  EXPECT_TRUE(harness::lancador().chamadas.empty());
  EXPECT_FALSE(j.em_execucao());
  EXPECT_TRUE(j.Label13.enabled() && j.Label15.enabled());
  EXPECT_TRUE(j.unload());
}

// The group mask counts each distinct key number once and ignores stars: 01-01-02-00-49 + 50+50
// against {01, 02, 50} gives 2 (01 and 02; the 50s are stars).
TEST(Grupos, CountsAndBlocks) {
  const MascaraValores g = numeros_do_grupo({"01", "02", "50"});
  EXPECT_EQ(contar_no_grupo(numeros_da_chave("01-01-02-00-49 + 50+50"), g), 2);
  EXPECT_EQ(contar_no_grupo(numeros_da_chave("00-00-00-00-00 + 01+02"), g), 0);
  // Each number is followed by a space, so the text ends in one.
  EXPECT_EQ(descricao_grupo(4, {"07", "15"}), "Grupo 4: 07 15 ");
  // With the last argument false the block has four lines: count, condition, members and a blank;
  // with true it has three.
  EXPECT_EQ(bloco_grupo(2, 1, "Um", "Grupo 2: 07 ", false),
            (std::vector<QString>{QString::fromUtf8("-> 1 número no Grupo 2"), QString::fromUtf8("-> Condição: Um"),
                                  "-> Grupo 2: 07 ", ""}));
  EXPECT_EQ(bloco_grupo(5, 3, "Zero", "G", true).size(), 3u);
}

// Tab brings the help a mouse move writes into the status line, and it is the description. The
// backdrop of the condition boxes is no Tab stop: its help, there only while a group's box is on
// view, reaches a screen reader as its description.
TEST_F(FiltrarPorGrupos, TabShowsTheHelpOfEachStop) {
  escrever("chaves.txt", {"01-02-03-04-05 + 01+02"});
  auto &j = abrir();
  const QString condicoes =
      QString::fromUtf8("Indique as Condições que pretende para cada Grupo que criar. Quantos números podem saír?");
  // Before any group exists, Label28 has no accessible description.
  EXPECT_EQ(harness::acessivel(j.Label28)->text(QAccessible::Description), "");
  grupo(j, 2, {7, 15}, 1);
  EXPECT_EQ(harness::acessivel(j.Label28)->text(QAccessible::Description), condicoes);
  j.Label28.mouse_move();
  EXPECT_EQ(j.Label23.caption(), condicoes);
  // The window must be shown and active for Tab to move real keyboard focus.
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  // The window opens on the list of numbers: it comes last, a whole round of Tab away.
  const std::pair<plat::Control *, QString> casos[] = {
      {&j.Label3, QString::fromUtf8("Depois de selecionar os números à esquerda, click neste botão para criar ou "
                                    "modificar o Grupo 2...")},
      {&j.Label8, "Click aqui para corrigir os números que marcou para o Grupo 2..."},
      {&j.List4, QString::fromUtf8("Este é o Grupo 2. Confira se os números que compõem este Grupo são realmente os "
                                   "que pretende...")},
      {&j.Label13, "Criou os Grupos, definiu as condições e escolheu o ficheiro a filtrar? Ok, pode filtrar agora..."},
      {&j.Label15, "Quer fechar este Módulo e voltar ao Módulo anterior?"},
      {&j.List2, QString::fromUtf8("Marque e selecione os números. Crie os Grupos que desejar. Indique quantos números "
                                   "pode saír em cada Grupo...")},
  };
  for (auto [c, texto] : casos) {
    // The pointer is moved away from every stop before each Tab, so the status line is written by
    // the focus change rather than by a hover.
    j.mover_rato(5, 5);
    // tab_ate presses Tab until the control has focus and fails if it is never reached.
    ASSERT_TRUE(harness::tab_ate(*c)) << c->nome().toStdString();
    EXPECT_EQ(j.Label23.caption(), texto) << c->nome().toStdString();
    // Each stop's accessible description is the same text the status line shows.
    EXPECT_EQ(harness::acessivel(*c)->text(QAccessible::Description), texto) << c->nome().toStdString();
  }
  EXPECT_TRUE(j.unload());
}

}  // namespace
