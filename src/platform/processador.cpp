/*
 * Each query asks the processor once per function and keeps the answer in a static local. It then
 * masks that answer with the bits tests set through desligar, so turning a feature off or back on
 * takes effect at once without asking again. On builds that are not x86 with GCC, every query is
 * false.
 */
#include "platform/processador.h"

namespace plat::processador {

namespace {

unsigned g_desligados = 0;

// Whether the processor answers yes (asked once for each question) and no test took the
// instructions away.
#if defined(LUMEVANTA_X86)
template <unsigned kRecurso, class Pergunta>
bool tem(Pergunta pergunta) {
  static const bool sim = (__builtin_cpu_init(), pergunta());
  return sim && !(g_desligados & kRecurso);
}
#define LUMEVANTA_TEM(recurso, condicao) tem<recurso>([] { return (condicao); })
#else
#define LUMEVANTA_TEM(recurso, condicao) false
#endif

}  // namespace

bool sse41() { return LUMEVANTA_TEM(kSse41, __builtin_cpu_supports("sse4.1") != 0); }

bool popcnt() { return LUMEVANTA_TEM(kPopcnt, __builtin_cpu_supports("popcnt") != 0); }

bool avx2() {
  return LUMEVANTA_TEM(kAvx2, __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("bmi") != 0 &&
                       __builtin_cpu_supports("bmi2") != 0);
}

bool avx512dq() {
  return LUMEVANTA_TEM(kAvx512dq, __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512dq") != 0);
}

// This replaces the mask rather than adding to it; 0 clears it.
void desligar(unsigned recursos) { g_desligados = recursos; }

}  // namespace plat::processador
