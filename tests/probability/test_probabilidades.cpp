// The probability window: load, calculator, help box, the fixed-key checks, runs stopped early,
// a top-tier hit with its alert and log lines, the guards of a run, seeded repeatability, and
// the light simulator's refusal to write the log while a run holds it.
#include <gtest/gtest.h>
#include <QDir>

#include <algorithm>
#include <QTest>
#include <array>

#include "common/aleatorio_texto.h"
#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "platform/formatos.h"
#include "platform/paleta.h"
#include "probability/SearchingFirstPrize.h"
#include "probability/probabilidades.h"
#include "support/clique_em_espera.h"
#include "support/harness.h"
#include "support/processos.h"
#include "support/teclado.h"

using namespace simulacao_probabilidades;
namespace mb = plat::mb;

namespace {

namespace cor = plat::cores;


class Probabilidades : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::ceder_sempre();  // the runs are stepped yield by yield
    harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
  }
  static probabilidades &janela() { return probabilidades::get(); }

  static void escrever_chave(probabilidades &p, const std::array<QString, 7> &k) {
    plat::TextBox *ks[] = {&p.Text1, &p.Text2, &p.Text3, &p.Text4, &p.Text5, &p.Text6, &p.Text7};
    for (size_t i = 0; i < 7; ++i) ks[i]->set_text(k[i]);
  }
  // Stops the run at its n-th yield (counting from 1).
  static void parar_na_cedencia(probabilidades &p, int n) {
    auto conta = std::make_shared<int>(0);
    harness::ao_ceder([&p, conta, n] {
      if (++*conta == n && p.Label1.caption() == "Parar") p.Label1.click();
    });
  }
  // The first key the run will draw, worked out on a copy of the generator. Every value drawn
  // also takes in the shared draw counter, which a run puts at 0 before its first draw and
  // leaves at its count of draws: the key is worked out with the counter at 0, as the run
  // will draw it, whatever an earlier run left there.
  static ChaveSorteada primeiro_sorteio() {
    plat::Aleatorio &gerador = plat::aleatorio();
    plat::Aleatorio copia = gerador;
    const std::uint64_t chamadas = harness::chamadas_dois_digitos();
    const double contador = contador_partilhado;
    plat::definir_aleatorio(&copia);
    contador_partilhado = 0;
    ChaveSorteada k;
    {
      SorteioDoisDigitos s;
      sortear_chave(s, k);
    }
    plat::definir_aleatorio(&gerador);
    harness::definir_chamadas_dois_digitos(chamadas);
    contador_partilhado = contador;
    return k;
  }
  // The first key the run will draw as the fixed key (numbers and stars in another order): the
  // run's first draw is a 5+2.
  static QString chave_do_primeiro_sorteio(probabilidades &p) {
    const ChaveSorteada k = primeiro_sorteio();
    std::array<QString, 7> textos;
    for (int i = 0; i < 5; ++i) textos[size_t(i)] = QString::number(k.numeros[size_t(4 - i)]);
    textos[5] = QString::number(k.estrelas[1]);
    textos[6] = QString::number(k.estrelas[0]);
    escrever_chave(p, textos);
    return linha_da_chave(k);
  }
  static std::vector<QString> linhas(const QString &nome) {
    std::vector<QString> v;
    const QByteArray b = harness::ler_ficheiro(nome);
    for (const QByteArray &l : b.split('\n')) v.push_back(QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l));
    if (!v.empty() && v.back().isEmpty()) v.pop_back();
    return v;
  }
};

}  // namespace

TEST_F(Probabilidades, LoadShowsARandomKeyTheOddsAndTheReferencePrizes) {
  auto &p = janela();
  EXPECT_EQ(p.caption(), "Lumevanta 5+2 - Módulo Probabilidades e Percentagens de Sucesso");
  plat::TextBox *ks[] = {&p.Text1, &p.Text2, &p.Text3, &p.Text4, &p.Text5, &p.Text6, &p.Text7};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ks[i]->text().size(), 2) << i;
  for (int i = 0; i < 4; ++i) EXPECT_LT(ks[i]->text(), ks[i + 1]->text());
  EXPECT_LT(p.Text6.text(), p.Text7.text());
  EXPECT_GE(p.Text1.text().toInt(), 1);
  EXPECT_LE(p.Text5.text().toInt(), 50);
  EXPECT_LE(p.Text7.text().toInt(), 11);
  EXPECT_EQ(p.odd(1).caption(), "1 em 116.531.800");
  EXPECT_EQ(p.odd(13).caption(), "1 em 23");
  EXPECT_EQ(p.nome(4).caption(), "4+2");
  EXPECT_EQ(p.premio(1).caption(), QStringLiteral("15.000.000,00€"));
  EXPECT_EQ(p.List3.item(0), QStringLiteral("Prémio 5+2 : 15.000.000,00€ (2015/031 de 17-04-2015)"));
  EXPECT_EQ(p.primeiro(1).caption(), "1 em ... ?");
  EXPECT_EQ(p.Label44.caption(), "0");
  EXPECT_FALSE(p.Check14.enabled());
  EXPECT_EQ(p.Label68.caption(), kTextoEstado);
  p.premio(2).mouse_move();
  EXPECT_EQ(p.Label68.caption(), p.List3.item(1));
  // "Outra chave!" replaces what the user typed.
  p.Text1.set_text("xx");
  p.Label2.click();
  EXPECT_NE(p.Text1.text(), "xx");
}

TEST_F(Probabilidades, CalculatorAndHelpBox) {
  auto &p = janela();
  const struct {
    const char *n, *k, *resultado;
  } casos[] = {{"50", "5", "2118760"}, {"11", "2", "55"}, {"5", "9", "0"}, {"50", "0", "1"}, {"", "3", "0"}};
  for (const auto &c : casos) {
    p.Text8.set_text(c.n);
    p.Text9.set_text(c.k);
    harness::responder(mb::RespOK);
    p.Label63.click();
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().texto, QStringLiteral("Combinações diferentes possíveis: ") + c.resultado);
  }
  p.Text8.set_text("50");
  p.Text9.set_text("5");
  p.Label63.mouse_move();
  EXPECT_EQ(
      p.Label68.caption(),
      QStringLiteral(
          "Quantas combinações de 5 elementos não repetidos é possível fazer de entre 50 elementos diferentes ?"));
  // The help box opens only from the default text.
  p.Label68.click();
  p.mover_rato(10, 10);
  harness::responder(mb::RespOK);
  p.Label68.click();
  EXPECT_EQ(harness::caixas().back().titulo, "Como interpretar este simulador?");
  EXPECT_EQ(harness::caixas().size(), 6u);
}

TEST_F(Probabilidades, ABadFixedKeyStartsNothing) {
  auto &p = janela();
  escrever_chave(p, {"5", "05", "3", "4", "6", "1", "12"});
  harness::responder(mb::RespOK);
  p.Label1.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, QStringLiteral("Há uma estrela menor que 1 ou maior que 11!"));
  EXPECT_EQ(harness::caixas()[0].titulo, "Verifique a Chave fixa, por favor!");
  EXPECT_EQ(harness::caixas()[0].estilo, mb::Critical);
  EXPECT_EQ(p.Text2.text(), "05");
  EXPECT_EQ(p.Label1.caption(), "Simular");
  EXPECT_TRUE(harness::ler_ficheiro(kNomeRegisto).isEmpty());
}

// A run stopped at its 520th draw: normalised key, counts, years, money, the early-end box,
// the log with its header and trailer, the editor; the window idle again.
TEST_F(Probabilidades, RunStoppedEarly) {
  auto &p = janela();
  escrever_chave(p, {" 7", "50.4", "3", "44", "21", "1.2", "11"});
  parar_na_cedencia(p, 520);
  bool fechou = true;
  auto conta = std::make_shared<int>(0);
  harness::ao_ceder([&p, conta, &fechou] {
    ++*conta;
    if (*conta == 3) {
      fechou = p.unload();  // refused under a run
      p.Check14.click();    // "Mais velocidade" on
      EXPECT_EQ(p.Label83.caption(), QStringLiteral("Total Gasto €"));
    }
    if (*conta == 520) {
      p.Label1.click();  // the stop request
      p.Label1.click();  // a start in the same yield begins nothing
    }
  });
  harness::responder(mb::RespOK);
  p.Label1.click();
  EXPECT_FALSE(fechou);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "-> a Simulação está terminada!");
  EXPECT_TRUE(harness::caixas()[0].texto.startsWith(QStringLiteral("Ops! Você terminou a Simulação antes do tempo!")));
  EXPECT_EQ(p.Text1.text(), "07");
  EXPECT_EQ(p.Text2.text(), "50");
  EXPECT_EQ(p.Text6.text(), "01");
  EXPECT_EQ(texto_chave, "07-50-03-44-21 + 01+11");
  EXPECT_EQ(p.Label44.caption(), "520");
  EXPECT_EQ(contador_partilhado, 520.0);
  EXPECT_EQ(p.Label45.caption(), "cerca de 5 anos");
  EXPECT_EQ(p.Label83.caption(), QStringLiteral("1.040,00€"));
  double ganho = 0;
  for (int t = 1; t <= 13; ++t) {
    const double h = valores_por_premio[size_t(t - 1)];
    EXPECT_EQ(p.contagem(t).caption(), QString::number(h)) << t;
    ganho += h * premios_referencia[size_t(t - 1)];
    if (h == 0) {
      EXPECT_EQ(p.primeiro(t).caption(), "1 em ... ?");
    }
  }
  EXPECT_GT(valores_por_premio[12], 0);  // 2+0 comes up about once in 23 draws
  EXPECT_TRUE(p.primeiro(13).caption().startsWith("1 em "));
  EXPECT_EQ(total_ganho_probabilidades, ganho);
  EXPECT_EQ(p.Label1.caption(), "Simular");
  EXPECT_EQ(p.Label1.back_color(), cor::verde_vivo);
  EXPECT_TRUE(p.Label47.enabled());
  EXPECT_EQ(p.Label47.back_color(), cor::vermelho_vivo);
  EXPECT_TRUE(p.Label2.enabled() && p.Text1.enabled());
  EXPECT_EQ(p.Check14.value(), 0);
  EXPECT_FALSE(p.Check14.enabled());
  EXPECT_FALSE(p.em_execucao());
  EXPECT_EQ(texto_chave_comparada.size(), 22);
  const std::vector<QString> log = linhas(kNomeRegisto);
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[0], QStringLiteral("Registo Automático dos 5+0 ; 5+1 e 5+2"));
  EXPECT_EQ(log[1], "");
  EXPECT_EQ(log[2], "");  // the trailer begins with an empty line
  ASSERT_EQ(harness::lancador().iniciados().size(), 1u);
  EXPECT_EQ(harness::lancador().iniciados()[0].caminho, QDir(harness::pasta()).filePath(kNomeRegisto));
  EXPECT_TRUE(p.unload());
}

// The user's click on "Parar" waits in the window system's queue while the run draws; the run's
// next yield takes it, and the run stops there.
TEST_F(Probabilidades, AClickOfTheUserOnPararStopsTheRunAtItsNextYield) {
  auto &p = janela();
  p.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
  int cedencias = 0;
  harness::ao_ceder([&] {
    if (++cedencias == 300) harness::clique_em_espera(p.Label1);
  });
  harness::responder(mb::RespOK);
  p.Label1.click();
  EXPECT_EQ(cedencias, 300);
  EXPECT_EQ(p.Label44.caption(), "300");
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_TRUE(harness::caixas()[0].texto.startsWith(QStringLiteral("Ops! Você terminou a Simulação antes do tempo!")));
  harness::ao_ceder(nullptr);
  EXPECT_TRUE(p.unload());
}

// The fixed key set to the key the run will draw first: a 5+2 at draw 1, its alert (No unticks
// every alert box) and its five log lines; the tier's first hit and money.
// The hit's lines are in the file as soon as it happens, before the run ends.
TEST_F(Probabilidades, TopTierHitIsAlertedAndLogged) {
  auto &p = janela();
  const QString sorteada = chave_do_primeiro_sorteio(p);
  p.alerta(1).set_value(1);
  p.alerta(13).set_value(1);
  std::vector<QString> durante;
  harness::ao_ceder([&p, &durante] {
    if (p.Label1.caption() != "Parar") return;
    durante = linhas(kNomeRegisto);
    p.Label1.click();
  });
  harness::responder({mb::RespNo, mb::RespOK});
  p.Label1.click();
  ASSERT_EQ(durante.size(), 7u);
  EXPECT_EQ(durante[4], QStringLiteral("5+2  -  Aposta nº 1"));
  ASSERT_EQ(harness::caixas().size(), 2u);
  const plat::Caixa &alerta = harness::caixas()[0];
  EXPECT_EQ(alerta.titulo, "-> Alerta de Prémio!");
  EXPECT_EQ(alerta.estilo, mb::YesNo | mb::Exclamation);
  EXPECT_EQ(alerta.texto, QStringLiteral("Alerta de 1º Prémio - 5+2\r\r") + texto_chave + "\r" + sorteada +
                              QStringLiteral("\r\rQuer continuar a ser alertado?"));
  for (int t = 1; t <= 13; ++t) EXPECT_EQ(p.alerta(t).value(), 0) << t;
  EXPECT_TRUE(harness::caixas()[1].texto.startsWith("Ops!"));
  EXPECT_EQ(p.contagem(1).caption(), "1");
  EXPECT_EQ(p.primeiro(1).caption(), "1 em 1");
  EXPECT_EQ(p.premio(1).caption(), QStringLiteral("15.000.000,00€"));
  EXPECT_EQ(p.Label84.caption(), QStringLiteral("15.000.000,00€"));
  const std::vector<QString> log = linhas(kNomeRegisto);
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[2], texto_chave);
  EXPECT_EQ(log[3], sorteada);
  EXPECT_EQ(log[4], QStringLiteral("5+2  -  Aposta nº 1"));
  EXPECT_EQ(log[5], "18-04-2015 10:00:00");
  EXPECT_EQ(log[6], "");
}

// Every top-tier hit is logged as it happens, 5+0 as well as 5+2 and 5+1, and nothing below:
// the fixed key is the run's first draw with `numeros` of its numbers and `estrelas` of its
// stars, the others changed to ones it does not hold; the run stops at its first yield. The
// cases follow each other in one window, each run after the one before.
TEST_F(Probabilidades, TheThreeTopTiersAreLoggedAndNoOther) {
  struct Caso {
    int numeros, estrelas;
    bool registado;
  };
  const Caso casos[] = {{5, 2, true}, {5, 1, true}, {5, 0, true}, {4, 2, false}, {4, 1, false}, {3, 2, false}};
  auto &p = janela();
  for (int t = 1; t <= 13; ++t) p.alerta(t).set_value(0);
  // A value from 1 up that `tem` does not hold, each call a new one.
  auto fora = [](const auto &tem, int &proximo) {
    while (std::find(tem.begin(), tem.end(), proximo) != tem.end()) ++proximo;
    return QString::number(proximo++);
  };
  for (const Caso &c : casos) {
    const QString padrao = QString::number(c.numeros) + "+" + QString::number(c.estrelas);
    SCOPED_TRACE(padrao.toStdString());
    const ChaveSorteada k = primeiro_sorteio();
    int numero_fora = 1, estrela_fora = 1;
    std::array<QString, 7> textos;
    for (size_t i = 0; i < 5; ++i)
      textos[i] = int(i) < c.numeros ? QString::number(k.numeros[i]) : fora(k.numeros, numero_fora);
    for (size_t i = 0; i < 2; ++i)
      textos[5 + i] = int(i) < c.estrelas ? QString::number(k.estrelas[i]) : fora(k.estrelas, estrela_fora);
    escrever_chave(p, textos);
    std::vector<QString> durante;
    harness::ao_ceder([&p, &durante] {
      if (p.Label1.caption() != "Parar") return;
      durante = linhas(kNomeRegisto);
      p.Label1.click();
    });
    harness::responder(mb::RespOK);
    p.Label1.click();
    ASSERT_EQ(p.Label44.caption(), "1");
    ASSERT_GE(durante.size(), 2u);
    EXPECT_EQ(durante[0], QStringLiteral("Registo Automático dos 5+0 ; 5+1 e 5+2"));
    if (c.registado) {
      ASSERT_EQ(durante.size(), 7u);
      EXPECT_EQ(durante[4], padrao + QStringLiteral("  -  Aposta nº 1"));
    } else {
      EXPECT_EQ(durante.size(), 2u) << "a hit below 5+0 was logged";
    }
    EXPECT_EQ(texto_chave_comparada, linha_da_chave(k));
    EXPECT_EQ(p.contagem(escalao(c.numeros, c.estrelas)).caption(), "1");
    harness::ao_ceder({});
  }
}

// A log write that fails mid-run is told once, at once, in the box of failed writes; the run
// goes on, the log keeps its whole lines, and no editor is started on it.
TEST_F(Probabilidades, FailedLogWriteIsToldOnceAndTheRunGoesOn) {
  auto &p = janela();
  chave_do_primeiro_sorteio(p);
  size_t caixas_na_primeira_cedencia = 0;
  auto conta = std::make_shared<int>(0);
  harness::ao_ceder([&p, conta, &caixas_na_primeira_cedencia] {
    if (++*conta == 1) caixas_na_primeira_cedencia = harness::caixas().size();
    if (*conta == 3) p.Label1.click();
  });
  harness::responder({mb::RespOK, mb::RespOK});
  {
    harness::LimiteTamanhoFicheiros disco_cheio(60);  // the two opening lines fit, a hit does not
    p.Label1.click();
  }
  EXPECT_EQ(caixas_na_primeira_cedencia, 1u);
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[0].titulo, QStringLiteral("Erro ao gravar probabilidades.log"));
  EXPECT_EQ(harness::caixas()[0].estilo, mb::Critical);
  EXPECT_TRUE(harness::caixas()[0].texto.endsWith(QStringLiteral("a simulação continua sem registar os seguintes.")));
  EXPECT_EQ(harness::caixas()[1].titulo, "-> a Simulação está terminada!");
  EXPECT_EQ(p.Label44.caption(), "3");
  EXPECT_EQ(p.contagem(1).caption(), "1");
  EXPECT_EQ(linhas(kNomeRegisto), (std::vector<QString>{QStringLiteral("Registo Automático dos 5+0 ; 5+1 e 5+2"), ""}));
  EXPECT_TRUE(harness::lancador().iniciados().empty());
  EXPECT_FALSE(probabilidades::registo_em_uso());
}

// During a run the money of a tier changes only at its hits: until then it reads "0". The end
// of the run repaints every cell.
TEST_F(Probabilidades, PrizeCellsChangeOnlyAtAHitOfTheirTier) {
  auto &p = janela();
  escrever_chave(p, {"01", "12", "23", "34", "45", "02", "09"});
  std::vector<QString> erradas;
  int vistas_a_zero = 0, vistas_com_premio = 0;
  auto conta = std::make_shared<int>(0);
  harness::ao_ceder([&, conta] {
    for (int t = 1; t <= 13; ++t) {
      const double h = p.contagem(t).caption().toDouble();
      const QString esperado =
          h == 0 ? QStringLiteral("0") : plat::formatar(h * premios_referencia[size_t(t - 1)], "##,##0.00€");
      (h == 0 ? vistas_a_zero : vistas_com_premio) += 1;
      if (p.premio(t).caption() != esperado)
        erradas.push_back(QString::number(*conta) + ": " + QString::number(t) + " " + p.premio(t).caption());
    }
    if (++*conta == 60) p.Label1.click();
  });
  harness::responder(mb::RespOK);
  p.Label1.click();
  EXPECT_EQ(erradas, std::vector<QString>{});
  EXPECT_GT(vistas_a_zero, 0);
  EXPECT_GT(vistas_com_premio, 0);
  EXPECT_EQ(p.premio(1).caption(), QStringLiteral("0,00€"));
}

// Two runs from the same generator, counter and clock give the same counts.
TEST_F(Probabilidades, SeededRunsRepeatExactly) {
  auto &p = janela();
  escrever_chave(p, {"01", "12", "23", "34", "45", "02", "09"});
  const std::uint64_t chamadas = harness::chamadas_dois_digitos();
  std::vector<QString> vistas[2];
  for (auto &v : vistas) {
    plat::Aleatorio semente(4242);
    plat::definir_aleatorio(&semente);
    harness::definir_chamadas_dois_digitos(chamadas);
    parar_na_cedencia(p, 800);
    harness::responder(mb::RespOK);
    p.Label1.click();
    for (int t = 1; t <= 13; ++t) {
      v.push_back(p.contagem(t).caption());
      v.push_back(p.primeiro(t).caption());
    }
    v.push_back(texto_chave_comparada);
  }
  EXPECT_EQ(vistas[0], vistas[1]);
  EXPECT_EQ(p.Label44.caption(), "800");
}

// Besides the reseed of every value drawn, the generator is reseeded once more after the
// 100 000th draw (a reseed with no value drawn after the one before), and after no other.
TEST_F(Probabilidades, TheGeneratorIsReseededAfterEvery100000thDraw) {
  struct Gravador : plat::Aleatorio {
    using plat::Aleatorio::Aleatorio;
    bool semeado = false;          // reseeded, no value drawn since
    std::vector<double> a_mais;    // the draw count at each reseed that followed a reseed
    double rnd() override {
      semeado = false;
      return plat::Aleatorio::rnd();
    }
    void semear(double v) override {
      if (semeado) a_mais.push_back(contador_partilhado);
      semeado = true;
      plat::Aleatorio::semear(v);
    }
  };
  auto &p = janela();
  escrever_chave(p, {"01", "12", "23", "34", "45", "02", "09"});
  for (int t = 1; t <= 13; ++t) p.alerta(t).set_value(0);
  Gravador gravador(77);
  plat::definir_aleatorio(&gravador);
  harness::ceder_sempre(false);  // yields as the desktop has them: 100 000 draws go fast
  harness::ao_ceder([&p] {
    if (contador_partilhado > 100001 && p.Label1.caption() == "Parar") p.Label1.click();
  });
  harness::responder(mb::RespOK);
  p.Label1.click();
  EXPECT_GT(contador_partilhado, 100001.0);
  EXPECT_EQ(gravador.a_mais, std::vector<double>{100000.0});
}

// While a run holds the log, the light simulator opened from it does not replace the file.
TEST_F(Probabilidades, LightSimulatorLeavesTheRunsLogAlone) {
  auto &p = janela();
  escrever_chave(p, {"01", "12", "23", "34", "45", "02", "09"});
  harness::ao_abrir("SearchingFirstPrize", [](plat::Form &f) {
    auto &s = static_cast<SearchingFirstPrize &>(f);
    EXPECT_TRUE(probabilidades::registo_em_uso());
    s.List1.add_item("linha");
    s.mover_rato(10, 10);
    ASSERT_TRUE(s.Label20.visible());
    harness::responder(mb::RespOK);
    s.Label20.click();
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo, "-> O relatório não foi gravado!");
    f.unload();
  });
  auto conta = std::make_shared<int>(0);
  harness::ao_ceder([&p, conta] {
    ++*conta;
    if (*conta == 2) p.Label88.click();
    if (*conta == 4) p.Label1.click();
  });
  harness::responder(mb::RespOK);
  p.Label1.click();
  EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"SearchingFirstPrize"}));
  EXPECT_EQ(linhas(kNomeRegisto)[0], QStringLiteral("Registo Automático dos 5+0 ; 5+1 e 5+2"));
  EXPECT_FALSE(probabilidades::registo_em_uso());
  EXPECT_EQ(p.Label44.caption(), "4");
}

// Tab brings the help a mouse move writes into the status line, and it is the description.
TEST_F(Probabilidades, TabShowsTheHelpOfEachStop) {
  auto &p = janela();
  p.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  const std::pair<plat::Control *, QString> casos[] = {
      {&p.Label2, "Click aqui para gerar uma chave aleatória diferente..."},
      {&p.Label1, "Carregue no botão 'Simular' para iniciar a simulação..."},
      {&p.Label47, "Fechar este simulador e voltar ao Módulo anterior..."},
  };
  for (auto [c, texto] : casos) {
    p.mover_rato(5, 5);
    ASSERT_TRUE(harness::tab_ate(*c)) << c->nome().toStdString();
    EXPECT_EQ(p.Label68.caption(), texto) << c->nome().toStdString();
    EXPECT_EQ(harness::acessivel(*c)->text(QAccessible::Description), texto) << c->nome().toStdString();
  }
  p.unload();
}

// The status line is told as one, named by what it shows: Tab after "Fechar" reaches it showing
// its resting text (not the help "Fechar" wrote into it), and Space there opens the help box
// its click opens.
TEST_F(Probabilidades, TheStatusLineIsAStatusLineAndSpaceOnItOpensItsHelpBox) {
  auto &p = janela();
  p.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  ASSERT_TRUE(harness::tab_ate(p.Label47));
  EXPECT_EQ(p.Label68.caption(), "Fechar este simulador e voltar ao Módulo anterior...");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), p.Label68.widget());
  QAccessibleInterface *a = harness::acessivel(p.Label68);
  EXPECT_EQ(a->role(), QAccessible::StatusBar);
  EXPECT_EQ(a->text(QAccessible::Name), kTextoEstado.trimmed());
  EXPECT_EQ(p.Label68.caption(), kTextoEstado);
  harness::responder(mb::RespOK);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas().back().titulo, "Como interpretar este simulador?");
  // The mouse over the line itself leaves what it shows, as before.
  p.Label47.mouse_move();
  p.Label68.mouse_move();
  EXPECT_EQ(p.Label68.caption(), "Fechar este simulador e voltar ao Módulo anterior...");
  p.unload();
}
