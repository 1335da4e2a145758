// The work of the probability simulators over plain values: the random key, tiers and odds, the
// fixed-key check, the texts of the log and the boxes, and the tier frequencies of a long run.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "common/aleatorio_texto.h"
#include "common/premios.h"
#include "probability/simulacao_probabilidades.h"
#include "support/nucleo.h"

using namespace simulacao_probabilidades;

TEST(SimulacaoProbabilidades, OddsCaptionsOfTheThirteenTiers) {
  const char *esperado[] = {"1 em 116.531.800", "1 em 6.473.989", "1 em 3.236.994", "1 em 517.919", "1 em 28.773",
                            "1 em 14.387",      "1 em 11.771",    "1 em 821",       "1 em 654",     "1 em 327",
                            "1 em 156",         "1 em 46",        "1 em 23"};
  double soma = 0;
  for (int t = 1; t <= 13; ++t) {
    EXPECT_EQ(texto_odds(t), QString::fromUtf8(esperado[t - 1])) << t;
    soma += chaves_do_escalao(t);
  }
  EXPECT_NEAR(soma / 116531800.0, 0.07815, 0.00001);  // about one key in 13 wins something
}

TEST(SimulacaoProbabilidades, TierTableAgreesWithThePrizeTiers) {
  for (int n = 0; n <= 5; ++n)
    for (int e = 0; e <= 2; ++e) {
      EXPECT_EQ(escalao(n, e), escalao_premio({n, e})) << n << "+" << e;
      EXPECT_EQ(escalao_topo(n, e), escalao(n, e) <= 6 ? escalao(n, e) : 0) << n << "+" << e;
    }
}

// Values 0 and 50 both give 50, 1 and 99 give 49; a repeated number is drawn again; stars
// outside 1..11 (0, 12, 99) and a second star equal to the first are drawn again; the key
// keeps the order of drawing.
TEST(SimulacaoProbabilidades, KeyFromScriptedValues) {
  std::deque<int> v = {13, 54, 28, 1, 99, 40, 0, 50, 0, 12, 99, 11, 11, 3};
  ChaveSorteada k;
  sortear_chave(
      [&v] {
        const int x = v.front();
        v.pop_front();
        return x;
      },
      k);
  EXPECT_TRUE(v.empty());
  EXPECT_EQ(k.numeros, (std::array<int, 5>{37, 4, 22, 49, 10}));
  EXPECT_EQ(k.valores, (std::array<int, 5>{13, 54, 28, 1, 40}));
  EXPECT_EQ(k.estrelas, (std::array<int, 2>{11, 3}));
  EXPECT_EQ(linha_da_chave(k), "37-04-22-49-10 + 11+03");
  const ChaveSorteada mesma = chave_de({10, 22, 37, 49, 4}, {3, 11});
  EXPECT_EQ(escalao(numeros_comuns(mesma, k), estrelas_comuns(mesma, k)), 1);  // compared as sets
  EXPECT_EQ(numero_de_valor(0), 50);
  EXPECT_EQ(numero_de_valor(50), 50);
  EXPECT_EQ(numero_de_valor(1), 49);
  EXPECT_EQ(numero_de_valor(99), 49);
}

TEST(SimulacaoProbabilidades, FixedKeyChecksAndTheirOrder) {
  const QString numero = QStringLiteral("Há um número menor que 1 ou maior que 50!");
  const QString estrela = QStringLiteral("Há uma estrela menor que 1 ou maior que 11!");
  const QString repetidos = QStringLiteral("Há números repetidos!");
  const QString estrelas_rep = QStringLiteral("Há estrelas repetidas!");
  const struct {
    std::array<const char *, 7> caixas;
    QString mensagem;
    std::array<const char *, 7> textos;
  } casos[] = {
      {{"5", "05", "3", "4", "6", "1", "2"}, repetidos, {}},
      {{"3.6", "4", "10", "20", "30", "1", "2"}, repetidos, {}},
      {{"1", "2", "3", "4", "5", "1", "01"}, estrelas_rep, {}},
      {{"", "2", "3", "4", "5", "1", "2"}, numero, {}},
      {{"1", "abc", "3", "4", "5", "1", "2"}, numero, {}},
      {{"1", "2", "0.9", "4", "5", "1", "2"}, numero, {}},
      {{"1", "2", "3", "4", "50.6", "1", "2"}, numero, {}},
      {{"1", "2", "3", "4", "5", "0", "2"}, estrela, {}},
      {{"1", "2", "3", "4", "5", "1", "12"}, estrela, {}},
      // A star out of range is found before a repeated number, a number out of range before both.
      {{"7", "7", "3", "4", "5", "1", "12"}, estrela, {}},
      {{"7", "7", "3", "4", "51", "1", "12"}, numero, {}},
      {{"50.4", " 7", "1 2", "&H20", "3.5", "11", "1.2"}, QString(), {"50", "07", "12", "32", "04", "11", "01"}},
  };
  for (const auto &c : casos) {
    std::array<QString, 7> caixas;
    for (size_t i = 0; i < 7; ++i) caixas[i] = QString::fromUtf8(c.caixas[i]);
    const ChaveFixa r = verificar_chave_fixa(caixas);
    EXPECT_EQ(r.mensagem, c.mensagem) << c.caixas[0] << " " << c.caixas[1];
    if (c.mensagem.isEmpty()) {
      for (size_t i = 0; i < 7; ++i) EXPECT_EQ(r.textos[i], QString::fromUtf8(c.textos[i])) << i;
    }
  }
}

TEST(SimulacaoProbabilidades, LogLinesYearsAndLightLines) {
  EXPECT_EQ(abertura_registo(), (std::vector<QString>{"Registo Automático dos 5+0 ; 5+1 e 5+2", ""}));
  EXPECT_EQ(linhas_acerto(2, 2345678, "01-02-03-04-05 + 01+02", "05-04-03-02-01 + 02+07",
                          QDateTime(QDate(2015, 4, 18), QTime(10, 0, 0))),
            (std::vector<QString>{"01-02-03-04-05 + 01+02", "05-04-03-02-01 + 02+07", "5+1  -  Aposta nº 2.345.678",
                                  "18-04-2015 10:00:00", ""}));
  EXPECT_EQ(linha_aposta(3, 1), "5+0  -  Aposta nº 1");
  EXPECT_EQ(texto_anos(116480), "cerca de 1.120 anos");
  EXPECT_EQ(texto_anos(51), "cerca de 0 anos");
  EXPECT_EQ(texto_anos(520), "cerca de 5 anos");
  EXPECT_EQ(texto_anos(5000000000000ULL), "cerca de 48.076.923.077 anos");  // no 32-bit limit
  EXPECT_EQ(linha_padrao(5, 1, 1234567), "5-1  -  Aposta nº 1.234.567");
  EXPECT_EQ(titulo_alerta(10), "Alerta de 10º Prémio - 3+0");
  EXPECT_EQ(linha_premio_referencia(1, 15000000, "2015/031 de 17-04-2015"),
            "Prémio 5+2 : 15.000.000,00€ (2015/031 de 17-04-2015)");
  EXPECT_EQ(
      texto_fim_probabilidades(false),
      "Ops! Você terminou a Simulação antes do tempo! Ainda assim,\rverifique se o resultado 'bateu' certo com as "
      "probabilidades...");
  const QStringList fim = texto_fim_light(520, 2).split(QChar('\r'));
  ASSERT_EQ(fim.size(), 19);
  EXPECT_EQ(fim[0], QStringLiteral("A SIMULAÇÃO TERMINOU! As minhas conclusões..."));
  EXPECT_EQ(fim[5], "520 apostas.");
  EXPECT_EQ(fim[8], "cerca de 5 anos!");
  EXPECT_EQ(fim[10], "-> Jogar 520 apostas custaria 1.040,00€");
  EXPECT_EQ(fim[12], QString(64, QLatin1Char('_')));
  EXPECT_TRUE(texto_uau(4, 1, "a", "b", "r", "1,00€", 1, 2).endsWith("custaria 2,00€\r\r"));
  const QStringList ajuda = texto_ajuda().split(QChar('\r'));
  ASSERT_EQ(ajuda.size(), 17);  // eight texts, two breaks between them, four after the fourth
  EXPECT_TRUE(ajuda[8].isEmpty() && ajuda[9].isEmpty() && ajuda[10].startsWith("2º A 'Chave fixa'"));
}

// A long seeded run: the tier frequencies agree with the exact odds. Pearson's chi-square over
// the 13 tiers and the five losing patterns (the five top tiers pooled, their expected count
// being small) stays under the 0,1% critical value for its 13 degrees of freedom.
TEST(SimulacaoProbabilidades, TierFrequenciesOfALongSeededRunMatchTheOdds) {
  constexpr int kSorteios = 150000;
  SorteioDoisDigitos sorteio;
  const ChaveSorteada fixa = chave_de({7, 14, 21, 35, 49}, {2, 9});
  ChaveSorteada k;
  std::array<double, 6 * 3> observados{};
  for (int i = 0; i < kSorteios; ++i) {
    sortear_chave(sorteio, k);
    observados[size_t(numeros_comuns(fixa, k) * 3 + estrelas_comuns(fixa, k))] += 1;
    contador_partilhado = i + 1;  // as the run counts its draws
  }
  sorteio.devolver();
  contador_partilhado = 0;
  auto c = [](int n, int r) { return std::round(std::tgamma(n + 1) / std::tgamma(r + 1) / std::tgamma(n - r + 1)); };
  const double total = c(50, 5) * c(11, 2);
  double qui = 0, esperado_topo = 0, observado_topo = 0;
  int classes = 0;
  for (int n = 0; n <= 5; ++n)
    for (int e = 0; e <= 2; ++e) {
      const double esperado = kSorteios * c(5, n) * c(45, 5 - n) * c(2, e) * c(9, 2 - e) / total;
      const double observado = observados[size_t(n * 3 + e)];
      const int t = escalao(n, e);
      if (t >= 1 && t <= 5) {
        esperado_topo += esperado;
        observado_topo += observado;
        continue;
      }
      qui += (observado - esperado) * (observado - esperado) / esperado;
      ++classes;
    }
  qui += (observado_topo - esperado_topo) * (observado_topo - esperado_topo) / esperado_topo;
  ++classes;
  EXPECT_EQ(classes, 14);
  EXPECT_LT(qui, 34.53);  // chi-square, 13 degrees of freedom, p = 0,001
  EXPECT_GT(qui, 0.0);
}

// The light simulator's run over a generator of plain values: which keys are drawn at which
// pass under each pair of options, the window called in its order every pass, the top tiers
// reported with the hits of the keys compared, and the stop taken after the pass that asks it.
// Two sources: a long sequence, and two keys in turn that share 4 numbers and 1 star (every
// pass then hits a top tier).
TEST(SimulacaoProbabilidades, LightRunDrawsComparesAndReportsEveryPass) {
  struct Valores {
    bool ciclo = false;
    std::uint32_t x = 12345;
    std::size_t i = 0;
    int operator()() {
      static constexpr int kDuas[] = {13, 54, 28, 1, 40, 11, 3, 13, 54, 28, 1, 45, 11, 5};
      if (ciclo) return kDuas[i++ % 14];
      x = x * 1103515245u + 12345u;
      return int((x >> 16) % 100);
    }
  };
  constexpr std::uint64_t kPasses = 3000;
  struct Janela {
    const CorridaLight &c;
    std::string chamadas;
    std::vector<ChaveSorteada> sorteadas, apostas;
    std::vector<std::array<int, 4>> topos;  // pass, tier, n, e
    void sorteada() {
      chamadas += 's';
      sorteadas.push_back(c.sorteada);
      EXPECT_FALSE(c.aposta_por_ultimo);
    }
    void aposta() {
      chamadas += 'a';
      apostas.push_back(c.aposta);
    }
    void contado(int, int) {
      chamadas += 'c';
      EXPECT_EQ(c.passes, apostas.size());
    }
    void topo(int t, int n, int e) {
      chamadas += 't';
      topos.push_back({int(c.passes), t, n, e});
    }
    bool parar() {
      chamadas += 'p';
      return c.passes == kPasses;
    }
  };
  int com_topos = 0;
  for (int caso = 0; caso < 8; ++caso) {
    SCOPED_TRACE(caso);
    const bool sorteada_nova = caso & 1, aposta_nova = caso & 2, ciclo = caso & 4;
    CorridaLight c;
    c.sorteada_sempre_diferente = sorteada_nova;
    c.aposta_sempre_diferente = aposta_nova;
    Janela j{c, {}, {}, {}, {}};
    Valores fonte{ciclo};
    c.correr(fonte, j);
    EXPECT_EQ(c.passes, kPasses);

    // The same keys drawn by hand from the same values, in the same order.
    Valores referencia{ciclo};
    ChaveSorteada s, a;
    std::string esperadas;
    std::vector<std::array<int, 4>> topos;
    for (std::uint64_t p = 0; p < kPasses; ++p) {
      if (p == 0 || sorteada_nova) {
        sortear_chave(referencia, s);
        esperadas += 's';
      }
      if (p == 0 || aposta_nova) sortear_chave(referencia, a);
      esperadas += "ac";
      const int n = numeros_comuns(a, s), e = estrelas_comuns(a, s);
      ASSERT_LT(p, j.apostas.size());
      EXPECT_EQ(j.apostas[p].numeros, a.numeros) << p;
      EXPECT_EQ(j.apostas[p].estrelas, a.estrelas) << p;
      const std::size_t sorteada = sorteada_nova ? p : 0;
      ASSERT_LT(sorteada, j.sorteadas.size());
      EXPECT_EQ(j.sorteadas[sorteada].numeros, s.numeros) << p;
      EXPECT_EQ(j.sorteadas[sorteada].estrelas, s.estrelas) << p;
      if (const int t = escalao_topo(n, e)) {
        esperadas += 't';
        topos.push_back({int(p + 1), t, n, e});
      }
      esperadas += 'p';
    }
    EXPECT_EQ(j.sorteadas.size(), sorteada_nova ? kPasses : 1);
    EXPECT_EQ(j.chamadas, esperadas);
    EXPECT_EQ(j.topos, topos);
    EXPECT_EQ(c.sorteada.numeros, s.numeros);
    EXPECT_EQ(c.aposta.numeros, a.numeros);
    EXPECT_EQ(c.aposta_por_ultimo, aposta_nova || !sorteada_nova);
    if (!topos.empty()) ++com_topos;
  }
  EXPECT_GE(com_topos, 4);  // every run of the two keys in turn
}
