#include "common/aleatorio_texto.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/processador.h"
#include "platform/relogio.h"
#if defined(LUMEVANTA_X86)
#include <smmintrin.h>
#endif

namespace {

// "00".."99" over static characters: copies of these texts share no counted buffer, so
// handing them out costs no reference counting.
const std::array<QString, 100> &textos_dois_digitos() {
  static char16_t digitos[200];
  static const std::array<QString, 100> t = [] {
    std::array<QString, 100> a;
    for (int i = 0; i < 100; ++i) {
      digitos[2 * i] = static_cast<char16_t>(u'0' + i / 10);
      digitos[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
      a[static_cast<size_t>(i)] = QString::fromRawData(reinterpret_cast<const QChar *>(digitos + 2 * i), 2);
    }
    return a;
  }();
  return t;
}

float relogio_simples() { return static_cast<float>(plat::relogio().segundos_desde_meia_noite()); }

// rnd_single's rounding of rnd()'s value from 64 random bits, (bits >> 11) / 2^53, to single
// precision, kept below 1, in two steps. That value is exact as a double, so rounding the 53-bit
// integer to single precision (inteiro_simples) and then scaling it gives the same float; kept
// below 2^53 before the scaling (de_inteiro_simples), since below 2^53 the largest float is
// 0x1.fffffep52, which scales to rnd_single's bound 0x1.fffffep-1.
float inteiro_simples(std::uint64_t bits) { return static_cast<float>(static_cast<std::int64_t>(bits >> 11)); }
constexpr float kMaiorAbaixoDe2a53 = 0x1.fffffep52f;
float de_inteiro_simples(float v) { return (v < kMaiorAbaixoDe2a53 ? v : kMaiorAbaixoDe2a53) * 0x1.0p-53f; }

#if defined(LUMEVANTA_X86)
// partes_do_lote for calls primeira .. primeira + kLote - 1 with SSE4.1: two calls at a time in
// double precision (four in single), each operation the one of partes_sorteio in the same
// order, so every value is the same bit for bit. The call count goes up by whole steps in a
// double, exact while it stays below 2^52.
__attribute__((target("sse4.1"))) void partes_do_lote_sse41(std::uint64_t primeira, bool simples, float t,
                                                            const float *v1, const float *v2, double *a, double *b) {
  constexpr int k = SorteioDoisDigitos::kLote;
  const __m128 limite = _mm_set1_ps(kMaiorAbaixoDe2a53), escala = _mm_set1_ps(0x1.0p-53f);
  const __m128 quatro = _mm_set1_ps(4.0f);
  const __m128d td = _mm_set1_pd(static_cast<double>(t)), base = _mm_set1_pd(987654321.0);
  const __m128d um = _mm_set1_pd(1.0), dois = _mm_set1_pd(2.0), fator = _mm_set1_pd(123456789.0);
  const __m128d sinal = _mm_set1_pd(-0.0);
  const double dp = static_cast<double>(static_cast<std::int64_t>(primeira));
  __m128d dn = _mm_set_pd(dp + 1.0, dp);
  const float fp = static_cast<float>(primeira & 0xffff);  // only used below 32768
  __m128 nf = _mm_set_ps(fp + 3.0f, fp + 2.0f, fp + 1.0f, fp);
  for (int i = 0; i < k; i += 4) {
    const __m128 r1 = _mm_mul_ps(_mm_min_ps(_mm_load_ps(v1 + i), limite), escala);
    const __m128 r2 = _mm_mul_ps(_mm_min_ps(_mm_load_ps(v2 + i), limite), escala);
    __m128d produto[2];
    if (simples) {
      const __m128 p = _mm_mul_ps(nf, r1);
      nf = _mm_add_ps(nf, quatro);
      produto[0] = _mm_cvtps_pd(p);
      produto[1] = _mm_cvtps_pd(_mm_movehl_ps(p, p));
    } else {
      produto[0] = _mm_mul_pd(dn, _mm_cvtps_pd(r1));
      produto[1] = _mm_mul_pd(_mm_add_pd(dn, dois), _mm_cvtps_pd(_mm_movehl_ps(r1, r1)));
    }
    const __m128d r2d[2] = {_mm_cvtps_pd(r2), _mm_cvtps_pd(_mm_movehl_ps(r2, r2))};
    for (int h = 0; h < 2; ++h) {
      // The sum is positive: truncation is the integer part.
      const __m128d m =
          _mm_add_pd(um, _mm_round_pd(_mm_add_pd(base, produto[h]), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC));
      const __m128d s = _mm_mul_pd(r2d[h], fator);
      _mm_store_pd(a + i + 2 * h, _mm_add_pd(_mm_add_pd(_mm_add_pd(dn, s), td), m));
      _mm_store_pd(b + i + 2 * h, _mm_andnot_pd(sinal, _mm_add_pd(_mm_sub_pd(base, dn), td)));
      dn = _mm_add_pd(dn, dois);
    }
  }
}

// digitos_adiante with SSE4.1. Below 2^40 the product by 0.01 is within 1e-5 of the exact
// hundredth, so with 0.005 added its integer part is the quotient by 100, and the remainder
// is exact.
__attribute__((target("sse4.1"))) void digitos_adiante_sse41(const double *a, const double *b, double c,
                                                             std::uint8_t *d, std::uint32_t &estrelas) {
  const __m128d vc = _mm_set1_pd(c), centesimo = _mm_set1_pd(0.01), meio = _mm_set1_pd(0.005);
  const __m128d cem = _mm_set1_pd(100.0);
  __m128i r[8];
  for (int j = 0; j < 8; ++j) {
    const __m128d x = _mm_add_pd(_mm_add_pd(_mm_loadu_pd(a + 2 * j), vc), _mm_loadu_pd(b + 2 * j));
    const __m128d inteiro = _mm_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m128d q = _mm_round_pd(_mm_add_pd(_mm_mul_pd(inteiro, centesimo), meio),
                                   _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    r[j] = _mm_cvttpd_epi32(_mm_sub_pd(inteiro, _mm_mul_pd(q, cem)));
  }
  const __m128i v = _mm_packus_epi16(_mm_packs_epi32(_mm_unpacklo_epi64(r[0], r[1]), _mm_unpacklo_epi64(r[2], r[3])),
                                     _mm_packs_epi32(_mm_unpacklo_epi64(r[4], r[5]), _mm_unpacklo_epi64(r[6], r[7])));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(d), v);
  const __m128i menos_um = _mm_sub_epi8(v, _mm_set1_epi8(1));  // 1..11 -> 0..10, 0 -> 255
  estrelas = static_cast<std::uint32_t>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(menos_um, _mm_set1_epi8(10)), menos_um)));
}
#endif

// The parts of calls n0 + 1 .. n0 + kLote of a batch read at clock value t, from the two draws
// of each call as inteiro_simples gave them: partes_sorteio, call by call (several calls at a
// time in the SSE4.1 copy).
template <bool kSse41>
inline void partes_do_lote(std::uint64_t n0, float t, const float *v1, const float *v2, double *a, double *b) {
  constexpr int k = SorteioDoisDigitos::kLote;
  const std::uint64_t primeira = n0 + 1, ultima = n0 + static_cast<std::uint64_t>(k);
#if defined(LUMEVANTA_X86)
  const bool simples = ultima < 32768;  // every product in single precision
  if (kSse41 && (simples || (primeira >= 32768 && ultima < (std::uint64_t(1) << 52)))) {
    partes_do_lote_sse41(primeira, simples, t, v1, v2, a, b);
    return;
  }
#else
  (void)ultima;
#endif
  for (int i = 0; i < k; ++i) {
    const PartesSorteio p = partes_sorteio(primeira + static_cast<std::uint64_t>(i), de_inteiro_simples(v1[i]),
                                           de_inteiro_simples(v2[i]), t);
    a[i] = p.a;
    b[i] = p.b;
  }
}

// The last two digits of (a[i] + c) + b[i] for sixteen i into d (ultimos_dois_digitos), and in
// bit i of `estrelas` whether that value lies in 1..11, for sums that the caller knows to lie in
// 0 .. 2^40 (false in the copy without SSE4.1: the caller works them out one by one).
template <bool kSse41>
inline bool digitos_adiante(const double *a, const double *b, double c, std::uint8_t *d, std::uint32_t &estrelas) {
#if defined(LUMEVANTA_X86)
  if (kSse41) {
    digitos_adiante_sse41(a, b, c, d, estrelas);
    return true;
  }
#endif
  (void)a, (void)b, (void)c, (void)d, (void)estrelas;
  return false;
}

}  // namespace

EstadoDoisDigitos estado_dois_digitos;

const QString &sortear_dois_digitos() {
  if (estado_dois_digitos.lote) estado_dois_digitos.lote->devolver();
  plat::Aleatorio &a = plat::aleatorio();
  const float t = relogio_simples();
  a.semear(static_cast<double>(t));
  const std::uint64_t n = ++estado_dois_digitos.chamadas;
  const float r1 = a.rnd_single();
  const float r2 = a.rnd_single();
  const int v = digitos_sorteio(partes_sorteio(n, r1, r2, t), contador_partilhado);
  aleatorio_dois_digitos = textos_dois_digitos()[static_cast<size_t>(v)];
  return aleatorio_dois_digitos;
}

int SorteioDoisDigitos::proximo_lento() {
  if (!preparar()) {
    const QString &t = sortear_dois_digitos();
    return (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
  }
  return d_[pos_++];
}

int SorteioDoisDigitos::estrela_direta() {
  int v;
  do {
    const QString &t = sortear_dois_digitos();
    v = (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
  } while (v < 1 || v > 11);
  return v;
}

// The value of the next call finished with the shared counter as it stands (false when the
// calls go to the generator in place).
bool SorteioDoisDigitos::preparar() {
  if (!ativo_) tomar();
  if (direto_) return false;
  if (pos_ == cheios_) encher();
  acabar();
  return true;
}

void SorteioDoisDigitos::tomar() {
  if (estado_dois_digitos.lote && estado_dois_digitos.lote != this) estado_dois_digitos.lote->devolver();
  plat::Aleatorio &a = plat::aleatorio();
  ativo_ = true;
  ultimo_ = -1;
  pos_ = fin_ = cheios_ = 0;
  // A generator of another kind (a test's) may draw its own way: it is called as it is.
  direto_ = typeid(a) != typeid(plat::Aleatorio);
  if (direto_) return;
  sse41_ = plat::processador::sse41();
  dono_ = &a;
  gerador_ = a;
  n0_ = estado_dois_digitos.chamadas;
  estado_dois_digitos.lote = this;
}

// A new batch, the one before used up: one clock read, the reseed and the two draws of every
// call on the generator (whole-number work, one step after the other), then the parts of the
// formula that do not depend on the shared counter, several calls at a time.
template <bool kSse41>
inline void SorteioDoisDigitos::encher_de() {
  if (pos_ > 0) ultimo_ = d_[pos_ - 1];
  n0_ += static_cast<std::uint64_t>(cheios_);
  inicio_ = gerador_;
  t_ = relogio_simples();
  alignas(16) float v1[kLote], v2[kLote];
  gerador_.semear_e_passos_deste(static_cast<double>(t_), kLote, [&v1, &v2](int i, auto &passo) {
    v1[i] = inteiro_simples(passo());
    v2[i] = inteiro_simples(passo());
    return false;
  });
  partes_do_lote<kSse41>(n0_, t_, v1, v2, a_, b_);
  seguro_ = n0_ + kLote < (std::uint64_t(1) << 36) && t_ >= 0.0f && t_ < 0x1.0p30f;
  pos_ = fin_ = 0;
  cheios_ = kLote;
}

// The values of the next kAdiante calls from pos_ finished with the shared counter as it
// stands, and which of them are stars.
template <bool kSse41>
inline void SorteioDoisDigitos::acabar_de() {
  const double c = contador_partilhado;
  const int p = pos_;
  std::uint32_t bits = 0;
  // While the count stays below 2^36 and the clock value in 0 .. 2^30, the parts are positive
  // and below 2^38 each (the padding past the batch is 0): with the counter in 0 .. 2^38 every
  // sum lies in 0 .. 2^40.
  if (!(seguro_ && c >= 0.0 && c < 0x1.0p38 && digitos_adiante<kSse41>(a_ + p, b_ + p, c, d_ + p, bits))) {
    bits = 0;
    for (int i = 0; i < kAdiante; ++i) {
      const int v = ultimos_dois_digitos((a_[p + i] + c) + b_[p + i]);
      d_[p + i] = static_cast<std::uint8_t>(v);
      if (v >= 1 && v <= 11) bits |= std::uint32_t(1) << i;
    }
  }
  // Bits of the values past the batch fall off the top.
  estrelas_ = (estrelas_ & ((std::uint64_t(1) << p) - 1)) | (std::uint64_t(bits) << p);
  fin_ = p + kAdiante < cheios_ ? p + kAdiante : cheios_;
  c_ = c;
}

#if defined(LUMEVANTA_X86)
__attribute__((target("sse4.1"), flatten)) void SorteioDoisDigitos::encher_sse41() { encher_de<true>(); }
__attribute__((target("sse4.1"), flatten)) void SorteioDoisDigitos::acabar_sse41() { acabar_de<true>(); }
#else
void SorteioDoisDigitos::encher_sse41() { encher_de<false>(); }
void SorteioDoisDigitos::acabar_sse41() { acabar_de<false>(); }
#endif

void SorteioDoisDigitos::encher() {
  if (sse41_)
    encher_sse41();
  else
    encher_de<false>();
}

void SorteioDoisDigitos::acabar() {
  if (sse41_)
    acabar_sse41();
  else
    acabar_de<false>();
}

// Puts the generator and the count where the calls made so far leave them (the draws worked
// out for calls not made are undone) and drops the rest of the batch.
void SorteioDoisDigitos::recuar() {
  if (pos_ > 0) ultimo_ = d_[pos_ - 1];
  if (pos_ < cheios_) {
    gerador_ = inicio_;
    const double t = static_cast<double>(t_);
    for (int i = 0; i < pos_; ++i) {
      gerador_.semear_deste(t);
      gerador_.rnd_deste();
      gerador_.rnd_deste();
    }
  }
  n0_ += static_cast<std::uint64_t>(pos_);
  pos_ = fin_ = cheios_ = 0;
}

void SorteioDoisDigitos::entregar() {
  ativo_ = false;
  if (direto_) return;
  recuar();
  if (estado_dois_digitos.lote == this) estado_dois_digitos.lote = nullptr;
  *dono_ = gerador_;
  estado_dois_digitos.chamadas = n0_;
  if (ultimo_ >= 0) aleatorio_dois_digitos = textos_dois_digitos()[static_cast<size_t>(ultimo_)];
}

void SorteioDoisDigitos::resemear() {
  if (!ativo_) tomar();
  const double t = static_cast<double>(relogio_simples());
  if (direto_) {
    plat::aleatorio().semear(t);
    return;
  }
  recuar();
  gerador_.semear_deste(t);
}

double combinacoes(double n, double k) {
  const double a = std::nearbyint(n - k) + 1.0;  // rounds half to even, as the original did
  double p1 = 1.0;
  if (a <= 0.0 && n >= 0.0) {
    p1 = 0.0;  // the product runs through 0
  } else {
    for (double i = a; i <= n && std::isfinite(p1); i += 1.0) p1 *= i;
  }
  double p2 = 1.0;
  for (double i = 2.0; i <= k && std::isfinite(p2); i += 1.0) p2 *= i;
  return p1 / p2;
}
