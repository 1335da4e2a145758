/*
 * These tests cover the form and control layer: forms loading on first use, their load, activate
 * and unload events, controls returning what was set, list and file-list ordering, timers, message
 * boxes answered from a harness queue, and the reading order of control places. Two test forms
 * wire each control's handler to push a tagged string onto a vector. Each test then compares that
 * vector with the exact sequence it expects. Forms are reached through get(), and every test that
 * starts with JanelaTeste::get() expects a freshly loaded form whose record holds only
 * "Form_Load".
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "platform/paleta.h"
#include "support/harness.h"

namespace {

namespace cor = plat::cores;

// A small window with one of each control, and a record of its events.
class JanelaTeste : public plat::Form {
 public:
  // Each handler adds the control's index or value at the moment the event runs, so a test can
  // tell a click from code apart from a user toggle, e.g. "Check1_Click:1" then "Check1_Click:0".
  JanelaTeste() : plat::Form("JanelaTeste") {
    definir_tamanho(6000, 4500);
    Label1.mover(120, 120, 1200, 300);
    Label1.on_click = [this] { eventos.push_back("Label1_Click"); };
    List1.on_click = [this] { eventos.push_back("List1_Click:" + std::to_string(List1.list_index())); };
    Check1.on_click = [this] { eventos.push_back("Check1_Click:" + std::to_string(Check1.value())); };
    Combo1.on_click = [this] { eventos.push_back("Combo1_Click:" + std::to_string(Combo1.list_index())); };
    Text1.on_change = [this] { eventos.push_back("Text1_Change:" + Text1.text().toStdString()); };
    // Disabling itself on the first tick lets the timer test fire it three times and still count
    // exactly one "Timer1_Timer".
    Timer1.on_timer = [this] {
      eventos.push_back("Timer1_Timer");
      Timer1.set_enabled(false);
    };
  }
  static JanelaTeste &get() { return plat::instancia<JanelaTeste>(); }
  void Form_Load() override { eventos.push_back("Form_Load"); }
  void Form_Activate() override { eventos.push_back("Form_Activate"); }
  // The tests show modo as 0 for the close box and 1 for unload() from code. Setting recusar makes
  // both paths refuse.
  void Form_QueryUnload(bool &cancel, int modo) override {
    eventos.push_back("Form_QueryUnload:" + std::to_string(modo));
    cancel = recusar;
  }
  void Form_Unload(bool &) override { eventos.push_back("Form_Unload"); }
  void Form_MouseMove(int, int, double x, double y) override { eventos.push_back("Form_MouseMove"); }

  plat::Label Label1{this, "Label1"};
  plat::Shape Shape1{this, "Shape1"};
  plat::ListBox List1{this, "List1"};
  // List2 differs from List1 only in its two extra arguments, and the sorted-insert test relies on
  // List2 ordering the items it is given.
  plat::ListBox List2{this, "List2", nullptr, true};
  plat::CheckBox Check1{this, "Check1"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::TextBox Text1{this, "Text1"};
  plat::Timer Timer1{this, "Timer1"};
  std::vector<std::string> eventos;
  bool recusar = false;
};

class Filha : public plat::Form {
 public:
  Filha() : plat::Form("Filha") {}
  static Filha &get() { return plat::instancia<Filha>(); }
};

// After unload() a second get() builds a new instance: the caption set before comes back empty and
// the record again holds only "Form_Load".
TEST(Forms, LoadsOnFirstUseAndAfresh) {
  EXPECT_FALSE(plat::carregado<JanelaTeste>());
  auto &j = JanelaTeste::get();
  EXPECT_EQ(j.eventos, std::vector<std::string>{"Form_Load"});
  j.Label1.set_caption("x");
  EXPECT_TRUE(j.unload());
  EXPECT_FALSE(plat::carregado<JanelaTeste>());
  auto &k = JanelaTeste::get();
  EXPECT_EQ(k.Label1.caption(), "");
  EXPECT_EQ(k.eventos, std::vector<std::string>{"Form_Load"});
}

// A refused close keeps the form loaded, and unload() then reports the refusal by returning false.
TEST(Forms, QueryUnloadCanRefuseTheCloseBox) {
  auto &j = JanelaTeste::get();
  j.recusar = true;
  j.fechar_pelo_utilizador();
  EXPECT_TRUE(plat::carregado<JanelaTeste>());
  EXPECT_EQ(j.eventos.back(), "Form_QueryUnload:0");
  EXPECT_FALSE(j.unload());
  EXPECT_EQ(j.eventos.back(), "Form_QueryUnload:1");
}

// ao_abrir runs its callback when "Filha" opens, and unloading there lets show_modal return.
// Coming back to j fires the second Form_Activate, while a message box adds no third.
TEST(Forms, ActivateOnShowAndOnReturnFromAChildWindow) {
  auto &j = JanelaTeste::get();
  j.show_form();
  harness::ao_abrir("Filha", [](plat::Form &f) { f.unload(); });
  Filha::get().show_modal();
  EXPECT_EQ(j.eventos, (std::vector<std::string>{"Form_Load", "Form_Activate", "Form_Activate"}));
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"Filha"});
  EXPECT_FALSE(plat::carregado<Filha>());
  // A message box does not activate the window again.
  harness::responder(plat::mb::RespOK);
  plat::msgbox("olá", plat::mb::Information, "t");
  EXPECT_EQ(j.eventos.size(), 3u);
}

// The caption keeps its "\r" as set, but the accessible name exposes it as "\n".
TEST(Forms, ControlsGiveBackWhatWasSet) {
  auto &j = JanelaTeste::get();
  j.Label1.set_back_color(cor::sistema_fundo_janela);
  j.Label1.set_fore_color(cor::verde_medio);
  j.Label1.mover(0, 7, 1234, 301);
  j.Label1.set_caption("a\rb");
  j.Label1.set_back_style(0);
  EXPECT_EQ(j.Label1.back_color(), cor::sistema_fundo_janela);
  EXPECT_EQ(j.Label1.fore_color(), cor::verde_medio);
  EXPECT_EQ(j.Label1.left(), 0);
  EXPECT_EQ(j.Label1.top(), 7);
  EXPECT_EQ(j.Label1.width(), 1234);
  EXPECT_EQ(j.Label1.height(), 301);
  EXPECT_EQ(j.Label1.caption(), "a\rb");
  EXPECT_EQ(j.Label1.back_style(), 0);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(j.Label1.widget())->text(QAccessible::Name), "a\nb");
}

// Disabling the label makes the second click() record nothing, so only one "Label1_Click" is
// counted.
TEST(Forms, LabelClickOnlyWhenEnabled) {
  auto &j = JanelaTeste::get();
  j.Label1.click();
  j.Label1.set_enabled(false);
  j.Label1.click();
  EXPECT_EQ(std::count(j.eventos.begin(), j.eventos.end(), "Label1_Click"), 1);
}

// Choosing the same index twice runs Click twice. An index outside the list, or any index on an
// empty list, runs nothing. item() past the end gives "" and a cleared list has index -1.
TEST(Lists, SelectingFromCodeRunsClickEvenWhenUnchanged) {
  auto &j = JanelaTeste::get();
  j.List1.add_item("a");
  j.List1.add_item("b");
  j.List1.set_list_index(1);
  j.List1.set_list_index(1);
  j.List1.set_list_index(7);  // outside: nothing
  j.List1.clear();
  j.List1.set_list_index(0);  // empty: nothing
  EXPECT_EQ(j.eventos, (std::vector<std::string>{"Form_Load", "List1_Click:1", "List1_Click:1"}));
  EXPECT_EQ(j.List1.item(5), "");
  EXPECT_EQ(j.List1.list_index(), -1);
}

// Insertion ignores case, so "b" and "B" tie and keep the order they were added in. Once LIMITE
// items are present, add_item returns false and the count stays at LIMITE.
TEST(Lists, SortedInsertIgnoresCaseAndTheLimitHolds) {
  auto &j = JanelaTeste::get();
  for (const char *s : {"b", "C", "a", "B"}) j.List2.add_item(s);
  EXPECT_EQ(j.List2.itens(), (std::vector<QString>{"a", "b", "B", "C"}));
  for (int i = 0; i < plat::ListBox::LIMITE; ++i) j.List1.add_item("x");
  EXPECT_FALSE(j.List1.add_item("y"));
  EXPECT_EQ(j.List1.list_count(), plat::ListBox::LIMITE);
}

// With "c" selected at 2, removing index 0 moves the selection to 1. Removing the selected item
// itself leaves no selection (-1).
TEST(Lists, RemoveKeepsTheSelectionOnItsItem) {
  auto &j = JanelaTeste::get();
  for (const char *s : {"a", "b", "c"}) j.List1.add_item(s);
  j.List1.set_list_index(2);
  j.List1.remove_item(0);
  EXPECT_EQ(j.List1.list_index(), 1);
  j.List1.remove_item(1);
  EXPECT_EQ(j.List1.list_index(), -1);
}

// set_value(1) runs Click with 1, and click() toggles the box back to 0. With a maximum length of
// 2, typing "abc" gives one Change each for "a" and "ab", and the dropped "c" runs none.
TEST(Controls, CheckComboAndTextRunTheirEvents) {
  auto &j = JanelaTeste::get();
  j.Check1.set_value(1);
  j.Check1.click();
  j.Combo1.add_item("x");
  j.Combo1.set_list_index(0);
  EXPECT_EQ(j.Combo1.text(), "x");
  j.Text1.set_max_length(2);
  j.Text1.escrever("abc");
  EXPECT_EQ(j.Text1.text(), "ab");
  EXPECT_EQ(j.eventos, (std::vector<std::string>{"Form_Load", "Check1_Click:1", "Check1_Click:0", "Combo1_Click:0",
                                                 "Text1_Change:a", "Text1_Change:ab"}));
}

// A screen reader's toggle sets the box's state without a click: the value and the click
// event follow it as they follow a click; a value set from code runs its event once.
TEST(Controls, AReadersToggleOfACheckBoxChangesItsValue) {
  auto &j = JanelaTeste::get();
  // The widget is created first so that it has an accessible interface; a hidden control can have
  // no widget at all.
  j.Check1.garantir_widget();
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(j.Check1.widget());
  ASSERT_TRUE(a && a->actionInterface());
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(j.Check1.value(), 1);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(j.Check1.value(), 0);
  j.Check1.set_value(1);
  EXPECT_TRUE(a->state().checked);
  EXPECT_EQ(j.eventos, (std::vector<std::string>{"Form_Load", "Check1_Click:1", "Check1_Click:0", "Check1_Click:1"}));
}

// disparar() on a disabled timer does nothing, whatever the interval.
TEST(Controls, TimerTicksOnlyWhileEnabledAndMayStopItself) {
  auto &j = JanelaTeste::get();
  j.Timer1.set_interval(1000);
  j.Timer1.disparar();
  j.Timer1.set_enabled(true);
  j.Timer1.disparar();
  j.Timer1.disparar();
  EXPECT_EQ(std::count(j.eventos.begin(), j.eventos.end(), "Timer1_Timer"), 1);
}

TEST(Controls, ShapesLetTheMouseThroughLabelsSwallowIt) {
  auto &j = JanelaTeste::get();
  EXPECT_TRUE(j.Shape1.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_FALSE(j.Label1.widget()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// ESPERA_FIM wraps a call that ends the program. Under the harness that ends in a throw rather
// than an exit, so terminou() can be checked afterwards.
TEST(Program, EndingThrowsUnderTheHarness) {
  ESPERA_FIM(plat::terminar_programa());
  EXPECT_TRUE(harness::terminou());
}

// Queued answers are used in order, one per box. Each box is recorded with its title and its style
// flags.
TEST(MessageBoxes, AnswersComeFromTheQueue) {
  harness::responder({plat::mb::RespYes, plat::mb::RespNo});
  EXPECT_EQ(plat::msgbox("p1", plat::mb::YesNo, "t1"), plat::mb::RespYes);
  EXPECT_EQ(plat::msgbox("p2", plat::mb::YesNo | plat::mb::Critical, "t2"), plat::mb::RespNo);
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "t2");
  EXPECT_EQ(harness::caixas()[1].estilo, plat::mb::YesNo | plat::mb::Critical);
}

}  // namespace

namespace {

// This second form holds a file list, two option buttons, and a menu sub1 made with menu1 as its
// parent.
class JanelaFicheiros : public plat::Form {
 public:
  JanelaFicheiros() : plat::Form("JanelaFicheiros") {
    Option1.on_click = [this] { cliques.push_back("Option1"); };
    Option2.on_click = [this] { cliques.push_back("Option2"); };
    sub1.on_click = [this] { cliques.push_back("sub1"); };
  }
  static JanelaFicheiros &get() { return plat::instancia<JanelaFicheiros>(); }
  plat::FileListBox File1{this, "File1"};
  plat::OptionButton Option1{this, "Option1"};
  plat::OptionButton Option2{this, "Option2"};
  plat::Menu menu1{this, "menu1"};
  plat::Menu sub1{this, "sub1", &menu1};
  std::vector<std::string> cliques;
};

// The pattern holds two ';'-separated masks matched without regard to case, and the folder
// "pasta.txt" is left out. Names equal apart from case list A.Txt before a.txt. After "0.txt" is
// added, refresh() moves b.TXT down a place, yet the selection stays on it.
TEST(FileLists, PatternsIgnoreCaseNamesKeepTheirsInNameOrder) {
  for (const char *n : {"b.TXT", "a.txt", "C.chv", "d.log", "A.Txt"}) harness::escrever_ficheiro(n, "");
  QDir().mkdir("pasta.txt");
  auto &j = JanelaFicheiros::get();
  j.File1.set_pattern("*.txt;*.chv");
  j.File1.set_path(QDir::currentPath());
  EXPECT_EQ(j.File1.itens(), (std::vector<QString>{"A.Txt", "a.txt", "b.TXT", "C.chv"}));
  j.File1.set_list_index(2);
  EXPECT_EQ(j.File1.file_name(), "b.TXT");
  harness::escrever_ficheiro("0.txt", "");
  j.File1.refresh();
  EXPECT_EQ(j.File1.file_name(), "b.TXT");  // the selection follows its name
}

// A name in Windows-1252 bytes is listed by that reading.
TEST(FileLists, Windows1252NamesAreListed) {
  for (const char *n : {"b.txt", "d.txt"}) harness::escrever_ficheiro(n, "");
  // The file is created through open() with raw bytes, so its name reaches the disk unconverted.
  // O_EXCL makes the test fail if a file of that name is already there.
  const int fd = ::open("\xE7\xE3o.txt", O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  auto &j = JanelaFicheiros::get();
  j.File1.set_pattern("*.txt");
  j.File1.set_path(QDir::currentPath());
  EXPECT_EQ(j.File1.itens(), (std::vector<QString>{"b.txt", "d.txt", "ção.txt"}));
}

// Clicking Option2 clears Option1, and the disabled menu item records no click. menu() finds sub1
// by its name.
TEST(Controls, OptionButtonsClearTheirSiblingsAndMenusClickOnlyWhenEnabled) {
  auto &j = JanelaFicheiros::get();
  j.Option1.set_value(true);
  j.Option2.click();
  EXPECT_FALSE(j.Option1.value());
  EXPECT_TRUE(j.Option2.value());
  j.sub1.click();
  j.sub1.set_enabled(false);
  j.sub1.click();
  EXPECT_EQ(j.cliques, (std::vector<std::string>{"Option1", "Option2", "sub1"}));
  EXPECT_EQ(j.menu("sub1"), &j.sub1);
}

// List1 already had a widget from an earlier showing. oculta, hidden before any showing, never
// gets one, yet it still stores and returns its items.
TEST(Controls, HiddenListsNeedNoWidget) {
  auto &j = JanelaTeste::get();
  j.List1.set_visible(false);
  auto &k = JanelaFicheiros::get();
  EXPECT_NE(j.List1.widget(), nullptr);  // it was shown once
  k.File1.set_visible(false);
  plat::ListBox oculta{&k, "Oculta"};
  oculta.set_visible(false);
  oculta.add_item("x");
  EXPECT_EQ(oculta.widget(), nullptr);
  EXPECT_EQ(oculta.item(0), "x");
}

}  // namespace

namespace {

// Outside the harness: a modal show runs its own event loop, timers tick from the event
// loop inside it, and the window beneath is activated again when it closes.
TEST(Forms, RealModalShowRunsANestedLoopUntilTheWindowCloses) {
  // With real modal loops and timers, show_modal blocks in a nested event loop. The 5 ms timer on
  // Filha unloads it on its third tick, which ends that loop.
  harness::modais_reais();
  harness::timers_reais();
  auto &j = JanelaTeste::get();
  j.show_form();
  auto &f = Filha::get();
  // The timer belongs to f and lives on the stack, so it is still alive while the modal loop runs
  // its ticks.
  plat::Timer fim{&f, "fim"};
  int ticks = 0;
  fim.on_timer = [&] {
    if (++ticks == 3) f.unload();
  };
  fim.set_interval(5);
  fim.set_enabled(true);
  f.show_modal();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(plat::carregado<Filha>());
  EXPECT_EQ(j.eventos, (std::vector<std::string>{"Form_Load", "Form_Activate", "Form_Activate"}));
  j.hide_form();
}

}  // namespace

namespace {

// Reading order: above in the same column, or left in the same row, comes first; every other pair
// keeps the order given, and places of different layers, or empty ones, bind nothing.
TEST(Forms, ReadingOrderPutsAboveAndLeftFirstAndKeepsTheRest) {
  using L = plat::Lugar;
  // Each case pairs a label with rectangles, plus an optional layer, and the order of their
  // indexes that ordem_de_leitura must return. For example, in the right-to-left row the lefts 40,
  // 20, 0 come out as 2, 1, 0.
  const struct {
    const char *caso;
    std::vector<L> lugares;
    std::vector<size_t> ordem;
  } casos[] = {
      {"a grid read row by row is kept",
       {{{0, 0, 10, 10}}, {{20, 0, 10, 10}}, {{0, 20, 10, 10}}, {{20, 20, 10, 10}}},
       {0, 1, 2, 3}},
      {"a grid read column by column is kept",
       {{{0, 0, 10, 10}}, {{0, 20, 10, 10}}, {{20, 0, 10, 10}}, {{20, 20, 10, 10}}},
       {0, 1, 2, 3}},
      {"a row given right to left",
       {{{40, 0, 10, 10}}, {{20, 0, 10, 10}}, {{0, 0, 10, 10}}},
       {2, 1, 0}},
      {"a small button above the middle of a row, given last, comes before it",
       {{{0, 40, 30, 10}}, {{40, 40, 30, 10}}, {{80, 40, 30, 10}}, {{40, 20, 30, 7}}},
       {0, 3, 1, 2}},
      {"a list above two boxes of its column, given after them",
       {{{0, 0, 20, 40}}, {{40, 100, 20, 10}}, {{40, 120, 20, 10}}, {{30, 0, 60, 90}}},
       {0, 3, 1, 2}},
      {"a row of four left of two buttons, given after them",
       {{{60, 0, 10, 10}}, {{75, 0, 10, 10}}, {{0, 0, 10, 10}}, {{15, 0, 10, 10}}},
       {2, 3, 0, 1}},
      {"half a width or less in common is no column",
       {{{0, 20, 10, 10}}, {{5, 0, 10, 10}}},
       {0, 1}},
      {"more than half a width in common is a column",
       {{{0, 20, 10, 10}}, {{4, 0, 10, 10}}},
       {1, 0}},
      {"half a height or less in common is no row",
       {{{20, 0, 10, 10}}, {{0, 5, 10, 10}}},
       {0, 1}},
      {"another layer binds nothing",
       {{{0, 20, 10, 10}, 0}, {{0, 0, 10, 10}, 1}, {{0, 40, 10, 10}, 1}},
       {0, 1, 2}},
      {"within one hidden layer, the order is read",
       {{{0, 40, 10, 10}, 1}, {{0, 0, 10, 10}, 1}, {{0, 20, 10, 10}, 0}},
       {1, 0, 2}},
      {"an empty place binds nothing",
       {{{0, 20, 10, 10}}, {QRect()}},
       {0, 1}},
      {"a ring of demands is broken at its first place",
       {{{23, 4, 5, 30}}, {{28, 6, 10, 2}}, {{11, 9, 26, 4}}, {{20, 20, 1, 15}}},
       {0, 1, 2, 3}},
      {"nothing", {}, {}},
  };
  // The case label is streamed into the failure message, so a mismatch names the case that failed.
  for (const auto &c : casos) EXPECT_EQ(plat::ordem_de_leitura(c.lugares), c.ordem) << c.caso;
}

}  // namespace
