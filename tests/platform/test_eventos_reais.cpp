// The Qt side of the layer, driven as a user drives it: Qt Test's mouse and key events on
// shown (offscreen) windows, real message boxes answered from a timer, a real modal show
// with its nested loop, user input waiting in the window system's queue during a load.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
// Qt's window-system queue, where the platform leaves the user's input until the event loop
// takes it (a private header of Qt Gui: Qt6::GuiPrivate).
#include <qpa/qwindowsysteminterface.h>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/caixa_real.h"
#include "support/clique_em_espera.h"
#include "support/harness.h"

namespace {

class Janela : public plat::Form {
 public:
  Janela() : plat::Form("Janela") {
    definir_tamanho(7000, 5000);
    Label1.mover(120, 120, 1800, 400);
    Label1.set_caption("Começar");
    Label1.on_click = [this] { eventos.push_back("Label1_Click"); };
    Label2.mover(2200, 120, 1800, 400);
    Label2.set_caption("só texto");
    Label3.mover(4200, 120, 1000, 400);
    Label3.on_click = [] {};
    Shape1.mover(100, 100, 4000, 500);
    Picture1.mover(5300, 120, 400, 400);
    List1.mover(120, 700, 2400, 1800);
    List2.mover(2700, 700, 2400, 1800);
    Text1.mover(120, 2700, 2000, 330);
    Text1.set_max_length(4);
    Text1.on_key_press = [this](int &k) {
      if (k >= '0' && k <= '9')
        k = 0;  // no digits
      else if (k >= 'a' && k <= 'z')
        k -= 32;  // upper case
    };
    Text1.on_change = [this] { eventos.push_back("Text1_Change:" + Text1.text().toStdString()); };
    Text2.mover(2300, 2700, 600, 330);
    Text2.set_max_length(2);
    List1.on_click = [this] { eventos.push_back("List1_Click:" + std::to_string(List1.list_index())); };
    Cobertura.mover(0, 0, 7000, 5000);
    Cobertura.set_back_style(plat::fundo::transparente);
    Cobertura.set_visible(false);
    for (const char *s : {"um", "dois", "três", "quatro"}) {
      List1.add_item(QString::fromUtf8(s));
      List2.add_item(QString::fromUtf8(s));
    }
  }
  static Janela &get() { return plat::instancia<Janela>(); }
  void Form_Activate() override { eventos.push_back("Form_Activate"); }
  void Form_QueryUnload(bool &cancel, int modo) override {
    eventos.push_back("Form_QueryUnload:" + std::to_string(modo));
    cancel = recusar;
  }

  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Picture Picture1{this, "Picture1"};
  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2", nullptr, false, /*com_caixas*/ true};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::Label Cobertura{this, "Cobertura"};
  std::vector<std::string> eventos;
  bool recusar = false;
};

class Dialogo : public plat::Form {
 public:
  Dialogo() : plat::Form("Dialogo") {}
  static Dialogo &get() { return plat::instancia<Dialogo>(); }
  void Form_Activate() override { ++ativacoes; }
  int ativacoes = 0;
};

// Two clickable labels side by side, a pixel apart, as the generator's "Marcar todas as
// figuras" and "Desmarcar tudo!" are.
class Vizinhos : public plat::Form {
 public:
  Vizinhos() : plat::Form("Vizinhos") {
    definir_tamanho(4000, 2000);
    Marcar.mover(120, 120, 1500, 375);
    Marcar.set_caption("Marcar");
    Desmarcar.mover(1635, 120, 1500, 375);
    Desmarcar.set_caption("Desmarcar");
    Marcar.on_click = [this] { eventos.push_back("Marcar_Click"); };
    Marcar.on_dbl_click = [this] { eventos.push_back("Marcar_DblClick"); };
    Desmarcar.on_click = [this] { eventos.push_back("Desmarcar_Click"); };
    Desmarcar.on_dbl_click = [this] { eventos.push_back("Desmarcar_DblClick"); };
  }
  static Vizinhos &get() { return plat::instancia<Vizinhos>(); }
  plat::Label Marcar{this, "Marcar"};
  plat::Label Desmarcar{this, "Desmarcar"};
  std::vector<std::string> eventos;
};

// Counts the double-click events the window system delivers to a widget.
class ContaDuplos : public QObject {
 public:
  int vezes = 0;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::MouseButtonDblClick) ++vezes;
    return false;
  }
};

// A click of the user at `p` of the window, its press at the window system's time `ms` (Qt
// Test's own clicks are kept a double-click interval apart; the window system's are not).
void clique_na_hora(QWidget &janela, QPoint p, ulong ms) {
  const QPointF local(p), global(janela.mapToGlobal(p));
  using S = QWindowSystemInterface;
  S::handleMouseEvent<S::SynchronousDelivery>(janela.windowHandle(), ms, local, global, Qt::LeftButton, Qt::LeftButton,
                                              QEvent::MouseButtonPress, Qt::NoModifier, Qt::MouseEventNotSynthesized);
  S::handleMouseEvent<S::SynchronousDelivery>(janela.windowHandle(), ms + 1, local, global, Qt::NoButton,
                                              Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                                              Qt::MouseEventNotSynthesized);
}

// A click of the user over the window's label, waiting in the window system's queue.
void clique_em_espera(Janela &j) { harness::clique_em_espera(j.Label1); }

int cliques(const Janela &j) { return int(std::count(j.eventos.begin(), j.eventos.end(), "Label1_Click")); }

// While it loads it yields, with a click of the user waiting over the other window's label.
class Carregada : public plat::Form {
 public:
  Carregada() : plat::Form("Carregada") {}
  static Carregada &get() { return plat::instancia<Carregada>(); }
  void Form_Load() override {
    Janela &j = Janela::get();
    clique_em_espera(j);
    plat::do_events_ja();
    cliques_na_carga = cliques(j);
  }
  int cliques_na_carga = -1;
};

// A panel laid over the whole window with buttons of its own, as the simulator's run panel is.
class ComPainel : public plat::Form {
 public:
  ComPainel() : plat::Form("ComPainel") {
    definir_tamanho(4000, 2000);
    Abrir.mover(120, 120, 1500, 375);
    Abrir.set_caption("Abrir");
    Abrir.on_click = [this] {
      eventos.push_back("Abrir");
      Painel.set_visible(true);
    };
    Outro.mover(1800, 120, 1500, 375);
    Outro.set_caption("Outro");
    Outro.on_click = [this] { eventos.push_back("Outro"); };
    Painel.mover(0, 0, 4000, 2000);
    Painel.set_visible(false);
    Ok.mover(120, 1200, 1500, 375);
    Ok.set_caption("Ok");
    Ok.on_click = [this] { eventos.push_back("Ok"); };
    Fechar.mover(1800, 1200, 1500, 375);
    Fechar.set_caption("Fechar");
    Fechar.on_click = [this] {
      eventos.push_back("Fechar");
      Painel.set_visible(false);
    };
  }
  static ComPainel &get() { return plat::instancia<ComPainel>(); }
  plat::Label Abrir{this, "Abrir"};
  plat::Label Outro{this, "Outro"};
  plat::Label Painel{this, "Painel"};
  plat::Label Ok{this, "Ok", &Painel};
  plat::Label Fechar{this, "Fechar", &Painel};
  std::vector<std::string> eventos;
};

Janela &mostrada() {
  auto &j = Janela::get();
  j.show_form();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&j));
  return j;
}

QPoint centro_do_item(plat::ListBox &l, int i) {
  auto *v = qobject_cast<QListView *>(l.widget());
  return v->visualRect(v->model()->index(i, 0)).center() + QPoint(20, 0);
}

void clicar_item(plat::ListBox &l, int i) {
  auto *v = qobject_cast<QListView *>(l.widget());
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, centro_do_item(l, i));
}

TEST(EventosReais, CloseBoxAsksQueryUnloadAndEscClosesNothing) {
  auto &j = mostrada();
  j.recusar = true;
  j.close();  // the close box
  ASSERT_TRUE(plat::carregado<Janela>());
  EXPECT_EQ(j.eventos.back(), "Form_QueryUnload:0");
  const auto antes = j.eventos.size();
  for (QWidget *w : {static_cast<QWidget *>(&j), j.Text1.widget(), j.List1.widget()})
    QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_EQ(j.eventos.size(), antes) << "Esc has no role";
  EXPECT_TRUE(j.isVisible());
  j.recusar = false;
  j.close();
  EXPECT_FALSE(plat::carregado<Janela>());
}

TEST(EventosReais, ReleasingTheMouseOverALabelClicksIt) {
  auto &j = mostrada();
  QTest::mouseClick(j.Label1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(j.eventos.back(), "Label1_Click");
  // Pressed on the label, released outside: no click.
  j.eventos.clear();
  QTest::mousePress(j.Label1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(j.Label1.widget(), Qt::LeftButton, {}, QPoint(-20, 5));
  EXPECT_TRUE(j.eventos.empty());
  // A shape over the label lets the click through to it.
  j.Shape1.set_visible(true);
  QTest::mouseClick(j.Label1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(j.eventos, std::vector<std::string>{"Label1_Click"});
}

// A double click is one click and then the double-click event, wherever it lands on the label
// and whatever the window system sends for it; a click after it is a click again.
TEST(EventosReais, DoubleClickOnALabelClicksOnce) {
  auto &j = mostrada();
  j.Label1.on_dbl_click = [&j] { j.eventos.push_back("Label1_DblClick"); };
  for (const QPoint onde : {QPoint(5, 5), QPoint(40, 12)}) {
    j.eventos.clear();
    QTest::mouseDClick(j.windowHandle(), Qt::LeftButton, {}, j.Label1.widget()->mapTo(&j, onde));
    EXPECT_EQ(j.eventos, (std::vector<std::string>{"Label1_Click", "Label1_DblClick"}));
    QTest::mouseClick(j.windowHandle(), Qt::LeftButton, {}, j.Label1.widget()->mapTo(&j, onde), 1000);
    EXPECT_EQ(cliques(j), 2) << "a later single click";
  }
  j.Label1.on_dbl_click = nullptr;
}

// Two quick clicks on two neighbouring labels are a click on each, though the window system
// reports the second as a double click; a double click on one of them is still a click and the
// double-click event.
TEST(EventosReais, QuickClicksOnTwoNeighbouringLabelsClickEach) {
  auto &v = Vizinhos::get();
  v.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  QWidget *a = v.Marcar.widget();
  QWidget *b = v.Desmarcar.widget();
  // The right edge of the one and the left edge of the other, close enough for a double click.
  const QPoint em_a = a->mapTo(&v, QPoint(a->width() - 1, a->height() / 2));
  const QPoint em_b = b->mapTo(&v, QPoint(0, b->height() / 2));
  ASSERT_LE((em_b - em_a).manhattanLength(), QGuiApplication::styleHints()->mouseDoubleClickDistance());
  const ulong intervalo = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  ulong agora = 100000000;  // beyond every time Qt Test has given its own events
  ContaDuplos duplos;
  b->installEventFilter(&duplos);
  clique_na_hora(v, em_a, agora);
  clique_na_hora(v, em_b, agora += intervalo / 4);
  b->removeEventFilter(&duplos);
  ASSERT_EQ(duplos.vezes, 1) << "the window system took the two clicks for a double click";
  EXPECT_EQ(v.eventos, (std::vector<std::string>{"Marcar_Click", "Desmarcar_Click"}));
  // And back, to the first label, long after; then three quick clicks going to and fro.
  v.eventos.clear();
  clique_na_hora(v, em_a, agora += 10 * intervalo);
  EXPECT_EQ(v.eventos, (std::vector<std::string>{"Marcar_Click"})) << "a press long after is a click";
  clique_na_hora(v, em_b, agora += intervalo / 4);
  clique_na_hora(v, em_a, agora += intervalo / 4);
  EXPECT_EQ(v.eventos, (std::vector<std::string>{"Marcar_Click", "Desmarcar_Click", "Marcar_Click"}));
  // A double click on one label alone is a click and the double-click event.
  v.eventos.clear();
  clique_na_hora(v, em_b, agora += 10 * intervalo);
  clique_na_hora(v, em_b, agora += intervalo / 4);
  EXPECT_EQ(v.eventos, (std::vector<std::string>{"Desmarcar_Click", "Desmarcar_DblClick"}));
  v.unload();
}

TEST(EventosReais, TypingGoesThroughKeyPressMaximumLengthAndReplacesTheSelection) {
  auto &j = mostrada();
  QWidget *t1 = j.Text1.widget();
  QTest::keyClicks(t1, "ab1c9de");
  EXPECT_EQ(j.Text1.text(), "ABCD") << "key press changes and cancels; the maximum length holds";
  // Typed over a selection, a character replaces it, even at the maximum length.
  QTest::keyClick(t1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t1, "xy");
  EXPECT_EQ(j.Text1.text(), "XY");
  // At the caret, not at the end.
  QTest::keyClick(t1, Qt::Key_Home);
  QTest::keyClicks(t1, "w");
  EXPECT_EQ(j.Text1.text(), "WXY");
  // Part of the text selected (Shift+Right over "X"), at the maximum length.
  j.Text1.set_text("ABCD");
  QTest::keyClick(t1, Qt::Key_Home);
  QTest::keyClick(t1, Qt::Key_Right);
  QTest::keyClick(t1, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClicks(t1, "zq");
  EXPECT_EQ(j.Text1.text(), "AZCD");
  // Backspace removes the selection.
  QTest::keyClick(t1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(t1, Qt::Key_Backspace);
  EXPECT_EQ(j.Text1.text(), "");
  // A two-character field: select all, type two new characters.
  QWidget *t2 = j.Text2.widget();
  QTest::keyClicks(t2, "12");
  QTest::mouseDClick(t2, Qt::LeftButton);
  QTest::keyClick(t2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(t2, "34");
  EXPECT_EQ(j.Text2.text(), "34");
}

TEST(EventosReais, ListClicksAndCheckListTicks) {
  auto &j = mostrada();
  clicar_item(j.List1, 2);
  EXPECT_EQ(j.List1.list_index(), 2);
  EXPECT_EQ(j.eventos.back(), "List1_Click:2");
  // A check list: a click on an item's text ticks it and makes it current; again unticks.
  clicar_item(j.List2, 1);
  EXPECT_TRUE(j.List2.selected(1));
  EXPECT_EQ(j.List2.list_index(), 1);
  clicar_item(j.List2, 3);
  EXPECT_TRUE(j.List2.selected(3));
  EXPECT_EQ(j.List2.list_index(), 3);
  clicar_item(j.List2, 1);
  EXPECT_FALSE(j.List2.selected(1));
  EXPECT_TRUE(j.List2.selected(3));
  // Space toggles the current item, once.
  QTest::keyClick(j.List2.widget(), Qt::Key_Space);
  EXPECT_TRUE(j.List2.selected(1));
}

TEST(EventosReais, RealMessageBoxesGiveTheButtonsCodes) {
  harness::caixas_reais();
  struct Caso {
    int estilo;
    const char *botao;
    int resposta;
  };
  using namespace plat::mb;
  for (const Caso &c : {Caso{YesNo, "Sim", RespYes}, Caso{YesNo, "Não", RespNo}, Caso{YesNoCancel, "Sim", RespYes},
                        Caso{YesNoCancel, "Não", RespNo}, Caso{YesNoCancel, "Cancelar", RespCancel},
                        Caso{OKCancel, "OK", RespOK}, Caso{OKCancel, "Cancelar", RespCancel}, Caso{OK, "OK", RespOK}}) {
    harness::responder_na_caixa(QString::fromUtf8(c.botao));
    EXPECT_EQ(plat::msgbox("Pergunta?", c.estilo | Question, "Título"), c.resposta) << c.estilo << ' ' << c.botao;
  }
}

// A window opened modal may show a box before the window manager has made it active (its opening
// reads a file from a timer at once): the box stands over that window, not over the one beneath,
// behind which the new window could hide it and then take no click. Without a modal window, a box
// stands over the active one.
TEST(EventosReais, ABoxStandsOverTheNewestModalWindowEvenBeforeItIsActive) {
  harness::caixas_reais();
  auto &j = mostrada();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  auto &d = Dialogo::get();
  QWindow *sobre = nullptr;
  bool visto = false;
  harness::ao_abrir("Dialogo", [&](plat::Form &) {
    visto = true;
    ASSERT_EQ(QApplication::activeWindow(), &j) << "shown, not yet made active";
    harness::responder_na_caixa("OK", &sobre);
    plat::msgbox("Sem chaves!");
    EXPECT_EQ(sobre, d.windowHandle());
  });
  d.show_modal();
  EXPECT_TRUE(visto);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  harness::responder_na_caixa("OK", &sobre);
  plat::msgbox("Sem chaves!");
  EXPECT_EQ(sobre, j.windowHandle());
}

TEST(EventosReais, RealModalShowActivatesAndRunsItsLoop) {
  harness::modais_reais();
  auto &j = mostrada();
  auto &d = Dialogo::get();
  bool visto = false;
  QTimer::singleShot(0, [&] {
    visto = true;
    EXPECT_EQ(d.ativacoes, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.modal());
    EXPECT_EQ(QApplication::activeModalWidget(), &d);
    EXPECT_EQ(plat::form_ativo(), &d);
    d.close();  // the close box ends the modal show
  });
  j.eventos.clear();
  d.show_modal();
  EXPECT_TRUE(visto);
  EXPECT_FALSE(plat::carregado<Dialogo>());
  EXPECT_EQ(j.eventos, std::vector<std::string>{"Form_Activate"}) << "the window beneath is active again";
  EXPECT_TRUE(QTest::qWaitForWindowActive(&j)) << "and takes the keyboard, whatever the window manager does";
}

TEST(EventosReais, AYieldDuringALoadTakesNoUserInput) {
  auto &j = mostrada();
  clique_em_espera(j);
  plat::do_events_ja();
  ASSERT_EQ(cliques(j), 1) << "outside a load a yield takes the user's click";
  auto &c = Carregada::get();
  EXPECT_EQ(c.cliques_na_carga, 1) << "the click waiting during the load was not taken";
}

TEST(EventosReais, ABusyWindowTakesNoKeys) {
  auto &j = mostrada();
  j.Text1.set_text("AB");
  j.List1.set_list_index(1);
  j.Cobertura.set_visible(true);  // the covering label of a task under way
  EXPECT_TRUE(j.ocupada());
  QTest::keyClicks(j.Text1.widget(), "cd");
  QTest::keyClick(j.List1.widget(), Qt::Key_Down);
  QTest::keyClick(j.List2.widget(), Qt::Key_Space);
  EXPECT_EQ(j.Text1.text(), "AB");
  EXPECT_EQ(j.List1.list_index(), 1);
  EXPECT_FALSE(j.List2.selected(j.List2.list_index() < 0 ? 0 : j.List2.list_index()));
  QTest::mouseClick(j.Label1.widget(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(j.Cobertura.widget(), Qt::LeftButton, {}, j.Label1.widget()->geometry().center());
  EXPECT_EQ(std::count(j.eventos.begin(), j.eventos.end(), "Label1_Click"), 1)
      << "only the click sent to the label itself";
  j.Cobertura.set_visible(false);
  EXPECT_FALSE(j.ocupada());
  QTest::keyClick(j.List1.widget(), Qt::Key_Down);
  EXPECT_EQ(j.List1.list_index(), 2);
}

// The keyboard reaches what the mouse reaches: over a panel that covers the window, its own
// buttons take Space and Tab goes round them; the buttons beneath take no key, and Tab from one
// of them brings the focus onto the panel.
TEST(EventosReais, APanelOverTheWindowTakesTheKeysOfItsOwnButtons) {
  auto &j = ComPainel::get();
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  const auto tecla = [&j](Qt::Key k) { QTest::keyClick(j.windowHandle(), k); };
  const auto foco = [] { return QApplication::focusWidget(); };
  ASSERT_EQ(foco(), j.Abrir.widget());
  tecla(Qt::Key_Space);
  ASSERT_TRUE(j.ocupada());
  tecla(Qt::Key_Space);
  tecla(Qt::Key_Return);
  EXPECT_EQ(j.eventos, std::vector<std::string>{"Abrir"}) << "the button beneath the panel takes no key";
  tecla(Qt::Key_Tab);
  EXPECT_EQ(foco(), j.Ok.widget());
  tecla(Qt::Key_Tab);
  EXPECT_EQ(foco(), j.Fechar.widget());
  tecla(Qt::Key_Tab);
  EXPECT_EQ(foco(), j.Ok.widget()) << "Tab goes round the panel, never beneath it";
  tecla(Qt::Key_Backtab);
  EXPECT_EQ(foco(), j.Fechar.widget());
  tecla(Qt::Key_Backtab);
  EXPECT_EQ(foco(), j.Ok.widget());
  tecla(Qt::Key_Space);
  tecla(Qt::Key_Tab);
  tecla(Qt::Key_Return);
  EXPECT_EQ(j.eventos, (std::vector<std::string>{"Abrir", "Ok", "Fechar"}));
  EXPECT_FALSE(j.ocupada());
  j.Abrir.set_focus();
  tecla(Qt::Key_Tab);
  EXPECT_EQ(foco(), j.Outro.widget()) << "without the panel the window's own Tab order";
  j.destruir();
}

TEST(EventosReais, AccessibleRolesAndNames) {
  auto &j = mostrada();
  auto a = [](QObject *o) { return QAccessible::queryAccessibleInterface(o); };
  EXPECT_EQ(a(&j)->role(), QAccessible::Window);
  j.set_caption("Uma janela");
  EXPECT_EQ(a(&j)->text(QAccessible::Name), "Uma janela");
  EXPECT_EQ(a(j.Label1.widget())->role(), QAccessible::Button);
  EXPECT_EQ(a(j.Label1.widget())->text(QAccessible::Name), "Começar");
  EXPECT_EQ(a(j.Label2.widget())->role(), QAccessible::StaticText);
  EXPECT_EQ(a(j.Label2.widget())->text(QAccessible::Name), QString::fromUtf8("só texto"));
  EXPECT_EQ(a(j.Label3.widget())->text(QAccessible::Name), "") << "an empty caption, an empty name";
  // The spaces a caption keeps at its ends to sit clear of its border are not told; the caption
  // on screen keeps them.
  j.Label2.set_caption(QString::fromUtf8(" Em todos os sorteios "));
  j.set_caption(" Uma janela ");
  EXPECT_EQ(a(j.Label2.widget())->text(QAccessible::Name), "Em todos os sorteios");
  EXPECT_EQ(j.Label2.caption(), " Em todos os sorteios ");
  EXPECT_EQ(a(&j)->text(QAccessible::Name), "Uma janela");
  j.Label2.set_nome_acessivel(" Dado ");
  EXPECT_EQ(a(j.Label2.widget())->text(QAccessible::Name), "Dado");
  EXPECT_EQ(a(j.Picture1.widget())->role(), QAccessible::Graphic);
  // The press action clicks, on the event loop's next turn: the reader that asked has its answer
  // first, also when the click opens a modal window.
  j.eventos.clear();
  a(j.Label1.widget())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(j.eventos.empty());
  QApplication::processEvents();
  EXPECT_EQ(j.eventos, std::vector<std::string>{"Label1_Click"});
  // Shapes without text are not in the tree.
  QAccessibleInterface *cliente = a(j.cliente());
  bool forma = false, botao = false;
  for (int i = 0; i < cliente->childCount(); ++i) {
    QAccessibleInterface *c = cliente->child(i);
    forma |= c->object() == j.Shape1.widget();
    botao |= c->object() == j.Label1.widget();
    EXPECT_EQ(cliente->indexOfChild(c), i);
  }
  EXPECT_FALSE(forma);
  EXPECT_TRUE(botao);
  // A modal window is a dialog.
  harness::ao_abrir("Dialogo", [&](plat::Form &d) { EXPECT_EQ(a(&d)->role(), QAccessible::Dialog); });
  Dialogo::get().show_modal();
}

TEST(EventosReais, ClickableLabelsTakeTheFocusAfterTheBoxesAndClickOnSpaceOrEnter) {
  auto &j = mostrada();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
  // The Tab order: lists and text boxes as declared, then the clickable labels; text-only
  // labels, shapes and pictures without a click take no focus.
  j.List1.set_focus();
  std::vector<QString> ordem;
  for (int i = 0; i < 6; ++i) {
    ordem.push_back(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(ordem, (std::vector<QString>{"List1", "List2", "Text1", "Text2", "Label1", "Label3"}));
  EXPECT_EQ(QApplication::focusWidget(), j.List1.widget()) << "round again";
  // Space and Enter click the label with the focus, and it shows a focus frame.
  j.Label1.set_focus();
  const QImage com = j.Label1.widget()->grab().toImage();
  j.eventos.clear();
  QTest::keyClick(j.Label1.widget(), Qt::Key_Space);
  QTest::keyClick(j.Label1.widget(), Qt::Key_Return);
  QTest::keyClick(j.Label1.widget(), Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(j.Label1.widget(), Qt::Key_X);
  EXPECT_EQ(j.eventos, std::vector<std::string>(3, "Label1_Click"));
  j.Text1.set_focus();
  EXPECT_NE(j.Label1.widget()->grab().toImage(), com) << "no focus frame";
  // A disabled label is passed over; a busy window's label clicks on no key.
  j.Label1.set_enabled(false);
  j.Text2.set_focus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), j.Label3.widget());
  j.Label1.set_enabled(true);
  j.Label1.set_focus();
  j.Cobertura.set_visible(true);
  j.eventos.clear();
  QTest::keyClick(j.Label1.widget(), Qt::Key_Space);
  QTest::keyClick(j.Label1.widget(), Qt::Key_Tab);
  EXPECT_TRUE(j.eventos.empty());
  EXPECT_EQ(QApplication::focusWidget(), j.Label1.widget()) << "Tab moves nothing in a busy window";
}

TEST(EventosReais, AControlParkedOutsideItsWindowIsNotShowing) {
  auto &j = mostrada();
  j.Label1.set_left(7000);  // beyond the right edge
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(j.Label1.widget());
  EXPECT_TRUE(a->state().invisible);
  EXPECT_TRUE(a->state().offscreen);
  EXPECT_TRUE(j.Label1.visible()) << "its own visible state is as the window set it";
  j.Text1.set_top(5000);  // below the bottom edge
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(j.Text1.widget())->state().invisible);
  j.Label1.set_left(120);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(j.Label1.widget())->state().invisible);
  EXPECT_TRUE(j.Label1.widget()->isVisible());
}

}  // namespace

namespace {

// What the window tells assistive tools, as a screen reader would hear it.
std::vector<QAccessible::Event> eventos_acessiveis;
void ouvir(QAccessibleEvent *e) { eventos_acessiveis.push_back(e->type()); }

TEST(EventosReais, AMarkShownByColourIsACheckedStateAndTheHelpIsSaidOnFocus) {
  auto &j = mostrada();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
  // Label1 turns yellow when marked; Label2 is the window's status line.
  auto marcar = [&] {
    j.Label1.set_back_color(j.Label1.back_color() == plat::cores::amarelo_vivo ? plat::cores::cinzento
                                                                                 : plat::cores::amarelo_vivo);
  };
  j.Label1.on_click = marcar;
  j.Label1.set_marcavel([&] { return j.Label1.back_color() == plat::cores::amarelo_vivo; });
  const auto escrever = [&](const QString &t) { j.Label2.set_caption(t); };
  j.Label1.set_ajuda([&] { return j.Label1.marcado() ? QStringLiteral("Desmarcar") : QStringLiteral("Marcar"); },
                     escrever);
  j.Text1.set_ajuda(QStringLiteral("Escreva aqui"), escrever);
  auto a = [](plat::Control &c) { return QAccessible::queryAccessibleInterface(c.widget()); };
  EXPECT_TRUE(a(j.Label1)->state().checkable);
  EXPECT_FALSE(a(j.Label1)->state().checked);
  EXPECT_FALSE(a(j.Label3)->state().checkable) << "a plain button is no toggle";
  EXPECT_EQ(a(j.Label1)->text(QAccessible::Description), "Marcar");
  EXPECT_EQ(a(j.Text1)->text(QAccessible::Description), "Escreva aqui");

  // The keyboard reaches the label: its help is in the status line, as under the mouse.
  j.Text2.set_focus();
  j.Label2.set_caption(QString());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), j.Label1.widget());
  EXPECT_EQ(j.Label2.caption(), "Marcar");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), j.Text1.widget());
  EXPECT_EQ(j.Label2.caption(), "Escreva aqui") << "a Qt box shows its help on focus too";
  // The mouse's way is unchanged; a focus the program gives writes nothing.
  j.Label2.set_caption(QString());
  j.Label1.set_focus();
  EXPECT_EQ(j.Label2.caption(), "");
  j.Label1.mouse_move();
  EXPECT_EQ(j.Label2.caption(), "Marcar");

  // Space marks it: checked, said once, and the help follows the state.
  const auto anterior = QAccessible::installUpdateHandler(ouvir);
  QAccessible::setActive(true);
  eventos_acessiveis.clear();
  QTest::keyClick(j.Label1.widget(), Qt::Key_Space);
  plat::enviar_marcas_pendentes();
  EXPECT_TRUE(a(j.Label1)->state().checked);
  EXPECT_EQ(a(j.Label1)->text(QAccessible::Description), "Desmarcar");
  const bool ativo = QAccessible::isActive();
  j.Label1.set_back_color(plat::cores::amarelo_vivo);  // no turn, nothing said
  j.Label1.set_fore_color(plat::cores::preto);
  plat::enviar_marcas_pendentes();
  QTest::keyClick(j.Label1.widget(), Qt::Key_Space);
  for (int i = 0; i < 3; ++i) plat::enviar_marcas_pendentes();
  EXPECT_FALSE(a(j.Label1)->state().checked);
  QAccessible::installUpdateHandler(anterior);
  if (ativo) {
    EXPECT_EQ(std::count(eventos_acessiveis.begin(), eventos_acessiveis.end(), QAccessible::StateChanged), 2);
  }
}

// The first stop of a window shown is its first box, whatever order Qt made the widgets in.
TEST(EventosReais, AWindowOpensWithTheFocusOnItsFirstStop) {
  auto &j = mostrada();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
  EXPECT_EQ(QApplication::focusWidget(), j.List1.widget());
}

}  // namespace
