#pragma once
// What the processor offers beyond the x86-64 baseline the program is built for. The few hot
// loops that gain from SSE4.1, the POPCNT instruction or wider vectors have a copy compiled for them
// and take it when the processor has the instructions (asked once); elsewhere, and on other
// processors, the baseline copy runs.

#include <utility>

namespace plat::processador {

// Whether the loops may use SSE4.1, the POPCNT instruction, AVX2 (with the BMI1 and BMI2 bit
// instructions that came with it), and AVX-512 with its 64-bit products (F and DQ).
bool sse41();
bool popcnt();
bool avx2();
bool avx512dq();

// The instructions above, one bit each.
enum Recurso : unsigned { kSse41 = 1u, kPopcnt = 2u, kAvx2 = 4u, kAvx512dq = 8u, kTodos = 15u };

// For tests: the loops take the processor for one without the instructions of `recursos`, so
// that each copy can be run (kTodos: the baseline copy of every loop); 0 gives the processor's
// own choice back.
void desligar(unsigned recursos);

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define LUMEVANTA_X86 1
#endif

// On a function seldom called from a loop copied by por_popcnt (the rare case, the box, the
// report): kept out of the copy, so that the loop's own code stays as compact as when the
// compiler chooses.
#if defined(__GNUC__)
#define LUMEVANTA_FORA_DA_COPIA __attribute__((noinline))
#else
#define LUMEVANTA_FORA_DA_COPIA
#endif

#if defined(LUMEVANTA_X86)
// The copy of f() compiled for the POPCNT instruction: f and everything it calls, but what is
// marked LUMEVANTA_FORA_DA_COPIA, is inlined into it (flatten), so that every bit count inside
// becomes the one instruction.
template <class F>
__attribute__((target("popcnt"), flatten)) decltype(auto) com_popcnt(F &&f) {
  return std::forward<F>(f)();
}
#endif

// f(), in its POPCNT copy where the processor has the instruction.
template <class F>
decltype(auto) por_popcnt(F &&f) {
#if defined(LUMEVANTA_X86)
  if (popcnt()) return com_popcnt(std::forward<F>(f));
#endif
  return std::forward<F>(f)();
}

}  // namespace plat::processador
