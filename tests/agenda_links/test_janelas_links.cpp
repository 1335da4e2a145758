/*
 * Tests the links window, the syndicate window and the borderless exit window by getting each
 * window through get(), driving clicks, timer ticks and mouse moves, and checking what the harness
 * recorded. The recorded items are the addresses handed to the launcher, the message boxes shown
 * (answered from replies queued with responder), the windows opened and whether the program ended.
 * Several tests also grab the drawn client area and inspect its pixels for placement, colour and
 * contrast. Each test assumes it starts with an empty launcher record and no boxes, since counts
 * are compared without clearing first.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <set>

#include "agenda_links/Sociedades.h"
#include "agenda_links/enderecos_links.h"
#include "agenda_links/internet_em.h"
#include "agenda_links/ligacoes.h"
#include "agenda_links/pub_end_lumevanta.h"
#include "platform/paleta.h"
#include "support/harness.h"

namespace {

namespace cor = plat::cores;

// The window as it is drawn on screen (its client area, top-left at 0, 0 of the image for
// windows without a menu bar).
QImage desenho(plat::Form &f) {
  // Shown only for the capture and hidden again, so the test leaves the window's visibility as it
  // found it.
  f.show();
  // The grab region is the client widget's geometry inside the form, so menu-bar height is cut off
  // for windows that have one.
  const QImage im = f.grab(f.cliente()->geometry()).toImage();
  f.hide();
  return im;
}

// Relative luminance 0..1 of a pixel.
double luz(QRgb c) { return (0.2126 * qRed(c) + 0.7152 * qGreen(c) + 0.0722 * qBlue(c)) / 255.0; }

// ---------------------------------------------------------------- links window

TEST(InternetEm, EveryLinkOpensItsPageAndTheWindowStays) {
  auto &w = internet_em::get();
  // Counts clicks so far; each menu click must add exactly one address, so a click that opens
  // nothing or opens twice fails the size check below it.
  int n = 0;
  for (const Ligacao &l : ligacoes_menus_internet()) {
    plat::Menu *m = w.menu(QString::fromUtf8(l.nome));
    ASSERT_NE(m, nullptr) << l.nome;
    EXPECT_EQ(m->caption(), l.caption);
    m->click();
    ++n;
    ASSERT_EQ(harness::lancador().enderecos.size(), n);
    EXPECT_EQ(harness::lancador().enderecos.back(), l.endereco) << l.nome;
  }
  // Labels are checked only by their last address; the total-size check after the loop still
  // catches any label that opened extra pages.
  for (const Ligacao &l : ligacoes_labels_internet()) {
    w.controlo(QString::fromUtf8(l.nome))->click();
    ++n;
    EXPECT_EQ(harness::lancador().enderecos.back(), l.endereco) << l.nome;
  }
  EXPECT_EQ(harness::lancador().enderecos.size(), n);
  // Opening a page must not unload the window or raise any message box.
  EXPECT_TRUE(plat::carregado<internet_em>());
  EXPECT_TRUE(harness::caixas().empty());
}

TEST(InternetEm, PagesSharedAndPagesKeptApart) {
  auto &w = internet_em::get();
  // Clears the record, runs one click and returns its first address; value(0) yields an empty
  // string when nothing opened, so two silent clicks would also compare equal.
  auto pagina = [&](std::function<void()> clique) {
    harness::lancador().enderecos.clear();
    clique();
    return harness::lancador().enderecos.value(0);
  };
  EXPECT_EQ(pagina([&] { w.mais_receitas.click(); }), pagina([&] { w.gastronomias.click(); }));
  EXPECT_EQ(pagina([&] { w.google_mail.click(); }), pagina([&] { w.gmail.click(); }));
  EXPECT_EQ(pagina([&] { w.Label20.click(); }), pagina([&] { w.googlecalendar.click(); }));
  EXPECT_EQ(pagina([&] { w.corvintala_emprego.click(); }), pagina([&] { w.cv_emprego.click(); }));
  const QString inicio = pagina([&] { w.homepage.click(); });
  EXPECT_EQ(pagina([&] { w.Label11.click(); }), inicio);
  EXPECT_EQ(pagina([&] { w.Label27.click(); }), inicio);
  // The two news entries must lead to different pages, unlike the pairs above.
  EXPECT_NE(pagina([&] { w.google_news.click(); }), pagina([&] { w.googlenews.click(); }));
  EXPECT_EQ(pagina([&] { w.Label2.click(); }), "https://www.jogossantacasa.pt/");
}

TEST(InternetEm, SeparatorsTitlesAndStaticLabelsOpenNothing) {
  auto &w = internet_em::get();
  // Separators and menu titles that only hold submenus must open no page when clicked.
  for (plat::Menu *m : {&w.separador, &w.separador6, &w.noticias, &w.pagamentos_online, &w.best_sites}) m->click();
  for (plat::Label *l : {&w.Label10, &w.Label21, &w.Label14}) l->click();
  EXPECT_TRUE(harness::lancador().enderecos.empty());
  EXPECT_EQ(w.separador12.caption(), "-");
  EXPECT_EQ(w.úteis.caption(), "Sites Úteis");
  // The online-payments title holds exactly two child entries.
  EXPECT_EQ(w.pagamentos_online.filhos().size(), 2u);
}

TEST(InternetEm, UpdateNoOpensTheDownloadPageAndStays) {
  auto &w = internet_em::get();
  // The next box is answered No.
  harness::responder(plat::mb::RespNo);
  w.Label1.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  const plat::Caixa &c = harness::caixas()[0];
  EXPECT_EQ(c.titulo, "Atualizando o Lumevanta 5+2 para a Versão mais recente...");
  EXPECT_EQ(c.estilo, plat::mb::YesNo | plat::mb::Information);
  const QStringList linhas = c.texto.split(QChar('\r'));
  ASSERT_EQ(linhas.size(), 22);
  EXPECT_EQ(linhas[0], "Vamos atualizar o Lumevanta para a Versão mais recente?");
  EXPECT_EQ(linhas[13], "");
  EXPECT_EQ(linhas[14], "-> MUITO IMPORTANTE!");
  EXPECT_TRUE(linhas[21].startsWith("6. Pode escolher NÃO"));
  // Even on No, the download page is opened exactly once and the program keeps running with the
  // window loaded.
  EXPECT_EQ(harness::lancador().enderecos, QStringList{enderecos_links::transferencia});
  EXPECT_FALSE(harness::terminou());
  EXPECT_TRUE(plat::carregado<internet_em>());
}

TEST(InternetEm, UpdateYesOpensTheDownloadPageAndEndsAtOnce) {
  auto &w = internet_em::get();
  harness::responder(plat::mb::RespYes);
  // ESPERA_FIM wraps a statement that must end the program; here answering Yes ends it right after
  // opening the page.
  ESPERA_FIM(w.Label1.click());
  EXPECT_EQ(harness::lancador().enderecos, QStringList{enderecos_links::transferencia});
}

TEST(InternetEm, FooterSetAtLoadAndThePanelBlinks) {
  auto &w = internet_em::get();
  EXPECT_TRUE(w.Label14.caption().startsWith("O 'Lumevanta 5+2' é Freeware!"));
  // Timer at 3000 ms; disparar fires one tick by hand, so no waiting is needed.
  EXPECT_TRUE(w.Timer1.enabled());
  EXPECT_EQ(w.Timer1.interval(), 3000);
  EXPECT_EQ(w.Shape3.back_color(), cor::cinzento_escuro);
  std::vector<plat::Cor> cores;
  for (int i = 0; i < 3; ++i) {
    w.Timer1.disparar();
    cores.push_back(w.Shape3.back_color());
  }
  // Each tick flips the panel colour, starting from dark grey, so three ticks give white, dark
  // grey, white.
  EXPECT_EQ(cores, (std::vector<plat::Cor>{cor::branco, cor::cinzento_escuro, cor::branco}));
}

TEST(InternetEm, FecharClosesTheWindow) {
  internet_em::get().Label19.click();
  EXPECT_FALSE(plat::carregado<internet_em>());
}

// ---------------------------------------------------------------- syndicate window

TEST(Sociedades, LinksOpenTheirPages) {
  auto &w = Sociedades::get();
  for (const Ligacao &l : ligacoes_sociedades()) {
    // Cleared before each click so every link must open exactly one address, its own.
    harness::lancador().enderecos.clear();
    w.controlo(QString::fromUtf8(l.nome))->click();
    EXPECT_EQ(harness::lancador().enderecos, QStringList{l.endereco}) << l.nome;
  }
  // Pages named the same as the links window's use one address.
  auto &i = internet_em::get();
  // Same helper as in the links window test, but taking any control.
  const auto pagina = [](plat::Control &c) {
    harness::lancador().enderecos.clear();
    c.click();
    return harness::lancador().enderecos.value(0);
  };
  EXPECT_EQ(pagina(w.Label3), pagina(i.Label9));
  EXPECT_EQ(pagina(w.Label5), pagina(i.Label3));
  EXPECT_EQ(pagina(w.Label17), pagina(i.Label7));
  std::set<QString> distintas;
  for (const Ligacao &l : ligacoes_sociedades()) distintas.insert(l.endereco);
  // Eleven distinct addresses; two links sharing a page would lower the count.
  EXPECT_EQ(distintas.size(), 11u);
}

TEST(Sociedades, HeadingsAndPanelsStandWhereDrawn) {
  auto &w = Sociedades::get();
  const struct {
    plat::Label *l;
    const char *caption;
    int left, top;
    double tamanho;
    plat::Cor cor;
  } titulos[] = {{&w.Label22, "Jogue na nossa", 720, 360, 18, cor::cinzento_escuro},
                 {&w.Label6, "Sociedade", 3360, 120, 36, cor::branco},
                 {&w.Label15, "euromilhões", 2400, 360, 72, cor::vermelho_vivo}};
  for (const auto &t : titulos) {
    SCOPED_TRACE(t.caption);
    EXPECT_EQ(t.l->caption(), QString::fromUtf8(t.caption));
    EXPECT_EQ(t.l->left(), t.left);
    EXPECT_EQ(t.l->top(), t.top);
    EXPECT_EQ(t.l->fonte().nome, "Georgia");
    EXPECT_EQ(t.l->fonte().tamanho, t.tamanho);
    EXPECT_TRUE(t.l->fonte().italico);
    EXPECT_EQ(t.l->fore_color(), t.cor);
    EXPECT_EQ(t.l->back_style(), 0);
    // Sized to its text, which therefore is drawn whole and at its size.
    EXPECT_GT(t.l->width(), 1200);
    EXPECT_LE(t.l->left() + t.l->width(), w.scale_width());
  }
  // Expected geometry, shape kind, fill, colour and draw mode of each panel, all in form units.
  const struct {
    plat::Shape *s;
    int left, top, width, height, forma;
    plat::Cor cor;
    int modo;
  } formas[] = {
      {&w.Shape1, 240, 2280, 4695, 1215, 4, cor::amarelo_vivo, 15}, {&w.Shape5, 240, 5505, 5295, 495, 4, cor::vermelho_palido, 13},
      {&w.Shape2, 240, 6600, 4575, 1695, 4, cor::vermelho_profundo, 15}, {&w.Shape9, 6960, 2040, 5175, 5295, 0, cor::vermelho_vivo, 5},
      {&w.Shape4, 9840, 6960, 1815, 735, 4, cor::vermelho_palido, 13}, {&w.Shape3, 360, 8640, 11895, 615, 4, cor::vermelho_escuro, 13}};
  for (const auto &f : formas) {
    SCOPED_TRACE(f.s->nome().toStdString());
    EXPECT_EQ(f.s->left(), f.left);
    EXPECT_EQ(f.s->top(), f.top);
    EXPECT_EQ(f.s->width(), f.width);
    EXPECT_EQ(f.s->height(), f.height);
    EXPECT_EQ(f.s->shape(), f.forma);
    EXPECT_EQ(f.s->back_style(), 1);
    EXPECT_EQ(f.s->back_color(), f.cor);
    EXPECT_EQ(f.s->draw_mode(), f.modo);
  }
  EXPECT_EQ(w.Shape4.border_style(), plat::borda::pontilhada);

  // On screen: the yellow panel lies under the first two links, so "Ver as Apostas
  // registadas", black, reads on a light ground; the headings are drawn in their colours.
  const QImage im = desenho(w);
  // Samples 6 and 3 pixels left of Label3 at its vertical middle; above 0.7 means a light ground,
  // for example pure yellow gives 0.2126 + 0.7152 = 0.9278.
  for (int dx : {-6, -3}) {
    const QPoint antes_do_texto(plat::px(w.Label3.left()) + dx, plat::px(w.Label3.top() + w.Label3.height() / 2));
    EXPECT_GT(luz(im.pixel(antes_do_texto)), 0.7);
  }
  EXPECT_EQ(w.Label3.fore_color(), cor::preto);
  int vermelhos = 0;
  // Label15's rectangle converted to pixels; strongly red pixels inside it are counted.
  const QRect r15(plat::px(w.Label15.left()), plat::px(w.Label15.top()), plat::px(w.Label15.width()),
                  plat::px(w.Label15.height()));
  for (int y = r15.top(); y <= r15.bottom(); ++y)
    for (int x = r15.left(); x <= r15.right(); ++x) {
      const QRgb c = im.pixel(x, y);
      // Red over 200 with green and blue under 60 counts as the heading's red; over 2000 such
      // pixels show the big text was actually drawn.
      if (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60) ++vermelhos;
    }
  EXPECT_GT(vermelhos, 2000);  // the big red "euromilhões"
}

TEST(Sociedades, AdviceInfoBoxesAndDoorsNotYetBuilt) {
  auto &w = Sociedades::get();
  EXPECT_TRUE(w.Label16.caption().startsWith("É extremamente difícil obter um bom prémio no Euromilhões!"));
  // Three OK answers queued for the three boxes raised by one Image1 click and two Image2 clicks.
  harness::responder({plat::mb::RespOK, plat::mb::RespOK, plat::mb::RespOK});
  w.Image1.click();
  w.Image2.click();
  w.Image2.click();
  ASSERT_EQ(harness::caixas().size(), 3u);
  // The first two boxes share a title.
  EXPECT_EQ(harness::caixas()[0].titulo, harness::caixas()[1].titulo);
  EXPECT_EQ(harness::caixas()[1].estilo, plat::mb::Information);
  EXPECT_TRUE(harness::caixas()[1].texto.endsWith(
      "todas as apostas registadas!\r\r(Excerto dos Termos Gerais e de Funcionamento da Sociedade)"));
  // "Simular Sorteios" opens the draw simulator and "Probabilidades" the probability window.
  w.Label10.click();
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"simular_sorteios"});
  // After Label9, Label19 and a mouse move, exactly one more window, probabilidades, has been
  // recorded, and no page is opened by any of these.
  w.Label9.click();
  w.Label19.click();
  w.mover_rato(100, 100);
  EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"simular_sorteios", "probabilidades"}));
  EXPECT_TRUE(harness::lancador().enderecos.empty());
  // Label1 unloads the window.
  w.Label1.click();
  EXPECT_FALSE(plat::carregado<Sociedades>());
}

// ---------------------------------------------------------------- exit window

TEST(PubEnd, BorderlessPictureWindow) {
  auto &w = pub_end_lumevanta::get();
  EXPECT_EQ(w.border_style(), 0);
  EXPECT_EQ(w.scale_width(), 9465);
  EXPECT_EQ(w.scale_height(), 6825);
  // The hidden Label2 still carries its placeholder caption.
  EXPECT_EQ(w.Label2.caption(), "Label2");
  EXPECT_FALSE(w.Label2.visible());
}

TEST(PubEnd, PictureFromTheTopLeftAtItsOwnSizeWithTheTwoLinesAtTheRectangles) {
  auto &w = pub_end_lumevanta::get();
  // Converted to RGB32 like the grab below, so pixels compare value for value.
  const QImage foto = QPixmap(QStringLiteral(":/img/saida.png")).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(foto.isNull());
  // The picture's size equals the form's scale size in pixels, so drawn from 0, 0 at its own size
  // it fills the form exactly.
  EXPECT_EQ(foto.size(), QSize(plat::px(9465), plat::px(6825)));
  const QImage im = desenho(w).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(im.size(), foto.size());
  // Outside the labels, every pixel on screen is the picture's own pixel at that place.
  std::vector<QRect> labels;
  // Only visible controls are excluded; the hidden Label2 is compared like the picture.
  for (plat::Control *c : w.controlos())
    if (c->visible()) labels.emplace_back(c->widget()->geometry());
  int comparados = 0, iguais = 0;
  // Every third pixel in each direction is sampled; more than 20000 samples must be taken and all
  // must match.
  for (int y = 0; y < im.height(); y += 3)
    for (int x = 0; x < im.width(); x += 3) {
      const QPoint p(x, y);
      if (std::any_of(labels.begin(), labels.end(), [&](const QRect &r) { return r.contains(p); })) continue;
      ++comparados;
      if (im.pixel(p) == foto.pixel(p)) ++iguais;
    }
  EXPECT_GT(comparados, 20000);
  EXPECT_EQ(iguais, comparados);
  // Each hot rectangle carries a line of text: strong contrast within it, and ink on a
  // good share of its columns.
  const struct { double x0, x1, y0, y1; } zonas[] = {{3359, 5131, 3058, 3331}, {1169, 5941, 3839, 4066}};
  for (const auto &z : zonas) {
    // Divides by 15 to get pixels and moves each side one pixel inward, so the bounds themselves
    // are left out; for the first zone x runs from 3359/15 = 223 plus 1 = 224 to 5131/15 = 342
    // minus 1 = 341.
    const QRect r(QPoint(int(z.x0 / 15) + 1, int(z.y0 / 15) + 1), QPoint(int(z.x1 / 15) - 1, int(z.y1 / 15) - 1));
    double minimo = 1, maximo = 0;
    int colunas_com_tinta = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
      // a and b hold the darkest and lightest luminance in one column; a spread over 0.35 marks
      // the column as inked.
      double a = 1, b = 0;
      for (int y = r.top(); y <= r.bottom(); ++y) {
        a = std::min(a, luz(im.pixel(x, y)));
        b = std::max(b, luz(im.pixel(x, y)));
      }
      minimo = std::min(minimo, a);
      maximo = std::max(maximo, b);
      if (b - a > 0.35) ++colunas_com_tinta;
    }
    // Over the whole rectangle the spread must exceed 0.5, and more than a third of its columns
    // must carry ink.
    EXPECT_GT(maximo - minimo, 0.5) << z.x0;
    EXPECT_GT(colunas_com_tinta, r.width() / 3) << z.x0;
  }
}

TEST(PubEnd, MouseMoveNamesTheRectangleAndTheClickOpensItsPageOnce) {
  auto &w = pub_end_lumevanta::get();
  // Before any move the caption is still "Label2", which matches no rectangle, so nothing opens.
  w.Form_Click();  // before any move: "Label2", nothing opens
  EXPECT_TRUE(harness::lancador().enderecos.empty());
  // (4000, 3200) lies inside the first rectangle, so the caption names it and the pointer becomes
  // 14.
  w.mover_rato(4000, 3200);
  EXPECT_EQ(w.Label2.caption(), "teamviewer");
  EXPECT_EQ(w.mouse_pointer(), 14);
  // Each click opens the page once, so two clicks record it twice.
  w.Form_Click();
  w.Form_Click();
  // (2000, 3900) lies inside the second rectangle.
  w.mover_rato(2000, 3900);
  EXPECT_EQ(w.Label2.caption(), "meu-facebook");
  w.Form_Click();
  // x = 5131 equals the first rectangle's right bound, which counts as outside, so the caption
  // empties, the pointer returns to 0 and the click opens nothing.
  w.mover_rato(5131, 3200);  // on the bound: outside
  EXPECT_EQ(w.Label2.caption(), "");
  EXPECT_EQ(w.mouse_pointer(), 0);
  w.Form_Click();
  // Exactly three addresses: two for the first rectangle, one for the second.
  EXPECT_EQ(harness::lancador().enderecos,
            (QStringList{enderecos_links::teamviewer, enderecos_links::teamviewer, enderecos_links::facebook_autor}));
}

TEST(PubEnd, FecharEndsTheProgram) {
  auto &w = pub_end_lumevanta::get();
  // Registers a callback for when the window opens; it clicks Label1 so the modal show has
  // something to end it, and the program must end with no box shown.
  harness::ao_abrir("pub_end_lumevanta", [](plat::Form &) { pub_end_lumevanta::get().Label1.click(); });
  ESPERA_FIM(w.show_modal());
  EXPECT_TRUE(harness::caixas().empty());
}

}  // namespace
