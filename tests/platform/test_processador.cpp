// The choice between a hot loop's copies: the processor's own answer, or the baseline copy
// when a test asks for it, and back.
#include <gtest/gtest.h>

#include "platform/processador.h"
#include "support/nucleo.h"

TEST(Processador, TheBaselineCopyIsChosenWhenAskedAndTheProcessorsOwnAfter) {
  const bool sse41 = plat::processador::sse41(), popcnt = plat::processador::popcnt();
  const bool avx2 = plat::processador::avx2(), avx512dq = plat::processador::avx512dq();
  plat::processador::so_base(true);
  EXPECT_FALSE(plat::processador::sse41());
  EXPECT_FALSE(plat::processador::popcnt());
  EXPECT_FALSE(plat::processador::avx2());
  EXPECT_FALSE(plat::processador::avx512dq());
  int vezes = 0;
  EXPECT_EQ(plat::processador::por_popcnt([&] { return ++vezes * 10; }), 10);
  plat::processador::so_base(false);
  EXPECT_EQ(plat::processador::sse41(), sse41);
  EXPECT_EQ(plat::processador::popcnt(), popcnt);
  EXPECT_EQ(plat::processador::avx2(), avx2);
  EXPECT_EQ(plat::processador::avx512dq(), avx512dq);
  EXPECT_EQ(plat::processador::por_popcnt([&] { return ++vezes * 10; }), 20);
}
