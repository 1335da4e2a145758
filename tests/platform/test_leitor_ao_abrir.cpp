// What a screen reader meets as a window opens and as a window gives its inputs back, through
// the accessibility interface with a reader connected (support/contador_acessivel.h): a window
// shown modal is a dialog from its first sight, its activation's work included; what its load
// writes before it shows is not told (the reader reads the window whole as it shows); the
// states of a window not shown (a combo box's drop-down) are not told; a list hands over the
// lines in view, short or long, as the eye sees them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QTest>

#include "platform/controlos.h"
#include "platform/eventos.h"
#include "platform/forms.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"

namespace {

// A window whose activation works and yields before the modal wait, as the key-file filter
// reads its file and the key maker makes its keys; its load writes captions, lights a mark and
// fills a list.
class Abertura : public plat::Form {
 public:
  Abertura() : plat::Form("Abertura") {
    definir_tamanho(6000, 4000);
    Label1.mover(120, 120, 3000, 300);
    Label1.set_caption("Texto da janela");
    Label2.mover(120, 600, 600, 300);
    Label2.set_caption("7");
    Label2.set_marcavel([this] { return Label2.back_color() == plat::cores::amarelo_vivo; });
    Label2.on_click = [] {};
    Combo1.mover(120, 1000, 1500, 330);
    Combo1.set_nome_acessivel("Condição");
    for (int i = 0; i < 20; ++i) Combo1.add_item(QString::number(i));
    List1.mover(2000, 1000, 2000, 1200);
    List1.set_nome_acessivel("Linhas");
  }
  static Abertura &get() { return plat::instancia<Abertura>(); }
  void Form_Load() override {
    Label1.set_caption("Texto escrito pela carga da janela");
    Label2.set_back_color(plat::cores::amarelo_vivo);
    for (int i = 0; i < 30; ++i) List1.add_item(QString("Linha %1").arg(i, 2, 10, QChar('0')));
    List1.set_list_index(0);
  }
  void Form_Activate() override {
    papel_ao_ativar = QAccessible::queryAccessibleInterface(this)->role();
    plat::do_events_ja();  // a yield of the activation's work: the reader looks at the window here
    papel_ao_ceder = QAccessible::queryAccessibleInterface(this)->role();
  }
  QAccessible::Role papel_ao_ativar = QAccessible::NoRole;
  QAccessible::Role papel_ao_ceder = QAccessible::NoRole;
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::ListBox List1{this, "List1"};
};

QAccessibleInterface *acessivel(plat::Control &c) { return QAccessible::queryAccessibleInterface(c.widget()); }

TEST(LeitorAoAbrir, AWindowShownModalIsADialogFromItsFirstSightAndItsLoadIsNotTold) {
  plat::preparar_acessibilidade();  // the program's own hand-over first, then the counter
  harness::ContadorAcessivel leitor;
  auto &j = Abertura::get();
  QAccessible::Role papel_na_espera = QAccessible::NoRole;
  int eventos_da_carga = -1;
  harness::ao_abrir("Abertura", [&](plat::Form &f) {
    papel_na_espera = QAccessible::queryAccessibleInterface(&f)->role();
    QApplication::processEvents();
    plat::enviar_nomes_pendentes();
    plat::enviar_marcas_pendentes();
    // Before the window showed its load wrote a caption and lit a mark: nothing to tell, the
    // reader reads them with the window.
    eventos_da_carga = leitor.de("Label1", QAccessible::NameChanged) + leitor.marcas();
  });
  j.show_modal();
  EXPECT_EQ(j.papel_ao_ativar, QAccessible::Dialog) << "a dialog as it activates, before its wait";
  EXPECT_EQ(j.papel_ao_ceder, QAccessible::Dialog);
  EXPECT_EQ(papel_na_espera, QAccessible::Dialog);
  EXPECT_EQ(eventos_da_carga, 0) << leitor.resumo().toStdString();
  EXPECT_EQ(leitor.marcas(), 0) << "the mark lit by the load is read with the window, not told";
  EXPECT_GT(leitor.total(), 0) << "the window's showing and focus are told";
}

// After the window has shown, what changes on it is told again, as before.
TEST(LeitorAoAbrir, OnceShownAWindowTellsItsChangesAndNotThoseOfItsHiddenDropDowns) {
  auto &j = Abertura::get();
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
  QApplication::processEvents();
  harness::ContadorAcessivel leitor;
  j.Label1.set_caption("Outro texto");
  j.Label2.set_back_color(plat::cores::branco);
  plat::enviar_nomes_pendentes();
  plat::enviar_marcas_pendentes();
  EXPECT_EQ(leitor.de("Label1", QAccessible::NameChanged), 1) << leitor.resumo().toStdString();
  EXPECT_EQ(leitor.marcas(), 1);

  // Disabling and enabling a combo box tells its own state; its drop-down (a window not shown,
  // with its list and scroll bars) tells nothing.
  leitor.zerar();
  j.Combo1.set_enabled(false);
  j.Combo1.set_enabled(true);
  QApplication::processEvents();
  int do_combo = 0, fora = 0;
  for (const auto &e : leitor.eventos()) {
    if (e.tipo != QAccessible::StateChanged) continue;
    if (e.objeto == "Combo1")
      ++do_combo;
    else
      ++fora;
  }
  EXPECT_EQ(do_combo, 2) << leitor.resumo().toStdString();
  EXPECT_EQ(fora, 0) << leitor.resumo().toStdString();
  j.destruir();
}

// A list of 30 lines, 12 of them in view: it hands over the lines drawn and follows the scroll;
// the current line is among them wherever it is.
TEST(LeitorAoAbrir, AShortListHandsOverTheLinesInView) {
  auto &j = Abertura::get();
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
  QApplication::processEvents();
  auto *vista = static_cast<QListView *>(j.List1.widget());
  QAccessibleInterface *lista = acessivel(j.List1);
  ASSERT_NE(lista, nullptr);
  const auto a_vista = [&] {
    int n = 0;
    for (int r = 0; r < j.List1.list_count(); ++r)
      n += vista->viewport()->rect().intersects(vista->visualRect(vista->model()->index(r, 0)));
    return n;
  };
  ASSERT_LT(a_vista(), 30) << "the test needs a list longer than its view";
  EXPECT_EQ(lista->childCount(), a_vista());
  EXPECT_EQ(lista->child(0)->text(QAccessible::Name), "Linha 00");
  for (int i = 0; i < lista->childCount(); ++i) EXPECT_FALSE(lista->child(i)->state().invisible) << i;

  vista->setFocus(Qt::TabFocusReason);
  QTest::keyClick(vista, Qt::Key_End);
  QApplication::processEvents();
  const int n = lista->childCount();
  ASSERT_GT(n, 0);
  EXPECT_EQ(lista->child(n - 1)->text(QAccessible::Name), "Linha 29") << "the view followed the current line";
  ASSERT_NE(lista->focusChild(), nullptr);
  EXPECT_EQ(lista->focusChild()->text(QAccessible::Name), "Linha 29");
  j.destruir();
}

}  // namespace
