// The draw simulator window: load, the simple-bet run with its progress, report, stop and
// alerts, the multiple-bet preparation and run, the key makers, import, the fixed bet,
// sorting, the "chaves.log" exports, the close guard and the doors that open it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>

#include "common/servicos.h"
#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "platform/cp1252.h"
#include "simulator/fazendo_chaves.h"
#include "simulator/simular_sorteios.h"
#include "simulator/valores_simulador.h"
#include "support/harness.h"

namespace {

const QString kEspera = "A preparar a simulação. Aguarde um momento, por favor...";
constexpr plat::Cor kVerde = 0x00FF00, kVermelho = 0x0000FF, kAmarelo = 0x00FFFF, kEscuro = 0xC0;

class Simulador : public ::testing::Test {
 protected:
  void SetUp() override {
    premios_referencia = valores_premios_referencia();
    preco_aposta = kPrecoAposta;
    sorteio_referencia = kSorteioReferencia;
    harness::lancador().programas_existentes.insert("notepad.exe");
  }
  static simular_sorteios &janela() { return simular_sorteios::get(); }
  static QStringList linhas_ficheiro(const QString &nome) {
    QStringList l = de_cp1252(harness::ler_ficheiro(nome)).split("\r\n");
    if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
    return l;
  }
  static QStringList relatorio() { return janela().Label17.caption().split('\r'); }
  // Lists and counts of the window, set directly.
  static void listas(const std::vector<QString> &sorteadas, const std::vector<QString> &apostas) {
    auto &j = janela();
    j.List4.definir_itens(sorteadas);
    j.List5.definir_itens(apostas);
    j.Text1.set_text(QString::number(sorteadas.size()));
    j.Text2.set_text(QString::number(apostas.size()));
  }
  // "Simular", the one-second wait, and the run.
  static void simular() {
    auto &j = janela();
    j.Label23.click();
    ASSERT_EQ(j.Label17.caption(), kEspera);
    ASSERT_FALSE(j.Label20.visible());
    ASSERT_TRUE(j.Timer1.enabled());
    j.Timer1.disparar();
    ASSERT_FALSE(j.Timer1.enabled());
  }
};

TEST_F(Simulador, LoadRewritesTheHistoryFillsBothListsAndShowsTheStartingGrid) {
  harness::escrever_ficheiro("a.txt", "x\r\n");
  auto &j = janela();
  EXPECT_EQ(linhas_ficheiro("chaves.txt").size(), 795);
  EXPECT_EQ(linhas_ficheiro("chaves.txt").first(), historico().front());
  EXPECT_EQ(j.File1.file_name(), "a.txt");
  ASSERT_EQ(j.Combo1.list_count(), 11);
  EXPECT_EQ(j.Combo1.item(5), "Avisar 2+2");
  EXPECT_EQ(j.Combo1.list_index(), 0);
  ASSERT_EQ(j.List4.list_count(), 100);
  ASSERT_EQ(j.List5.list_count(), 100);
  EXPECT_EQ(j.List4.list_index(), 0);
  EXPECT_EQ(j.List5.list_index(), 0);
  EXPECT_NE(j.List4.itens(), j.List5.itens());
  EXPECT_EQ(j.Label26.caption(), "10+3");
  EXPECT_EQ(j.Label26.back_color(), kVerde);
  EXPECT_EQ(j.Label29.caption(), "Botão desativado!");
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_TRUE(j.Label18.caption().startsWith(
      "Atenção! Os valores dos prémios aqui apresentados são apenas VALORES DE REFERÊNCIA, tendo em conta os valores "
      "distribuídos no sorteio 2015/031 de 17-04-2015.\r\rPode acontecer"));
  EXPECT_TRUE(j.Label18.caption().endsWith("52 semanas por ano. )"));
  // Hover help and the alert strip.
  j.Label3.mouse_move();
  EXPECT_EQ(j.Check63.back_color(), kAmarelo);
  j.mover_rato(10, 10);
  EXPECT_EQ(j.Check63.back_color(), 0xE0E0E0u);
  EXPECT_EQ(j.Label25.caption(),
            "Considere as vantagens de jogar em Sociedade. Divide a despesa e multiplica as chances de ganhar...");
}

TEST_F(Simulador, HundredByHundredShowsItsProgressAndTheFullReport) {
  auto &j = janela();
  j.Label3.click();
  EXPECT_TRUE(harness::janelas_abertas().empty());  // the counts already match the lists
  ASSERT_TRUE(j.Picture1.visible());
  EXPECT_EQ(j.Picture1.left(), 0);
  EXPECT_FALSE(j.Text1.enabled());
  EXPECT_FALSE(j.Option2.enabled());
  EXPECT_TRUE(j.Option1.enabled());
  EXPECT_FALSE(j.caixa_numero(1).enabled());
  const QStringList c = j.Label17.caption().split('\r');
  EXPECT_EQ(c[3], "1. Simular 100 sorteios do Euromilhões...");
  EXPECT_EQ(c[4], "2. Fazer 100 apostas simples em cada sorteio...");
  EXPECT_EQ(c[5], "3. Jogar com as mesmas apostas em todos os sorteios...");
  EXPECT_EQ(c[7], "Portanto, vamos simular 10.000 apostas simples:");
  EXPECT_EQ(c[8], "100 sorteios x 100 apostas simples = 10.000 apostas");
  EXPECT_EQ(j.Label23.back_color(), kVerde);

  std::vector<QString> vistos;
  harness::ao_ceder([&] {
    harness::relogio().avancar(0.03);  // 39 yields: the run takes a second
    if (vistos.empty() || vistos.back() != j.Label17.caption()) vistos.push_back(j.Label17.caption());
  });
  simular();
  EXPECT_EQ(vistos, (std::vector<QString>{kEspera, "40% processado. Aguarde, por favor... ",
                                          "80% processado. Aguarde, por favor... "}));
  const QStringList r = relatorio();
  ASSERT_EQ(r.size(), 34);
  EXPECT_EQ(r[0], "Simulação de 100 sorteios do Euromilhões");
  EXPECT_EQ(r[2], "100 sorteios x 100 apostas simples = 10.000 apostas");
  EXPECT_EQ(r[3], "Joga com as mesmas apostas em todos os sorteios...");
  EXPECT_EQ(r[4], "Apostas processadas: 10.000 (100,00%)");
  EXPECT_TRUE(r[5].startsWith("Prémios previstos: "));
  EXPECT_EQ(r[7], "Em detalhe (provavelmente) teria tido...");
  EXPECT_TRUE(r[9].startsWith("01º Prémio (5+2): "));
  EXPECT_TRUE(r[21].startsWith("13º Prémio (2+0): "));
  EXPECT_TRUE(r[23].startsWith("0 números + 0 estrelas: "));
  EXPECT_TRUE(r[27].startsWith("1 números + 1 estrelas: "));
  EXPECT_EQ(r[29], "Total gasto: 20.000,00€");
  EXPECT_EQ(r[33], "Esta simulação foi processada em 1 segundo.");
  // Every bet is counted once, in a tier or a losing class.
  long long soma = 0;
  for (int i : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27}) {
    const QString l = r[i];
    const int de = l.indexOf(": ") + 2;
    soma += l.mid(de, l.indexOf(' ', de) - de).remove('.').toLongLong();
  }
  EXPECT_EQ(soma, 10000);
  EXPECT_EQ(contador_partilhado, 10000);
  EXPECT_DOUBLE_EQ(total_gasto, 20000);
  EXPECT_DOUBLE_EQ(resultado_final, total_ganho - 20000);
  EXPECT_EQ(j.Label20.caption(), "Fechar esta janela");
  EXPECT_EQ(j.Label23.back_color(), kVerde);
  // The panel closes and frees the window.
  j.Label20.click();
  EXPECT_FALSE(j.Picture1.visible());
  EXPECT_TRUE(j.Text1.enabled());
  EXPECT_TRUE(j.Option2.enabled());
  EXPECT_TRUE(j.caixa_numero(1).enabled());
}

TEST_F(Simulador, TheFixedBetAgainstKnownKeysFallsInItsClasses) {
  auto &j = janela();
  listas({"04-20-25-37-39 + 07+09", "04-20-25-41-44 + 09+11", "01-02-03-04-05 + 01+02"}, {"04-20-25-37-39 + 07+09"});
  j.Label3.click();
  const QStringList c = j.Label17.caption().split('\r');
  EXPECT_EQ(c[4], "2. Jogar com a chave 04-20-25-37-39 + 07+09 (*) em TODOS os sorteios e verificar que prémios "
                  "teríamos tido com ela...");
  EXPECT_EQ(c[6], "(*) A Sociedade joga todas as semanas com esta APOSTA FIXA!");
  EXPECT_EQ(c[8], "Portanto, vamos simular 3 apostas simples:");
  simular();
  const QStringList r = relatorio();
  EXPECT_EQ(r[9], "01º Prémio (5+2): 1 x 15.000.000,00€ = 15.000.000,00€");
  EXPECT_EQ(r[17], "09º Prémio (3+1): 1 x 18,04€ = 18,04€");
  EXPECT_EQ(r[26], "1 números + 0 estrelas: 1 apostas");
  EXPECT_EQ(r[5], "Prémios previstos: 2 (66,67% das apostas efetuadas)");
  EXPECT_EQ(r[31], "Resultado final apurado: 15.000.012,04€");
  EXPECT_EQ(r.back(), "Esta simulação foi processada em 0 segundos.");
  EXPECT_EQ(chave_atual.numero1, "01");
  EXPECT_EQ(aposta_atual.estrela2, "09");
}

}  // namespace
