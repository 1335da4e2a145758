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
#include "support/texto_desenhado.h"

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
    GravadorDeTexto g;
    const TextoDesenhado &gravador = g.gravado;
    {
      QPainter p(&g);
      p.setFont(w->font());
      w->style()->drawControl(c.opcao ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &o, &p, w);
    }
    ASSERT_FALSE(gravador.fontes.empty());
    ASSERT_EQ(gravador.fontes.size(), gravador.inicios.size());
    const QFont desenhada = gravador.fontes.back();
    const int inicio = int(std::lround(gravador.inicios.back().x()));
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

// What a control's own paint draws: its runs of text with their fonts and baselines.
TextoDesenhado desenho(plat::Control &c) { return texto_desenhado(c.garantir_widget()); }

// A caption shows at its font's size when its ink fits its label (on one line, or wrapped within
// the label's height: "1." whose full stop's advance passes the label's edge fits); one that
// does not shows whole at a smaller size, drawn as the same text drawn there with that font.
// Never a cut line. Its first baseline lies at its font's cell ascent (17 pixels for Tahoma 12,
// 86 for the Georgia of the checker's step numbers), whatever its letters.
TEST(Desenho, LabelCaptionsShowWholeAtTheirSizeOrTheLargestThatFits) {
  auto &j = mostrada();
  const struct Caso {
    const char *fonte;
    double tamanho;
    int largura, altura;
    const char *texto;
    bool encolhe;
    int base;  // the first baseline, where it is known
  } casos[] = {
      {"Tahoma", 12, 6615, 375, "(*) Quantos números iguais DEVE HAVER entre quaisquer 2 chaves?", true, -1},
      {"Tahoma", 12, 2055, 375, "Remover Rejeitadas", true, -1},
      {"Tahoma", 12, 2055, 375, "Visualizar", false, 17},
      {"Tahoma", 12, 2055, 735, "Remover Rejeitadas", false, 17},  // room for both lines
      {"Tahoma", 12, 2055, 735, "ÉÀ", false, 17},
      {"Georgia", 72, 1005, 1635, "1.", false, 86},
      {"Georgia", 72, 1200, 1635, "2.", false, 86},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(testing::Message() << c.texto << " in " << c.largura << "x" << c.altura);
    plat::Label l{&j, "Rotulo"};
    l.mover(120, 120, c.largura, c.altura);
    l.set_fonte(plat::fonte(c.fonte, c.tamanho));
    l.set_alignment(plat::alinhamento::centro);
    l.set_back_color(cor::branco);
    l.set_fore_color(cor::preto);
    l.set_caption(QString::fromUtf8(c.texto));
    l.garantir_widget()->show();
    const int bandeiras = Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap;
    const QRect area(QPoint(0, 0), l.widget()->size());
    EXPECT_EQ(l.tamanho_desenhado() < l.fonte().tamanho, c.encolhe);
    const TextoDesenhado d = desenho(l);
    ASSERT_FALSE(d.fontes.empty());
    const QFont f = d.fontes.front();
    EXPECT_EQ(f.pointSizeF(), l.tamanho_desenhado());
    EXPECT_TRUE(por_inteiro(d, area)) << "ink at " << d.tinta().y() << "+" << d.tinta().height();
    const int base = int(std::lround(d.inicios.front().y()));
    if (c.base >= 0) {
      EXPECT_EQ(base, c.base);
    }
    QImage esperada(l.widget()->size() * l.widget()->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    esperada.setDevicePixelRatio(l.widget()->devicePixelRatio());
    esperada.fill(Qt::white);
    {
      QPainter p(&esperada);
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(area.translated(0, base - QFontMetrics(f).ascent()), bandeiras | Qt::TextDontClip, l.caption());
    }
    EXPECT_EQ(imagem(l).convertToFormat(QImage::Format_ARGB32_Premultiplied), esperada);
  }
}

// Captions in one font sit on one baseline, the font's cell ascent below their labels' tops,
// whatever their letters: digits that rise ("6", "16"), accents and cedillas of small letters,
// accented capitals. Tahoma 8,25 at 11 pixels, as the windows were drawn.
TEST(Desenho, CaptionsOfOneFontShareItsBaseline) {
  auto &j = mostrada();
  for (const double tamanho : {8.25, 9.75, 12.0})
    for (const bool negrito : {false, true}) {
      SCOPED_TRACE(testing::Message() << tamanho << (negrito ? " bold" : ""));
      std::vector<int> bases;
      for (const char *texto : {"5", "6", "16", "Filtrar por Condições", "Ver Gráficos", "Simulação Atual", "ÉÁ"}) {
        plat::Label l{&j, "Rotulo"};
        l.mover(120, 120, 4500, 450);
        l.set_fonte(plat::fonte("Tahoma", tamanho, negrito));
        l.set_caption(QString::fromUtf8(texto));
        l.garantir_widget()->show();
        const TextoDesenhado d = desenho(l);
        ASSERT_FALSE(d.inicios.empty());
        EXPECT_TRUE(por_inteiro(d, l.widget()->rect())) << texto;
        bases.push_back(int(std::lround(d.inicios.front().y())));
        EXPECT_EQ(d.fontes.front().pointSizeF(), tamanho) << texto;
        EXPECT_EQ(bases.back(), bases.front()) << texto;
      }
      if (tamanho == 8.25 && !negrito) {
        EXPECT_EQ(bases.front(), 11);
      }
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
      EXPECT_TRUE(por_inteiro(desenho(l), l.widget()->rect()));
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

// The rows of lists as the windows were drawn: the font's cell (its Windows ascent and
// descent, 13 pixels with the baseline 11 below the top for Tahoma 8,25), taller only where the
// accented capitals are drawn above that ascent (À, Ô and Ú of Tahoma 12 need 20 pixels, the
// baseline 17 down), a check list's at least its tick box. The ink of a row of capitals ends on
// that baseline.
TEST(Desenho, ListRowsAreTheFontsCellWithTheTextOnItsBaseline) {
  auto &j = mostrada();
  const struct Caso {
    const char *fonte;
    double tamanho;
    int altura, base;
  } casos[] = {{"Tahoma", 8.25, 13, 11}, {"Tahoma", 12, 20, 17}, {"Tahoma", 9, 15, 13}, {"Tahoma", 11.25, 18, 15}};
  for (const Caso &c : casos)
    for (const bool caixas : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.fonte << " " << c.tamanho << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      l.set_back_color(cor::branco);
      l.set_fore_color(cor::preto);
      auto *v = mostrar_lista(l, {c.fonte, c.tamanho}, {QStringLiteral("HHHH"), QStringLiteral("ÀÔÚ"), QStringLiteral("HHHH")});
      ASSERT_NE(v, nullptr);
      const int altura = std::max(c.altura, caixas ? v->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, v) : 0);
      const QRect r0 = v->visualRect(v->model()->index(0, 0));
      EXPECT_EQ(r0.height(), altura);
      EXPECT_EQ(v->visualRect(v->model()->index(1, 0)).top(), r0.top() + altura);
      // The last row of ink of "HHHH" lies just above the baseline.
      const QImage im = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int ultima = -1;
      for (int y = r0.top(); y <= r0.bottom(); ++y)
        for (int x = 0; x < im.width(); ++x)
          if (QColor(im.pixel(x, y)).lightness() < 128) ultima = y;
      EXPECT_EQ(ultima - r0.top() + 1, c.base);
    }
}

// A list shows whole rows only, whatever its height: below the last whole row, down to its
// frame, the list's background; scrolled to its end, its last row shows whole at the bottom.
TEST(Desenho, AListShowsWholeRowsOnly) {
  auto &j = mostrada();
  QStringList linhas;
  for (int i = 0; i < 40; ++i) linhas << QStringLiteral("NÚMEROS %1").arg(i);
  for (const FonteDeLista &f : kFontesDasListas)
    for (const int altura : {1380, 1395, 1500, 1515}) {
      SCOPED_TRACE(testing::Message() << f.fonte << " " << f.tamanho << " in " << altura);
      plat::ListBox l{&j, "Lista"};
      l.set_back_color(cor::branco);
      auto *v = mostrar_lista(l, f, linhas);
      ASSERT_NE(v, nullptr);
      l.mover(120, 120, 4000, altura);
      l.set_list_index(39);
      QTest::qWait(1);
      const int linha = v->visualRect(v->model()->index(0, 0)).height();
      const int dentro = v->contentsRect().height(), vista = v->viewport()->height();
      EXPECT_EQ(vista, dentro - dentro % linha);
      EXPECT_EQ(v->visualRect(v->model()->index(39, 0)).bottom(), vista - 1);
      const QImage im = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (int y = v->viewport()->geometry().bottom() + 1; y < v->contentsRect().bottom(); ++y)
        for (int x = v->contentsRect().left(); x < v->contentsRect().right() - v->verticalScrollBar()->width(); ++x)
          ASSERT_EQ(QColor(im.pixel(x, y)), QColor(Qt::white)) << x << "," << y;
    }
}

// A list has no sideways scroll bar: a line wider than the list is cut at the list's right edge
// (never ended with "…"), wherever it stands, and selecting it scrolls nothing sideways.
TEST(Desenho, ALineWiderThanTheListIsCutAtItsRightEdge) {
  auto &j = mostrada();
  const QString longa = QString(200, QChar('W'));
  for (const int onde : {0, 1, 2})
    for (const bool caixas : {false, true}) {
      SCOPED_TRACE(testing::Message() << "line " << onde << (caixas ? " with tick boxes" : ""));
      plat::ListBox l{&j, "Lista", nullptr, false, caixas};
      l.set_back_color(cor::branco);
      l.set_fore_color(cor::preto);
      l.mover(120, 120, 3000, 2000);
      l.set_fonte(plat::fonte("Tahoma", 12));
      l.set_visible(true);
      for (int i = 0; i < 3; ++i) l.add_item(i == onde ? longa : QStringLiteral("curta"));
      QTest::qWait(1);
      auto *v = qobject_cast<QListView *>(l.widget());
      ASSERT_NE(v, nullptr);
      EXPECT_FALSE(v->horizontalScrollBar()->isVisible());
      EXPECT_EQ(v->horizontalScrollBar()->maximum(), 0);
      // The row's ink reaches the view's last columns: cut there, with no "…" short of it.
      const QRect r = v->visualRect(v->model()->index(onde, 0));
      const QImage im = v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      int ultima = -1;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = 0; x < im.width(); ++x)
          if (QColor(im.pixel(x, y)).lightness() < 128) ultima = std::max(ultima, x);
      EXPECT_GE(ultima, im.width() - 3);
      l.set_list_index(onde);
      QTest::qWait(1);
      EXPECT_EQ(v->horizontalScrollBar()->value(), 0);
    }
}

}  // namespace
