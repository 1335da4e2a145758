// Every count a window shows as a bare number tells a reader what it counts, in the words the
// window shows beside it, while the caption on screen stays the number.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <functional>

#include "generator/sistemas.h"
#include "history_filters/repeticoes.h"
#include "platform/mensagens.h"
#include "probability/SearchingFirstPrize.h"
#include "probability/probabilidades.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "support/harness.h"
#include "ticket_check/Brincar.h"

namespace {

// Each call rewrites both files and fires the timer itself, so every case that opens the repeat
// filter starts from the same counts, whatever an earlier case left.
plat::Form &repetidos_carregado() {
  harness::escrever_ficheiro("a.txt", "01 02 03 04 05 + 01 02\r\n");
  harness::escrever_ficheiro("b.txt", "Chaves\r\n01 02 03 04 05 + 01 02\r\n06 07 08 09 10 + 03 04\r\n"
                                      "11 12 13 14 15 + 05 06\r\n");
  auto &j = Maximo_Repetidos::get();
  j.show_form();
  j.Timer1.disparar();  // the opening read: "b.txt", 3 keys in 4 lines
  return j;
}

}  // namespace

// Each case opens a window, finds its count by control name, and checks the two faces of one
// control: the caption on screen and the Name a reader gets.
TEST(Contagens, EachBareCountSaysWhatItCountsAndShowsTheNumber) {
  const struct {
    const char *janela;
    std::function<plat::Form &()> abrir;  // shown, with its count written
    const char *controlo;
    const char *legenda;  // on screen
    const char *nome;     // to a reader
  } casos[] = {
      {"repetidos: keys of the file", repetidos_carregado, "Label6", "3", "Chaves: 3"},
      {"repetidos: lines of the file", repetidos_carregado, "Label11", "4", "Linhas do ficheiro: 4"},
      {"repetidos: lines of a run's result",
       []() -> plat::Form & {
         // The run's end opens its result in the editor, so the launcher is told that notepad.exe
         // exists before the run starts.
         harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
         auto &j = static_cast<Maximo_Repetidos &>(repetidos_carregado());
         harness::responder(plat::mb::RespOK);  // the run's explanation
         // After the run, the same Label11 counts the result's lines: 3, where the opening read
         // showed the file's 4.
         j.Label18.click();
         return j;
       },
       "Label11", "3", "Linhas do resultado: 3"},
      {"gerador: keys made", []() -> plat::Form & { return sistemas::get(); }, "Label8", "0", "Chaves Geradas: 0"},
      {"gerador: keys kept", []() -> plat::Form & { return sistemas::get(); }, "Label9", "0", "Chaves Apuradas: 0"},
      {"gerador: keys left out", []() -> plat::Form & { return sistemas::get(); }, "Label10", "0",
       "Chaves Rejeitadas: 0"},
      {"probabilidades: draws", []() -> plat::Form & { return probabilidades::get(); }, "Label44", "0",
       "Sorteios simulados: 0"},
      {"probabilidades: first tier's hits", []() -> plat::Form & { return probabilidades::get(); }, "Label18", "0",
       "Prémios 5+2: 0"},
      {"probabilidades: last tier's hits", []() -> plat::Form & { return probabilidades::get(); }, "Label30", "0",
       "Prémios 2+0: 0"},
      {"primeiro prémio: bets", []() -> plat::Form & { return SearchingFirstPrize::get(); }, "Label16", "0",
       "Apostas simuladas: 0"},
      {"repetições: draws", []() -> plat::Form & { return repeticoes::get(); }, "Label38", "0", "Sorteios: 0"},
      {"repetições: a class's draws", []() -> plat::Form & { return repeticoes::get(); }, "Label19", "0",
       "5n + 2e: 0"},
      {"jogo: a class's draws", []() -> plat::Form & { return Brincar::get(); }, "Label62", "1", "0+2: 1"},
  };
  // A digit, then digits or dots: "3" and "1.000" pass, while "Chaves: 3" fails at its first
  // letter, so a caption that took the reader's words would be caught.
  const QRegularExpression numero(QStringLiteral("^\\d[\\d.]*$"));
  for (const auto &c : casos) {
    SCOPED_TRACE(c.janela);
    plat::Form &f = c.abrir();
    f.show_form();
    // The lookup is by control name; a name that the window lacks gives null and stops this case
    // alone.
    plat::Control *contagem = f.controlo(QString::fromUtf8(c.controlo));
    ASSERT_NE(contagem, nullptr);
    EXPECT_EQ(contagem->caption(), QString::fromUtf8(c.legenda));
    EXPECT_TRUE(numero.match(contagem->caption()).hasMatch());
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(contagem->widget());
    ASSERT_NE(a, nullptr);
    // The Name must carry the words and the number, while the caption checked above stays the bare
    // number.
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.nome));
    // Every window is unloaded after each case, so none is left open into the next case.
    plat::descarregar_todos();
  }
}
