#include <gtest/gtest.h>

#include <QDateTime>
#include <set>
#include <vector>

#include "platform/aleatorio.h"
#include "platform/processador.h"
#include "platform/relogio.h"
#include "support/copias.h"

TEST(Relogio, SystemSecondsSinceMidnightMatchTheLocalTime) {
  plat::Relogio sistema;
  const double s = sistema.segundos_desde_meia_noite();
  const double esperado = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
  EXPECT_GE(s, 0.0);
  EXPECT_LT(s, 86400.0);
  double diferenca = std::abs(s - esperado);
  if (diferenca > 43200) diferenca = 86400 - diferenca;  // read across midnight
  EXPECT_LT(diferenca, 1.0);
  EXPECT_EQ(sistema.hoje(), QDate::currentDate());
}

TEST(Relogio, ReplaceableAndRestorable) {
  plat::RelogioFixo fixo(QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59)));
  plat::Relogio *antes = &plat::relogio();
  plat::definir_relogio(&fixo);
  EXPECT_EQ(&plat::relogio(), &fixo);
  EXPECT_EQ(plat::relogio().hoje(), QDate(2030, 12, 31));
  plat::definir_relogio(nullptr);
  EXPECT_NE(&plat::relogio(), &fixo);
  plat::definir_relogio(antes);
}

TEST(Relogio, FixedClockMovesWhenTold) {
  plat::RelogioFixo r(QDateTime(QDate(2015, 4, 17), QTime(23, 59, 59, 500)));
  EXPECT_DOUBLE_EQ(r.segundos_desde_meia_noite(), 86399.5);
  r.avancar(1.0);
  EXPECT_EQ(r.hoje(), QDate(2015, 4, 18));
  EXPECT_DOUBLE_EQ(r.segundos_desde_meia_noite(), 0.5);
  EXPECT_EQ(r.agora(), QDateTime(QDate(2015, 4, 18), QTime(0, 0, 0, 500)));
  r.avancar(-1.0);
  EXPECT_EQ(r.hoje(), QDate(2015, 4, 17));
  r.definir_segundos(3600.25);
  EXPECT_EQ(r.agora(), QDateTime(QDate(2015, 4, 17), QTime(1, 0, 0, 250)));
  r.definir_passo(0.015625);
  EXPECT_DOUBLE_EQ(r.segundos_desde_meia_noite(), 3600.25);
  EXPECT_DOUBLE_EQ(r.segundos_desde_meia_noite(), 3600.265625);
}

TEST(Aleatorio, ValuesStayInRange) {
  plat::Aleatorio a(1);
  for (int i = 0; i < 100000; ++i) {
    const double d = a.rnd();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    const float f = a.rnd_single();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
}

TEST(Aleatorio, SingleIsBelowOneEvenWhenTheDoubleRoundsUp) {
  struct Quase : plat::Aleatorio {
    Quase() : plat::Aleatorio(0) {}
    double rnd() override { return 0.99999999999; }
  } q;
  EXPECT_LT(q.rnd_single(), 1.0f);
}

TEST(Aleatorio, SeededSequencesRepeat) {
  plat::Aleatorio a(42), b(42), c(43);
  for (int i = 0; i < 10; ++i) {
    const double x = a.rnd();
    EXPECT_EQ(x, b.rnd());
    EXPECT_NE(x, c.rnd());
  }
}

TEST(Aleatorio, ReseedMixesInAndNeverRestarts) {
  plat::Aleatorio a(7), b(7);
  a.semear(3600.5);
  b.semear(3600.5);
  EXPECT_EQ(a.rnd(), b.rnd());  // the same state and the same value give the same numbers

  // The very next value already depends on the value mixed in.
  plat::Aleatorio c(7), d(7);
  c.semear(1.0);
  d.semear(2.0);
  EXPECT_NE(c.rnd(), d.rnd());

  // The same reseed over and over keeps giving new numbers.
  std::set<double> vistos;
  for (int i = 0; i < 1000; ++i) {
    a.semear(3600.5);
    vistos.insert(a.rnd());
  }
  EXPECT_EQ(vistos.size(), 1000u);

  // Two reseeds in a row with one value do not cancel out.
  plat::Aleatorio x(9), y(9);
  x.semear(1.0);
  x.semear(1.0);
  EXPECT_NE(x.rnd(), y.rnd());
}

TEST(Aleatorio, RoughlyUniform) {
  plat::Aleatorio a(2015);
  int caixas[10] = {};
  const int n = 100000;
  for (int i = 0; i < n; ++i) ++caixas[static_cast<int>(a.rnd() * 10)];
  for (int c : caixas) EXPECT_NEAR(c, n / 10, 600);
}

TEST(Aleatorio, ReplaceableAndRestorable) {
  plat::Aleatorio meu(5);
  plat::Aleatorio *antes = &plat::aleatorio();
  plat::definir_aleatorio(&meu);
  EXPECT_EQ(&plat::aleatorio(), &meu);
  plat::definir_aleatorio(nullptr);
  EXPECT_NE(&plat::aleatorio(), &meu);
  plat::definir_aleatorio(antes);
}

TEST(Aleatorio, BitsInOneGoAreTheStepsRndTakesOneByOne) {
  plat::Aleatorio a(7), b(7);
  std::uint64_t bits[3];
  a.bits_lote(bits, 3);
  for (std::uint64_t x : bits) EXPECT_EQ(b.rnd(), static_cast<double>(x >> 11) * 0x1.0p-53);
  EXPECT_EQ(a.rnd(), b.rnd());
  // A generator with its own rnd() gives that rnd()'s bits.
  struct Meio : plat::Aleatorio {
    double rnd() override { return 0.5; }
  } m;
  m.bits_lote(bits, 2);
  EXPECT_EQ(bits[0], std::uint64_t(1) << 63);
  EXPECT_EQ(bits[1], std::uint64_t(1) << 63);
}

// A loop's reseeds in one go (their mixes worked out first, eight at a time where the processor
// can) give the very values and state of reseeds one by one, in the processor's own copy and in
// the baseline copy alike.
TEST(Aleatorio, ReseedsInOneGoAreTheReseedsOneByOneInBothCopies) {
  for (const auto &copia : harness::copias_do_processador()) {
    SCOPED_TRACE(copia.nome);
    plat::processador::desligar(copia.desligados);
    plat::Aleatorio a(7), b(7);
    for (const int vezes : {1, 7, 8, 9, 16, 63, plat::Aleatorio::kMaxVezes}) {
      const double valor = 3600.25 + vezes;
      std::vector<double> juntas, uma_a_uma;
      a.semear_e_passos_deste(valor, vezes, [&](int, auto &passo) {
        for (int k = 0; k < 3; ++k) juntas.push_back(static_cast<double>(passo() >> 11) * 0x1.0p-53);
        return false;
      });
      for (int i = 0; i < vezes; ++i) {
        b.semear(valor);
        for (int k = 0; k < 3; ++k) uma_a_uma.push_back(b.rnd());
      }
      EXPECT_EQ(juntas, uma_a_uma) << vezes << " reseeds";
      EXPECT_EQ(a.rnd(), b.rnd());
    }
  }
  plat::processador::desligar(0);
}
