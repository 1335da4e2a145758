// A count shown as a bare number tells a reader what it counts while its caption stays the
// number; its name follows the caption through the sending of names, a few times a second; and a
// line whose texts are announced, cleared by a load and written again as the load ends, is heard
// with its count then.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <utility>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"

namespace {

class Contagens : public plat::Form {
 public:
  Contagens() : plat::Form("Contagens") {
    definir_tamanho(6000, 3000);
    for (plat::Label *l : {&Label1, &Label2}) {
      l->set_caption(QStringLiteral("0"));
      l->set_contagem(QStringLiteral("Chaves: %1"));
    }
    Label1.mover(120, 120, 4000, 300);
    Label2.mover(120, 600, 4000, 300);
    Label2.set_anunciada();
  }
  static Contagens &get() { return plat::instancia<Contagens>(); }

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
};

Contagens &mostrada() {
  auto &j = Contagens::get();
  j.show_form();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&j));
  QApplication::processEvents();
  return j;
}

QString nome_lido(plat::Control &c) { return QAccessible::queryAccessibleInterface(c.widget())->text(QAccessible::Name); }

}  // namespace

TEST(Contagem, ABareNumberIsNamedByWhatItCountsAndItsCaptionStaysTheNumber) {
  auto &j = mostrada();
  const struct {
    const char *legenda;
    const char *nome;
  } casos[] = {
      {"790", "Chaves: 790"},
      {"1.234.567", "Chaves: 1.234.567"},  // grouped as the count patterns write it
      {" 42 ", "Chaves: 42"},
      // Any other text written into the line names it as it stands.
      {"Aguarde, por favor! A carregar o ficheiro...", "Aguarde, por favor! A carregar o ficheiro..."},
      {"", ""},
      {"10+3", "10+3"},
      {"1.", "1."},
      {"-5", "-5"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.legenda);
    j.Label1.set_caption(QString::fromUtf8(c.legenda));
    EXPECT_EQ(j.Label1.caption(), QString::fromUtf8(c.legenda));
    EXPECT_EQ(nome_lido(j.Label1), QString::fromUtf8(c.nome));
  }
  // What it counts may change with what the line shows (a file's lines, then a run's).
  j.Label1.set_caption(QStringLiteral("795"));
  j.Label1.set_contagem(QStringLiteral("Linhas: %1"));
  EXPECT_EQ(nome_lido(j.Label1), "Linhas: 795");
  EXPECT_EQ(j.Label1.caption(), "795");
  plat::descarregar_todos();
}

TEST(Contagem, ItsNameIsToldAsItsCaptionChangesAFewTimesASecond) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  for (int i = 0; i < 5000; ++i) j.Label1.set_caption(QString::number(i));
  QApplication::processEvents();
  EXPECT_EQ(leitor.de("Label1", QAccessible::NameChanged), 0);
  plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.de("Label1", QAccessible::NameChanged), 1);
  EXPECT_EQ(nome_lido(j.Label1), "Chaves: 4999");
  // Rewritten between every two sendings, as a run's count is: told once in four.
  leitor.zerar();
  for (int envio = 0; envio < 12; ++envio) {
    j.Label1.set_caption(QString::number(envio));
    plat::enviar_nomes_pendentes();
  }
  EXPECT_LE(leitor.de("Label1", QAccessible::NameChanged), 4);
  for (int envio = 0; envio < 4; ++envio) plat::enviar_nomes_pendentes();
  EXPECT_EQ(nome_lido(j.Label1), "Chaves: 11");
  // A new word for what it counts is a new name, told as any.
  leitor.zerar();
  j.Label1.set_contagem(QStringLiteral("Linhas: %1"));
  plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.de("Label1", QAccessible::NameChanged), 1);
  EXPECT_EQ(nome_lido(j.Label1), "Linhas: 11");
  plat::descarregar_todos();
}

// A load clears the line as it starts and writes its count as it ends, within a sending: the
// count is heard then, with what it counts, not a sending or two later as a running count's.
TEST(Contagem, ALineClearedByALoadIsHeardWithItsCountAsTheLoadEnds) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  j.Label2.set_caption(QStringLiteral("3"));
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("Chaves: 3"), 1));
  for (int envio = 0; envio < 3; ++envio) plat::enviar_nomes_pendentes();
  for (const char *contagem : {"5", "5", "12"}) {
    SCOPED_TRACE(contagem);
    const int antes = leitor.anuncios().second;
    j.Label2.set_caption(QString());
    EXPECT_EQ(leitor.anuncios().second, antes);  // a blank says nothing
    j.Label2.set_caption(QString::fromUtf8(contagem));
    EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("Chaves: ") + contagem, antes + 1));
    for (int envio = 0; envio < 3; ++envio) plat::enviar_nomes_pendentes();
    EXPECT_EQ(leitor.anuncios().second, antes + 1);
  }
  plat::descarregar_todos();
}

// A count written while its window is not the active one (a load that ends as its window opens,
// before the window manager has made it active, or under another window) is heard once the window
// is active, after a reader has read the window itself, and only once.
TEST(Contagem, AnAnnouncedCountWaitsForItsWindowToBeActive) {
  auto &j = mostrada();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  QWidget outra;
  outra.resize(200, 100);
  outra.show();
  outra.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
  harness::ContadorAcessivel leitor;
  j.Label2.set_caption(QStringLiteral("790"));
  for (int envio = 0; envio < 3; ++envio) plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.anuncios().second, 0);
  outra.hide();
  j.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QStringLiteral("Chaves: 790"), 1));
  for (int envio = 0; envio < 3; ++envio) plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.anuncios().second, 1);
  plat::descarregar_todos();
}
