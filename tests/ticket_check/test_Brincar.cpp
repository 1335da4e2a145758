// The look-back game window: presets, tally, selected draw, class reports and hints.
#include <gtest/gtest.h>

#include <QDir>

#include "common/partilhados.h"
#include "platform/cp1252.h"
#include "platform/paleta.h"
#include "support/harness.h"
#include "support/teclado.h"
#include "ticket_check/Brincar.h"

namespace {

namespace cor = plat::cores;

// Expected tallies of the 18 class rows over all 790 draws for the first preset. The rows sum to
// 790 (0+2+6+…+19+34), so every draw falls in exactly one row.
const std::array<int, 18> kZorvel = {0, 2, 6, 1, 18, 23, 7, 5, 61, 132, 6, 97, 188, 1, 58, 132, 19, 34};
// The same tallies for the second preset, which Combo1 index 1 selects. These rows also sum to 790
// (0+4+1+…+14+38).
const std::array<int, 18> kLirvana = {0, 4, 1, 0, 15, 32, 2, 3, 60, 126, 0, 81, 206, 0, 54, 154, 14, 38};

class JanelaBrincar : public ::testing::Test {
 protected:
  // Makes the report's opening succeed, so it counts as a started program. chamadas records the
  // call whether or not it succeeds.
  void SetUp() override { harness::lancador().programas_existentes.insert("notepad.exe"); }
  // Reads each count cell's caption as a number. toInt gives 0 for a caption that is not a number,
  // so a blank cell compares as 0.
  static std::array<int, 18> contagens(Brincar &b) {
    std::array<int, 18> c{};
    for (int r = 0; r < 18; ++r) c[size_t(r)] = b.contagens[size_t(r)]->caption().toInt();
    return c;
  }
  // Returns the row whose white cell reads "1", or -1 if there is none. Along the way it checks
  // that every other white cell reads "0" on white and that exactly one cell is lit.
  static int marcada(Brincar &b) {
    int linha = -1, marcadas = 0;
    for (int r = 0; r < 18; ++r)
      if (b.brancas[size_t(r)]->caption() == "1") {
        linha = r;
        ++marcadas;
        EXPECT_EQ(b.brancas[size_t(r)]->back_color(), cor::amarelo_vivo);
      } else {
        EXPECT_EQ(b.brancas[size_t(r)]->caption(), "0");
        EXPECT_EQ(b.brancas[size_t(r)]->back_color(), cor::branco);
      }
    EXPECT_EQ(marcadas, 1);
    return linha;
  }
  // premios.log is Windows-1252 with CR LF line ends. The final CR LF leaves an empty last item,
  // which is dropped.
  static QStringList relatorio() {
    QStringList l = plat::de_cp1252(harness::ler_ficheiro("premios.log")).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
    return l;
  }
};

TEST_F(JanelaBrincar, LoadShowsZorvelOverEveryDrawWithTheLastDrawMarked) {
  auto &b = Brincar::get();
  EXPECT_EQ(b.Combo1.text(), "20 números + 2 estrelas - Zorvel");
  ASSERT_EQ(b.List3.list_count(), 20);
  EXPECT_EQ(b.List3.item(0), "12");
  EXPECT_EQ(b.List3.item(19), "37");
  EXPECT_EQ(b.List4.itens(), (std::vector<QString>{"04", "07"}));
  EXPECT_EQ(b.List1.list_index(), 789);
  EXPECT_EQ(contagens(b), kZorvel);
  // Draw 0790 is a 2+0, so it lights row 12. Label36 shows the same 1.
  EXPECT_EQ(marcada(b), 12);  // 2+0
  EXPECT_EQ(b.Label36.caption(), "1");
  ASSERT_EQ(b.List2.list_count(), 790);
  EXPECT_EQ(b.List2.item(789), "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11  -  13º Prémio 2+0");
  // The load writes each row's tally into the shared valores_por_premio. Slot 9 holds row 9's
  // count of 132.
  EXPECT_EQ(valores_por_premio[9], 132.0);
  // These are the last five rows of kZorvel (13 to 17).
  EXPECT_EQ(b.contagens_sem_premio, (std::array<int, 5>{1, 58, 132, 19, 34}));
}

TEST_F(JanelaBrincar, ChoosingAPresetRetalliesAndGoesBackToTheLastDraw) {
  auto &b = Brincar::get();
  // Selecting a single draw moves only the white column's mark. Here it moves to row 3, and
  // Label27 shows 1.
  b.List1.clicar_item(621);  // 0622: Zorvel 4+2
  EXPECT_EQ(marcada(b), 3);
  EXPECT_EQ(b.Label27.caption(), "1");
  EXPECT_EQ(contagens(b), kZorvel);  // a selection changes only the white column
  // Choosing a preset re-tallies and reselects the last draw (789). That draw is a 1+1 for this
  // preset, so row 14 is lit.
  b.Combo1.escolher(1);
  EXPECT_EQ(b.List1.list_index(), 789);
  EXPECT_EQ(contagens(b), kLirvana);
  EXPECT_EQ(marcada(b), 14);  // 1+1
  EXPECT_EQ(b.Label43.caption(), "1");
  EXPECT_TRUE(b.List2.item(789).endsWith("  -  1+1"));
  // Clicking the all-draws caption re-tallies the same preset, leaving the counts and the 790 draw
  // lines unchanged.
  b.Label10.click();
  EXPECT_EQ(contagens(b), kLirvana);
  EXPECT_EQ(b.List2.list_count(), 790);
}

TEST_F(JanelaBrincar, AClassWithOneDrawWritesTheSingularReport) {
  auto &b = Brincar::get();
  // Both cells belong to row 3, whose count is 1, so each click rewrites the same report.
  for (plat::Label *celula : {&b.Label14, &b.Label52}) {
    celula->click();
    const QStringList r = relatorio();
    // The report has 10 fixed lines, one line per draw, and 5 trailing lines. One draw gives 11 +
    // 5 lines.
    ASSERT_EQ(r.size(), 11 + 5);
    EXPECT_EQ(r[1], "Vamos Brincar ao Euromilhões? - 20 números + 2 estrelas - Zorvel");
    EXPECT_EQ(r[3], "Números: 12-13-14-15-20-21-22-23-25-26-27-29-30-31-32-33-34-35-36-37    Estrelas: 04-07");
    // 1/790 = 0.1266 %, which is written with a decimal comma as "0,13 %".
    EXPECT_EQ(r[6], "Resultado: apenas 1 de 790 chaves cumpre estas condições...   0,13 %");
    EXPECT_EQ(r[8], "0622 - 2013/072 - 06-09-2013 - 11-23-25-32-37 + 04+07  -  4º Prémio 4+2");
    EXPECT_EQ(b.Label2.caption(), "4+2");
    EXPECT_EQ(harness::lancador().chamadas.back().caminho, QDir(harness::pasta()).filePath("premios.log"));
  }
  b.Label40.click();  // 0+0
  const QStringList r = relatorio();
  ASSERT_GE(r.size(), 7);
  // 34/790 = 4.30 %. The plural wording appears, and the report has 10 + 34 + 5 lines.
  EXPECT_EQ(r[6], "Resultado: 34 de 790 chaves cumprem estas condições...   4,30 %");
  EXPECT_EQ(r.size(), 10 + 34 + 5);
}

TEST_F(JanelaBrincar, AnEmptyClassSaysZeroAndWritesNothing) {
  auto &b = Brincar::get();
  // Answers are queued before the clicks, so each critical box that opens takes one OK.
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  // Label11 and Label49 both belong to row 0 (5+2), whose count is 0 for this preset. Each click
  // shows a box instead of writing a report.
  b.Label11.click();
  b.Label49.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  for (const auto &c : harness::caixas()) {
    EXPECT_EQ(c.texto, "-> Olhe o número no retângulo laranja: ZERO!");
    EXPECT_EQ(c.titulo, "Ops! Não há nenhum 1º Prémio 5+2...");
    EXPECT_EQ(c.estilo, plat::mb::Critical);
  }
  b.Combo1.escolher(1);
  harness::responder(plat::mb::RespOK);
  // For the second preset, row 13 (0+2) has a count of 0.
  b.Label41.click();
  EXPECT_EQ(harness::caixas().back().titulo, "Ops! Não há nenhum 0+2...");
  // No report is written for an empty class, so premios.log stays empty.
  EXPECT_TRUE(harness::ler_ficheiro("premios.log").isEmpty());
}

TEST_F(JanelaBrincar, Hints) {
  auto &b = Brincar::get();
  b.Combo1.escolher(1);
  // Label3 is the hint line. Each mouse move over a control rewrites it, and the hint names the
  // current preset.
  b.List3.mouse_move();
  EXPECT_EQ(b.Label3.caption(), "Estes são os números que Lirvana escolheu...");
  b.List1.mouse_move();
  EXPECT_EQ(b.Label3.caption(), "Estas são todas as chaves sorteadas do Euromilhoes! São 790 no total...");
  b.Label62.mouse_move();
  EXPECT_EQ(b.Label3.caption(), "0+2. Click para ver as chaves...");
  b.Label4.mouse_move();
  EXPECT_EQ(b.Label3.caption(),
            "Lirvana escolheu 20 números + 2 estrelas. Os números e as estrelas são os que estão "
            "ali ao lado, na vertical...");
  // Moving over the window's bare background brings back the general hint.
  b.mover_rato(5, 5);
  EXPECT_EQ(b.Label3.caption(),
            "Escolha 20 números + 2 estrelas e veja os prémios que teria tido desde o início até agora...");
  b.Label48.click();
  // Label48 opens one web address through the recording launcher.
  EXPECT_EQ(harness::lancador().enderecos.size(), 1);
  // Label1 closes and unloads the window.
  b.Label1.click();
  EXPECT_FALSE(plat::carregado<Brincar>());
}

}  // namespace

namespace {

// A count cell reads as its class and its count, and follows the count when another
// selection is tallied; the white column's lit cell is checked.
TEST_F(JanelaBrincar, CountCellsAreNamedByClassAndCountAndTheLitClassIsChecked) {
  auto &b = Brincar::get();
  const struct {
    int linha;
    QString zorvel, lirvana;
  } casos[] = {{0, "1º Prémio 5+2: 0", "1º Prémio 5+2: 0"},
               {8, "9º Prémio 3+1: 61", "9º Prémio 3+1: 60"},
               {9, "10º Prémio 3+0: 132", "10º Prémio 3+0: 126"},
               {17, "0+0: 34", "0+0: 38"}};
  for (const auto &c : casos) {
    plat::Label &celula = *b.contagens[size_t(c.linha)];
    // A count cell's accessible name is its class followed by its count.
    EXPECT_EQ(harness::acessivel(celula)->text(QAccessible::Name), c.zorvel) << c.linha;
  }
  // The accessible checked state mirrors the lit white cell: row 12 for the first preset, row 14
  // after the switch.
  EXPECT_TRUE(harness::acessivel(*b.brancas[12])->state().checked);
  EXPECT_FALSE(harness::acessivel(*b.brancas[14])->state().checked);
  b.Combo1.escolher(1);
  for (const auto &c : casos)
    EXPECT_EQ(harness::acessivel(*b.contagens[size_t(c.linha)])->text(QAccessible::Name), c.lirvana) << c.linha;
  EXPECT_FALSE(harness::acessivel(*b.brancas[12])->state().checked);
  EXPECT_TRUE(harness::acessivel(*b.brancas[14])->state().checked);
  EXPECT_EQ(b.contagens[8]->caption(), "60") << "the caption on screen stays the bare count";
}

// The captions over the two right-hand columns: "No sorteio selecionado" labels the cells
// beneath it (a reader opening the window does not read it out alone), and neither is told with
// the space that keeps it clear of its border.
TEST_F(JanelaBrincar, TheColumnCaptionsLabelTheirCellsAndAreToldTrimmed) {
  auto &b = Brincar::get();
  b.show_form();
  QAccessibleInterface *cabecalho = harness::acessivel(b.Label9);
  EXPECT_EQ(cabecalho->text(QAccessible::Name), "No sorteio selecionado");
  const auto rotulados = cabecalho->relations(QAccessible::Labelled);
  // Label9 labels all 18 white cells, from row 0 to row 17.
  ASSERT_EQ(rotulados.size(), 18);
  EXPECT_EQ(rotulados[0].first->object(), b.brancas[0]->widget());
  EXPECT_EQ(rotulados[17].first->object(), b.brancas[17]->widget());
  EXPECT_EQ(harness::acessivel(b.Label10)->text(QAccessible::Name), "Em todos os sorteios");
  EXPECT_EQ(harness::acessivel(b.Label1)->text(QAccessible::Name), "Fechar");
  // The leading space stays on screen but is trimmed from the spoken name.
  EXPECT_EQ(b.Label10.caption(), " Em todos os sorteios") << "the caption on screen stays as it is";
}

// Tab brings the same help a mouse move writes, and it is the control's description.
TEST_F(JanelaBrincar, TabShowsTheHelpOfEachStop) {
  auto &b = Brincar::get();
  b.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  const std::pair<plat::Control *, QString> casos[] = {
      {&b.List1, "Estas são todas as chaves sorteadas do Euromilhoes! São 790 no total..."},
      {&b.List3, "Estes são os números que Zorvel escolheu..."},
      {&b.Label57, "9º Prémio 3+1. Click para ver as chaves..."},
      {&b.Label1, "Quer fechar este Módulo e voltar ao anterior ?"},
  };
  for (auto [c, texto] : casos) {
    // The hint is reset before each Tab, so the expected text must come from the focus itself and
    // not from a leftover mouse move.
    b.mover_rato(5, 5);
    // tab_ate fails if a whole round of the Tab order passes without reaching the control.
    ASSERT_TRUE(harness::tab_ate(*c)) << c->nome().toStdString();
    EXPECT_EQ(b.Label3.caption(), texto) << c->nome().toStdString();
    // The hint shown and the accessible description are the same text.
    EXPECT_EQ(harness::acessivel(*c)->text(QAccessible::Description), texto) << c->nome().toStdString();
  }
}

}  // namespace
