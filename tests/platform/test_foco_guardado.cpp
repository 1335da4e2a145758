// The focus a window keeps for a control that a task locks while the player is on it
// (Form::guardar_foco, Form::devolver_foco, through Control::set_enabled): a small window of
// its own, shown, driven by real key events. The locked control has the focus back when it is
// enabled again, unless the player (a real Tab) or the program put it elsewhere meanwhile; a
// control locked without the focus takes none when enabled; no other control is told to a
// reader as the focus while the lock lasts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"

namespace {

// A file box first, then two boxes and a list, read left to right and top to bottom.
class Bloqueio : public plat::Form {
 public:
  Bloqueio() : plat::Form("Bloqueio") {
    definir_tamanho(7000, 4000);
    Combo1.mover(120, 120, 3000, 315);
    Text1.mover(3300, 120, 1500, 315);
    Text2.mover(5000, 120, 1500, 315);
    List1.mover(120, 700, 3000, 2000);
    for (const char *s : {"a.txt", "b.txt", "c.txt"}) Combo1.add_item(QString::fromLatin1(s));
    Combo1.set_list_index(0);
    List1.add_item(QStringLiteral("um"));
  }
  static Bloqueio &get() { return plat::instancia<Bloqueio>(); }
  plat::ComboBox Combo1{this, "Combo1"};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::ListBox List1{this, "List1"};
};

QString foco() {
  QWidget *w = QApplication::focusWidget();
  return w ? w->objectName() : QStringLiteral("(none)");
}

// The controls told to a reader as the focus from event `desde` on, in order (a list as its
// current line). The client area, where the focus waits, is never one of them.
QString focos(const harness::ContadorAcessivel &leitor, size_t desde) {
  QString r;
  for (size_t i = desde; i < leitor.eventos().size(); ++i) {
    const auto &e = leitor.eventos()[i];
    if (e.tipo == QAccessible::Focus) r += e.objeto + QLatin1Char(' ');
  }
  return r.trimmed();
}

}  // namespace

TEST(FocoGuardado, TheLockedControlHasTheFocusBackUnlessItWasPutElsewhere) {
  struct Caso {
    const char *nome;
    bool com_foco;                          // the file box has the focus when the task starts
    std::function<void(Bloqueio &)> entao;  // while the file box is locked
    const char *depois;                     // the control with the focus once it is enabled again
    const char *ditos;                      // the controls a reader is told as the focus
  };
  const auto tab = [](Bloqueio &j) { QTest::keyClick(j.windowHandle(), Qt::Key_Tab); };
  const auto nada = [](Bloqueio &) {};
  const Caso casos[] = {
      {"nothing meanwhile", true, nada, "Combo1", ""},
      {"a real Tab: the focus goes on to the next box, and stays there", true, tab, "Text1", "Text1"},
      {"Tab twice", true,
       [tab](Bloqueio &j) {
         tab(j);
         tab(j);
       },
       "Text2", "Text1 Text2"},
      {"the program puts the focus on the list", true, [](Bloqueio &j) { j.List1.set_focus(); }, "List1", "List1"},
      {"the program puts it on the locked control itself", true, [](Bloqueio &j) { j.Combo1.set_focus(); },
       "Combo1", ""},
      {"locked without the focus: it takes none", false, nada, "Text2", ""},
      {"hidden meanwhile: the focus goes to no control out of sight", true,
       [](Bloqueio &j) { j.Combo1.set_visible(false); }, "Bloqueio_cliente", ""},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    harness::ContadorAcessivel leitor;  // a reader runs, as it does for its user
    auto &j = Bloqueio::get();
    j.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    ASSERT_EQ(foco(), "Combo1") << "the window opens on its first stop";
    if (!c.com_foco) j.Text2.set_focus();
    const size_t desde = leitor.eventos().size();
    j.Combo1.set_enabled(false);  // a task starts from the file box
    EXPECT_EQ(foco(), c.com_foco ? QStringLiteral("Bloqueio_cliente") : QStringLiteral("Text2"))
        << "the focus waits on the client area, on no other control";
    c.entao(j);
    j.Combo1.set_enabled(true);  // the task ends
    QApplication::processEvents();
    EXPECT_EQ(foco(), QString::fromLatin1(c.depois));
    EXPECT_EQ(focos(leitor, desde), QString::fromLatin1(c.ditos));
    j.destruir();
  }
}

// Tab and Shift+Tab from the focus kept for a locked box go on as from that box: to the box after
// it and to the one before it, not to the window's first or last stop; the focus stays there
// when the box is enabled again. The client area, where the focus is kept, is no stop of the
// ring: left to Qt, Tab from it would go to the window's first stop and Shift+Tab to its last.
TEST(FocoGuardado, TabFromTheKeptFocusGoesOnAsFromTheLockedBox) {
  for (const auto &[tecla, destino] : {std::pair{Qt::Key_Tab, "Text2"}, std::pair{Qt::Key_Backtab, "Combo1"}}) {
    SCOPED_TRACE(destino);
    auto &j = Bloqueio::get();
    j.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.Text1.set_focus();
    j.Text1.set_enabled(false);
    ASSERT_EQ(foco(), "Bloqueio_cliente");
    QTest::keyClick(j.windowHandle(), tecla);
    EXPECT_EQ(foco(), QString::fromLatin1(destino));
    j.Text1.set_enabled(true);
    EXPECT_EQ(foco(), QString::fromLatin1(destino));
    j.destruir();
  }
}
