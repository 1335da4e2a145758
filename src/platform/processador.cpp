#include "platform/processador.h"

namespace plat::processador {

namespace {

bool g_so_base = false;

// Whether the processor answers yes (asked once for each question) and no test asks for the
// baseline copy.
#if defined(LUMEVANTA_X86)
template <class Pergunta>
bool tem(Pergunta pergunta) {
  static const bool sim = (__builtin_cpu_init(), pergunta());
  return sim && !g_so_base;
}
#define LUMEVANTA_TEM(condicao) tem([] { return (condicao); })
#else
#define LUMEVANTA_TEM(condicao) false
#endif

}  // namespace

bool sse41() { return LUMEVANTA_TEM(__builtin_cpu_supports("sse4.1") != 0); }

bool popcnt() { return LUMEVANTA_TEM(__builtin_cpu_supports("popcnt") != 0); }

bool avx2() {
  return LUMEVANTA_TEM(__builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("bmi") != 0 &&
                       __builtin_cpu_supports("bmi2") != 0);
}

bool avx512dq() {
  return LUMEVANTA_TEM(__builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512dq") != 0);
}

void so_base(bool sim) { g_so_base = sim; }

}  // namespace plat::processador
