// The light simulator: the invalid run, a run stopped early, listed hits with their alert, the
// report, and the guards of a run.
#include <gtest/gtest.h>
#include <QDir>

#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "platform/paleta.h"
#include "probability/SearchingFirstPrize.h"
#include "support/harness.h"

using namespace simulacao_probabilidades;
namespace mb = plat::mb;

namespace {

namespace cor = plat::cores;

class Light : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::ceder_sempre();  // the runs are stepped yield by yield
    harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
  }
};

}  // namespace

TEST_F(Light, BothKeysFixedIsAnInvalidRun) {
  auto &s = SearchingFirstPrize::get();
  s.Check2.click();
  EXPECT_FALSE(s.Check9.enabled());
  s.Check10.click();
  EXPECT_FALSE(s.Check1.enabled());
  harness::responder(mb::RespOK);
  s.Label1.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, QStringLiteral("-> Simulação inválida ou sem sentido!"));
  EXPECT_EQ(harness::caixas()[0].texto,
            QStringLiteral("Não pode jogar sempre com a mesma chave sorteada e\rsempre a mesma aposta em todos os "
                           "sorteios!\r\rA Chave Sorteada é sempre diferente -> FALSO\rJogar sempre com apostas "
                           "diferentes -> FALSO"));
  EXPECT_EQ(s.Label1.back_color(), cor::verde_medio);
}

// Stopped at the 520th pass with no listed hit: the closing box, the last keys as plain
// numbers, the idle look, no report; the close refused while running.
TEST_F(Light, RunStoppedEarly) {
  auto &s = SearchingFirstPrize::get();
  s.Check2.click();  // the drawn key of the first pass stays
  for (plat::CheckBox *c : {&s.Check4, &s.Check5, &s.Check6, &s.Check7}) c->click();
  bool fechou = true;
  auto conta = std::make_shared<int>(0);
  harness::ao_ceder([&s, conta, &fechou] {
    if (++*conta == 2) fechou = s.unload();
    if (*conta == 520) s.Label17.click();
  });
  harness::responder(mb::RespOK);
  s.Label1.click();
  EXPECT_FALSE(fechou);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, QStringLiteral("-> Os resultados deixaram-no surpreendido?"));
  EXPECT_EQ(harness::caixas()[0].texto, texto_fim_light(520, 2));
  EXPECT_EQ(s.Label16.caption(), "520");
  EXPECT_EQ(s.passes(), 520u);
  EXPECT_EQ(s.List1.list_count(), 0);
  EXPECT_TRUE(harness::lancador().chamadas.empty());
  // The drawn key stayed the first pass's, and is shown as plain numbers at the end.
  EXPECT_EQ(s.Label2.caption(), chave_atual.numero1);
  EXPECT_FALSE(s.Label2.caption().startsWith("0"));
  EXPECT_EQ(s.Label9.caption(), chave_comparada.numero1);
  EXPECT_EQ(s.Label1.back_color(), cor::verde_medio);
  EXPECT_TRUE(s.Label18.enabled());
  EXPECT_FALSE(s.Label17.enabled());
  s.mover_rato(10, 10);
  EXPECT_FALSE(s.Label20.visible());
  EXPECT_TRUE(s.unload());
}

// With 4+0 and 4+1 listed, a seeded run goes on until its first listed hit: the hit's five
// lines, its alert box, then the report written and opened at the end.
TEST_F(Light, ListedHitAlertAndReport) {
  auto &s = SearchingFirstPrize::get();
  s.Check8.click();   // 4+0 too
  s.Check11.click();  // one step box, answered No
  EXPECT_EQ(s.Check9.value(), 0);
  EXPECT_EQ(s.Check1.value(), 0);
  harness::ao_ceder([&s] {
    if (s.List1.list_count() >= 5 && s.Label1.back_color() != cor::vermelho_vivo) s.Label17.click();
  });
  harness::responder({mb::RespNo, mb::RespOK, mb::RespOK});
  s.Label1.click();
  ASSERT_EQ(s.List1.list_count(), 5);
  ASSERT_EQ(harness::caixas().size(), 3u);
  EXPECT_EQ(harness::caixas()[0].titulo, QStringLiteral(" -> Debug 'Passo-a-passo'..."));
  EXPECT_TRUE(harness::caixas()[0].texto.contains(QStringLiteral("Apostas simuladas: 1\r")));
  const QString padrao = s.List1.item(2);
  ASSERT_TRUE(padrao.startsWith("4-0  -  Aposta nº ") || padrao.startsWith("4-1  -  Aposta nº "))
      << padrao.toStdString();
  const plat::Caixa &uau = harness::caixas()[1];
  EXPECT_EQ(uau.titulo, QStringLiteral("-> Uau! Conseguiu um ") + padrao.left(3));
  EXPECT_TRUE(uau.texto.contains(QStringLiteral("Pelos valores do Concurso 2015/031 de 17-04-2015\rganharia ")));
  EXPECT_EQ(s.List1.item(3), "18-04-2015 10:00:00");
  EXPECT_EQ(s.List1.item(4), "");
  EXPECT_EQ(s.List1.list_index(), 3);
  EXPECT_EQ(s.List1.item(0).size(), 22);
  EXPECT_EQ(harness::caixas()[2].titulo, QStringLiteral("-> Os resultados deixaram-no surpreendido?"));
  const QByteArray log = harness::ler_ficheiro(kNomeRegisto);
  EXPECT_TRUE(log.startsWith(QStringLiteral("Registo Automático dos Prémios na ListBox\r\n\r\n").toLatin1() +
                             s.List1.item(0).toLatin1() + "\r\n"));
  ASSERT_EQ(harness::lancador().iniciados().size(), 1u);
  EXPECT_EQ(harness::lancador().iniciados()[0].caminho, QDir(harness::pasta()).filePath(kNomeRegisto));
  // "Abrir Relatório" shows after a run with hits.
  s.mover_rato(10, 10);
  EXPECT_TRUE(s.Label20.visible());
}
