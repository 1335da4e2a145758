// A control the player is using that a task fences off while it runs (a file chosen from the
// keyboard starts a load that locks the file box) has the focus back when the task ends, and no
// other control is told as the focus meanwhile; the key filter's count line tells a reader the
// load's result when it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "generator/sistemas.h"
#include "key_filter/Filtros.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "simulator/simular_sorteios.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"
#include "support/teclado.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

namespace mb = plat::mb;

void dois_ficheiros_de_chaves() {
  harness::escrever_ficheiro("a.txt", "01 02 03 04 05 + 01 02\r\n");
  harness::escrever_ficheiro("b.txt", "01 02 03 04 05 + 01 02\r\n06 07 08 09 10 + 03 04\r\n11 12 13 14 15 + 05 06\r\n");
}

// The names of the window's controls other than `c`: none of them is to be told as the focus.
QStringList outros(const plat::Form &f, const plat::Control &c) {
  QStringList r;
  for (const plat::Control *x : f.controlos())
    if (x != &c) r.push_back(x->nome());
  return r;
}

QString focos_de(const harness::ContadorAcessivel &leitor, const QStringList &nomes) {
  QString r;
  for (const auto &e : leitor.eventos())
    if (e.tipo == QAccessible::Focus && (nomes.contains(e.objeto) || e.objeto.endsWith("_cliente")))
      r += e.objeto + " ";
  return r;
}

// The key filter shown over a.txt and b.txt, its opening read done, the focus on its file box at
// a.txt.
void filtro_aberto() {
  dois_ficheiros_de_chaves();
  auto &j = Filtros::get();
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  j.Timer1.disparar();  // the opening read
  ASSERT_EQ(QApplication::focusWidget(), j.Combo1.widget());
  ASSERT_EQ(j.Combo1.text(), "a.txt");
}

}  // namespace

// Down on "Ficheiros" chooses the next file and loads it, the box locked meanwhile: the reader
// hears the new file's name and nothing else take the focus, the focus is on the box again when
// the load ends, and the count line's final text is told then.
TEST(FocoDevolvido, TheKeyFilterGivesTheFileBoxBackAndTellsTheCount) {
  ASSERT_NO_FATAL_FAILURE(filtro_aberto());
  auto &j = Filtros::get();
  plat::enviar_nomes_pendentes();
  plat::enviar_nomes_pendentes();

  harness::ContadorAcessivel leitor;
  QTest::keyClick(j.Combo1.widget(), Qt::Key_Down);
  ASSERT_TRUE(j.ocupado());
  ASSERT_EQ(j.Combo1.text(), "b.txt");
  // The new entry is told, as the drop-down's line a reader says.
  bool linha_dita = false;
  for (const auto &e : leitor.eventos()) linha_dita |= e.tipo == QAccessible::Focus && e.filho == 1;
  EXPECT_TRUE(linha_dita);
  j.Timer1.disparar();
  EXPECT_FALSE(j.ocupado());
  EXPECT_EQ(QApplication::focusWidget(), j.Combo1.widget());
  EXPECT_EQ(harness::acessivel(j.Combo1)->text(QAccessible::Value), "b.txt");
  EXPECT_EQ(focos_de(leitor, outros(j, j.Combo1)), "");
  // Heard as the load ends, not at the next sending of names; and only once.
  EXPECT_EQ(j.Label110.caption(), "3 chaves de 3");
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("3 chaves de 3"), 1));
  plat::enviar_nomes_pendentes();
  plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.anuncios().second, 1);
  // Up loads the first file again: its count, the one the line showed before, is told again.
  QTest::keyClick(j.Combo1.widget(), Qt::Key_Up);
  j.Timer1.disparar();
  EXPECT_EQ(QApplication::focusWidget(), j.Combo1.widget());
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("1 chaves de 1"), 2));
  QTest::keyClick(j.Combo1.widget(), Qt::Key_Down);
  j.Timer1.disparar();
  plat::enviar_nomes_pendentes();
  plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("3 chaves de 3"), 3));
  plat::descarregar_todos();
}

// The player chooses a file with the keyboard and presses Tab before its load ends: the focus
// stays where the Tab took it when the load ends, and the file box is not told as the focus
// again.
TEST(FocoDevolvido, ATabDuringTheKeyFiltersLoadKeepsTheFocusWhereItWent) {
  ASSERT_NO_FATAL_FAILURE(filtro_aberto());
  auto &j = Filtros::get();
  QTest::keyClick(j.windowHandle(), Qt::Key_Down);
  ASSERT_TRUE(j.ocupado());
  ASSERT_EQ(j.Combo1.text(), "b.txt");
  harness::ContadorAcessivel leitor;
  QTest::keyClick(j.windowHandle(), Qt::Key_Tab);
  QWidget *posto = QApplication::focusWidget();
  const plat::Control *onde = nullptr;
  for (const plat::Control *c : j.controlos())
    if (c->widget() == posto) onde = c;
  ASSERT_NE(onde, nullptr) << "Tab during the load takes the focus to a control of the window";
  ASSERT_NE(onde, &j.Combo1);
  j.Timer1.disparar();  // the load ends
  QApplication::processEvents();
  EXPECT_FALSE(j.ocupado());
  EXPECT_EQ(QApplication::focusWidget(), posto) << "the focus left " << onde->nome().toStdString();
  EXPECT_EQ(focos_de(leitor, {j.Combo1.nome()}), "");
  plat::descarregar_todos();
}

// Each window where the player picks a file or starts a task from a control that the task
// locks: once it ends, the focus is where the player left it, and no other control was told as
// the focus in between.
TEST(FocoDevolvido, EachWindowGivesTheFocusBackWhereThePlayerLeftIt) {
  struct Caso {
    const char *janela;
    std::function<plat::Form &()> abrir;  // shown and ready
    std::function<plat::Control &(plat::Form &)> controlo;
    std::function<void(plat::Form &)> acao;      // the player's key or click
    std::function<void(plat::Form &)> terminar;  // what ends the task (a timer's tick)
  };
  auto nada = [](plat::Form &) {};
  auto abaixo = [](plat::Control &c) { QTest::keyClick(c.widget(), Qt::Key_Down); };
  const Caso casos[] = {
      {"repetidos: Down on its file list",
       []() -> plat::Form & {
         auto &f = Maximo_Repetidos::get();
         f.show_form();
         f.Timer1.disparar();
         return f;
       },
       [](plat::Form &f) -> plat::Control & { return static_cast<Maximo_Repetidos &>(f).File1; },
       [abaixo](plat::Form &f) { abaixo(static_cast<Maximo_Repetidos &>(f).File1); }, nada},
      {"grupos: Down on its file box",
       []() -> plat::Form & {
         auto &f = filtrar_por_grupos::get();
         f.show_form();
         f.Timer1.disparar();
         return f;
       },
       [](plat::Form &f) -> plat::Control & { return static_cast<filtrar_por_grupos &>(f).Combo6; },
       [abaixo](plat::Form &f) { abaixo(static_cast<filtrar_por_grupos &>(f).Combo6); },
       [](plat::Form &f) { static_cast<filtrar_por_grupos &>(f).Timer1.disparar(); }},
      {"verificador: Down on its file list",
       []() -> plat::Form & {
         auto &f = Corrigir_Boletins::get();
         f.show_form();
         return f;
       },
       [](plat::Form &f) -> plat::Control & { return static_cast<Corrigir_Boletins &>(f).File1; },
       [abaixo](plat::Form &f) { abaixo(static_cast<Corrigir_Boletins &>(f).File1); }, nada},
      {"simulador: Down on its file list",
       []() -> plat::Form & {
         auto &f = simular_sorteios::get();
         f.show_form();
         return f;
       },
       [](plat::Form &f) -> plat::Control & { return static_cast<simular_sorteios &>(f).File1; },
       [abaixo](plat::Form &f) { abaixo(static_cast<simular_sorteios &>(f).File1); }, nada},
      {"gerador: a run started with the mouse while typing its count",
       []() -> plat::Form & {
         harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
         auto &f = sistemas::get();
         f.show_form();
         return f;
       },
       [](plat::Form &f) -> plat::Control & { return static_cast<sistemas &>(f).Text8; },
       [](plat::Form &f) {
         auto &s = static_cast<sistemas &>(f);
         s.Text8.set_text(QStringLiteral("2"));
         harness::responder({mb::RespNo, mb::RespOK});  // the first key's debug box, the end message
         QTest::mouseClick(s.Label7.widget(), Qt::LeftButton);
         EXPECT_EQ(harness::caixas().size(), 2u);
       },
       nada},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.janela);
    dois_ficheiros_de_chaves();
    harness::escrever_ficheiro("c.txt", "16 17 18 19 20 + 07 08\r\n");
    plat::Form &f = c.abrir();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    plat::Control &alvo = c.controlo(f);
    ASSERT_TRUE(harness::tab_ate(alvo));
    {
      harness::ContadorAcessivel leitor;
      c.acao(f);
      c.terminar(f);
      QApplication::processEvents();
      EXPECT_TRUE(alvo.enabled());
      EXPECT_EQ(QApplication::focusWidget(), alvo.widget());
      EXPECT_EQ(focos_de(leitor, outros(f, alvo)), "");
    }
    plat::descarregar_todos();
  }
}
