#include "platform/processador.h"

namespace plat::processador {

namespace {

bool g_so_base = false;

#if defined(LUMEVANTA_X86)
bool tem(bool (*pergunta)()) {
  __builtin_cpu_init();
  return pergunta();
}
#endif

}  // namespace

bool sse41() {
#if defined(LUMEVANTA_X86)
  static const bool tem_sse41 = tem([] { return __builtin_cpu_supports("sse4.1") != 0; });
  return tem_sse41 && !g_so_base;
#else
  return false;
#endif
}

bool popcnt() {
#if defined(LUMEVANTA_X86)
  static const bool tem_popcnt = tem([] { return __builtin_cpu_supports("popcnt") != 0; });
  return tem_popcnt && !g_so_base;
#else
  return false;
#endif
}

bool avx2() {
#if defined(LUMEVANTA_X86)
  static const bool tem_avx2 = tem([] {
    return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("bmi") != 0 &&
           __builtin_cpu_supports("bmi2") != 0;
  });
  return tem_avx2 && !g_so_base;
#else
  return false;
#endif
}

bool avx512dq() {
#if defined(LUMEVANTA_X86)
  static const bool tem_avx512dq =
      tem([] { return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512dq") != 0; });
  return tem_avx512dq && !g_so_base;
#else
  return false;
#endif
}

void so_base(bool sim) { g_so_base = sim; }

}  // namespace plat::processador
