#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "common/aleatorio_texto.h"
#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/processador.h"
#include "platform/relogio.h"
#include "support/copias.h"
#include "support/nucleo.h"

TEST(Combinacoes, Table) {
  const struct {
    double n, k, esperado;
  } casos[] = {
      {50, 5, 2118760}, {11, 2, 55}, {50, 0, 1}, {50, 50, 1}, {50, 1, 50}, {5, 7, 0},
      {0, 1, 0},        {50, -3, 1}, {0, 5, 0},  {0, 0, 1},   {12, 2, 66}, {99, 49, 5.044567227278209e+28},
  };
  for (const auto &c : casos) EXPECT_DOUBLE_EQ(combinacoes(c.n, c.k), c.esperado) << c.n << " " << c.k;
  EXPECT_TRUE(std::isfinite(combinacoes(1e9, 3)) || std::isnan(combinacoes(1e9, 3)));  // ends, whatever it gives
}

TEST(SortearDoisDigitos, AlwaysTwoDigits) {
  plat::RelogioFixo relogio_teste(QDateTime(QDate(2015, 4, 17), QTime(0, 0, 0)));
  relogio_teste.definir_passo(0.015625);
  plat::Aleatorio gerador(1);
  plat::Relogio *relogio_antes = &plat::relogio();
  plat::Aleatorio *aleatorio_antes = &plat::aleatorio();
  plat::definir_relogio(&relogio_teste);
  plat::definir_aleatorio(&gerador);

  std::set<QString> vistos;
  for (double contador : {0.0, 5.0, 1e6, 1e18}) {
    contador_partilhado = contador;
    for (int i = 0; i < 2000; ++i) {
      const QString t = sortear_dois_digitos();
      ASSERT_EQ(t.size(), 2);
      ASSERT_TRUE(t[0].isDigit() && t[1].isDigit()) << t.toStdString();
      ASSERT_EQ(t, aleatorio_dois_digitos);
      vistos.insert(t);
    }
  }
  EXPECT_EQ(vistos.size(), 100u);  // leading zeros kept: "00".."09" come up too
  contador_partilhado = 0;
  plat::definir_relogio(relogio_antes);
  plat::definir_aleatorio(aleatorio_antes);
}

TEST(SortearDoisDigitos, SameClockStillVaries) {
  plat::RelogioFixo parado;  // never moves
  plat::Aleatorio gerador(3);
  plat::Relogio *relogio_antes = &plat::relogio();
  plat::Aleatorio *aleatorio_antes = &plat::aleatorio();
  plat::definir_relogio(&parado);
  plat::definir_aleatorio(&gerador);
  std::set<QString> vistos;
  for (int i = 0; i < 200; ++i) vistos.insert(sortear_dois_digitos());
  EXPECT_GT(vistos.size(), 50u);
  plat::definir_relogio(relogio_antes);
  plat::definir_aleatorio(aleatorio_antes);
}

namespace {

// The two-digit helper written out step by step as it was first described, with its own call
// count and generator: reseed with the clock value, count, r1, m, s, the two clock terms, the
// sum in its order, the last two digits.
struct Transcricao {
  plat::Aleatorio gerador;
  std::uint64_t n = 0;
  explicit Transcricao(std::uint64_t semente) : gerador(semente) {}

  int chamar(double relogio, double contador) {
    const float t = static_cast<float>(relogio);
    gerador.semear(t);
    n = n + 1;
    const float r1 = gerador.rnd_single();
    double nr1;
    if (n < 32768)
      nr1 = static_cast<float>(static_cast<float>(n) * r1);
    else
      nr1 = static_cast<double>(n) * r1;
    const double m = 1.0 + std::floor(987654321.0 + nr1);
    const double s = static_cast<double>(gerador.rnd_single()) * 123456789.0;
    const double t1 = t, t2 = t;
    const double dn = static_cast<double>(n);
    const double x = ((((dn + s) + t1) + m) + contador) + std::fabs((987654321.0 - dn) + t2);
    const QString digitos = QString::number(static_cast<long long>(std::floor(x)));
    return digitos.right(2).toInt();
  }
};

struct Troca {
  plat::Relogio *relogio_antes = &plat::relogio();
  plat::Aleatorio *aleatorio_antes = &plat::aleatorio();
  ~Troca() {
    plat::definir_relogio(relogio_antes);
    plat::definir_aleatorio(aleatorio_antes);
    contador_partilhado = 0;
  }
};

int numero(const QString &t) { return t.toInt(); }

}  // namespace

// Plain calls and batches (handed back at odd moments, with the generator used directly in
// between) give, call for call, what the transcription gives for the clock value read, the
// count crossing 32768; the generator, the count and the last text end where they should.
TEST(SortearDoisDigitos, PlainCallsAndBatchesMatchTheFormulaCallForCall) {
  Troca troca;
  plat::RelogioFixo relogio_teste(QDateTime(QDate(2015, 4, 17), QTime(23, 59, 50)));
  plat::RelogioFixo relogio_espelho(QDateTime(QDate(2015, 4, 17), QTime(23, 59, 50)));
  relogio_teste.definir_passo(0.0007);  // crosses midnight on the way
  relogio_espelho.definir_passo(0.0007);
  plat::Aleatorio usado(77);
  Transcricao espelho(77);
  plat::definir_relogio(&relogio_teste);
  plat::definir_aleatorio(&usado);
  harness::definir_chamadas_dois_digitos(0);

  plat::Aleatorio escolhas(5);  // how the calls are mixed
  auto escolha = [&escolhas](int k) { return static_cast<int>(escolhas.rnd() * k); };
  constexpr long long kChamadas = 600000;
  long long feitas = 0;
  int diferentes = 0;
  SorteioDoisDigitos lote;
  while (feitas < kChamadas) {
    contador_partilhado = static_cast<double>(feitas / 23);
    switch (escolha(3)) {
      case 0: {  // plain calls
        const int k = 1 + escolha(40);
        for (int i = 0; i < k; ++i, ++feitas) {
          const int esperado = espelho.chamar(relogio_espelho.segundos_desde_meia_noite(), contador_partilhado);
          if (numero(sortear_dois_digitos()) != esperado) ++diferentes;
        }
        break;
      }
      case 1: {  // a batch, handed back after a few hundred calls at most
        const int k = 1 + escolha(400);
        // The shared counter moves as a key loop counts its keys: at every call, every few calls
        // (a key of the probability run takes about 25) or hardly ever.
        const int cada = 1 + escolha(60);
        double relogio_lido = 0.0;
        for (int i = 0; i < k; ++i, ++feitas) {
          if (i % SorteioDoisDigitos::kLote == 0) relogio_lido = relogio_espelho.segundos_desde_meia_noite();
          if (i % cada == cada - 1) contador_partilhado += 1;
          const int esperado = espelho.chamar(relogio_lido, contador_partilhado);
          if (lote.proximo() != esperado) ++diferentes;
        }
        lote.devolver();
        break;
      }
      default: {  // another user of the generator
        ASSERT_FALSE(lote.ativo());
        ASSERT_EQ(plat::aleatorio().rnd(), espelho.gerador.rnd());
        break;
      }
    }
    ASSERT_EQ(diferentes, 0) << "after " << feitas << " calls";
  }
  EXPECT_GE(harness::chamadas_dois_digitos(), 32768u);
  EXPECT_EQ(harness::chamadas_dois_digitos(), espelho.n);
  EXPECT_EQ(usado.rnd(), espelho.gerador.rnd());
}

// Batches that start at large call counts (a batch across 32768, counts past 2^31, 2^32 and
// 2^52, where the batch works its parts out another way) and large shared counters give, call
// for call, what the transcription gives: in the SSE4.1 copy of the batch where the processor
// has it and in the baseline copy of every other x86-64, value for value the same.
TEST(SortearDoisDigitos, BatchesMatchTheFormulaAtLargeCountsInBothCopies) {
  const std::uint64_t inicios[] = {32768 - 64 - 5, 32768 - 64, (std::uint64_t(1) << 31) - 100,
                                   (std::uint64_t(1) << 32) - 70, (std::uint64_t(1) << 45) + 3,
                                   (std::uint64_t(1) << 52) - 150};
  std::vector<std::vector<int>> valores;
  for (const auto &copia : harness::copias_do_processador()) {
    plat::processador::desligar(copia.desligados);
    valores.emplace_back();
    Troca troca;
    plat::RelogioFixo relogio_teste, relogio_espelho;
    relogio_teste.definir_passo(0.0131);
    relogio_espelho.definir_passo(0.0131);
    plat::Aleatorio usado(2015);
    Transcricao espelho(2015);
    plat::definir_relogio(&relogio_teste);
    plat::definir_aleatorio(&usado);
    for (const std::uint64_t inicio : inicios) {
      for (const double contador : {0.0, 7.0, 123456789012.0, 1e15}) {
        harness::definir_chamadas_dois_digitos(inicio);
        espelho.n = inicio;
        contador_partilhado = contador;
        SorteioDoisDigitos lote;
        double relogio_lido = 0.0;
        int diferentes = 0;
        for (int i = 0; i < 3000; ++i) {
          if (i % SorteioDoisDigitos::kLote == 0) relogio_lido = relogio_espelho.segundos_desde_meia_noite();
          const int v = lote.proximo();
          valores.back().push_back(v);
          if (v != espelho.chamar(relogio_lido, contador_partilhado)) ++diferentes;
        }
        lote.devolver();
        EXPECT_EQ(diferentes, 0) << inicio << " " << contador << " " << copia.nome;
        EXPECT_EQ(harness::chamadas_dois_digitos(), espelho.n);
        ASSERT_EQ(usado.rnd(), espelho.gerador.rnd());
      }
    }
  }
  plat::processador::desligar(0);
  EXPECT_EQ(valores[0].size(), 6u * 4 * 3000);
  for (size_t i = 1; i < valores.size(); ++i) EXPECT_TRUE(valores[0] == valores[i]) << i;
}

// Stars taken from the batch pass over the other calls: the same stars, call count, generator
// and last text as taking every value with proximo(), the shared counter changing at times
// (also to values the batch finishes another way).
TEST(SortearDoisDigitos, StarsFromTheBatchAreTheStarsOfEveryCall) {
  Troca troca;
  plat::RelogioFixo relogio_a, relogio_b;
  relogio_a.definir_passo(0.0003);
  relogio_b.definir_passo(0.0003);
  plat::Aleatorio ga(31), gb(31);
  const double contadores[] = {0.0, 3.0, 1e12, -5.0, 0x1.0p39, 4.0};
  auto correr = [&](plat::Relogio &relogio, plat::Aleatorio &g, bool por_estrelas) {
    plat::definir_relogio(&relogio);
    plat::definir_aleatorio(&g);
    harness::definir_chamadas_dois_digitos(32000);
    contador_partilhado = 0;
    std::vector<int> vistos;
    SorteioDoisDigitos lote;
    for (int k = 0; k < 6000; ++k) {
      if (k % 7 == 3) contador_partilhado = contadores[(k / 7) % 6];
      if (k % 500 == 499) lote.devolver();
      vistos.push_back(lote.proximo());  // a number
      const std::array<int, 2> e =
          por_estrelas ? sortear_estrelas(lote) : sortear_estrelas_de([&lote] { return lote.proximo(); });
      vistos.push_back(e[0]);
      vistos.push_back(e[1]);
    }
    lote.devolver();
    vistos.push_back(static_cast<int>(harness::chamadas_dois_digitos()));
    vistos.push_back(numero(aleatorio_dois_digitos));
    vistos.push_back(static_cast<int>(g.rnd() * 1e9));
    return vistos;
  };
  const std::vector<int> um_a_um = correr(relogio_a, ga, false);
  const std::vector<int> estrelas = correr(relogio_b, gb, true);
  EXPECT_EQ(estrelas, um_a_um);
}

// The last value of a batch is in aleatorio_dois_digitos once it is handed back, and a plain
// call in the middle of a batch takes the generator back first.
TEST(SortearDoisDigitos, BatchHandsBackTheLastTextAndYieldsToAPlainCall) {
  Troca troca;
  plat::RelogioFixo parado;
  plat::Aleatorio usado(9);
  Transcricao espelho(9);
  plat::definir_relogio(&parado);
  plat::definir_aleatorio(&usado);
  harness::definir_chamadas_dois_digitos(40000);
  espelho.n = 40000;
  const double t = parado.segundos_desde_meia_noite();
  SorteioDoisDigitos lote;
  int ultimo = -1;
  for (int i = 0; i < 10; ++i) {
    ultimo = lote.proximo();
    ASSERT_EQ(ultimo, espelho.chamar(t, 0));
  }
  aleatorio_dois_digitos = QStringLiteral("xx");
  EXPECT_EQ(numero(sortear_dois_digitos()), espelho.chamar(t, 0));  // hands the batch back first
  EXPECT_FALSE(lote.ativo());
  EXPECT_EQ(lote.proximo(), espelho.chamar(t, 0));  // and the batch takes over again
  ultimo = lote.proximo();
  EXPECT_EQ(ultimo, espelho.chamar(t, 0));
  lote.devolver();
  EXPECT_EQ(aleatorio_dois_digitos, QString::number(ultimo).rightJustified(2, QLatin1Char('0')));
  EXPECT_EQ(harness::chamadas_dois_digitos(), 40013u);
}

// A generator of another kind is called as it is: the batch gives what plain calls give.
TEST(SortearDoisDigitos, BatchOverAForeignGeneratorCallsItAsItIs) {
  struct Contado : plat::Aleatorio {
    using plat::Aleatorio::Aleatorio;
    int chamadas = 0;
    double rnd() override {
      ++chamadas;
      return plat::Aleatorio::rnd();
    }
  };
  Troca troca;
  plat::RelogioFixo parado;
  Contado a(3), b(3);
  plat::definir_relogio(&parado);
  harness::definir_chamadas_dois_digitos(0);
  plat::definir_aleatorio(&a);
  std::vector<int> simples;
  for (int i = 0; i < 50; ++i) simples.push_back(numero(sortear_dois_digitos()));
  harness::definir_chamadas_dois_digitos(0);
  plat::definir_aleatorio(&b);
  SorteioDoisDigitos lote;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(lote.proximo(), simples[size_t(i)]) << i;
  lote.devolver();
  EXPECT_EQ(b.chamadas, 100);
}
