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

void acordar_interface() { harness::acordar_interface(filtrar_por_grupos::get()); }

}  // namespace

TEST(Abertura, EachFilterOpensOnItsFirstListWhateverTheSpeedOfItsOpeningRead) {
  struct Janela {
    const char *nome;
    std::function<plat::Form &()> abrir;
    std::function<plat::Timer &(plat::Form &)> leitura;  // the timer of the opening read
    const char *primeira;                                 // its first list
  };
  const Janela janelas[] = {
      {"repetidos", []() -> plat::Form & { return Maximo_Repetidos::get(); },
       [](plat::Form &f) -> plat::Timer & { return static_cast<Maximo_Repetidos &>(f).Timer1; }, "File1"},
      {"grupos", []() -> plat::Form & { return filtrar_por_grupos::get(); },
       [](plat::Form &f) -> plat::Timer & { return static_cast<filtrar_por_grupos &>(f).Timer1; }, "List2"},
  };
  enum Quando { depois_de_ativa, antes_de_ativa, ativa_durante_a_leitura };
  acordar_interface();
  for (const Janela &j : janelas)
    for (const Quando quando : {depois_de_ativa, antes_de_ativa, ativa_durante_a_leitura}) {
      SCOPED_TRACE(std::string(j.nome) + " " + std::to_string(int(quando)));
      dois_ficheiros_de_chaves();
      harness::ContadorAcessivel leitor;
      plat::Form &f = j.abrir();
      f.show_form();
      ASSERT_FALSE(f.isActiveWindow());  // the window system makes it active later
      bool ativada = false;
      if (quando == ativa_durante_a_leitura)
        harness::ao_ceder([&f, &ativada] {
          if (!ativada) ativada = QTest::qWaitForWindowActive(&f);
        });
      if (quando == depois_de_ativa) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
      }
      j.leitura(f).disparar();
      harness::ao_ceder(nullptr);
      EXPECT_EQ(ativada, quando == ativa_durante_a_leitura);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
      QApplication::processEvents();
      plat::Control *primeira = f.controlo(QString::fromUtf8(j.primeira));
      EXPECT_TRUE(primeira->enabled());
      EXPECT_EQ(QApplication::focusWidget(), primeira->widget());
      // Told as the focus, and nothing else was.
      const QString ditos = leitor.focos();
      EXPECT_TRUE(ditos.startsWith(primeira->nome())) << ditos.toStdString();
      EXPECT_EQ(QString(ditos).remove(primeira->nome() + " "), "") << ditos.toStdString();
      plat::descarregar_todos();
    }
}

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
