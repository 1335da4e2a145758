// What the controls draw on a shown (offscreen) window: frames, captions whole at their
// font's size, list rows.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "support/harness.h"

namespace {

class JanelaDesenho : public plat::Form {
 public:
  JanelaDesenho() : plat::Form("JanelaDesenho") { definir_tamanho(12000, 9000); }
  static JanelaDesenho &get() { return plat::instancia<JanelaDesenho>(); }
};

JanelaDesenho &mostrada() {
  auto &j = JanelaDesenho::get();
  j.show_form();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&j));
  return j;
}

QImage imagem(plat::Control &c) { return c.widget()->grab().toImage(); }

// A text box given no border draws none: its edges are its back colour; the default one
// draws its frame there.
TEST(Desenho, TextBoxesWithoutBorderDrawNoFrame) {
  auto &j = mostrada();
  const QColor amarelo(255, 255, 0);
  for (const bool multilinha : {false, true})
    for (const int borda : {plat::borda::simples, plat::borda::nenhuma}) {
      SCOPED_TRACE(testing::Message() << "multilinha " << multilinha << ", borda " << borda);
      plat::TextBox t{&j, "Texto", nullptr, multilinha};
      t.mover(120, 120, 3000, multilinha ? 1335 : 375);
      t.set_back_color(0x0000FFFF);
      t.set_border_style(borda);
      t.set_text("10");
      t.garantir_widget();
      t.widget()->show();
      const QImage im = imagem(t);
      const QPoint bordas[] = {{0, im.height() / 2}, {im.width() / 2, 0}, {im.width() - 1, im.height() / 2}};
      for (const QPoint p : bordas)
        EXPECT_EQ(QColor(im.pixel(p)) == amarelo, borda == plat::borda::nenhuma) << p.x() << "," << p.y();
      EXPECT_EQ(t.border_style(), borda);
    }
}

}  // namespace
