// The random-bets run draws its bets straight from the state of the program's generator, in
// batches: it must play exactly the bets, counts, alerts, yields and generator state of the plain
// rule (before every bet a reseed with the clock value of the last yield, then one random bet).
#include <gtest/gtest.h>

#include "platform/aleatorio.h"
#include "platform/processador.h"
#include "simulator/simulador.h"
#include "support/copias.h"
#include "support/nucleo.h"

using namespace simulador;

namespace {

struct Registo {
  std::array<std::int64_t, kPadroes> por_padrao{};
  std::int64_t processadas = 0;
  bool interrompida = false;
  std::vector<QString> alertas;  // drawn key, bet and pattern of every alert
  std::vector<std::int64_t> cedencias;
  QString ultima_aposta;
  std::size_t ultima_sorteada = 0;
  std::vector<double> seguintes;  // the generator's next values after the run
};

struct Cenario {
  std::vector<QString> sorteadas;
  std::size_t apostas = 0;
  std::vector<int> alertas_ligados;  // patterns with their alert on at the start
  int parar_na_cedencia = -1;        // the yield (1, 2...) that stops the run; -1 none
};

// Alerts switch themselves off after their third call, so the run sees its switches change.
QString texto_alerta(std::size_t s, const ChaveJogo &jogo, int idx) {
  return QString::number(s) + QLatin1Char('|') + texto_chave_jogo(jogo) + QLatin1Char('|') + QString::number(idx);
}

void seguintes(plat::Aleatorio &g, Registo &r) {
  for (int i = 0; i < 5; ++i) r.seguintes.push_back(g.rnd());
}

Registo pela_regra(const Cenario &c, std::uint64_t semente) {
  plat::Aleatorio g(semente);
  Registo r;
  const std::vector<ChaveJogo> sorteadas = ler_chaves_jogo(c.sorteadas);
  std::array<bool, kPadroes> alerta{};
  for (int p : c.alertas_ligados) alerta[size_t(p)] = true;
  int chamadas_alerta = 0, cedencias = 0;
  double relogio = 100.0;
  double valor = relogio;
  ChaveJogo ultima;
  for (std::size_t s = 0; s < sorteadas.size(); ++s) {
    r.ultima_sorteada = s;
    for (std::size_t j = 0; j < c.apostas; ++j) {
      g.semear(valor);
      ultima = aposta_aleatoria(g);
      const int idx = indice_padrao(acertos(ultima, sorteadas[s]));
      ++r.processadas;
      ++r.por_padrao[size_t(idx)];
      if (alerta[size_t(idx)]) {
        r.alertas.push_back(texto_alerta(s, ultima, idx));
        if (++chamadas_alerta % 3 == 0) alerta[size_t(idx)] = false;
      }
      if (r.processadas % kApostasPorCedencia == 0) {
        r.cedencias.push_back(r.processadas);
        if (++cedencias == c.parar_na_cedencia) {
          r.interrompida = true;
          r.ultima_aposta = texto_chave_jogo(ultima);
          seguintes(g, r);
          return r;
        }
        relogio += 0.25;
        valor = relogio;
      }
    }
  }
  r.ultima_aposta = texto_chave_jogo(ultima);
  seguintes(g, r);
  return r;
}

// A generator of another kind than the program's own: the run draws from it bet by bet.
struct OutroGerador : plat::Aleatorio {
  using plat::Aleatorio::Aleatorio;
};

Registo pela_corrida(const Cenario &c, std::uint64_t semente, bool outro_gerador = false) {
  plat::Aleatorio proprio(semente);
  OutroGerador outro(semente);
  plat::Aleatorio &g = outro_gerador ? static_cast<plat::Aleatorio &>(outro) : proprio;
  Registo r;
  CorridaSimples k;
  k.sorteadas = ler_chaves_jogo(c.sorteadas);
  k.apostas.assign(c.apostas, ler_chave_jogo(QStringLiteral("01-02-03-04-05 + 01+02")));
  k.aleatorias = true;
  for (int p : c.alertas_ligados) k.alerta[size_t(p)] = true;
  int chamadas_alerta = 0, cedencias = 0;
  double relogio = 99.75;
  k.relogio = [&] { return relogio += 0.25; };
  k.alertar = [&](std::size_t s, std::int64_t linha, const ChaveJogo &jogo, int idx) {
    EXPECT_EQ(linha, -1);
    r.alertas.push_back(texto_alerta(s, jogo, idx));
    if (++chamadas_alerta % 3 == 0) k.alerta[size_t(idx)] = false;
  };
  k.ceder = [&] {
    r.cedencias.push_back(k.processadas);
    return ++cedencias == c.parar_na_cedencia;
  };
  k.correr(g);
  r.por_padrao = k.por_padrao;
  r.processadas = k.processadas;
  r.interrompida = k.interrompida;
  r.ultima_aposta = texto_chave_jogo(k.ultima_aposta);
  r.ultima_sorteada = k.ultima_sorteada;
  EXPECT_EQ(k.ultima_linha_aposta, -1);
  seguintes(g, r);
  return r;
}

void comparar(const Registo &a, const Registo &b) {
  EXPECT_EQ(a.por_padrao, b.por_padrao);
  EXPECT_EQ(a.processadas, b.processadas);
  EXPECT_EQ(a.interrompida, b.interrompida);
  EXPECT_EQ(a.alertas, b.alertas);
  EXPECT_EQ(a.cedencias, b.cedencias);
  EXPECT_EQ(a.ultima_aposta, b.ultima_aposta);
  EXPECT_EQ(a.ultima_sorteada, b.ultima_sorteada);
  EXPECT_EQ(a.seguintes, b.seguintes);
}

TEST(ApostasAleatorias, TheRunPlaysTheBetsOfThePlainRuleBitForBit) {
  const std::vector<QString> sorteadas = {
      QStringLiteral("04-20-25-37-39 + 07+09"), QStringLiteral("01-02-03-04-05 + 01+02"),
      QStringLiteral("55-20-25-37-39 + 07+12"),  // beyond the ranges: masks, not the packed sets
      QStringLiteral("ab-20-25-37-39 + 07+xx"),  // text fields
      QStringLiteral("46-47-48-49-50 + 10+11")};
  const Cenario cenarios[] = {
      {sorteadas, 700, {}, -1},
      {sorteadas, 3001, {}, -1},  // some hundreds of bets that take further steps
      {sorteadas, 333, {1, 3, 4, 7}, -1},  // 0+1, 1+0, 1+1 and 2+1 alerts, switched off as they go
      {sorteadas, 1000, {0, 6}, 9},        // stopped at the ninth yield
      {{sorteadas[0]}, 1, {5}, -1},
      {sorteadas, 0, {}, -1},
  };
  for (std::uint64_t semente : {1u, 77u}) {
    for (const Cenario &c : cenarios) {
      SCOPED_TRACE(testing::Message() << "seed " << semente << ", " << c.apostas << " bets");
      const Registo regra = pela_regra(c, semente), corrida = pela_corrida(c, semente);
      comparar(regra, corrida);
      comparar(regra, pela_corrida(c, semente, true));
      if (c.apostas >= 333) {
        EXPECT_FALSE(corrida.cedencias.empty());
      }
      // Each copy of the run (the baseline, POPCNT without AVX2, ...) plays the very same bets.
      for (const auto &copia : harness::copias_do_processador()) {
        SCOPED_TRACE(copia.nome);
        plat::processador::desligar(copia.desligados);
        const Registo outra = pela_corrida(c, semente);
        plat::processador::desligar(0);
        comparar(corrida, outra);
      }
    }
  }
}

// Bets of a list, packed, as masks and as text, give the same counts in every copy of the run
// the processor can take.
TEST(ApostasAleatorias, ListRunsCountAlikeInEveryCopy) {
  std::vector<QString> sorteadas, apostas;
  plat::Aleatorio g(11);
  for (int i = 0; i < 40; ++i) sorteadas.push_back(criar_chave_aleatoria(g));
  for (int i = 0; i < 500; ++i) apostas.push_back(criar_chave_aleatoria(g));
  const QString mascara = QStringLiteral("55-20-25-37-39 + 07+12"), texto = QStringLiteral("ab-20-25-37-39 + 07+xx");
  for (const QString &extra : {QString(), mascara, texto}) {
    SCOPED_TRACE(extra.toStdString());
    std::vector<std::array<std::int64_t, kPadroes>> contagens;
    for (const auto &copia : harness::copias_do_processador()) {
      SCOPED_TRACE(copia.nome);
      plat::processador::desligar(copia.desligados);
      CorridaSimples k;
      k.sorteadas = ler_chaves_jogo(sorteadas);
      k.apostas = ler_chaves_jogo(apostas);
      if (!extra.isEmpty()) k.apostas.push_back(ler_chave_jogo(extra));
      k.correr(g);
      EXPECT_EQ(k.processadas, std::int64_t(k.sorteadas.size() * k.apostas.size()));
      contagens.push_back(k.por_padrao);
    }
    plat::processador::desligar(0);
    for (size_t i = 1; i < contagens.size(); ++i) EXPECT_EQ(contagens[0], contagens[i]) << i;
    EXPECT_GT(contagens[0][size_t(indice_padrao({2, 0}))], 0);
  }
}

}  // namespace
