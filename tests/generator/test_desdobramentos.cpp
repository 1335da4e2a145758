// The systems menu: its texts, its doors and its links.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "common/chaves.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "generator/desdobramentos.h"
#include "generator/enderecos_sistemas.h"
#include "generator/gerador.h"
#include "generator/sistemas.h"
#include "key_filter/Filtros.h"
#include "platform/ficheiros.h"
#include "platform/paleta.h"
#include "support/harness.h"

namespace cor = plat::cores;

TEST(Desdobramentos, LoadSetsTheFourTexts) {
  // get() gives the form already loaded; each caption keeps \r as its line break.
  auto &d = desdobramentos::get();
  EXPECT_EQ(d.caption(), "Lumevanta 5+2 - Módulo Sistemas e Desdobramentos ");
  EXPECT_EQ(d.Label4.caption(), "Desdobramentos e Sistemas GRÁTIS para si!");
  EXPECT_EQ(d.Label3.caption(),
            "-> Sistemas com: 15 números\r-> Sistemas com: 20 números\r-> Sistemas com: 25 números\r"
            "-> Sistemas com: 30 números\r-> Sistemas com: 35 números\r-> Sistemas com: 40 números\r"
            "-> Sistemas com: 45 números\r-> Sistemas com: 50 números\r");
  EXPECT_EQ(d.Label5.caption(),
            "-> Garantia de 1 em 5\r-> Garantia de 2 em 5\r-> Garantia de 3 em 5\r-> Garantia de 4 em 5\r");
  EXPECT_EQ(d.Label6.caption(),
            "Precisa de um sistema ou desdobramento diferente?\r\r-> Diga-nos os números e estrelas que deseja...\r"
            "-> Diga-nos as condições que pretende...\r-> Se for viável, nós faremos esse sistema para si...\r"
            "-> Por apenas 2,00€ cada sistema.");
  EXPECT_EQ(d.Label19.caption(), "Remover chaves com (x) a (y) números repetidos");
  EXPECT_EQ(d.Label12.back_color(), cor::vermelho_vivo);
}

namespace {

// The darkness a label's caption puts on white: the label drawn alone, black on white.
long tinta(plat::Label &l) {
  // Back style 1 with a white back and black text makes the grab measure only the caption's ink.
  l.set_back_style(1);
  l.set_back_color(cor::branco);
  l.set_fore_color(cor::preto);
  const QImage im = l.widget()->grab().toImage();
  long s = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) s += 255 - qGray(im.pixel(x, y));
  return s;
}
}  // namespace

TEST(Desdobramentos, TitleIsDrawnBold) {
  auto &d = desdobramentos::get();
  EXPECT_EQ(d.Label4.fonte().nome, "Tahoma");
  EXPECT_EQ(d.Label4.fonte().tamanho, 12);
  ASSERT_TRUE(d.Label4.fonte().negrito);
  const long negrito = tinta(d.Label4);
  plat::Fonte f = d.Label4.fonte();
  f.negrito = false;
  d.Label4.set_fonte(f);
  const long normal = tinta(d.Label4);
  // Bold must lay down at least 30% more ink than regular; 13 / 10 keeps the bound in integer
  // arithmetic.
  EXPECT_GT(negrito, normal * 13 / 10) << negrito << " vs " << normal;
}

TEST(Desdobramentos, DoorsAndLinks) {
  auto &d = desdobramentos::get();
  // "Chaves Condicionadas" and its box open the generator; the menu is usable again after.
  harness::ao_abrir("sistemas", [](plat::Form &f) {
    // The proposed name is the first free file number, 1, while the folder holds no system file.
    EXPECT_EQ(static_cast<sistemas &>(f).nome_proposto(), "sistema-00001");
    f.unload();
  });
  d.Label12.click();
  d.Picture3.click();
  // janelas_abertas records each opening in order, once per click, so the label and its box each
  // add one "sistemas".
  EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"sistemas", "sistemas"}));

  // "Filtrar por Condições" and its box open the key-file filter, which closes once its
  // file is read.
  for (int vez = 0; vez < 2; ++vez)
    harness::ao_abrir("Filtros", [](plat::Form &f) {
      auto &j = static_cast<Filtros &>(f);
      EXPECT_TRUE(j.ocupado());
      j.Timer1.disparar();
      j.Label100.click();
    });
  d.Label15.click();
  d.Picture4.click();
  EXPECT_FALSE(plat::carregado<Filtros>());

  // The repeat filter and the group filter, each by its label and its box; each reads its
  // first file from a timer once shown, and closes after that.
  for (const char *nome : {"Maximo_Repetidos", "Maximo_Repetidos", "filtrar_por_grupos", "filtrar_por_grupos"})
    harness::ao_abrir(nome, [](plat::Form &f) {
      // Firing every timer reads the first file, and unload then has to report success.
      for (plat::Timer *t : f.timers()) t->disparar();
      EXPECT_TRUE(f.unload());
    });
  d.Label19.click();
  d.Picture7.click();
  d.Label20.click();
  d.Picture8.click();
  EXPECT_EQ(harness::janelas_abertas(),
            (std::vector<QString>{"sistemas", "sistemas", "Filtros", "Filtros", "Maximo_Repetidos", "Maximo_Repetidos",
                                  "filtrar_por_grupos", "filtrar_por_grupos"}));

  // "Probabilidades" and its box open the probability window.
  d.Label8.click();
  d.Picture2.click();
  // Ten openings: two each for sistemas, Filtros and the two filters, then one each for Label8 and
  // Picture2, the last being probabilidades.
  ASSERT_EQ(harness::janelas_abertas().size(), 10u);
  EXPECT_EQ(harness::janelas_abertas()[9], "probabilidades");

  // "Simular Sorteios" and its box open the draw simulator.
  d.Label10.click();
  d.Picture1.click();
  ASSERT_EQ(harness::janelas_abertas().size(), 12u);
  EXPECT_EQ(harness::janelas_abertas()[11], "simular_sorteios");

  // The placeholders open nothing.
  for (plat::Label *l : {&d.Label16, &d.Picture10, &d.Label18, &d.Picture11}) l->click();
  EXPECT_EQ(harness::janelas_abertas().size(), 12u);
  EXPECT_FALSE(d.Label16.enabled());

  d.Label17.click();
  d.Picture5.click();
  d.Label14.click();
  d.Label11.click();
  d.Picture6.click();
  // Label17, Picture5 and Label14 each launch the guarantees address; Label11 and Picture6 launch
  // the suggestions address, in click order, without any message box.
  const QStringList esperado = {enderecos_sistemas::garantias, enderecos_sistemas::garantias,
                                enderecos_sistemas::garantias, enderecos_sistemas::sugestoes,
                                enderecos_sistemas::sugestoes};
  EXPECT_EQ(harness::lancador().enderecos, esperado);
  EXPECT_TRUE(harness::caixas().empty());

  // Picture9 closes the menu; Label1, reached through get() again, closes it as well.
  d.Picture9.click();
  EXPECT_FALSE(plat::carregado<desdobramentos>());
  desdobramentos::get().Label1.click();
  EXPECT_FALSE(plat::carregado<desdobramentos>());
}

// The road of a user: the draws file and a generated key file, filtered from the menu's door.
TEST(Desdobramentos, TheFilterWorksOnTheDrawsFileAndOnAGeneratedFile) {
  ASSERT_TRUE(exportar_sorteios(historico()));
  const QString caminho = plat::caminho_na_pasta(QStringLiteral("sistema-00001.txt"));
  plat::FicheiroTexto f(caminho);
  // Writes a system file as the generator lays it out: opening block, three keys, closing block
  // and footer.
  for (const QString &l : gerador::linhas_abertura("sistema-00001", harness::relogio().agora(),
                                                   {QStringLiteral("-> Soma dos números entre 15 e 240")}))
    f.escrever_linha(l);
  f.escrever_linha(linha_chave(1, 2, 3, 4, 5, 1, 2));
  f.escrever_linha(linha_chave(10, 20, 30, 40, 50, 3, 4));
  f.escrever_linha(linha_chave(21, 23, 35, 44, 48, 5, 11));
  for (const QString &l : gerador::linhas_fecho(3, 3, 0, caminho, true)) f.escrever_linha(l);
  rodape_ficheiro(f);
  ASSERT_TRUE(f.gravar());

  harness::ao_abrir("Filtros", [](plat::Form &janela) {
    auto &j = static_cast<Filtros &>(janela);
    j.Timer1.disparar();
    EXPECT_EQ(j.Combo1.text(), "chaves.txt");
    // The first entry of Combo1 is the draws file, loaded when Timer1 fires; 790 keys, the last at
    // index 789.
    EXPECT_EQ(j.Label110.caption(), "790 chaves de 790");
    EXPECT_EQ(j.List3.item(789), "02-24-30-34-39 + 08+11");
    j.Combo1.escolher(1);
    // Picking the second file only takes effect once Timer1 fires again.
    j.Timer1.disparar();
    ASSERT_EQ(j.Combo1.text(), "sistema-00001.txt");
    EXPECT_EQ(j.Label110.caption(), "3 chaves de 3");
    j.Combo2.escolher(0);
    j.Text1.set_text("100-200");
    harness::responder(plat::mb::RespYes);
    j.Label66.click();
    // The kept keys sum to 150 and 171, inside 100-200; the dropped 1-2-3-4-5 sums to 15.
    EXPECT_EQ(j.List3.itens(), (std::vector<QString>{"10-20-30-40-50 + 03+04", "21-23-35-44-48 + 05+11"}));
    EXPECT_EQ(j.Label110.caption(), "2 chaves de 3");
    j.Label100.click();
  });
  desdobramentos::get().Label15.click();
  EXPECT_FALSE(plat::carregado<Filtros>());
  // The only box recorded is the question answered with harness::responder.
  EXPECT_EQ(harness::caixas().size(), 1u);
}
