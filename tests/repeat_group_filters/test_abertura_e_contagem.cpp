// What a reader meets as the repeat and group filters open and load a key file: each window
// opens on its first list, which its opening read (from a timer, once the window shows) may
// lock, and has it there once the read ends, however fast the read is against the window's
// activation, no other control told as the focus in between; a file chosen with the keyboard
// in the repeat filter is told its count of keys as its load ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <utility>

#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

void dois_ficheiros_de_chaves() {
  harness::escrever_ficheiro("a.txt", "01 02 03 04 05 + 01 02\r\n");
  harness::escrever_ficheiro("b.txt", "Chaves\r\n01 02 03 04 05 + 01 02\r\n06 07 08 09 10 + 03 04\r\n"
                                      "11 12 13 14 15 + 05 06\r\n");
}

// The first window a program shows wakes the desktop's accessibility interface, and what it
// sends while waking is not counted: a test that listens to a window's opening shows another one
// first.
void acordar_interface() {
  harness::ContadorAcessivel primeiro;
  auto &f = filtrar_por_grupos::get();
  f.show_form();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  plat::descarregar_todos();
}

}  // namespace

// A file chosen with Down on "Ficheiros" loads at once, and its count of keys is heard as the
// load ends, with what it counts, once; the caption stays the bare number. So is the count of
// the file Up goes back to.
TEST(Carga, AFileChosenWithTheKeyboardTellsItsCountOfKeysAsItsLoadEnds) {
  dois_ficheiros_de_chaves();
  harness::escrever_ficheiro("c.txt", "16 17 18 19 20 + 07 08\r\n21 22 23 24 25 + 08 09\r\n");
  acordar_interface();
  auto &j = Maximo_Repetidos::get();
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  j.Timer1.disparar();  // the opening read: the second file, "b.txt"
  ASSERT_TRUE(harness::tab_ate(j.File1));
  for (int envio = 0; envio < 3; ++envio) plat::enviar_nomes_pendentes();

  harness::ContadorAcessivel leitor;
  const struct {
    Qt::Key tecla;
    const char *ficheiro, *contagem, *linhas;
  } passos[] = {{Qt::Key_Down, "c.txt", "2", "2"}, {Qt::Key_Up, "b.txt", "3", "4"}, {Qt::Key_Up, "a.txt", "1", "1"}};
  int ditos = 0;
  for (const auto &p : passos) {
    SCOPED_TRACE(p.ficheiro);
    QTest::keyClick(j.File1.widget(), p.tecla);
    EXPECT_EQ(j.File1.file_name(), p.ficheiro);
    EXPECT_EQ(QApplication::focusWidget(), j.File1.widget());
    EXPECT_EQ(j.Label6.caption(), p.contagem);
    EXPECT_EQ(j.Label11.caption(), p.linhas);
    // Heard as the load ends, not at the next sending of names; and only once.
    EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("Chaves: ") + p.contagem, ++ditos));
    for (int envio = 0; envio < 3; ++envio) plat::enviar_nomes_pendentes();
    EXPECT_EQ(leitor.anuncios().second, ditos);
    EXPECT_EQ(harness::acessivel(j.Label11)->text(QAccessible::Name), QStringLiteral("Linhas do ficheiro: ") + p.linhas);
  }
  plat::descarregar_todos();
}
