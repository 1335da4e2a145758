// The choice between a hot loop's copies: the processor's own answer, or the baseline copy
// when a test asks for it, and back.
#include <gtest/gtest.h>

#include "platform/processador.h"
#include "support/copias.h"
#include "support/nucleo.h"

TEST(Processador, TheBaselineCopyIsChosenWhenAskedAndTheProcessorsOwnAfter) {
  const bool sse41 = plat::processador::sse41(), popcnt = plat::processador::popcnt();
  const bool avx2 = plat::processador::avx2(), avx512dq = plat::processador::avx512dq();
  plat::processador::desligar(plat::processador::kTodos);
  EXPECT_FALSE(plat::processador::sse41());
  EXPECT_FALSE(plat::processador::popcnt());
  EXPECT_FALSE(plat::processador::avx2());
  EXPECT_FALSE(plat::processador::avx512dq());
  int vezes = 0;
  EXPECT_EQ(plat::processador::por_popcnt([&] { return ++vezes * 10; }), 10);
  plat::processador::desligar(0);
  EXPECT_EQ(plat::processador::sse41(), sse41);
  EXPECT_EQ(plat::processador::popcnt(), popcnt);
  EXPECT_EQ(plat::processador::avx2(), avx2);
  EXPECT_EQ(plat::processador::avx512dq(), avx512dq);
  EXPECT_EQ(plat::processador::por_popcnt([&] { return ++vezes * 10; }), 20);
}

// Each instruction set a test takes away is the only one gone: a processor with POPCNT and
// without AVX2, say, is one a test can be.
TEST(Processador, EachSetOfInstructionsCanBeTakenAwayAlone) {
  namespace p = plat::processador;
  const bool tem[4] = {p::sse41(), p::popcnt(), p::avx2(), p::avx512dq()};
  const unsigned bits[4] = {p::kSse41, p::kPopcnt, p::kAvx2, p::kAvx512dq};
  for (unsigned mascara = 0; mascara <= p::kTodos; ++mascara) {
    SCOPED_TRACE(mascara);
    p::desligar(mascara);
    const bool agora[4] = {p::sse41(), p::popcnt(), p::avx2(), p::avx512dq()};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(agora[i], tem[i] && !(mascara & bits[i])) << i;
    EXPECT_EQ(p::por_popcnt([] { return 1; }), 1);
  }
  p::desligar(0);
  // The copies a test runs: the baseline first and the processor's own last, no two alike.
  const auto copias = harness::copias_do_processador();
  ASSERT_FALSE(copias.empty());
  EXPECT_EQ(copias.front().desligados, p::kTodos);
  EXPECT_EQ(copias.back().desligados & (tem[3] ? p::kTodos : 0u), 0u);
  for (size_t i = 1; i < copias.size(); ++i) EXPECT_NE(copias[i].desligados, copias[i - 1].desligados);
  EXPECT_EQ(p::avx2(), tem[2]) << "the processor's own choice is back";
}
