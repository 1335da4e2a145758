// The end of a task told through a control (Control::focar_e_dizer): a reader hears the control's
// new text once, whether the focus comes to it or already stood on it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"

namespace {

class Painel : public plat::Form {
 public:
  Painel() : plat::Form("Painel") {
    definir_tamanho(6000, 3000);
    Label1.mover(120, 120, 4000, 900);
    Label1.set_caption(QStringLiteral("A preparar. Aguarde, por favor..."));
    Label1.set_paragem_de_leitura();
    Label2.mover(120, 1200, 2000, 400);
    Label2.set_caption(QStringLiteral("Interromper!"));
    Label2.on_click = [] {};
  }
  static Painel &get() { return plat::instancia<Painel>(); }
  plat::Label Label1{this, "Label1"};  // a text the keyboard stops at to read: a static text
  plat::Label Label2{this, "Label2"};  // a clickable label: a push button
};

}  // namespace

// A focus that comes to the control is what a reader reads it by; with the focus already on a
// static text, its new name goes by unread and the text is announced; a button with the focus
// has its new name read there, and nothing more is added. The new name, sent later as the window
// repaints, adds no announcement.
TEST(FimDeTarefa, TheControlsTextIsHeardOnceWhereverTheFocusStood) {
  struct Caso {
    const char *nome;
    plat::Control &(*antes)(Painel &);  // where the focus stands as the task ends
    plat::Control &(*fim)(Painel &);    // the control the end is told through
    int focos, anuncios;
  };
  auto texto = [](Painel &p) -> plat::Control & { return p.Label1; };
  auto botao = [](Painel &p) -> plat::Control & { return p.Label2; };
  const Caso casos[] = {
      {"focus on the button, end on the text", botao, texto, 1, 0},
      {"focus already on the text", texto, texto, 0, 1},
      {"focus already on the button", botao, botao, 0, 0},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Painel &p = Painel::get();
    p.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    c.antes(p).set_focus();
    plat::enviar_nomes_pendentes();
    harness::ContadorAcessivel leitor;
    plat::Control &fim = c.fim(p);
    const QString antes = fim.caption();
    fim.set_caption(QStringLiteral("Terminou: 12 chaves."));
    fim.focar_e_dizer();
    EXPECT_EQ(QApplication::focusWidget(), fim.widget());
    EXPECT_EQ(leitor.de(fim.nome(), QAccessible::Focus), c.focos);
    for (int i = 0; i < 6; ++i) plat::enviar_nomes_pendentes();
    EXPECT_EQ(leitor.de(QAccessible::Focus), c.focos) << "no other control is told as the focus";
    const auto [dito, anuncios] = leitor.anuncios();
    EXPECT_EQ(anuncios, c.anuncios);
    if (anuncios > 0) {
      EXPECT_EQ(dito, "Terminou: 12 chaves.");
    }
    if (c.focos + c.anuncios == 0) {
      EXPECT_GE(leitor.de(fim.nome(), QAccessible::NameChanged), 1) << "the button's new name is what is read";
    }
    fim.set_caption(antes);
    p.unload();
  }
}
