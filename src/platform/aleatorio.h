#pragma once
// The program's one pseudo-random generator (xoshiro256**, period 2^256 - 1), seeded once
// from the time at start. A reseed mixes the value into the running state and never
// restarts the sequence. Callers go through aleatorio(); tests put a seeded one in place.

#include <cstdint>
#include <cstring>

namespace plat {

namespace aleatorio_detalhe {
inline std::uint64_t splitmix64(std::uint64_t &x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
// The output of a step, from the second word of the state as it stands before the step.
inline std::uint64_t saida(std::uint64_t s1) { return rotl(s1 * 5, 7) * 9; }
// One xoshiro256** step on the state s0..s3: returns the output and advances the state.
inline std::uint64_t passo(std::uint64_t &s0, std::uint64_t &s1, std::uint64_t &s2, std::uint64_t &s3) {
  const std::uint64_t resultado = saida(s1);
  const std::uint64_t t = s1 << 17;
  s2 ^= s0;
  s3 ^= s1;
  s1 ^= s2;
  s0 ^= s3;
  s2 ^= t;
  s3 = rotl(s3, 45);
  return resultado;
}
constexpr std::uint64_t kNuncaMorto = 0x9E3779B97F4A7C15ULL;  // the first word of a state that would be all zero

// The state of the program's own generator held in locals by a loop.
struct Estado {
  std::uint64_t s0, s1, s2, s3;
  std::uint64_t passo() { return aleatorio_detalhe::passo(s0, s1, s2, s3); }
  // A reseed whose mix is m0, m1 (see Aleatorio::misturas); never the dead state.
  void semear(std::uint64_t m0, std::uint64_t m1) {
    semear_sem_vigia(m0, m1);
    if ((s0 | s1 | s2 | s3) == 0) [[unlikely]]
      s0 = kNuncaMorto;
  }
  // The same without the look for the dead state, for a loop that looks after the fact: a state
  // that is all zero after the reseed stays so, and every step's second word is then 0.
  void semear_sem_vigia(std::uint64_t m0, std::uint64_t m1) {
    s0 ^= m0;
    s1 ^= m1;
  }
};
}  // namespace aleatorio_detalhe

class Aleatorio {
 public:
  // Seeded from the time.
  Aleatorio();
  // Seeded from the given value: the same value gives the same sequence.
  explicit Aleatorio(std::uint64_t semente);
  virtual ~Aleatorio();

  // The next value in [0, 1), with 53 random bits.
  virtual double rnd();
  // Mixes the value's bits into the state; the same value twice still gives new numbers.
  virtual void semear(double valor);

  // The next value rounded to single precision, still below 1.
  float rnd_single();

  // What rnd() and semear() of this class do, inline and never overridden: for loops that
  // draw many values from their own copy of the program's generator (after checking that
  // the generator in place is of this very class).
  double rnd_deste() { return static_cast<double>(proximo_deste() >> 11) * 0x1.0p-53; }
  void semear_deste(double valor) {
    using aleatorio_detalhe::splitmix64;
    std::uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    // The count of reseeds goes into the mix, so that two reseeds in a row with one value
    // do not cancel out.
    std::uint64_t x = bits ^ (++semeaduras_ * 0xD1B54A32D192ED03ULL);
    const std::uint64_t m0 = splitmix64(x);
    const std::uint64_t m1 = splitmix64(x);  // the next value comes from this word: it feels the reseed at once
    aleatorio_detalhe::Estado e{s_[0], s_[1], s_[2], s_[3]};
    e.semear(m0, m1);
    guardar(e);
  }
  static constexpr int kMaxVezes = 256;
  // The two words that reseeds number primeira .. primeira + vezes - 1 with the value's bits
  // mix into the state (eight at a time where the processor has 64-bit vector products).
  static void misturas(std::uint64_t bits, std::uint64_t primeira, int vezes, std::uint64_t *m0, std::uint64_t *m1);

  // `vezes` times over (at most kMaxVezes): semear_deste(valor), then f(i, passo), where
  // passo() gives the generator's next 64 bits (one proximo_deste() step of the state as it
  // stands) and f calls it as often as it needs. When f returns true the run stops after that
  // reseed, as if the later ones had never been asked for. Returns the reseeds made. The state
  // stays in locals and the mixes of the reseeds, which do not depend on the state, are worked
  // out first, so that the processor overlaps them.
  template <class F>
  int semear_e_passos_deste(double valor, int vezes, F &&f) {
    return semear_adiante_deste(valor, vezes,
                                [&](aleatorio_detalhe::Estado &e, const std::uint64_t *m0, const std::uint64_t *m1) {
                                  auto passo = [&e]() -> std::uint64_t { return e.passo(); };
                                  int i = 0;
                                  while (i < vezes) {
                                    e.semear(m0[i], m1[i]);
                                    const bool parar = f(i, passo);
                                    ++i;
                                    if (parar) break;
                                  }
                                  return i;
                                });
  }

  // The same `vezes` reseeds for a loop that draws ahead of the ones it keeps: f(e, m0, m1) gets
  // the state in a local and the mixes of the reseeds, makes them itself (reseed i is
  // e.semear(m0[i], m1[i]), in order, each followed by the steps that go with it) and returns
  // how many it made, the state left as after the last of them.
  template <class F>
  int semear_adiante_deste(double valor, int vezes, F &&f) {
    std::uint64_t bits;
    std::memcpy(&bits, &valor, sizeof bits);
    std::uint64_t m0[kMaxVezes], m1[kMaxVezes];
    misturas(bits, semeaduras_ + 1, vezes, m0, m1);
    aleatorio_detalhe::Estado e{s_[0], s_[1], s_[2], s_[3]};
    const int feitas = f(e, static_cast<const std::uint64_t *>(m0), static_cast<const std::uint64_t *>(m1));
    semeaduras_ += static_cast<std::uint64_t>(feitas);
    guardar(e);
    return feitas;
  }

  // The next n steps of the generator as 64 random bits each, in order, drawn in one go for
  // loops that need many values at once; rnd() is the top 53 bits of one step. A generator
  // that draws its values through its own rnd() gives those values' bits instead.
  void bits_lote(std::uint64_t *destino, int n);

 protected:
  std::uint64_t proximo();
  // xoshiro256**.
  std::uint64_t proximo_deste() { return aleatorio_detalhe::passo(s_[0], s_[1], s_[2], s_[3]); }

 private:
  void iniciar(std::uint64_t semente);
  void guardar(const aleatorio_detalhe::Estado &e) {
    s_[0] = e.s0;
    s_[1] = e.s1;
    s_[2] = e.s2;
    s_[3] = e.s3;
  }
  std::uint64_t s_[4];
  std::uint64_t semeaduras_ = 0;
};

// The generator in use. Never null.
Aleatorio &aleatorio();
// Puts a generator in place (not owned); nullptr restores the program's own.
void definir_aleatorio(Aleatorio *a);

}  // namespace plat
