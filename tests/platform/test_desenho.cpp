// What the controls draw on a shown (offscreen) window: frames, captions whole at their
// font's size, list rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "platform/paleta.h"
#include "support/harness.h"

namespace {

namespace cor = plat::cores;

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
      t.set_back_color(cor::amarelo_vivo);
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


// Check boxes and option buttons show their captions whole at the sizes the windows give
// them: a two-digit box of a number grid (also in the wider font a desktop without Tahoma
// draws it in), one-line options of the simulator.
TEST(Desenho, CheckBoxAndOptionCaptionsShowWhole) {
  auto &j = mostrada();
  const struct Caso {
    bool opcao;
    int largura, altura;
    const char *fonte;
    double tamanho;
    const char *texto;
  } casos[] = {
      {false, 540, 330, "Tahoma", 12, "09"},
      {false, 540, 330, "Tahoma", 12, "39"},
      {false, 540, 330, "DejaVu Sans", 12, "09"},
      {false, 540, 330, "DejaVu Sans", 12, "48"},
      {true, 3015, 255, "Tahoma", 9.75, "Jogar sempre com estas apostas"},
      {true, 3735, 255, "Tahoma", 9.75, "Usar apostas aleatórias em cada sorteio"},
      {false, 3495, 435, "Tahoma", 9.75, "Simular só com a chave selecionada"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << c.texto << " in " << c.fonte);
    std::unique_ptr<plat::Control> controlo;
    if (c.opcao)
      controlo = std::make_unique<plat::OptionButton>(&j, "Opcao");
    else
      controlo = std::make_unique<plat::CheckBox>(&j, "Caixa");
    controlo->mover(120, 120, c.largura, c.altura);
    controlo->set_fonte(plat::fonte(c.fonte, c.tamanho));
    controlo->set_caption(QString::fromUtf8(c.texto));
    QWidget *w = controlo->garantir_widget();
    QStyleOptionButton o;
    o.initFrom(w);
    o.text = controlo->caption();
    const QRect texto =
        w->style()->subElementRect(c.opcao ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, w);
    const QRect indicador =
        w->style()->subElementRect(c.opcao ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w);
    EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(o.text), std::min(texto.right(), w->width() - 1) - texto.left() + 1);
    EXPECT_GT(texto.left(), indicador.right()) << "the caption starts after the indicator";
  }
}

// A caption is drawn at its font's size: one too long for its label wraps within it (what
// falls below is cut), as the same text drawn there with that font.
TEST(Desenho, LabelCaptionsKeepTheirSizeAndWrap) {
  auto &j = mostrada();
  const struct Caso {
    int largura;
    const char *texto;
  } casos[] = {
      {6615, "(*) Quantos números iguais DEVE HAVER entre quaisquer 2 chaves?"},
      {2055, "Remover Rejeitadas"},
      {2055, "Visualizar"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.texto);
    plat::Label l{&j, "Rotulo"};
    l.mover(120, 120, c.largura, 375);
    l.set_fonte(plat::fonte("Tahoma", 12));
    l.set_alignment(plat::alinhamento::centro);
    l.set_back_color(cor::branco);
    l.set_fore_color(cor::preto);
    l.set_caption(QString::fromUtf8(c.texto));
    l.garantir_widget()->show();
    QImage esperada(l.widget()->size() * l.widget()->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    esperada.setDevicePixelRatio(l.widget()->devicePixelRatio());
    esperada.fill(Qt::white);
    {
      QPainter p(&esperada);
      p.setFont(l.fonte().qfont());
      p.setPen(Qt::black);
      p.drawText(QRect(QPoint(0, 0), l.widget()->size()), Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap,
                 l.caption());
    }
    EXPECT_EQ(imagem(l).convertToFormat(QImage::Format_ARGB32_Premultiplied), esperada);
  }
}

// In every list, whatever its font and whether it has tick boxes, the accents of capitals are
// drawn: a row "NÚMEROS" is not drawn as a row "NUMEROS".
TEST(Desenho, ListRowsShowTheAccentsOfCapitals) {
  auto &j = mostrada();
  const struct Caso {
    const char *fonte;
    double tamanho;
  } fontes[] = {{"Tahoma", 12}, {"Tahoma", 9.75}, {"Tahoma", 8.25}, {"Georgia", 14.25}, {"Courier New", 10}};
  for (const Caso &f : fontes)
    for (const bool caixas : {false, true}) {
      SCOPED_TRACE(testing::Message() << f.fonte << " " << f.tamanho << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      l.mover(120, 120, 4000, 2000);
      l.set_fonte(plat::fonte(f.fonte, f.tamanho));
      l.set_visible(true);
      l.add_item("NUMEROS ÇA");
      l.add_item("NÚMEROS ÇÃ");
      QTest::qWait(1);
      auto *v = qobject_cast<QListView *>(l.widget());
      ASSERT_NE(v, nullptr);
      const QImage im = v->viewport()->grab().toImage();
      const QRect r0 = v->visualRect(v->model()->index(0, 0)), r1 = v->visualRect(v->model()->index(1, 0));
      ASSERT_EQ(r0.size(), r1.size());
      EXPECT_NE(im.copy(r0), im.copy(r1));
    }
}

// One rule for every list: a line wider than the list is drawn whole (never ended with "…")
// and the list scrolls sideways to its end, wherever the line stands in the list.
TEST(Desenho, LongListLinesScrollAndAreNeverElided) {
  auto &j = mostrada();
  const QString longa = QStringLiteral("uma linha muito comprida que passa bem para lá da largura da lista e continua");
  for (const int onde : {0, 1, 2})
    for (const bool caixas : {false, true}) {
      SCOPED_TRACE(testing::Message() << "line " << onde << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      l.mover(120, 120, 3000, 2000);
      l.set_fonte(plat::fonte("Tahoma", 12));
      l.set_visible(true);
      for (int i = 0; i < 3; ++i) l.add_item(i == onde ? longa : QStringLiteral("curta"));
      QTest::qWait(1);
      auto *v = qobject_cast<QListView *>(l.widget());
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->textElideMode(), Qt::ElideNone);
      EXPECT_GE(v->visualRect(v->model()->index(onde, 0)).width(), QFontMetrics(v->font()).horizontalAdvance(longa));
      EXPECT_GE(v->horizontalScrollBar()->maximum() + v->viewport()->width(),
                QFontMetrics(v->font()).horizontalAdvance(longa));
    }
}

}  // namespace
