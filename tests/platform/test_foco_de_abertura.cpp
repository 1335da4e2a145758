// A window told where it opens (Form::abrir_com_foco_em) opens there: on that control when it
// takes the focus, else, while its opening task locks it, with the focus kept for it on the
// client area, where a reader is told nothing, until the task enables it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"

namespace {

class Abertura : public plat::Form {
 public:
  Abertura() : plat::Form("Abertura") {
    definir_tamanho(6000, 3000);
    List1.mover(120, 120, 2000, 1500);
    List1.set_nome_acessivel("Ficheiros");
    List2.mover(2400, 120, 2000, 1500);
    List2.set_nome_acessivel("Chaves");
    List1.add_item("a.txt");
    List2.add_item("01 02 03 04 05 + 01 02");
  }
  static Abertura &get() { return plat::instancia<Abertura>(); }

  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2"};
};

}  // namespace

TEST(FocoDeAbertura, AWindowOpensOnTheControlItWasToldEvenWhileItsOpeningTaskLocksIt) {
  harness::acordar_interface(Abertura::get());
  // Locked: nothing is told until the task ends, then the control is, as the focus.
  {
    harness::ContadorAcessivel leitor;
    auto &j = Abertura::get();
    j.List1.set_enabled(false);
    j.abrir_com_foco_em(j.List1);
    j.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    EXPECT_EQ(QApplication::focusWidget(), j.cliente());
    EXPECT_EQ(leitor.focos(), "");
    j.List1.set_enabled(true);
    EXPECT_EQ(QApplication::focusWidget(), j.List1.widget());
    EXPECT_EQ(leitor.focos(), "List1 ");
    plat::descarregar_todos();
  }
  // Free: it opens on it, the first stop or not.
  {
    auto &j = Abertura::get();
    j.abrir_com_foco_em(j.List2);
    j.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    EXPECT_EQ(QApplication::focusWidget(), j.List2.widget());
    plat::descarregar_todos();
  }
}
