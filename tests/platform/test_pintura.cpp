// What a changed caption repaints on a shown (offscreen) window: an opaque label only itself, a
// transparent one also what lies beneath it. Long runs rewrite a caption at every yield that
// runs the event loop; repainting the whole window beneath it each time cost a third of a run.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QTest>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/harness.h"

namespace {

// A list with a label over it, as a run panel covers a window's lists.
class Sobreposta : public plat::Form {
 public:
  Sobreposta() : plat::Form("Sobreposta") {
    definir_tamanho(6000, 4500);
    List1.mover(120, 120, 3000, 2000);
    for (const char *s : {"01-02-03-04-05 + 01+02", "06-07-08-09-10 + 03+04"}) List1.add_item(QString::fromUtf8(s));
    Label1.mover(0, 0, 6000, 3000);
    Label1.set_caption("0% processado. Aguarde, por favor... ");
  }
  static Sobreposta &get() { return plat::instancia<Sobreposta>(); }
  plat::ListBox List1{this, "List1"};
  plat::Label Label1{this, "Label1"};
};

// Counts the paint events of some widgets.
class ContaPinturas : public QObject {
 public:
  int vezes = 0;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint) ++vezes;
    return false;
  }
};

TEST(Pintura, ACaptionRepaintsWhatLiesBeneathOnlyUnderATransparentLabel) {
  struct Caso {
    int fundo;
    bool por_baixo;  // the list beneath is repainted
  };
  for (const Caso c : {Caso{plat::fundo::opaco, false}, Caso{plat::fundo::transparente, true}}) {
    SCOPED_TRACE(c.fundo);
    auto &f = Sobreposta::get();
    f.Label1.set_back_style(c.fundo);
    f.show_form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
    ContaPinturas rotulo, lista;
    f.Label1.widget()->installEventFilter(&rotulo);
    f.List1.widget()->installEventFilter(&lista);
    qobject_cast<QAbstractScrollArea *>(f.List1.widget())->viewport()->installEventFilter(&lista);
    f.Label1.set_caption("40% processado. Aguarde, por favor... ");
    QCoreApplication::processEvents();
    EXPECT_GE(rotulo.vezes, 1);
    EXPECT_EQ(lista.vezes > 0, c.por_baixo) << lista.vezes;
    f.unload();
  }
}

}  // namespace
