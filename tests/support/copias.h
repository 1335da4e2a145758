#pragma once
// The copies of the hot loops this processor can run, from the baseline to the widest: tests
// that hold the copies to one another run each in turn (plat::processador::desligar).
#include <vector>

#include "platform/processador.h"

namespace harness {

struct CopiaDoProcessador {
  const char *nome;
  unsigned desligados;  // the instructions taken away for this copy
};

// The baseline copy first, then SSE4.1 and POPCNT without wider vectors, AVX2 with them, and
// AVX-512: each where the processor has its instructions. Leaves the processor's own choice.
inline std::vector<CopiaDoProcessador> copias_do_processador() {
  namespace p = plat::processador;
  p::desligar(0);
  std::vector<CopiaDoProcessador> c = {{"baseline", p::kTodos}};
  if (p::sse41() || p::popcnt()) c.push_back({"SSE4.1 and POPCNT", p::kAvx2 | p::kAvx512dq});
  if (p::avx2()) c.push_back({"AVX2", p::kAvx512dq});
  if (p::avx512dq()) c.push_back({"AVX-512", 0u});
  return c;
}

}  // namespace harness
