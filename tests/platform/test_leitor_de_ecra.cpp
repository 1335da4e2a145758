// What a screen reader hears of combo boxes, text boxes, lists and labels, through the
// accessibility interface with a reader connected (support/contador_acessivel.h) and Qt Test's
// real key events: a combo says its label and its entry on focus and its new entry on a change
// by keyboard; filling a control tells the reader of what it ends up with, not of every step;
// controls out of view tell nothing; a rewritten caption is told as the control repaints.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QScrollBar>
#include <QWheelEvent>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QDBusVirtualObject>
#include <QTimer>
#include <functional>

#include "platform/controlos.h"
#include "platform/eventos.h"
#include "platform/forms.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

class Leitor : public plat::Form {
 public:
  Leitor() : plat::Form("Leitor") {
    definir_tamanho(7000, 5000);
    Label1.mover(120, 120, 1800, 300);
    Label1.set_caption(QString::fromUtf8("Soma mínima"));
    Combo1.mover(2000, 120, 1500, 330);
    Combo1.set_rotulo(Label1);
    for (int i = 15; i <= 240; ++i) Combo1.add_item(QString::number(i));
    Combo1.set_list_index(85);
    Combo1.on_click = [this] { cliques.push_back(Combo1.list_index()); };
    Combo2.mover(2000, 600, 1500, 330);
    Combo2.set_nome_acessivel("Ficheiros");
    Combo3.mover(2000, 1000, 1500, 330);
    Combo3.set_nome_acessivel("Escondida");
    Combo3.set_visible(false);
    Text1.mover(120, 1400, 1500, 330);
    Text1.set_visible(false);
    Text2.mover(20000, 1400, 1500, 330);  // parked beyond the right edge
    Text3.mover(120, 1800, 1500, 330);
    Text3.set_nome_acessivel("Chaves");
    List1.mover(120, 2200, 2000, 1500);
    List1.set_visible(false);
    Label2.mover(3000, 2200, 1500, 300);
    Label3.mover(3000, 2600, 1500, 300);
    Label3.set_visible(false);
    Label4.mover(3000, 20000, 1500, 300);  // parked below the bottom edge
    List2.mover(4800, 120, 2000, 1500);
    List2.set_nome_acessivel("Sorteios");
    List3.mover(4800, 1800, 2000, 1500);
    List3.set_nome_acessivel("Ordenada");
    List4.mover(120, 3800, 2000, 1000);
    List4.set_nome_acessivel(QString::fromUtf8("Condições"));
    for (const char *t : {"Pares", "Ímpares", "Soma"}) List4.add_item(QString::fromUtf8(t));
    Option1.mover(2300, 3800, 1500, 300);
    Option1.set_caption("Sempre");
    Option2.mover(2300, 4200, 1500, 300);
    Option2.set_caption(QString::fromUtf8("Aleatórias"));
    Option1.set_value(true);
    Label5.mover(4000, 3800, 600, 300);
    Label5.set_caption("7");
    Label5.set_nome_acessivel(QString::fromUtf8("Número 7"));
    Label5.on_click = [this] {
      Label5.set_back_color(Label5.back_color() == plat::cores::amarelo_vivo ? plat::cores::branco : plat::cores::amarelo_vivo);
    };
    Label5.set_marcavel([this] { return Label5.back_color() == plat::cores::amarelo_vivo; });
    Label6.mover(4800, 3800, 600, 300);
    Label6.set_caption("1");
    Label6.set_nome_acessivel("Classe do sorteio");
    Label6.set_marcavel([this] { return Label6.back_color() == plat::cores::amarelo_vivo; });
    Label7.mover(5500, 3800, 600, 300);  // a coloured panel: no caption, no click
  }
  static Leitor &get() { return plat::instancia<Leitor>(); }

  plat::Label Label1{this, "Label1"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::ComboBox Combo2{this, "Combo2"};
  plat::ComboBox Combo3{this, "Combo3"};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::TextBox Text3{this, "Text3"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  plat::ListBox List2{this, "List2"};
  plat::ListBox List3{this, "List3", nullptr, true};
  plat::ListBox List4{this, "List4", nullptr, false, true};
  plat::OptionButton Option1{this, "Option1"};
  plat::OptionButton Option2{this, "Option2"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label7{this, "Label7"};
  std::vector<int> cliques;
};

Leitor &mostrada() {
  auto &j = Leitor::get();
  j.show_form();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&j));
  QApplication::processEvents();
  return j;
}

QAccessibleInterface *acessivel(plat::Control &c) { return QAccessible::queryAccessibleInterface(c.widget()); }

// The text of the item its drop-down list has selected, as a reader finds it.
QString selecionado_na_lista(QAccessibleInterface *combo) {
  QAccessibleInterface *lista = combo->child(0);
  if (!lista || !lista->tableInterface()) return "(no list)";
  const QList<QAccessibleInterface *> s = lista->tableInterface()->selectedCells();
  return s.size() == 1 ? s[0]->text(QAccessible::Name) : QString("(%1 selected)").arg(s.size());
}

TEST(LeitorDeEcra, AComboSaysItsLabelAndEntryOnFocusAndItsNewEntryOnADownKey) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  j.Combo1.set_focus();
  ASSERT_EQ(QApplication::focusWidget(), j.Combo1.widget());
  QAccessibleInterface *a = acessivel(j.Combo1);
  EXPECT_EQ(a->role(), QAccessible::ComboBox);
  EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Soma mínima"));
  EXPECT_EQ(a->text(QAccessible::Value), "100");
  EXPECT_EQ(a->text(QAccessible::Description), "100");
  EXPECT_EQ(selecionado_na_lista(a), "100");
  // Down and Up on the closed combo: each new entry with its change, chosen as a click chooses.
  leitor.zerar();
  QTest::keyClick(j.Combo1.widget(), Qt::Key_Down);
  EXPECT_EQ(j.Combo1.list_index(), 86);
  EXPECT_EQ(j.Combo1.text(), "101");
  EXPECT_EQ(j.cliques, std::vector<int>{86});
  EXPECT_EQ(a->text(QAccessible::Value), "101");
  EXPECT_EQ(a->text(QAccessible::Description), "101");
  EXPECT_EQ(selecionado_na_lista(a), "101");
  ASSERT_EQ(leitor.de("Combo1", QAccessible::ValueChanged), 1) << leitor.resumo().toStdString();
  // A reader says the new entry as the focus on the drop-down's new line (it takes the combo's
  // change of name and selection for no news); the line's selection turning is not told.
  QAbstractItemView *lista = static_cast<QComboBox *>(j.Combo1.widget())->view();
  const auto focos_na_lista = [&leitor, lista] {
    std::vector<int> r;
    for (const auto &e : leitor.eventos())
      if (e.tipo == QAccessible::Focus && e.objeto == lista->metaObject()->className()) r.push_back(e.filho);
    return r;
  };
  EXPECT_EQ(focos_na_lista(), std::vector<int>{86}) << leitor.resumo().toStdString();
  EXPECT_EQ(leitor.de(QAccessible::SelectionAdd) + leitor.de(QAccessible::SelectionRemove) +
                leitor.de(QAccessible::Selection),
            0);
  ASSERT_NE(a->child(0), nullptr);
  QAccessibleInterface *linha = a->child(0)->child(86);
  ASSERT_NE(linha, nullptr);
  EXPECT_EQ(linha->text(QAccessible::Name), "101");
  for (const auto &e : leitor.eventos())
    if (e.tipo == QAccessible::ValueChanged) {
      EXPECT_EQ(e.valor, "101");
    }
  QTest::keyClick(j.Combo1.widget(), Qt::Key_Up);
  QTest::keyClick(j.Combo1.widget(), Qt::Key_Up);
  EXPECT_EQ(j.Combo1.text(), "99");
  EXPECT_EQ(selecionado_na_lista(a), "99");
  EXPECT_EQ(leitor.de("Combo1", QAccessible::ValueChanged), 3);
  EXPECT_EQ(focos_na_lista(), (std::vector<int>{86, 85, 84}));
  // A choice made by the program is said too, once the window's loop runs; the drop-down of a
  // combo without the focus tells no focus.
  j.Text3.set_focus();
  leitor.zerar();
  j.Combo1.set_list_index(0);
  QApplication::processEvents();
  EXPECT_TRUE(focos_na_lista().empty());
  EXPECT_EQ(a->text(QAccessible::Value), "15");
  EXPECT_EQ(selecionado_na_lista(a), "15");
  // A combo with nothing chosen says its label alone.
  QAccessibleInterface *b = acessivel(j.Combo2);
  EXPECT_EQ(b->text(QAccessible::Name), "Ficheiros");
  EXPECT_EQ(b->text(QAccessible::Description), "");
}

TEST(LeitorDeEcra, FillingAControlTellsTheReaderOfWhatItEndsUpWith) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  struct Caso {
    const char *o_que;
    std::function<void()> acao;
    const char *controlo;
    int maximo;  // events for the control, all steps told together
  };
  const Caso casos[] = {
      {"a combo on view filled with 200 files and one chosen",
       [&] {
         for (int i = 0; i < 200; ++i) j.Combo2.add_item(QString("chaves-%1.txt").arg(i));
         j.Combo2.set_list_index(199);
       },
       "Combo2", 6},
      {"the same combo emptied and filled again",
       [&] {
         j.Combo2.clear();
         for (int i = 0; i < 200; ++i) j.Combo2.add_item(QString("sistema-%1.txt").arg(i));
         j.Combo2.set_list_index(3);
       },
       "Combo2", 8},
      {"a hidden combo filled and chosen 300 times",
       [&] {
         for (int i = 0; i < 300; ++i) {
           j.Combo3.add_item(QString::number(i));
           j.Combo3.set_list_index(i);
         }
       },
       "Combo3", 0},
      {"a hidden text box rewritten 1000 times",
       [&] {
         for (int i = 0; i < 1000; ++i) j.Text1.set_text(QString::number(i));
       },
       "Text1", 0},
      {"a parked text box rewritten 1000 times",
       [&] {
         for (int i = 0; i < 1000; ++i) j.Text2.set_text(QString::number(i));
       },
       "Text2", 0},
      {"a hidden list filled with 2000 lines and walked", [&] {
         for (int i = 0; i < 2000; ++i) j.List1.add_item(QString::number(i));
         for (int i = 0; i < 2000; i += 10) j.List1.set_list_index(i);
       },
       "List1", 0},
      {"a count on view rewritten 5000 times", [&] {
         for (int i = 0; i < 5000; ++i) j.Label2.set_caption(QString::number(i));
       },
       "Label2", 0},
      {"a hidden count rewritten 5000 times", [&] {
         for (int i = 0; i < 5000; ++i) j.Label3.set_caption(QString::number(i));
       },
       "Label3", 0},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.o_que);
    leitor.zerar();
    c.acao();
    QApplication::processEvents();
    EXPECT_LE(leitor.de(QString(c.controlo)), c.maximo) << leitor.resumo().toStdString();
  }
  // The count on view is told as it repaints, with its last caption; the hidden and the parked
  // counts tell nothing.
  leitor.zerar();
  for (int i = 0; i < 5000; ++i) {
    j.Label2.set_caption(QString::number(i));
    j.Label3.set_caption(QString::number(i));
    j.Label4.set_caption(QString::number(i));
  }
  plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.de("Label2", QAccessible::NameChanged), 1);
  EXPECT_EQ(acessivel(j.Label2)->text(QAccessible::Name), "4999");
  EXPECT_EQ(leitor.de("Label3"), 0);
  EXPECT_EQ(leitor.de("Label4"), 0);
  // Rewritten between every two sendings, as a run's count is: told once in four, and its last
  // caption once it keeps still.
  leitor.zerar();
  for (int envio = 0; envio < 12; ++envio) {
    j.Label2.set_caption(QString::number(envio));
    plat::enviar_nomes_pendentes();
  }
  EXPECT_LE(leitor.de("Label2", QAccessible::NameChanged), 4);
  const int na_corrida = leitor.de("Label2", QAccessible::NameChanged);
  for (int envio = 0; envio < 4; ++envio) plat::enviar_nomes_pendentes();
  EXPECT_EQ(leitor.de("Label2", QAccessible::NameChanged), na_corrida + 1);
  EXPECT_EQ(acessivel(j.Label2)->text(QAccessible::Name), "11");
  // What was filled out of view shows whole when it comes into view.
  j.Combo3.set_visible(true);
  j.Text1.set_visible(true);
  j.Text2.set_left(120);
  QApplication::processEvents();
  QAccessibleInterface *c3 = acessivel(j.Combo3);
  EXPECT_EQ(c3->text(QAccessible::Value), "299");
  EXPECT_EQ(c3->child(0)->childCount(), 300);
  EXPECT_EQ(acessivel(j.Text1)->text(QAccessible::Value), "999");
  EXPECT_EQ(acessivel(j.Text2)->text(QAccessible::Value), "999");
  // A text box on view says its text as it changes.
  leitor.zerar();
  j.Text3.set_text("12");
  EXPECT_GE(leitor.de("Text3"), 1);
  EXPECT_EQ(acessivel(j.Text3)->text(QAccessible::Value), "12");
}

// What a reader speaks of a text box's text: it asks for the runs of text attributes from the
// start and speaks each run's text, the last run ending where the text ends.
QString lido_por_trechos(QAccessibleTextInterface *t) {
  QString r;
  const int n = t->characterCount();
  for (int offset = 0, fim_lido = 0; offset < n;) {
    int inicio = -1, fim = -1;
    t->attributes(offset, &inicio, &fim);
    fim_lido = std::max(fim_lido, fim);
    offset = std::max(fim, offset + 1);
    if (offset >= n) r = t->text(0, fim_lido);
  }
  return r;
}

// The text events a text box sent, in order: insertions, removals, replacements and selections.
QStringList edicoes(const harness::ContadorAcessivel &leitor, const QString &caixa) {
  QStringList r;
  for (const auto &e : leitor.eventos())
    if (e.objeto == caixa && (e.tipo == QAccessible::TextInserted || e.tipo == QAccessible::TextRemoved ||
                              e.tipo == QAccessible::TextUpdated || e.tipo == QAccessible::TextSelectionChanged))
      r << e.valor;
  return r;
}

// The named text box holding 100, at most 5 characters, its changes written down.
struct CaixaDe100 {
  explicit CaixaDe100(Leitor &l) : j(l) {
    j.Text3.set_max_length(5);
    j.Text3.set_text("100");
    j.Text3.on_change = [this] { mudancas << j.Text3.text(); };
  }
  ~CaixaDe100() { j.Text3.on_change = nullptr; }
  Leitor &j;
  QStringList mudancas;
};

// A text box is read whole: reached by Tab, a reader hears all its text, selected (it speaks
// the text run by run of attributes); Ctrl+A and a number typed over it are an edit (the old
// text removed, then each character inserted, never a lost selection first, which a reader
// says as "text unselected"); back by Tab, the new number selected.
TEST(LeitorDeEcra, ATextBoxIsReadWholeOnFocusAndANumberTypedOverItReplacesIt) {
  auto &j = mostrada();
  CaixaDe100 c(j);
  const QStringList &mudancas = c.mudancas;
  QWidget *caixa = j.Text3.widget();
  j.Text3.set_focus();
  QTest::keyClick(caixa, Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_NE(QApplication::focusWidget(), caixa);
  harness::ContadorAcessivel leitor;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), caixa);
  QAccessibleInterface *a = acessivel(j.Text3);
  ASSERT_EQ(a->role(), QAccessible::EditableText);
  EXPECT_EQ(a->text(QAccessible::Name), "Chaves");
  EXPECT_EQ(a->text(QAccessible::Value), "100");
  QAccessibleTextInterface *t = a->textInterface();
  ASSERT_NE(t, nullptr);
  int inicio = -1, fim = -1;
  t->selection(0, &inicio, &fim);
  EXPECT_EQ(t->selectionCount(), 1);
  EXPECT_EQ(t->text(inicio, fim), "100");
  EXPECT_EQ(t->cursorPosition(), 3);
  ASSERT_EQ(lido_por_trechos(t), "100");

  QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
  t->selection(0, &inicio, &fim);
  EXPECT_EQ(t->text(inicio, fim), "100");
  leitor.zerar();
  QTest::keyClicks(caixa, "250");
  EXPECT_EQ(j.Text3.text(), "250");
  EXPECT_EQ(mudancas, QStringList({"2", "25", "250"}));
  // The old number removed first, with the selection it was; then each digit.
  const QStringList escrita = edicoes(leitor, "Text3");
  EXPECT_EQ(escrita.value(0), "-100@0") << escrita.join(' ').toStdString();
  EXPECT_EQ(escrita.filter("@"), QStringList({"-100@0", "+2@0", "+5@1", "+0@2"})) << escrita.join(' ').toStdString();
  EXPECT_EQ(t->text(0, t->characterCount()), "250");
  EXPECT_EQ(t->selectionCount(), 0);
  EXPECT_EQ(t->cursorPosition(), 3);
  // Backspace still takes the character before the caret, told as a removal.
  leitor.zerar();
  QTest::keyClick(caixa, Qt::Key_Backspace);
  EXPECT_EQ(j.Text3.text(), "25");
  EXPECT_EQ(edicoes(leitor, "Text3").filter("@"), QStringList({"-0@2"}));
  QTest::keyClick(caixa, Qt::Key_0);

  QTest::keyClick(caixa, Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), caixa);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), caixa);
  t->selection(0, &inicio, &fim);
  EXPECT_EQ(t->text(inicio, fim), "250");
  EXPECT_EQ(lido_por_trechos(t), "250");
  // A reader asks for the word at the caret, at the end of the text.
  const QString palavra = t->textAtOffset(3, QAccessible::WordBoundary, &inicio, &fim);
  EXPECT_EQ(palavra, "250");
  EXPECT_EQ(t->textAtOffset(3, QAccessible::SentenceBoundary, &inicio, &fim), "250");
  EXPECT_EQ(t->textAtOffset(1, QAccessible::CharBoundary, &inicio, &fim), "5");
}

// A text box changed through the accessibility interface (a reader's or a dictation tool's
// edit) changes the box's own text and runs its change handler, as typing does.
TEST(LeitorDeEcra, ATextBoxEditedThroughTheAccessibilityInterfaceKeepsItsText) {
  auto &j = mostrada();
  CaixaDe100 c(j);
  const QStringList &mudancas = c.mudancas;
  QAccessibleInterface *a = acessivel(j.Text3);
  a->setText(QAccessible::Value, "7");
  EXPECT_EQ(j.Text3.text(), "7");
  QAccessibleEditableTextInterface *e = a->editableTextInterface();
  ASSERT_NE(e, nullptr);
  e->insertText(1, "00000");  // beyond the maximum length: cut to it
  EXPECT_EQ(j.Text3.text(), "70000");
  e->replaceText(0, 1, "2");
  e->deleteText(4, 5);
  EXPECT_EQ(j.Text3.text(), "2000");
  EXPECT_EQ(mudancas, QStringList({"7", "70000", "20000", "2000"}));
  j.Text3.set_enabled(false);
  a->setText(QAccessible::Value, "9");
  EXPECT_EQ(j.Text3.text(), "2000");
  j.Text3.set_enabled(true);
}

// A control whose colour shows a mark tells the reader when the mark turns, not when it is only
// painted again; a mark lit and unlit over and over (a grid as a run draws keys) tells nothing
// until it keeps still, and then only the state it ends in.
TEST(LeitorDeEcra, AMarkIsToldWhenItTurnsAndOnceItKeepsStill) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  const plat::Cor aceso = plat::cores::amarelo_vivo, apagado = plat::cores::cinzento;
  for (plat::Label *l : {&j.Label2, &j.Label3}) {
    l->set_back_color(apagado);
    l->set_marcavel([l, aceso] { return l->back_color() == aceso; });
  }
  auto enviar = [] { plat::enviar_marcas_pendentes(); };
  // Marked, painted again three times, unmarked: two changes.
  j.Label2.set_back_color(aceso);
  enviar();
  enviar();
  for (plat::Cor f : {plat::cores::preto, plat::cores::quase_preto, plat::cores::preto}) {
    j.Label2.set_fore_color(f);
    enviar();
    enviar();
  }
  EXPECT_TRUE(acessivel(j.Label2)->state().checked);
  j.Label2.set_back_color(apagado);
  for (int i = 0; i < 3; ++i) enviar();
  EXPECT_EQ(leitor.marcas(), 2) << leitor.resumo().toStdString();
  EXPECT_FALSE(acessivel(j.Label2)->state().checked);

  // Lit and unlit 500 times in each interval: nothing while it turns; once it keeps still, the
  // state it ends in, once.
  leitor.zerar();
  for (int envio = 0; envio < 8; ++envio) {
    for (int i = 0; i < 500; ++i) j.Label2.set_back_color(i % 2 ? apagado : aceso);
    j.Label2.set_back_color(aceso);
    enviar();
  }
  EXPECT_LE(leitor.marcas(), 1) << "the first turn after a quiet spell is told at once";
  leitor.zerar();
  j.Label2.set_back_color(apagado);
  enviar();
  enviar();
  EXPECT_EQ(leitor.marcas(), 0) << "still turning";
  enviar();
  EXPECT_EQ(leitor.de("Label2", QAccessible::StateChanged), 1) << "settled unmarked";

  // Turned by a run, with a sending at each of its yields: nothing while the run goes on; the
  // state it ends in once the run has ended.
  leitor.zerar();
  for (int cedencia = 0; cedencia < 4; ++cedencia) {
    j.Label2.set_back_color(cedencia % 2 ? apagado : aceso);
    QTimer::singleShot(0, [] { plat::enviar_marcas_pendentes(); });
    plat::do_events_ja();
  }
  EXPECT_EQ(leitor.marcas(), 0);
  j.Label2.set_back_color(aceso);
  enviar();
  EXPECT_EQ(leitor.de("Label2", QAccessible::StateChanged), 1) << "the run's last key, once it has ended";

  // A hidden control tells nothing, and shows its state when it comes into view.
  leitor.zerar();
  j.Label3.set_back_color(aceso);
  enviar();
  enviar();
  EXPECT_EQ(leitor.marcas(), 0);
  j.Label3.set_visible(true);
  QApplication::processEvents();
  EXPECT_TRUE(acessivel(j.Label3)->state().checked);
  j.Label3.set_visible(false);
  for (plat::Label *l : {&j.Label2, &j.Label3}) l->set_marcavel(nullptr);
}

// A list on view filled line by line and walked line by line from code, as the statistics
// window's scans and the history filters walk the 790 draws: each selection clicks at once, and
// the reader hears of the lines and of the selection the list ends up with, not of every step.
TEST(LeitorDeEcra, AListFilledAndWalkedFromCodeTellsItsLastStateOnce) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  int cliques = 0;
  j.List2.on_click = [&cliques] { ++cliques; };
  for (int i = 0; i < 2000; ++i) j.List2.add_item(QString("%1").arg(i, 4, 10, QChar('0')));
  for (int i = 0; i < 2000; ++i) j.List2.set_list_index(i);
  j.List2.set_list_index(1999);  // the same line again still clicks
  EXPECT_EQ(cliques, 2001);
  QApplication::processEvents();
  EXPECT_LE(leitor.de("List2"), 8) << leitor.resumo().toStdString();
  EXPECT_LE(leitor.de("List2", QAccessible::TableModelChanged), 1) << leitor.resumo().toStdString();
  auto *v = qobject_cast<QAbstractItemView *>(j.List2.widget());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->model()->rowCount(), 2000);
  EXPECT_EQ(v->currentIndex().row(), 1999);
  EXPECT_TRUE(v->viewport()->rect().contains(v->visualRect(v->currentIndex())));
  // A reader finds the selected line among the lines the list hands over: those in view.
  QAccessibleInterface *a = acessivel(j.List2);
  EXPECT_LE(a->childCount(), 100) << "a long list hands over the lines in view, not its 2000";
  QStringList selecionadas;
  for (int i = 0; i < a->childCount(); ++i)
    if (a->child(i)->state().selected) selecionadas << a->child(i)->text(QAccessible::Name);
  EXPECT_EQ(selecionadas, QStringList{"1999"});

  // A sorted list filled against its order: one change of its lines, in their order.
  leitor.zerar();
  for (int i = 499; i >= 0; --i) j.List3.add_item(QString("%1").arg(i, 3, 10, QChar('0')));
  j.List3.set_list_index(250);
  QApplication::processEvents();
  EXPECT_LE(leitor.de("List3"), 8) << leitor.resumo().toStdString();
  auto *v3 = qobject_cast<QAbstractItemView *>(j.List3.widget());
  ASSERT_NE(v3, nullptr);
  ASSERT_EQ(v3->model()->rowCount(), 500);
  EXPECT_EQ(v3->model()->index(0, 0).data().toString(), "000");
  EXPECT_EQ(v3->model()->index(499, 0).data().toString(), "499");
  EXPECT_EQ(v3->currentIndex().row(), 250);

  // A key reaches the view after it has caught up, with no event loop run in between: Down
  // goes from the line chosen last, and selects as a click does.
  j.List2.set_list_index(10);
  QTest::keyClick(v, Qt::Key_Down);
  EXPECT_EQ(j.List2.list_index(), 11);
  EXPECT_EQ(cliques, 2003);
  // Emptied and filled again: the view shows the new lines, nothing selected.
  j.List2.clear();
  for (int i = 0; i < 3; ++i) j.List2.add_item(QString::number(i));
  QApplication::processEvents();
  EXPECT_EQ(v->model()->rowCount(), 3);
  EXPECT_FALSE(v->selectionModel()->hasSelection());
  EXPECT_EQ(cliques, 2003) << "adding and clearing never click";
  j.List2.on_click = nullptr;
  j.List2.clear();
  j.List3.clear();
}

// Marks, options and ticks are said with their state, by roles a reader announces it for (its
// bridge on this desktop does not pass the checkable state on): a marked label is a check box,
// an option button a radio button, a check list's line a check box whose new tick is told.
TEST(LeitorDeEcra, MarksOptionsAndTicksAreCheckBoxesAndRadioButtonsWithTheirState) {
  auto &j = mostrada();
  harness::ContadorAcessivel leitor;
  QAccessibleInterface *cel = acessivel(j.Label5);
  EXPECT_EQ(cel->role(), QAccessible::CheckBox);
  EXPECT_EQ(cel->text(QAccessible::Name), QString::fromUtf8("Número 7"));
  EXPECT_TRUE(cel->state().checkable);
  EXPECT_FALSE(cel->state().checked);
  EXPECT_TRUE(cel->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  QTest::keyClick(j.Label5.widget(), Qt::Key_Space);
  EXPECT_TRUE(cel->state().checked);
  // Told at the next sending of marks (a few times a second), the first turn after a quiet spell.
  plat::enviar_marcas_pendentes();
  EXPECT_EQ(leitor.de("Label5", QAccessible::StateChanged), 1);
  // A mark the program lights (the class of the draw) is a check box the user does not work.
  QAccessibleInterface *classe = acessivel(j.Label6);
  EXPECT_EQ(classe->role(), QAccessible::CheckBox);
  EXPECT_TRUE(classe->state().readOnly);
  EXPECT_TRUE(classe->actionInterface() == nullptr || classe->actionInterface()->actionNames().isEmpty());
  EXPECT_EQ(acessivel(j.Label2)->role(), QAccessible::StaticText) << "a caption is no check box";

  QAccessibleInterface *o1 = acessivel(j.Option1), *o2 = acessivel(j.Option2);
  EXPECT_EQ(o1->role(), QAccessible::RadioButton);
  EXPECT_EQ(o2->role(), QAccessible::RadioButton);
  EXPECT_EQ(o2->text(QAccessible::Name), QString::fromUtf8("Aleatórias"));
  EXPECT_TRUE(o1->state().checked);
  j.Option2.widget()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(j.Option2.widget(), Qt::Key_Space);
  EXPECT_TRUE(j.Option2.value());
  EXPECT_TRUE(o2->state().checked);
  EXPECT_FALSE(o1->state().checked);

  // The check list: its lines are check boxes; Space on the current line ticks it and tells so.
  QAccessibleInterface *lista = acessivel(j.List4);
  ASSERT_EQ(lista->childCount(), 3);
  QAccessibleInterface *linha = lista->child(1);
  EXPECT_EQ(linha->role(), QAccessible::CheckBox);
  EXPECT_EQ(linha->text(QAccessible::Name), QString::fromUtf8("Ímpares"));
  EXPECT_EQ(lista->indexOfChild(linha), 1);
  EXPECT_EQ(linha->parent(), lista);
  EXPECT_TRUE(linha->state().checkable);
  EXPECT_FALSE(linha->state().checked);
  auto *v = qobject_cast<QAbstractItemView *>(j.List4.widget());
  v->setFocus(Qt::TabFocusReason);
  j.List4.set_list_index(1);
  QApplication::processEvents();
  leitor.zerar();
  QTest::keyClick(v, Qt::Key_Space);
  EXPECT_TRUE(j.List4.selected(1));
  EXPECT_TRUE(linha->state().checked);
  int ditos = 0;
  for (const auto &e : leitor.eventos()) ditos += e.objeto == "List4" && e.tipo == QAccessible::StateChanged;
  EXPECT_EQ(ditos, 1) << leitor.resumo().toStdString();
  j.List4.set_selected(1, false);
}

// What a reader walks when a window opens or the focus moves: no hidden control and no empty
// coloured panel; a list of hundreds of lines hands over those in view. A list whose selection
// moves from code while the focus is elsewhere tells no focus (a reader would say the list as
// if the user had gone there); a list that takes the focus tells its current line as the focus.
TEST(LeitorDeEcra, AReaderWalksOnlyWhatIsOnViewAndAListTellsTheFocusOnlyWhenItHasIt) {
  auto &j = mostrada();
  QAccessibleInterface *cliente = acessivel(j.Label2)->parent();
  QStringList filhos;
  for (int i = 0; i < cliente->childCount(); ++i)
    if (QObject *o = cliente->child(i)->object()) filhos << o->objectName();
  for (const char *fora : {"Label3", "Label7", "Text1", "List1", "Combo3"})
    EXPECT_FALSE(filhos.contains(fora)) << fora << " in " << filhos.join(' ').toStdString();
  EXPECT_TRUE(filhos.contains("Label1"));
  EXPECT_TRUE(filhos.contains("Label5"));

  for (int i = 0; i < 800; ++i) j.List2.add_item(QString("%1").arg(i, 4, 10, QChar('0')));
  j.List2.set_list_index(799);
  j.Label5.widget()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  harness::ContadorAcessivel leitor;
  for (int i : {10, 400, 5}) j.List2.set_list_index(i);
  QApplication::processEvents();
  EXPECT_EQ(leitor.de("List2", QAccessible::Focus), 0) << leitor.resumo().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), j.Label5.widget());

  QAccessibleInterface *lista = acessivel(j.List2);
  EXPECT_LE(lista->childCount(), 100);
  leitor.zerar();
  QTest::keyClick(j.Label5.widget(), Qt::Key_Tab, Qt::ShiftModifier);  // back to the list, by Tab
  for (int i = 0; i < 20 && QApplication::focusWidget() != j.List2.widget(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), j.List2.widget());
  QApplication::processEvents();
  QAccessibleInterface *foco = lista->focusChild();
  ASSERT_NE(foco, nullptr);
  std::vector<int> focos;
  for (const auto &e : leitor.eventos())
    if (e.objeto == "List2" && e.tipo == QAccessible::Focus) focos.push_back(e.filho);
  EXPECT_EQ(focos, std::vector<int>{lista->indexOfChild(foco)}) << "the line is the focus, not the list";
  EXPECT_EQ(foco->text(QAccessible::Name), "0005");
  EXPECT_TRUE(foco->state().focused);
  QTest::keyClick(j.List2.widget(), Qt::Key_Down);
  EXPECT_EQ(lista->focusChild()->text(QAccessible::Name), "0006");
  j.List2.clear();
}


// The lines a list hands a reader as its children, by their text.
QStringList filhos_da_lista(QAccessibleInterface *lista) {
  QStringList r;
  for (int i = 0; i < lista->childCount(); ++i) r << lista->child(i)->text(QAccessible::Name);
  return r;
}

// The lines of a list drawn in its view, by their text.
QStringList linhas_desenhadas(plat::ListBox &l) {
  auto *v = static_cast<QAbstractItemView *>(l.widget());
  QStringList r;
  const QRect area = v->viewport()->rect();
  for (int y = area.top() + 1; y < area.bottom(); ++y) {
    const QModelIndex i = v->indexAt(QPoint(2, y));
    if (i.isValid() && (r.isEmpty() || r.back() != i.data().toString())) r << i.data().toString();
  }
  return r;
}

// A long list hands over the lines drawn, following the scroll of the wheel and of the scroll
// bar, and its current line wherever it is (before or after them, in the order of the list);
// the line found at a point is the line drawn there.
TEST(LeitorDeEcra, ALongListHandsOverTheLinesDrawnAndItsCurrentLine) {
  auto &j = mostrada();
  for (int i = 0; i < 800; ++i) j.List2.add_item(QString("%1").arg(i, 4, 10, QChar('0')));
  j.List2.set_list_index(5);
  QApplication::processEvents();
  auto *v = static_cast<QAbstractItemView *>(j.List2.widget());
  QAccessibleInterface *lista = acessivel(j.List2);
  const auto conferir = [&](const char *quando, const QString &atual, bool atual_antes) {
    SCOPED_TRACE(quando);
    const QStringList desenhadas = linhas_desenhadas(j.List2);
    ASSERT_GE(desenhadas.size(), 5);
    QStringList esperadas = desenhadas;
    if (!desenhadas.contains(atual)) {
      if (atual_antes)
        esperadas.prepend(atual);
      else
        esperadas.append(atual);
    }
    EXPECT_EQ(filhos_da_lista(lista), esperadas);
    for (int i = 0; i < lista->childCount(); ++i) EXPECT_EQ(lista->indexOfChild(lista->child(i)), i);
    // The line at the middle of each drawn row is that row's line, a child of the list.
    for (int y = 2; y < v->viewport()->height(); y += 7) {
      const QModelIndex mi = v->indexAt(QPoint(4, y));
      QAccessibleInterface *a = lista->childAt(v->viewport()->mapToGlobal(QPoint(4, y)).x(),
                                               v->viewport()->mapToGlobal(QPoint(4, y)).y());
      if (!mi.isValid()) continue;
      ASSERT_NE(a, nullptr) << y;
      EXPECT_EQ(a->text(QAccessible::Name), mi.data().toString());
      EXPECT_GE(lista->indexOfChild(a), 0);
      EXPECT_FALSE(a->state().offscreen);
    }
  };
  conferir("at rest", "0005", false);
  // The wheel, down far from the current line.
  for (int i = 0; i < 12; ++i) {
    const QPoint meio = v->viewport()->rect().center();
    QWheelEvent roda(meio, v->viewport()->mapToGlobal(meio), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(v->viewport(), &roda);
  }
  QApplication::processEvents();
  ASSERT_FALSE(linhas_desenhadas(j.List2).contains("0005"));
  conferir("after the wheel", "0005", true);
  EXPECT_EQ(j.List2.list_index(), 5) << "the wheel moves no selection";
  // The scroll bar, to the end; then the current line below what is drawn.
  v->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  QApplication::processEvents();
  conferir("at the end", "0005", true);
  j.List2.set_list_index(700);
  QApplication::processEvents();
  v->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  QApplication::processEvents();
  conferir("at the top, the current line far below", "0700", false);
  j.List2.clear();
}

// Every line of a list, of a short one and of one of 30.000 lines, is read through its table
// (a column, a row a line: the cell at a row is that line), its row count the list's true
// count; reading moves neither the selection nor the view.
TEST(LeitorDeEcra, EveryLineOfAListIsReadThroughItsTableWithoutMovingIt) {
  auto &j = mostrada();
  for (const int n : {3, 790, 30000}) {
    SCOPED_TRACE(n);
    std::vector<QString> linhas;
    for (int i = 0; i < n; ++i) linhas.push_back(QString("linha %1").arg(i));
    j.List2.definir_itens(linhas);
    j.List2.set_list_index(n / 2);
    QApplication::processEvents();
    auto *v = static_cast<QAbstractItemView *>(j.List2.widget());
    const int rolagem = v->verticalScrollBar()->value();
    QAccessibleInterface *lista = acessivel(j.List2);
    QAccessibleTableInterface *tabela = lista->tableInterface();
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(lista->role(), QAccessible::List);
    EXPECT_EQ(tabela->rowCount(), n);
    EXPECT_EQ(tabela->columnCount(), 1);
    EXPECT_LE(lista->childCount(), std::min(n, 100)) << "the children stay the lines drawn";
    int iguais = 0;
    for (int r = 0; r < n; ++r) {
      QAccessibleInterface *c = tabela->cellAt(r, 0);
      if (c && c->text(QAccessible::Name) == linhas[size_t(r)] && c->tableCellInterface() &&
          c->tableCellInterface()->rowIndex() == r)
        ++iguais;
    }
    EXPECT_EQ(iguais, n);
    EXPECT_EQ(tabela->cellAt(n, 0), nullptr);
    EXPECT_EQ(tabela->selectedRows(), QList<int>{n / 2});
    EXPECT_TRUE(tabela->isRowSelected(n / 2));
    EXPECT_EQ(j.List2.list_index(), n / 2);
    EXPECT_EQ(v->verticalScrollBar()->value(), rolagem);
    // The lines read stay readable as the list changes under them: a line now gone is none.
    j.List2.definir_itens({"a", "b"});
    QApplication::processEvents();
    EXPECT_EQ(tabela->rowCount(), 2);
    EXPECT_EQ(tabela->cellAt(1, 0)->text(QAccessible::Name), "b");
  }
  j.List2.clear();
}

// Tab selects a text box's text as it brings the focus there: the reader hears the box's name
// first (its focus), then its text; the box the focus leaves does not tell its selection gone.
TEST(LeitorDeEcra, ATextBoxReachedByTabIsToldByNameBeforeItsSelectedText) {
  auto &j = mostrada();
  j.Text3.set_text("01");
  j.Combo1.set_focus();
  harness::ContadorAcessivel leitor;
  j.Text3.widget()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(j.Text3.widget(), QApplication::focusWidget());
  std::vector<QAccessible::Event> da_caixa;
  for (const auto &e : leitor.eventos())
    if (e.objeto == "Text3") da_caixa.push_back(e.tipo);
  ASSERT_FALSE(da_caixa.empty());
  EXPECT_EQ(da_caixa.front(), QAccessible::Focus) << leitor.resumo().toStdString();
  leitor.zerar();
  j.Combo1.widget()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(leitor.de("Text3", QAccessible::TextSelectionChanged), 0) << leitor.resumo().toStdString();
  // Once it has the focus, a change of its selection is told.
  j.Text3.widget()->setFocus(Qt::TabFocusReason);
  leitor.zerar();
  QTest::keyClick(j.Text3.widget(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_GE(leitor.de("Text3", QAccessible::TextSelectionChanged), 1) << leitor.resumo().toStdString();
}


}  // namespace

namespace {

// The desktop's accessibility bridge: a D-Bus object of the program's own connection.
struct Ponte : QDBusVirtualObject {
  bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return false; }
  QString introspect(const QString &) const override { return {}; }
};

// A screen reader's call, as the bridge hands it to the main thread: a queued call to its object
// (to any other object, a queued call of the program's own, no reader's).
void chamada_do_leitor(int &atendidas, bool da_ponte = true) {
  static Ponte ponte;
  QObject *alvo = da_ponte ? static_cast<QObject *>(&ponte) : QCoreApplication::instance();
  QMetaObject::invokeMethod(alvo, [&atendidas] { ++atendidas; }, Qt::QueuedConnection);
}

}  // namespace

// A reader asks its questions call after call, each waiting for the program to run its events.
// Between two yields of a run (well within a slice) a call waits for the next yield; once a call
// has been taken at a yield the reader is asking, and from then on a waiting call is answered
// between the yields, long before the next yield is due. The slices are measured on the test's
// clock, which moves only as the test says (and 10 us at each fine read, as answering would).
TEST(LeitorDeEcra, ARunAnswersAReaderThatAsksBetweenItsYields) {
  harness::parar_tempo(10);
  harness::avancar_tempo(1'000'000);  // past an earlier test's calls
  int atendidas = 0;
  chamada_do_leitor(atendidas);
  QCoreApplication::processEvents();
  ASSERT_EQ(atendidas, 1);
  EXPECT_FALSE(plat::leitor_a_perguntar()) << "a call outside a run's yield is no question during a run";

  plat::do_events_ja();  // a run's yield: from here on the slice runs
  chamada_do_leitor(atendidas, false);
  plat::do_events_ja();
  EXPECT_EQ(atendidas, 2);
  EXPECT_FALSE(plat::leitor_a_perguntar()) << "the program's own queued call is no reader asking";
  chamada_do_leitor(atendidas);
  harness::avancar_tempo(300);
  ASSERT_FALSE(plat::ceder_devido());
  EXPECT_EQ(atendidas, 2) << "no one was asking: the call waits for the run's next yield";
  plat::do_events_ja();
  EXPECT_EQ(atendidas, 3);
  EXPECT_TRUE(plat::leitor_a_perguntar());

  for (int i = 0; i < 5; ++i) {
    plat::do_events_ja();
    chamada_do_leitor(atendidas);
    harness::avancar_tempo(1500);
    EXPECT_FALSE(plat::ceder_devido()) << "1.5 ms into a slice";
    EXPECT_EQ(atendidas, 4 + i) << "the reader is answered between the yields";
  }

  // Each answer waited half a millisecond for a next call: the run then goes on for a third of
  // that before it answers again.
  plat::do_events_ja();
  chamada_do_leitor(atendidas);
  harness::avancar_tempo(100);
  EXPECT_FALSE(plat::ceder_devido());
  EXPECT_EQ(atendidas, 8) << "answered too soon after the last answer";
  harness::avancar_tempo(100);
  EXPECT_FALSE(plat::ceder_devido());
  EXPECT_EQ(atendidas, 9);

  // A reader that stopped asking a while ago: a call waits for the next yield again.
  harness::avancar_tempo(300'000);
  EXPECT_FALSE(plat::leitor_a_perguntar());
  plat::do_events_ja();
  chamada_do_leitor(atendidas);
  harness::avancar_tempo(1500);
  EXPECT_FALSE(plat::ceder_devido());
  EXPECT_EQ(atendidas, 9);
  harness::avancar_tempo(11'000);
  EXPECT_TRUE(plat::ceder_devido()) << "the slice has passed";
  plat::do_events_ja();
  EXPECT_EQ(atendidas, 10);
}

// The program listens for a reader's calls from a run's first yield on, but only inside its
// yields: a call the program takes outside a run (the idle loop, a modal wait) is no reader
// asking during a run, and the next run's slices stay whole.
TEST(LeitorDeEcra, ACallTakenOutsideAYieldIsNoReaderAskingDuringARun) {
  harness::parar_tempo(10);
  harness::avancar_tempo(1'000'000);
  plat::do_events_ja();  // a first run's yield: from here on the program listens
  ASSERT_FALSE(plat::leitor_a_perguntar());
  int atendidas = 0;
  chamada_do_leitor(atendidas);
  QCoreApplication::processEvents();  // the run has ended: the idle loop answers
  ASSERT_EQ(atendidas, 1);
  EXPECT_FALSE(plat::leitor_a_perguntar()) << "a call outside a yield";

  // The next run: a call waits for its next yield.
  plat::do_events_ja();
  chamada_do_leitor(atendidas);
  harness::avancar_tempo(1500);
  EXPECT_FALSE(plat::ceder_devido());
  EXPECT_EQ(atendidas, 1) << "answered between the yields, with no reader asking";
  plat::do_events_ja();
  EXPECT_EQ(atendidas, 2);
  EXPECT_TRUE(plat::leitor_a_perguntar()) << "a call taken at a yield is a reader asking";
}

namespace {

// A grid of numbers that jump to their first draw, lit by the program for the selected draw,
// beside the list of draws; each line of the list says the class it gives.
class Grelha : public plat::Form {
 public:
  Grelha() : plat::Form("Grelha") {
    definir_tamanho(7000, 5000);
    List1.mover(120, 120, 4000, 2000);
    List1.set_nome_acessivel("Sorteios");
    for (const char *t : {"0001 - 01-02-03-04-05", "0002 - 06-07-08-09-10", "0003 - 07-11-12-13-14"})
      List1.add_item(QString::fromLatin1(t));
    List1.descricao_linha = [this](int i) { return i == 1 ? QString() : QStringLiteral("Classe ") + QString::number(i); };
    for (int k = 0; k < 2; ++k) {
      plat::Label &c = k == 0 ? Label1 : Label2;
      const int n = k == 0 ? 7 : 11;
      c.mover(4500 + 400 * k, 120, 300, 300);
      c.set_caption(QString::number(n));
      c.set_nome_acessivel(QStringLiteral("Número ") + QString::number(n));
      c.set_marcavel([&c] { return c.back_color() == plat::cores::branco; });
      c.set_botao_aceso(QStringLiteral("Na chave selecionada"));
      c.on_click = [this, n, &c] {
        for (int i = 0; i < List1.list_count(); ++i)
          if (List1.item(i).contains(QString::asprintf("%02d", n))) {
            List1.set_list_index(i);
            break;
          }
        c.set_back_color(plat::cores::branco);
        plat::anunciar(List1.item(List1.list_index()));
      };
    }
  }
  static Grelha &get() { return plat::instancia<Grelha>(); }
  plat::ListBox List1{this, "List1"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
};

TEST(LeitorDeEcra, ANumberThatJumpsIsALitButtonAndTheDrawItLandsOnIsAnnounced) {
  auto &g = Grelha::get();
  g.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  harness::ContadorAcessivel leitor;
  QAccessibleInterface *c = QAccessible::queryAccessibleInterface(g.Label1.widget());
  EXPECT_EQ(c->role(), QAccessible::Button);
  EXPECT_EQ(c->text(QAccessible::Name), QString::fromUtf8("Número 7"));
  EXPECT_FALSE(c->state().checked);
  EXPECT_FALSE(c->state().readOnly);
  EXPECT_EQ(c->text(QAccessible::Description), "");
  EXPECT_TRUE(c->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_FALSE(c->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  ASSERT_TRUE(harness::tab_ate(g.Label1));
  QTest::keyClick(g.Label1.widget(), Qt::Key_Space);
  EXPECT_EQ(g.List1.list_index(), 1);
  EXPECT_TRUE(c->state().checked);
  EXPECT_EQ(c->text(QAccessible::Description), QString::fromUtf8("Na chave selecionada"));
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QString("0002 - 06-07-08-09-10"), 1));
  // Space again lands on the same draw, and says it again; the focus stays on the number.
  QTest::keyClick(g.Label1.widget(), Qt::Key_Space);
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QString("0002 - 06-07-08-09-10"), 2));
  EXPECT_EQ(QApplication::focusWidget(), g.Label1.widget());
  QTest::keyClick(g.Label1.widget(), Qt::Key_Tab);
  QTest::keyClick(g.Label2.widget(), Qt::Key_Space);
  EXPECT_EQ(leitor.anuncios(), std::make_pair(QString("0003 - 07-11-12-13-14"), 3));
  g.unload();
}

TEST(LeitorDeEcra, AListLineSaysWhatItsListDescribesItBy) {
  auto &g = Grelha::get();
  g.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
  harness::ContadorAcessivel leitor;
  g.List1.set_focus();
  g.List1.set_list_index(0);
  QApplication::processEvents();
  QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(g.List1.widget());
  ASSERT_EQ(lista->childCount(), 3);
  EXPECT_EQ(lista->child(0)->text(QAccessible::Description), "Classe 0");
  EXPECT_EQ(lista->child(1)->text(QAccessible::Description), "");
  QTest::keyClick(g.List1.widget(), Qt::Key_Down);
  QTest::keyClick(g.List1.widget(), Qt::Key_Down);
  EXPECT_EQ(g.List1.list_index(), 2);
  // The line the focus is on says its class.
  QAccessibleInterface *f = lista->focusChild();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->text(QAccessible::Name), "0003 - 07-11-12-13-14");
  EXPECT_EQ(f->text(QAccessible::Description), "Classe 2");
  g.unload();
}

}  // namespace
