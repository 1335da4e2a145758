/*
 * Holds the program's pseudo-random generator: a four-word xoshiro256** state, seeded either from
 * a given value or from the clocks and process id. The generator in use is the one put in place
 * with definir_aleatorio, or else a single time-seeded instance built on first use. The reseed
 * mixes are worked out apart from the state, with eight reseeds computed per vector pass where the
 * processor has AVX-512DQ. bits_lote draws many steps on local copies of the state and stores them
 * back once.
 */
#include "platform/aleatorio.h"

#include <unistd.h>

#include <cstring>
#include <ctime>
#include <typeinfo>

#include "platform/processador.h"

namespace plat {

namespace {

using aleatorio_detalhe::passo;
using aleatorio_detalhe::splitmix64;

// Mixes the wall clock in nanoseconds, the monotonic clock's nanoseconds shifted into the high
// word, and the process id, so two starts in the same instant still differ.
std::uint64_t semente_do_tempo() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  timespec mono;
  clock_gettime(CLOCK_MONOTONIC, &mono);
  return (static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(ts.tv_nsec)) ^
         (static_cast<std::uint64_t>(mono.tv_nsec) << 32) ^ static_cast<std::uint64_t>(getpid());
}

// Null until definir_aleatorio puts a generator in place; aleatorio() then falls back to the
// static one.
Aleatorio *g_aleatorio = nullptr;

// Reseed i uses the counter primeira + i. One splitmix64 state gives m0 and then m1, matching
// semear_deste.
void misturas_simples(std::uint64_t bits, std::uint64_t primeira, int vezes, std::uint64_t *m0, std::uint64_t *m1) {
  for (int i = 0; i < vezes; ++i) {
    std::uint64_t x = bits ^ ((primeira + static_cast<std::uint64_t>(i)) * 0xD1B54A32D192ED03ULL);
    m0[i] = splitmix64(x);
    m1[i] = splitmix64(x);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same, eight reseeds at a time (whole-number arithmetic: the results are the same bits).
__attribute__((target("avx512f,avx512dq"))) void misturas_oito(std::uint64_t bits, std::uint64_t primeira, int vezes,
                                                               std::uint64_t *m0, std::uint64_t *m1) {
  typedef std::uint64_t v8 __attribute__((vector_size(64)));
  const v8 passo = {0, 1, 2, 3, 4, 5, 6, 7};
  int i = 0;
  for (; i + 8 <= vezes; i += 8) {
    // Lane k works on counter primeira + i + k, as the scalar loop's iteration i + k would.
    v8 x = bits ^ ((primeira + static_cast<std::uint64_t>(i) + passo) * 0xD1B54A32D192ED03ULL);
    v8 r[2];
    for (v8 &z : r) {
      x += 0x9E3779B97F4A7C15ULL;
      z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      z = z ^ (z >> 31);
    }
    std::memcpy(m0 + i, &r[0], sizeof(v8));
    std::memcpy(m1 + i, &r[1], sizeof(v8));
  }
  // The last vezes % 8 reseeds, or all of them when vezes is below 8, go through the scalar loop.
  misturas_simples(bits, primeira + static_cast<std::uint64_t>(i), vezes - i, m0 + i, m1 + i);
}
#endif

Aleatorio &aleatorio_programa() {
  static Aleatorio a;
  return a;
}

}  // namespace

Aleatorio::Aleatorio() { iniciar(semente_do_tempo()); }

Aleatorio::Aleatorio(std::uint64_t semente) { iniciar(semente); }

Aleatorio::~Aleatorio() = default;

void Aleatorio::iniciar(std::uint64_t semente) {
  std::uint64_t x = semente;
  for (auto &s : s_) s = splitmix64(x);
}

std::uint64_t Aleatorio::proximo() { return proximo_deste(); }

double Aleatorio::rnd() { return rnd_deste(); }

void Aleatorio::semear(double valor) { semear_deste(valor); }

void Aleatorio::misturas(std::uint64_t bits, std::uint64_t primeira, int vezes, std::uint64_t *m0, std::uint64_t *m1) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (processador::avx512dq()) {
    misturas_oito(bits, primeira, vezes, m0, m1);
    return;
  }
#endif
  misturas_simples(bits, primeira, vezes, m0, m1);
}

void Aleatorio::bits_lote(std::uint64_t *destino, int n) {
  // A subclass may override rnd(), so stepping the state directly would bypass it; its doubles are
  // turned back into bits instead.
  if (typeid(*this) != typeid(Aleatorio)) {
    // Puts the 53 bits in the top of the word, so rnd() = 0.5 gives 2^52 << 11 = 2^63.
    for (int i = 0; i < n; ++i) destino[i] = static_cast<std::uint64_t>(rnd() * 0x1.0p53) << 11;
    return;
  }
  // The loop steps local copies, and the state is written back once at the end.
  std::uint64_t s0 = s_[0], s1 = s_[1], s2 = s_[2], s3 = s_[3];
  for (int i = 0; i < n; ++i) destino[i] = passo(s0, s1, s2, s3);
  s_[0] = s0;
  s_[1] = s1;
  s_[2] = s2;
  s_[3] = s3;
}

float Aleatorio::rnd_single() {
  float f = static_cast<float>(rnd());
  // A double just below 1, such as 1 - 2^-53, rounds to 1.0f; it is clamped to the largest float
  // below 1.
  if (f >= 1.0f) f = 0x1.fffffep-1f;
  return f;
}

Aleatorio &aleatorio() { return g_aleatorio ? *g_aleatorio : aleatorio_programa(); }

void definir_aleatorio(Aleatorio *a) { g_aleatorio = a; }

}  // namespace plat
