#pragma once
// The two-digit random text and the combinations count.

#include <QString>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/partilhados.h"
#include "platform/aleatorio.h"

// Reseeds the generator from the clock, mixes two random values, the clock, its own call
// count and contador_partilhado into a number near two thousand million, and stores its last
// two digits in aleatorio_dois_digitos ("00".."99", always two characters), which it returns.
// The clock is read once per call: its reseed and its two terms take that one value.
const QString &sortear_dois_digitos();

class SorteioDoisDigitos;
// What sortear_dois_digitos keeps from call to call: its call count n (calls made so far, the
// next call uses n + 1) and the batch that holds the generator now, if any. While a batch holds
// it, the count is the one from before the batch: SorteioDoisDigitos::devolver brings it up to
// date.
struct EstadoDoisDigitos {
  std::uint64_t chamadas = 0;
  SorteioDoisDigitos *lote = nullptr;
};
extern EstadoDoisDigitos estado_dois_digitos;

// Number of combinations of k out of n: the product of (n - k rounded) + 1 .. n divided by the
// product 2 .. k, in floating point (k > n gives 0, k <= 0 gives 1).
double combinacoes(double n, double k);

// The last two digits of the integer part of x (x lies near two thousand million).
inline int ultimos_dois_digitos(double x) {
  const double ax = std::fabs(x);
  if (ax < 9.0e18) return static_cast<int>(static_cast<std::int64_t>(ax) % 100);
  if (std::isfinite(ax)) return static_cast<int>(std::fmod(std::floor(ax), 100.0));
  return 0;
}

// The formula of sortear_dois_digitos for call n, after its reseed with the clock value t has
// been followed by the draws r1 and r2, in two parts: a = ((n + s) + t1) + m and
// b = |(987654321 - n) + t2|, so that the value is the last two digits of (a + contador) + b,
// added in the order the formula was first written (the shared counter comes in between).
struct PartesSorteio {
  double a, b;
};
inline PartesSorteio partes_sorteio(std::uint64_t n, float r1, float r2, float t) {
  // (The count is far below 2^63: converted as a signed number, which takes one instruction.)
  const double dn = static_cast<double>(static_cast<std::int64_t>(n));
  // While the count is small the product is formed in single precision.
  const double produto = n < 32768 ? static_cast<double>(static_cast<float>(static_cast<int>(n)) * r1)
                                   : dn * static_cast<double>(r1);
  const double m = 1.0 + static_cast<double>(static_cast<std::int64_t>(
                             987654321.0 + produto));  // positive: truncation is the integer part
  const double s = static_cast<double>(r2) * 123456789.0;
  const double td = static_cast<double>(t);
  return {((dn + s) + td) + m, std::fabs((987654321.0 - dn) + td)};
}
inline int digitos_sorteio(const PartesSorteio &p, double contador) {
  return ultimos_dois_digitos((p.a + contador) + p.b);
}

// sortear_dois_digitos for loops that draw many values in a row (random keys): the same
// values, call for call, as the same number of sortear_dois_digitos calls would give. It reads
// the clock once per batch of kLote calls, all of them made well within one tick of the clock,
// and works out the batch's draws ahead on its own copy of the program's generator, call
// count and last text; devolver() hands them back as the calls actually made would have left
// them (the draws worked out ahead and not used are undone), so that every other user then
// finds the generator exactly where plain calls would have left it. The loop calls devolver()
// before every yield to the event loop, message box or other use of the generator, and at its
// end (the destructor does it too); the next proximo() takes them over again. A plain
// sortear_dois_digitos call hands back an active batch itself. The values are finished off
// from their parts with the shared counter sixteen calls ahead at a time; each call checks that
// the counter is still the one they were finished with, and when the loop has changed it they
// are finished again from that call on, so the loop may change it between any two calls.
class SorteioDoisDigitos {
 public:
  static constexpr int kLote = 64;

  SorteioDoisDigitos() = default;
  ~SorteioDoisDigitos() { devolver(); }
  SorteioDoisDigitos(const SorteioDoisDigitos &) = delete;
  SorteioDoisDigitos &operator=(const SorteioDoisDigitos &) = delete;

  // The value 0..99 of the next sortear_dois_digitos call.
  int proximo() {
    if (pos_ < fin_ && contador_partilhado == c_) [[likely]]
      return d_[pos_++];
    return proximo_lento();
  }

  // The value of the next of the coming calls whose value lies in 1..11 (a star), the calls
  // before it made and their values dropped: what calling proximo() until such a value gives.
  int proximo_estrela() {
    for (;;) {
      if (pos_ < fin_ && contador_partilhado == c_) [[likely]] {
        const std::uint64_t m = estrelas_ >> pos_;  // no bit from fin_ on
        if (m != 0) {
          pos_ += std::countr_zero(m);
          return d_[pos_++];
        }
        pos_ = fin_;
      }
      if (!preparar()) return estrela_direta();
    }
  }

  // Reseeds the generator from the clock (seconds since midnight), as at a window's load.
  void resemear();

  // Hands the generator, the call count and aleatorio_dois_digitos back.
  void devolver() {
    if (ativo_) entregar();
  }
  bool ativo() const { return ativo_; }

 private:
  static constexpr int kAdiante = 16;  // values finished at a time

  int proximo_lento();
  int estrela_direta();
  bool preparar();
  void tomar();
  void encher();
  void acabar();
  // encher() and acabar() in one copy for processors with SSE4.1 (sse41_) and one for the
  // others, each with its helpers inlined.
  template <bool kSse41>
  void encher_de();
  template <bool kSse41>
  void acabar_de();
  void encher_sse41();
  void acabar_sse41();
  void recuar();
  void entregar();

  bool ativo_ = false;
  bool direto_ = false;  // the generator in place is not the program's own: call it as it is
  bool sse41_ = false;   // the batch takes the SSE4.1 copy (asked when it takes the generator)
  // The next call, the values finished (d_ up to fin_, with the counter c_), the parts worked
  // out (up to cheios_).
  int pos_ = 0, fin_ = 0, cheios_ = 0;
  int ultimo_ = -1;  // the value of the last call, once pos_ has gone back to 0
  double c_ = 0.0;
  std::uint64_t estrelas_ = 0;       // bit i: d_[i] in 1..11 (i below fin_)
  float t_ = 0.0f;                   // the clock value of the batch
  bool seguro_ = false;              // its count and clock small enough for digitos_adiante
  std::uint64_t n0_ = 0;             // the call count before the batch
  plat::Aleatorio *dono_ = nullptr;  // the generator taken over
  plat::Aleatorio gerador_{0};       // its copy, after the whole batch
  plat::Aleatorio inicio_{0};        // its copy before the batch
  // The two parts of each call of the batch (PartesSorteio), side by side in two rows, and the
  // finished values; past the batch, room for a last sixteen finished from near its end.
  alignas(16) double a_[kLote + kAdiante] = {};
  alignas(16) double b_[kLote + kAdiante] = {};
  alignas(16) std::uint8_t d_[kLote + kAdiante] = {};
};

// The two stars of a random key from the batch: what sortear_estrelas_de gives with proximo().
inline std::array<int, 2> sortear_estrelas(SorteioDoisDigitos &s) {
  const int e1 = s.proximo_estrela();
  int e2;
  do {
    e2 = s.proximo_estrela();
  } while (e2 == e1);
  return {e1, e2};
}

// A number from a two-digit random value 0..99: 50 for 50, else |v - 50| (so 0 gives 50 too).
inline int numero_de_valor(int v) { return v == 50 ? 50 : (v < 50 ? 50 - v : v - 50); }

// The two stars of a random key from successive values 0..99 of `valor`, taken as they come:
// each drawn again while outside 1..11, the second also while it equals the first.
template <class F>
std::array<int, 2> sortear_estrelas_de(F &&valor) {
  int e1;
  do {
    e1 = valor();
  } while (e1 < 1 || e1 > 11);
  int e2;
  do {
    e2 = valor();
  } while (e2 < 1 || e2 > 11 || e2 == e1);
  return {e1, e2};
}
