// The choice between a hot loop's copies: the processor's own answer, or the baseline copy
// when a test asks for it, and back.
#include <gtest/gtest.h>

#include "platform/processador.h"
#include "support/nucleo.h"

TEST(Processador, TheBaselineCopyIsChosenWhenAskedAndTheProcessorsOwnAfter) {
  const bool sse41 = plat::processador::sse41(), popcnt = plat::processador::popcnt();
  plat::processador::so_base(true);
  EXPECT_FALSE(plat::processador::sse41());
  EXPECT_FALSE(plat::processador::popcnt());
  int vezes = 0;
  EXPECT_EQ(plat::processador::por_popcnt([&] { return ++vezes * 10; }), 10);
  plat::processador::so_base(false);
  EXPECT_EQ(plat::processador::sse41(), sse41);
  EXPECT_EQ(plat::processador::popcnt(), popcnt);
  EXPECT_EQ(plat::processador::por_popcnt([&] { return ++vezes * 10; }), 20);
}
