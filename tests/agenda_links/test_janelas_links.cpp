#include <gtest/gtest.h>

#include <set>

#include "agenda_links/Sociedades.h"
#include "agenda_links/enderecos_links.h"
#include "agenda_links/internet_em.h"
#include "agenda_links/ligacoes.h"
#include "agenda_links/pub_end_lumevanta.h"
#include "support/harness.h"

namespace {

// ---------------------------------------------------------------- links window

TEST(InternetEm, EveryLinkOpensItsPageAndTheWindowStays) {
  auto &w = internet_em::get();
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
  for (const Ligacao &l : ligacoes_labels_internet()) {
    w.controlo(QString::fromUtf8(l.nome))->click();
    ++n;
    EXPECT_EQ(harness::lancador().enderecos.back(), l.endereco) << l.nome;
  }
  EXPECT_EQ(harness::lancador().enderecos.size(), n);
  EXPECT_TRUE(plat::carregado<internet_em>());
  EXPECT_TRUE(harness::caixas().empty());
}

TEST(InternetEm, PagesSharedAndPagesKeptApart) {
  auto &w = internet_em::get();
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
  EXPECT_NE(pagina([&] { w.google_news.click(); }), pagina([&] { w.googlenews.click(); }));
  EXPECT_EQ(pagina([&] { w.Label2.click(); }), "https://www.jogossantacasa.pt/");
}

TEST(InternetEm, SeparatorsTitlesAndStaticLabelsOpenNothing) {
  auto &w = internet_em::get();
  for (plat::Menu *m : {&w.separador, &w.separador6, &w.noticias, &w.pagamentos_online, &w.best_sites})
    m->click();
  for (plat::Label *l : {&w.Label10, &w.Label21, &w.Label14}) l->click();
  EXPECT_TRUE(harness::lancador().enderecos.empty());
  EXPECT_EQ(w.separador12.caption(), "-");
  EXPECT_EQ(w.úteis.caption(), "Sites Úteis");
  EXPECT_EQ(w.pagamentos_online.filhos().size(), 2u);
}

TEST(InternetEm, UpdateNoOpensTheDownloadPageAndStays) {
  auto &w = internet_em::get();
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
  EXPECT_EQ(harness::lancador().enderecos, QStringList{enderecos_links::transferencia});
  EXPECT_FALSE(harness::terminou());
  EXPECT_TRUE(plat::carregado<internet_em>());
}

TEST(InternetEm, UpdateYesOpensTheDownloadPageAndEndsAtOnce) {
  auto &w = internet_em::get();
  harness::responder(plat::mb::RespYes);
  ESPERA_FIM(w.Label1.click());
  EXPECT_EQ(harness::lancador().enderecos, QStringList{enderecos_links::transferencia});
}

TEST(InternetEm, FooterSetAtLoadAndThePanelBlinks) {
  auto &w = internet_em::get();
  EXPECT_TRUE(w.Label14.caption().startsWith("O 'Lumevanta 5+2' é Freeware!"));
  EXPECT_TRUE(w.Timer1.enabled());
  EXPECT_EQ(w.Timer1.interval(), 3000);
  EXPECT_EQ(w.Shape3.back_color(), 0x404040u);
  std::vector<plat::Cor> cores;
  for (int i = 0; i < 3; ++i) {
    w.Timer1.disparar();
    cores.push_back(w.Shape3.back_color());
  }
  EXPECT_EQ(cores, (std::vector<plat::Cor>{0xFFFFFF, 0x404040, 0xFFFFFF}));
}

TEST(InternetEm, FecharClosesTheWindow) {
  internet_em::get().Label19.click();
  EXPECT_FALSE(plat::carregado<internet_em>());
}

// ---------------------------------------------------------------- syndicate window

TEST(Sociedades, LinksOpenTheirPages) {
  auto &w = Sociedades::get();
  for (const Ligacao &l : ligacoes_sociedades()) {
    harness::lancador().enderecos.clear();
    w.controlo(QString::fromUtf8(l.nome))->click();
    EXPECT_EQ(harness::lancador().enderecos, QStringList{l.endereco}) << l.nome;
  }
  // Pages named the same as the links window's use one address.
  auto &i = internet_em::get();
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
  EXPECT_EQ(distintas.size(), 11u);
}

TEST(Sociedades, AdviceInfoBoxesAndDoorsNotYetBuilt) {
  auto &w = Sociedades::get();
  EXPECT_TRUE(w.Label16.caption().startsWith("É extremamente difícil obter um bom prémio no Euromilhões!"));
  harness::responder({plat::mb::RespOK, plat::mb::RespOK, plat::mb::RespOK});
  w.Image1.click();
  w.Image2.click();
  w.Image2.click();
  ASSERT_EQ(harness::caixas().size(), 3u);
  EXPECT_EQ(harness::caixas()[0].titulo, harness::caixas()[1].titulo);
  EXPECT_EQ(harness::caixas()[1].estilo, plat::mb::Information);
  EXPECT_TRUE(harness::caixas()[1].texto.endsWith(
      "todas as apostas registadas!\r\r(Excerto dos Termos Gerais e de Funcionamento da Sociedade)"));
  // "Simular Sorteios" opens the draw simulator; the probability window is not part of the
  // program yet.
  w.Label10.click();
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"simular_sorteios"});
  w.Label9.click();
  w.Label19.click();
  w.mover_rato(100, 100);
  EXPECT_EQ(harness::janelas_abertas().size(), 1u);
  EXPECT_TRUE(harness::lancador().enderecos.empty());
  w.Label1.click();
  EXPECT_FALSE(plat::carregado<Sociedades>());
}

// ---------------------------------------------------------------- exit window

TEST(PubEnd, BorderlessPictureWindow) {
  auto &w = pub_end_lumevanta::get();
  EXPECT_EQ(w.border_style(), 0);
  EXPECT_EQ(w.scale_width(), 9465);
  EXPECT_EQ(w.scale_height(), 6825);
  EXPECT_EQ(w.Label2.caption(), "Label2");
  EXPECT_FALSE(w.Label2.visible());
}

TEST(PubEnd, MouseMoveNamesTheRectangleAndTheClickOpensItsPageOnce) {
  auto &w = pub_end_lumevanta::get();
  w.Form_Click();  // before any move: "Label2", nothing opens
  EXPECT_TRUE(harness::lancador().enderecos.empty());
  w.mover_rato(4000, 3200);
  EXPECT_EQ(w.Label2.caption(), "teamviewer");
  EXPECT_EQ(w.mouse_pointer(), 14);
  w.Form_Click();
  w.Form_Click();
  w.mover_rato(2000, 3900);
  EXPECT_EQ(w.Label2.caption(), "meu-facebook");
  w.Form_Click();
  w.mover_rato(5131, 3200);  // on the bound: outside
  EXPECT_EQ(w.Label2.caption(), "");
  EXPECT_EQ(w.mouse_pointer(), 0);
  w.Form_Click();
  EXPECT_EQ(harness::lancador().enderecos,
            (QStringList{enderecos_links::teamviewer, enderecos_links::teamviewer, enderecos_links::facebook_autor}));
}

TEST(PubEnd, FecharEndsTheProgram) {
  auto &w = pub_end_lumevanta::get();
  harness::ao_abrir("pub_end_lumevanta", [](plat::Form &) { pub_end_lumevanta::get().Label1.click(); });
  ESPERA_FIM(w.show_modal());
  EXPECT_TRUE(harness::caixas().empty());
}

}  // namespace
