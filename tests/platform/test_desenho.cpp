// What the controls draw on a shown (offscreen) window: frames, captions whole at their
// font's size, list rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QListView>
#include <QPaintEngine>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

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

// A paint device that records the fonts text is drawn with.
class FonteDoTexto : public QPaintDevice {
 public:
  std::vector<QFont> fontes;
  std::vector<qreal> inicios;  // where each text starts, across
  QPaintEngine *paintEngine() const override { return &motor; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 400;
      case PdmHeight: return 100;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 1;
    }
  }

 private:
  class Motor : public QPaintEngine {
   public:
    explicit Motor(FonteDoTexto *d) : dono(d) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &p, const QTextItem &t) override {
      dono->fontes.push_back(t.font());
      dono->inicios.push_back(p.x());
    }
    Type type() const override { return User; }
    FonteDoTexto *dono;
  };
  mutable Motor motor{this};
};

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

// Check boxes and option buttons keep the style's own gap between the box and the caption, and
// show their captions whole at the sizes the windows give them (a size smaller where the
// caption would not fit beside the box): a two-digit box of a number grid (also in the wider
// font a desktop without Tahoma draws it in), one-line options of the simulator.
TEST(Desenho, CheckBoxAndOptionCaptionsShowWhole) {
  auto &j = mostrada();
  const struct Caso {
    bool opcao;
    int largura, altura;
    const char *fonte;
    double tamanho;
    const char *texto;
    bool inteiro;     // drawn at its own size
    bool com_espaco;  // with the style's whole gap
  } casos[] = {
      // The boxes of a number grid, a pixel apart in width as their places round.
      {false, 540, 330, "Tahoma", 12, "09", true, false},
      {false, 540, 330, "Tahoma", 12, "39", true, false},
      {false, 525, 330, "Tahoma", 12, "08", true, false},
      {false, 525, 330, "Tahoma", 12, "50", true, false},
      {false, 540, 330, "DejaVu Sans", 12, "09", false, false},
      {false, 540, 330, "DejaVu Sans", 12, "48", false, false},
      {true, 3015, 255, "Tahoma", 9.75, "Jogar sempre com estas apostas", false, false},
      {true, 3735, 255, "Tahoma", 9.75, "Usar apostas aleatórias em cada sorteio", false, false},
      {false, 3495, 435, "Tahoma", 9.75, "Simular só com a chave selecionada", false, false},
      {false, 1500, 255, "Tahoma", 8.25, "Avisar 5+2", true, true},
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
    const QRect indicador =
        w->style()->subElementRect(c.opcao ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w);
    // The gap the application's style leaves between its own box and caption.
    const QStyle *proprio = QApplication::style();
    const QRect texto_proprio =
        proprio->subElementRect(c.opcao ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, w);
    const QRect indicador_proprio =
        proprio->subElementRect(c.opcao ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, w);
    const int espaco = texto_proprio.left() - indicador_proprio.right() - 1;
    EXPECT_GT(espaco, 1);
    EXPECT_EQ(indicador.width(), 13);
    // What the box's own paint draws (the whole control, as Qt paints it): where its caption
    // starts and in which font.
    FonteDoTexto gravador;
    {
      QPainter p(&gravador);
      p.setFont(w->font());
      w->style()->drawControl(c.opcao ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &o, &p, w);
    }
    ASSERT_FALSE(gravador.fontes.empty());
    ASSERT_EQ(gravador.fontes.size(), gravador.inicios.size());
    const QFont desenhada = gravador.fontes.back();
    const int inicio = int(std::lround(gravador.inicios.back()));
    // The caption starts the style's gap after the box, unless it needs some of that gap to
    // show whole (then never less than a pixel), and ends inside the control.
    const int espaco_dado = inicio - indicador.right() - 1;
    EXPECT_GE(espaco_dado, 1);
    EXPECT_LE(espaco_dado, espaco);
    EXPECT_LE(inicio + QFontMetrics(desenhada).horizontalAdvance(o.text), w->width());
    if (c.com_espaco) {
      EXPECT_EQ(espaco_dado, espaco) << "a caption with room keeps the style's gap";
    }
    // Shrunk only as far as it must: a grid box's two digits stay legible.
    EXPECT_GE(desenhada.pointSizeF(), c.tamanho * 0.75);
    if (c.inteiro) {
      EXPECT_EQ(desenhada.pointSizeF(), c.tamanho) << "a grid's boxes keep one size of text";
    }
  }
}

// Whether a caption drawn with `f` lies whole inside a label's `area`: its lines, wrapped or
// not, and the ink of the first line's accents above the font's ascent.
bool cabe(const QFont &f, const QRect &area, int bandeiras, const QString &texto) {
  const QFontMetrics fm(f);
  const QRect r = fm.boundingRect(QRect(QPoint(0, 0), area.size()), bandeiras, texto);
  const QString primeira = texto.section(QChar('\n'), 0, 0);
  const int acima = std::max(0, -fm.tightBoundingRect(primeira).top() - fm.ascent());
  return r.width() <= area.width() && r.height() + acima <= area.height();
}

// A caption shows at its font's size when it fits its label (on one line, or wrapped within
// the label's height); one that does not shows whole at the largest size at which it fits,
// drawn as the same text drawn there with that font. Never a cut line.
TEST(Desenho, LabelCaptionsShowWholeAtTheirSizeOrTheLargestThatFits) {
  auto &j = mostrada();
  const struct Caso {
    int largura, altura;
    const char *texto;
    bool encolhe;
  } casos[] = {
      {6615, 375, "(*) Quantos números iguais DEVE HAVER entre quaisquer 2 chaves?", true},
      {2055, 375, "Remover Rejeitadas", true},
      {2055, 375, "Visualizar", false},
      {2055, 735, "Remover Rejeitadas", false},  // room for both lines
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << c.texto << " in " << c.largura << "x" << c.altura);
    plat::Label l{&j, "Rotulo"};
    l.mover(120, 120, c.largura, c.altura);
    l.set_fonte(plat::fonte("Tahoma", 12));
    l.set_alignment(plat::alinhamento::centro);
    l.set_back_color(cor::branco);
    l.set_fore_color(cor::preto);
    l.set_caption(QString::fromUtf8(c.texto));
    l.garantir_widget()->show();
    const int bandeiras = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
    const QRect area(QPoint(0, 0), l.widget()->size());
    QFont f = l.fonte().qfont();
    EXPECT_EQ(l.tamanho_desenhado() < l.fonte().tamanho, c.encolhe);
    f.setPointSizeF(l.tamanho_desenhado());
    EXPECT_TRUE(cabe(f, area, bandeiras, l.caption()));
    if (c.encolhe) {
      QFont maior = f;
      maior.setPointSizeF(l.tamanho_desenhado() + 0.25);
      EXPECT_FALSE(cabe(maior, area, bandeiras, l.caption())) << "drawn smaller than it must";
    }
    QImage esperada(l.widget()->size() * l.widget()->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    esperada.setDevicePixelRatio(l.widget()->devicePixelRatio());
    esperada.fill(Qt::white);
    {
      QPainter p(&esperada);
      p.setFont(f);
      p.setPen(Qt::black);
      const QFontMetrics fm(f);
      const int acima = std::max(0, -fm.tightBoundingRect(l.caption().section(QChar('\n'), 0, 0)).top() - fm.ascent());
      p.drawText(area.adjusted(0, acima, 0, 0), bandeiras, l.caption());
    }
    EXPECT_EQ(imagem(l).convertToFormat(QImage::Format_ARGB32_Premultiplied), esperada);
  }
}

// The rows of an image that hold any ink (anything but white).
int linhas_com_tinta(const QImage &im) {
  const QImage i = im.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (QColor(i.pixel(x, y)) != Qt::white) {
        ++n;
        break;
      }
  return n;
}

// The accents of capitals on a label's first line are drawn whole ("GRÁTIS", "É simples"):
// the label shows as many rows of ink as the caption drawn with nothing to cut it.
TEST(Desenho, LabelsShowTheAccentsOfCapitalsOnTheirFirstLine) {
  auto &j = mostrada();
  const struct Caso {
    const char *fonte;
    double tamanho;
    int altura;
  } casos[] = {{"Tahoma", 12, 375}, {"Tahoma", 8.25, 255}, {"Tahoma", 15.75, 375}, {"Georgia", 14.25, 375}};
  for (const Caso &c : casos)
    for (const char *texto : {"Sistemas GRÁTIS", "É simples"}) {
      SCOPED_TRACE(testing::Message() << texto << " in " << c.fonte << " " << c.tamanho);
      plat::Label l{&j, "Rotulo"};
      l.mover(120, 120, 4000, c.altura);
      l.set_fonte(plat::fonte(c.fonte, c.tamanho));
      l.set_back_color(0x00FFFFFF);
      l.set_fore_color(0x00000000);
      l.set_caption(QString::fromUtf8(texto));
      l.garantir_widget()->show();
      QFont f = l.fonte().qfont();
      f.setPointSizeF(l.tamanho_desenhado());
      EXPECT_TRUE(cabe(f, l.widget()->rect(), Qt::AlignTop, l.caption()));
      const QSize t = l.widget()->size();
      QImage livre(t.width(), 3 * t.height(), QImage::Format_RGB32);
      livre.fill(Qt::white);
      {
        QPainter p(&livre);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(0, t.height()), t), Qt::AlignTop, l.caption());
      }
      EXPECT_EQ(linhas_com_tinta(imagem(l)), linhas_com_tinta(livre));
    }
}

// The fonts the windows' lists are drawn in.
const struct FonteDeLista {
  const char *fonte;
  double tamanho;
} kFontesDasListas[] = {{"Tahoma", 12},   {"Tahoma", 9.75},   {"Tahoma", 9},
                        {"Tahoma", 8.25}, {"Georgia", 14.25}, {"Courier New", 10}};

// Shows `l` in that font with `linhas` and returns its view once it has painted.
QListView *mostrar_lista(plat::ListBox &l, const FonteDeLista &f, const QStringList &linhas) {
  l.mover(120, 120, 4000, 2000);
  l.set_fonte(plat::fonte(f.fonte, f.tamanho));
  l.set_visible(true);
  for (const QString &t : linhas) l.add_item(t);
  QTest::qWait(1);
  return qobject_cast<QListView *>(l.widget());
}

// In every list, whatever its font and whether it has tick boxes, the accents of capitals are
// drawn: a row "NÚMEROS" is not drawn as a row "NUMEROS".
TEST(Desenho, ListRowsShowTheAccentsOfCapitals) {
  auto &j = mostrada();
  for (const FonteDeLista &f : kFontesDasListas)
    for (const bool caixas : {false, true}) {
      SCOPED_TRACE(testing::Message() << f.fonte << " " << f.tamanho << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      auto *v = mostrar_lista(l, f, {QStringLiteral("NUMEROS ÇA"), QStringLiteral("NÚMEROS ÇÃ")});
      ASSERT_NE(v, nullptr);
      const QImage im = v->viewport()->grab().toImage();
      const QRect r0 = v->visualRect(v->model()->index(0, 0)), r1 = v->visualRect(v->model()->index(1, 0));
      ASSERT_EQ(r0.size(), r1.size());
      EXPECT_NE(im.copy(r0), im.copy(r1));
    }
}

// A list row is the font's full height (ascent plus descent, and the accents of capitals
// where a font draws them higher), a check list's at least its tick box: lists show as many
// lines as their fonts allow.
TEST(Desenho, ListRowsAreTheFontsHeight) {
  auto &j = mostrada();
  QStringList linhas;
  for (int i = 0; i < 40; ++i) linhas << QStringLiteral("NÚMEROS %1").arg(i);
  for (const FonteDeLista &f : kFontesDasListas)
    for (const bool caixas : {false, true}) {
      SCOPED_TRACE(testing::Message() << f.fonte << " " << f.tamanho << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      auto *v = mostrar_lista(l, f, linhas);
      ASSERT_NE(v, nullptr);
      const QFontMetrics fm(v->font());
      // Grown only by what accented capitals draw above the ascent the font reports.
      const int acentos = std::max(0, -fm.tightBoundingRect(QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÇ")).top() - fm.ascent());
      const int altura = std::max(fm.ascent() + fm.descent() + acentos,
                                  caixas ? v->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, v) : 0);
      EXPECT_EQ(v->visualRect(v->model()->index(0, 0)).height(), altura);
      EXPECT_EQ(v->visualRect(v->model()->index(1, 0)).top(), v->visualRect(v->model()->index(0, 0)).top() + altura);
    }
}

// A list scrolls sideways only when a line, as drawn after the row's margin, passes the view's
// right edge: not when it ends exactly there.
TEST(Desenho, ASidewaysScrollBarOnlyForALineWiderThanTheView) {
  auto &j = mostrada();
  const QString linha = QStringLiteral("0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11");
  for (const bool caixas : {false, true})
    for (const int folga : {-1, 0, 1}) {
      SCOPED_TRACE(testing::Message() << folga << " pixels to spare" << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      l.mover(120, 120, 9000, 1500);
      l.set_fonte(plat::fonte("Tahoma", 11.25));
      l.set_visible(true);
      l.add_item(QStringLiteral("curta"));
      l.add_item(linha);
      QTest::qWait(1);
      auto *v = qobject_cast<QListView *>(l.widget());
      ASSERT_NE(v, nullptr);
      ASSERT_FALSE(v->horizontalScrollBar()->isVisible());
      // The view's width where the line ends exactly at its right edge.
      const int margem = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
      const int caixa = caixas ? v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) +
                                     v->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, v)
                               : 0;
      const int justa = margem + caixa + int(std::ceil(QFontMetricsF(v->font()).horizontalAdvance(linha)));
      const int moldura = v->width() - v->viewport()->width();
      l.set_width((justa + moldura + folga) * 15);
      QTest::qWait(1);
      EXPECT_EQ(v->horizontalScrollBar()->isVisible(), folga < 0);
    }
}

// When a line too wide for the list arrives, the sideways bar takes the bottom of the view and
// the selected line stays wholly in view above it.
TEST(Desenho, TheSelectedLineStaysInViewAboveASidewaysScrollBar) {
  auto &j = mostrada();
  for (const bool caixas : {false, true}) {
    SCOPED_TRACE(caixas ? "with tick boxes" : "plain");
    plat::ListBox l{&j, "Lista", nullptr, false, caixas};
    l.mover(120, 120, 3000, 1200);
    l.set_fonte(plat::fonte("Tahoma", 11.25));
    l.set_visible(true);
    for (int i = 0; i < 12; ++i) l.add_item(QStringLiteral("%1").arg(i, 4, 10, QChar('0')));
    l.set_list_index(11);
    QTest::qWait(1);
    auto *v = qobject_cast<QListView *>(l.widget());
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->viewport()->rect().contains(v->visualRect(v->model()->index(11, 0))));
    l.add_item(QStringLiteral("uma linha muito comprida que passa bem para lá da largura da lista"));
    QTest::qWait(1);
    ASSERT_TRUE(v->horizontalScrollBar()->isVisible());
    const QRect sel = v->visualRect(v->model()->index(11, 0));
    EXPECT_GE(sel.top(), 0);
    EXPECT_LE(sel.bottom(), v->viewport()->height() - 1) << "the selected line runs under the bar";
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
