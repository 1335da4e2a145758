#include "simulator/simulador.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <typeinfo>

#include "platform/aleatorio.h"
#include "platform/formatos.h"
#include "platform/processador.h"

#if defined(LUMEVANTA_X86)
#include <immintrin.h>
#endif

namespace simulador {

namespace {

using plat::CR;

QString contagem(double v) { return plat::formatar(v, QStringLiteral("##,##0")); }
using plat::euros;
QString parte(double v) { return plat::formatar(v, QStringLiteral("0.00%")); }

constexpr std::uint64_t kNumeros52 = (std::uint64_t(1) << 52) - 1;
constexpr std::uint32_t kCodigoTexto = 1000;  // fields that are not two digits start above this

constexpr std::array<int, 5> kPosNumeros = {1, 4, 7, 10, 13};
constexpr std::array<int, 2> kPosEstrelas = {18, 21};

std::uint32_t codigo_campo(const QString &linha, int posicao, bool &digitos) {
  const QChar a = posicao - 1 < linha.size() ? linha[posicao - 1] : QChar();
  const QChar b = posicao < linha.size() ? linha[posicao] : QChar();
  const bool da = a.unicode() >= u'0' && a.unicode() <= u'9';
  const bool db = b.unicode() >= u'0' && b.unicode() <= u'9';
  if (da && db) return std::uint32_t((a.unicode() - u'0') * 10 + (b.unicode() - u'0'));
  digitos = false;
  // Missing characters (a short line) read as a character of their own, so they too match
  // only a field that is missing the same way.
  return kCodigoTexto + (std::uint32_t(a.unicode()) << 16 | std::uint32_t(b.unicode()));
}

void completar(ChaveJogo &k) {
  k.curta = k.mascara;
  if (!k.mascara) return;
  for (std::uint32_t n : k.numeros) {
    k.mn.marcar(int(n));
    if (n >= 52) k.curta = false;
  }
  for (std::uint32_t e : k.estrelas) {
    k.me.marcar(int(e));
    if (e >= 12) k.curta = false;
  }
  if (k.curta) {
    k.compacta = 0;
    for (std::uint32_t n : k.numeros) k.compacta |= std::uint64_t(1) << n;
    for (std::uint32_t e : k.estrelas) k.compacta |= std::uint64_t(1) << (52 + e);
  }
}

template <size_t A, size_t B>
LUMEVANTA_FORA_DA_COPIA int comuns_texto(const std::array<std::uint32_t, A> &a, const std::array<std::uint32_t, B> &b) {
  int c = 0;
  for (size_t i = 0; i < A; ++i) {
    bool repetido = false;
    for (size_t j = 0; j < i && !repetido; ++j) repetido = a[j] == a[i];
    if (repetido) continue;
    if (std::find(b.begin(), b.end(), a[i]) != b.end()) ++c;
  }
  return c;
}

}  // namespace

// ---- Keys ------------------------------------------------------------------------------

QString criar_chave_aleatoria(plat::Aleatorio &g) {
  std::array<int, 5> n{};
  for (;;) {
    for (int &v : n) v = int(g.rnd() * 50.0) + 1;
    bool distintos = true;
    for (size_t i = 0; i < 5 && distintos; ++i)
      for (size_t j = 0; j < i; ++j)
        if (n[i] == n[j]) {
          distintos = false;
          break;
        }
    if (distintos) break;
  }
  int e1, e2;
  do {
    e1 = int(g.rnd() * 11.0) + 1;
    e2 = int(g.rnd() * 11.0) + 1;
  } while (e1 == e2);
  std::sort(n.begin(), n.end());
  if (e2 < e1) std::swap(e1, e2);
  return linha_chave(n[0], n[1], n[2], n[3], n[4], e1, e2);
}

ChaveJogo ler_chave_jogo(const QString &linha) {
  ChaveJogo k;
  bool digitos = true;
  for (size_t i = 0; i < 5; ++i) k.numeros[i] = codigo_campo(linha, kPosNumeros[i], digitos);
  for (size_t i = 0; i < 2; ++i) k.estrelas[i] = codigo_campo(linha, kPosEstrelas[i], digitos);
  k.mascara = digitos;
  completar(k);
  return k;
}

std::vector<ChaveJogo> ler_chaves_jogo(const std::vector<QString> &linhas) {
  std::vector<ChaveJogo> v;
  v.reserve(linhas.size());
  for (const QString &l : linhas) v.push_back(ler_chave_jogo(l));
  return v;
}

QString texto_chave_jogo(const ChaveJogo &k) {
  auto campo = [](std::uint32_t c) {
    if (c < 100) return plat::dois_digitos(int(c));
    const std::uint32_t x = c - kCodigoTexto;
    QString s;
    if (x >> 16) s += QChar(char16_t(x >> 16));
    if (x & 0xFFFF) s += QChar(char16_t(x & 0xFFFF));
    return s;
  };
  return linha_chave({campo(k.numeros[0]), campo(k.numeros[1]), campo(k.numeros[2]), campo(k.numeros[3]),
                      campo(k.numeros[4]), campo(k.estrelas[0]), campo(k.estrelas[1])});
}

Acertos acertos(const ChaveJogo &a, const ChaveJogo &s) {
  if (a.curta && s.curta) {
    const std::uint64_t x = a.compacta & s.compacta;
    return {std::popcount(x & kNumeros52), std::popcount(x >> 52)};
  }
  if (a.mascara && s.mascara) return {a.mn.comuns(s.mn), a.me.comuns(s.me)};
  return {comuns_texto(a.numeros, s.numeros), comuns_texto(a.estrelas, s.estrelas)};
}

namespace {

// A random bet as the run needs it: its seven values in the order drawn and, packed, its sets.
struct ApostaSorteada {
  std::array<std::uint32_t, 5> numeros;
  std::array<std::uint32_t, 2> estrelas;
  std::uint64_t compacta;
};

// The values of one bet are taken from the generator in one go: four steps of 64 bits give
// eight random values of 32 bits each (finer than single precision), enough for five numbers
// and two stars with one redraw. A value v of 32 bits stands for v / 2^32 in [0, 1), so a draw
// 1 + whole part of (k × value) is 1 + (k·v >> 32). More redraws take further values from rnd().
// `rnd` gives the further values in [0, 1), as the generator's rnd() does.
template <class Rnd>
inline void sortear_aposta_de(const std::uint64_t (&bits)[4], Rnd &&rnd, ApostaSorteada &a) {
  std::uint32_t valores[8];
  for (int i = 0; i < 4; ++i) {
    valores[2 * i] = std::uint32_t(bits[i] >> 32);
    valores[2 * i + 1] = std::uint32_t(bits[i]);
  }
  auto escala = [](std::uint32_t v, std::uint64_t k) { return int((k * v) >> 32) + 1; };
  // Most bets need no redraw: their seven values are turned into numbers side by side.
  {
    std::uint64_t m = 0;
    for (size_t i = 0; i < 5; ++i) {
      a.numeros[i] = std::uint32_t(escala(valores[i], 50));
      m |= std::uint64_t(1) << a.numeros[i];
    }
    // A second star equal to the first is drawn again from the eighth value.
    const int e1 = escala(valores[5], 11), e2a = escala(valores[6], 11), e2b = escala(valores[7], 11);
    const int e2 = e2a != e1 ? e2a : e2b;
    if (std::popcount(m) == 5 && e1 != e2) [[likely]] {
      a.estrelas = {std::uint32_t(e1), std::uint32_t(e2)};
      a.compacta = m | (std::uint64_t(1) << (52 + e1)) | (std::uint64_t(1) << (52 + e2));
      return;
    }
  }
  // A repeat: the same values again, one draw after the other, each redrawn alone.
  int usados_valores = 0;
  auto proximo = [&](int k) {
    return usados_valores < 8 ? escala(valores[usados_valores++], std::uint64_t(k)) - 1 : int(rnd() * k);
  };
  std::uint64_t usados = 0;
  for (size_t i = 0; i < 5; ++i) {
    int v;
    do v = proximo(50) + 1;
    while ((usados >> v) & 1);
    usados |= std::uint64_t(1) << v;
    a.numeros[i] = std::uint32_t(v);
  }
  const int e1 = proximo(11) + 1;
  int e2;
  do e2 = proximo(11) + 1;
  while (e2 == e1);
  a.estrelas = {std::uint32_t(e1), std::uint32_t(e2)};
  a.compacta = usados | (std::uint64_t(1) << (52 + e1)) | (std::uint64_t(1) << (52 + e2));
}

inline void sortear_aposta(plat::Aleatorio &g, ApostaSorteada &a) {
  std::uint64_t bits[4];
  g.bits_lote(bits, 4);
  sortear_aposta_de(
      bits, [&g] { return g.rnd(); }, a);
}

// A bet of the fast run: the four generator steps it was drawn from and its packed sets. The
// bet itself is worked out at once only when it needs more values than the eight of its four
// steps (`completa`); otherwise from the steps again when it must be shown.
struct ApostaRapida {
  std::uint64_t bits[4];
  std::uint64_t compacta;
  bool completa;
  ApostaSorteada aposta;
};

// The steps are those of the program's own generator class, taken straight from its state (its
// bits_lote() gives these steps and its rnd() their top 53 bits). The draws of sortear_aposta_de for the two common
// cases, side by side and with no branch on the values: the first five values all different (the stars from values 6
// and 7, or 6 and 8), or one repeat among the first five and the sixth value new (the stars from values 7 and 8). Any
// other bet (about one in twenty) is drawn in full.
template <class Passo>
inline void sortear_aposta_passos(Passo &passo, ApostaRapida &a) {
  for (auto &b : a.bits) b = passo();
  std::uint32_t v[8];
  for (int i = 0; i < 4; ++i) {
    v[2 * i] = std::uint32_t(a.bits[i] >> 32);
    v[2 * i + 1] = std::uint32_t(a.bits[i]);
  }
  auto escala = [](std::uint32_t x, std::uint64_t k) { return std::uint32_t((k * x) >> 32) + 1; };
  std::uint64_t m5 = 0;
  for (int i = 0; i < 5; ++i) m5 |= std::uint64_t(1) << escala(v[i], 50);
  const std::uint64_t b6 = std::uint64_t(1) << escala(v[5], 50);
  const std::uint32_t e6 = escala(v[5], 11), e7 = escala(v[6], 11), e8 = escala(v[7], 11);
  const int c5 = std::popcount(m5);
  // Five different: stars e6 and e7 (e8 when e7 repeats e6).
  const std::uint32_t a2 = e7 != e6 ? e7 : e8;
  const bool caso_a = (c5 == 5) & (a2 != e6);
  // One repeat, sixth value new: stars e7 and e8.
  const bool caso_b = (c5 == 4) & ((m5 & b6) == 0) & (e8 != e7);
  const std::uint64_t m_a = m5 | (std::uint64_t(1) << (52 + e6)) | (std::uint64_t(1) << (52 + a2));
  const std::uint64_t m_b = m5 | b6 | (std::uint64_t(1) << (52 + e7)) | (std::uint64_t(1) << (52 + e8));
  a.compacta = caso_a ? m_a : m_b;
  a.completa = false;
  if (!(caso_a | caso_b)) [[unlikely]] {
    sortear_aposta_de(
        a.bits, [&passo] { return static_cast<double>(passo() >> 11) * 0x1.0p-53; }, a.aposta);
    a.compacta = a.aposta.compacta;
    a.completa = true;
  }
}

// The bet itself. A bet not drawn in full took no value beyond its eight.
LUMEVANTA_FORA_DA_COPIA ApostaSorteada aposta_de(const ApostaRapida &a) {
  if (a.completa) return a.aposta;
  ApostaSorteada r;
  sortear_aposta_de(
      a.bits, [] { return 0.0; }, r);  // the further values are never asked for
  return r;
}

LUMEVANTA_FORA_DA_COPIA ChaveJogo chave_de_aposta(const ApostaSorteada &s) {
  ChaveJogo a;
  a.numeros = s.numeros;
  a.estrelas = s.estrelas;
  a.compacta = s.compacta;
  a.mn.baixo = s.compacta & kNumeros52;
  a.me.baixo = (std::uint64_t(1) << s.estrelas[0]) | (std::uint64_t(1) << s.estrelas[1]);
  a.mascara = a.curta = true;
  return a;
}

// ---- Random bets four at a time ---------------------------------------------------------
//
// On a processor with AVX2 the run of random bets on the program's own generator draws a block
// of four bets ahead (each a reseed and its four steps), looks at the four side by side, and
// keeps them up to the first one that needs another look: a bet the side-by-side draws of
// sortear_aposta_passos do not cover (it takes further steps), a bet whose pattern has its alert
// on, or a reseed that left the state all zero (every step's second word is then 0). That bet is
// played on its own, from the state after the ones kept, and the next block starts after it; so
// the bets, counts, alerts and generator state are those of the bet-by-bet loop.

#if defined(LUMEVANTA_X86)
#define LUMEVANTA_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt"), always_inline)) inline

// The set bits of each 64-bit lane.
LUMEVANTA_AVX2 __m256i contar_avx2(__m256i x) {
  const __m256i tabela =
      _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i nibble = _mm256_set1_epi8(0x0f);
  const __m256i baixo = _mm256_shuffle_epi8(tabela, _mm256_and_si256(x, nibble));
  const __m256i alto = _mm256_shuffle_epi8(tabela, _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble));
  return _mm256_sad_epu8(_mm256_add_epi8(baixo, alto), _mm256_setzero_si256());
}

// A step's output from the second word of the state (plat::aleatorio_detalhe::saida).
LUMEVANTA_AVX2 __m256i saida_avx2(__m256i x) {
  x = _mm256_add_epi64(x, _mm256_slli_epi64(x, 2));
  x = _mm256_or_si256(_mm256_slli_epi64(x, 7), _mm256_srli_epi64(x, 57));
  return _mm256_add_epi64(x, _mm256_slli_epi64(x, 3));
}

// The whole part of k times the value of 32 bits in each lane's low half, read as a fraction.
LUMEVANTA_AVX2 __m256i escala_avx2(__m256i v, __m256i k) { return _mm256_srli_epi64(_mm256_mul_epu32(v, k), 32); }

// Four bets from the second word of the state before each of their steps (s[t], lane b: step t
// of bet b) against a drawn key with packed sets ks: their patterns (*idx, lane b) and the bets
// that need another look (bit b of the result). A pattern is only good for a bet that does not.
LUMEVANTA_AVX2 std::uint32_t classificar_avx2(const __m256i (&s)[4], std::uint64_t ks, std::uint32_t mascara_alerta,
                                              __m256i *idx) {
  const __m256i zero = _mm256_setzero_si256(), um = _mm256_set1_epi64x(1), dois = _mm256_set1_epi64x(2);
  const __m256i c50 = _mm256_set1_epi64x(50), c11 = _mm256_set1_epi64x(11);
  const __m256i ksn = _mm256_set1_epi64x(std::int64_t(ks & kNumeros52));  // number n at bit n
  const __m256i kse = _mm256_set1_epi64x(std::int64_t(ks >> 53));         // star e at bit e - 1
  __m256i o[4], alto[4];
  for (int t = 0; t < 4; ++t) {
    o[t] = saida_avx2(s[t]);
    alto[t] = _mm256_srli_epi64(o[t], 32);
  }
  const __m256i morto =
      _mm256_cmpeq_epi64(_mm256_or_si256(_mm256_or_si256(s[0], s[1]), _mm256_or_si256(s[2], s[3])), zero);
  // The values in the order sortear_aposta_de takes them: high half, then low half.
  const __m256i v[6] = {alto[0], o[0], alto[1], o[1], alto[2], o[2]};
  __m256i m5 = zero;
  for (int i = 0; i < 5; ++i) m5 = _mm256_or_si256(m5, _mm256_sllv_epi64(dois, escala_avx2(v[i], c50)));
  const __m256i b6 = _mm256_sllv_epi64(dois, escala_avx2(v[5], c50));
  // The stars less one.
  const __m256i e6 = escala_avx2(o[2], c11), e7 = escala_avx2(alto[3], c11), e8 = escala_avx2(o[3], c11);
  const __m256i c5 = contar_avx2(m5);
  const __m256i e7e6 = _mm256_cmpeq_epi64(e7, e6);
  const __m256i caso_a = _mm256_andnot_si256(_mm256_and_si256(e7e6, _mm256_cmpeq_epi64(e8, e6)),
                                             _mm256_cmpeq_epi64(c5, _mm256_set1_epi64x(5)));
  const __m256i caso_b = _mm256_andnot_si256(_mm256_cmpeq_epi64(e8, e7),
                                             _mm256_and_si256(_mm256_cmpeq_epi64(c5, _mm256_set1_epi64x(4)),
                                                              _mm256_cmpeq_epi64(_mm256_and_si256(m5, b6), zero)));
  // The hits, worked out for both cases while the case is still being found: case a plays the
  // five numbers and stars e6 and (e7 or e8), case b the sixth value too and stars e7 and e8.
  const __m256i sexto = _mm256_andnot_si256(_mm256_cmpeq_epi64(_mm256_and_si256(b6, ksn), zero), um);
  const __m256i n = _mm256_add_epi64(contar_avx2(_mm256_and_si256(m5, ksn)), _mm256_andnot_si256(caso_a, sexto));
  const __m256i a6 = _mm256_and_si256(_mm256_srlv_epi64(kse, e6), um);
  const __m256i a7 = _mm256_and_si256(_mm256_srlv_epi64(kse, e7), um);
  const __m256i a8 = _mm256_and_si256(_mm256_srlv_epi64(kse, e8), um);
  const __m256i e =
      _mm256_blendv_epi8(_mm256_add_epi64(a7, a8), _mm256_add_epi64(a6, _mm256_blendv_epi8(a7, a8, e7e6)), caso_a);
  *idx = _mm256_add_epi64(_mm256_add_epi64(n, _mm256_add_epi64(n, n)), e);
  const __m256i alerta = _mm256_slli_epi64(_mm256_srlv_epi64(_mm256_set1_epi64x(mascara_alerta), *idx), 63);
  const __m256i olhar = _mm256_or_si256(_mm256_xor_si256(_mm256_or_si256(caso_a, caso_b), _mm256_set1_epi64x(-1)),
                                        _mm256_or_si256(morto, alerta));
  return std::uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(olhar)));
}

// The bets of a batch (reseeds 0 .. vezes - 1 with mixes m0, m1 on the state `estado`) four at a
// time: counted in linhas (bet i in row i & 3), `estado` left as after the last bet played and
// `ultima` that bet. uma(i, passo) plays bet i on its own, its reseed made, and returns true to
// stop the batch after it. Returns the bets played. Everything it calls is compiled into it
// (flatten), as in the run's POPCNT copy.
template <class Uma>
__attribute__((target("avx2,bmi,bmi2,popcnt"), flatten)) int apostas_aos_quatro(
    plat::aleatorio_detalhe::Estado &estado, const std::uint64_t *m0, const std::uint64_t *m1, int vezes,
    std::uint64_t ks, std::uint32_t mascara_alerta, std::uint32_t (&linhas)[4][kPadroes], ApostaRapida &ultima,
    Uma &uma) {
  using plat::aleatorio_detalhe::Estado;
  Estado e = estado;              // in registers: nothing else sees it
  std::uint64_t ultimas[4] = {};  // the second words of the last bet of the last whole block
  bool ultima_no_bloco = false;
  int i = 0;
  // Bet i on its own, on a state of its own.
  auto so_uma = [&](Estado &x) {
    x.semear(m0[i], m1[i]);
    auto passo = [&x]() -> std::uint64_t { return x.passo(); };
    ultima_no_bloco = false;
    return uma(i++, passo);
  };
  while (vezes - i >= 4) {
    std::uint64_t w[4][4];  // w[b][t]: the second word of the state before step t of bet b
    Estado depois[4];       // the state after bet b
    Estado x = e;
    for (int b = 0; b < 4; ++b) {
      x.semear_sem_vigia(m0[i + b], m1[i + b]);
      for (int t = 0; t < 4; ++t) {
        w[b][t] = x.s1;
        x.passo();
      }
      depois[b] = x;
    }
    __m256i s[4];
    for (int t = 0; t < 4; ++t)
      s[t] =
          _mm256_set_epi64x(std::int64_t(w[3][t]), std::int64_t(w[2][t]), std::int64_t(w[1][t]), std::int64_t(w[0][t]));
    __m256i idx;
    const std::uint32_t olhar = classificar_avx2(s, ks, mascara_alerta, &idx);
    alignas(32) std::uint64_t ix[4];
    _mm256_store_si256(reinterpret_cast<__m256i *>(ix), idx);
    const int boas = std::countr_zero(olhar | 16u);
    for (int b = 0; b < 4; ++b) linhas[(i + b) & 3][ix[b]] += std::uint32_t(b < boas);
    if (boas == 4) [[likely]] {
      i += 4;
      e = x;
      for (int t = 0; t < 4; ++t) ultimas[t] = w[3][t];
      ultima_no_bloco = true;
      continue;
    }
    // The bet that needs another look, on its own after the ones kept.
    if (boas > 0) e = depois[boas - 1];
    i += boas;
    Estado y = e;
    const bool parar = so_uma(y);
    e = y;
    if (parar) {
      estado = e;
      return i;
    }
  }
  while (i < vezes) {
    Estado x = e;
    const bool parar = so_uma(x);
    e = x;
    if (parar) break;
  }
  if (ultima_no_bloco) {
    for (int t = 0; t < 4; ++t) ultima.bits[t] = plat::aleatorio_detalhe::saida(ultimas[t]);
    ultima.completa = false;
  }
  estado = e;
  return i;
}
#endif

}  // namespace

ChaveJogo aposta_aleatoria(plat::Aleatorio &g) {
  ApostaSorteada a;
  sortear_aposta(g, a);
  return chave_de_aposta(a);
}

// ---- Patterns and alerts ---------------------------------------------------------------

namespace {

// The patterns that win nothing, in ascending order (numbers, then stars), as the report
// lists them.
constexpr std::array<Acertos, 5> perdas_por_ordem() {
  std::array<Acertos, 5> v = padroes_sem_premio;
  std::sort(v.begin(), v.end(), [](Acertos a, Acertos b) { return a.n != b.n ? a.n < b.n : a.e < b.e; });
  return v;
}

}  // namespace

const std::array<Acertos, 5> classes_perda = perdas_por_ordem();

bool alerta_ligado(const OpcoesAlerta &o, int k) {
  if (k < 1 || k > 13) return false;
  if (o.qualquer) return true;
  if (k == 1) return o.t1;
  if (k == 2) return o.t2;
  if (k == 3) return o.t3;
  return o.combo == k - 3;
}

namespace {
QString pergunta_escalao(int k) {
  return QStringLiteral("Quer continuar a ver os Alertas de ") + QString::number(k) + QStringLiteral("º Prémio ") +
         texto_padrao(padrao_escalao(k)) + QStringLiteral(" ?");
}
}  // namespace

std::vector<PerguntaAlerta> perguntas_alerta(const OpcoesAlerta &o) {
  std::vector<PerguntaAlerta> v;
  if (o.qualquer) v.push_back({0, QStringLiteral("Quer continuar a ver TODOS os Alertas de Prémios ?")});
  if (o.t3) v.push_back({3, pergunta_escalao(3)});
  if (o.t2) v.push_back({2, pergunta_escalao(2)});
  if (o.t1) v.push_back({1, pergunta_escalao(1)});
  if (o.combo >= 1 && o.combo <= 10) v.push_back({10 + o.combo, pergunta_escalao(o.combo + 3)});
  return v;
}

void desligar(OpcoesAlerta &o, int opcao) {
  switch (opcao) {
    case 0: o.qualquer = false; break;
    case 1: o.t1 = false; break;
    case 2: o.t2 = false; break;
    case 3: o.t3 = false; break;
    default: o.combo = 0; break;
  }
}

QString titulo_alerta_multipla(int k) {
  return QStringLiteral("Alerta de ") + QString::number(k) + QStringLiteral("º Prémio: ") +
         texto_padrao(padrao_escalao(k));
}

QString titulo_alerta_simples(int k) {
  if (k == 1) return QStringLiteral("Alerta de 1º Prémio: Prémio 5+2");
  return titulo_alerta_multipla(k);
}

// ---- The simple-bet run ----------------------------------------------------------------

namespace {
enum Modo { kCompacto, kMascaras, kTexto, kAleatoria };
}

template <int M>
inline bool CorridaSimples::correr_sorteada(std::size_t s, plat::Aleatorio &g, double &semente) {
  const ChaveJogo &k = sorteadas[s];
  const std::size_t nb = apostas.size();
  std::int64_t p = processadas;
  std::int64_t *const cont = por_padrao.data();
  const bool *const al = alerta.data();
  const std::uint64_t ks = k.compacta;
  ultima_sorteada = s;
  // Random bets on a generator of another kind than the program's own (a test's) follow the
  // plain rule bet by bet: a reseed, then one random bet.
  ChaveJogo aleatoria;
  for (std::size_t j = 0; j < nb; ++j) {
    int idx;
    if constexpr (M == kAleatoria) {
      g.semear(semente);
      aleatoria = aposta_aleatoria(g);
      idx = indice_padrao(acertos(aleatoria, k));
    } else if constexpr (M == kCompacto) {
      const std::uint64_t x = apostas[j].compacta & ks;
      idx = std::popcount(x & kNumeros52) * 3 + std::popcount(x >> 52);
    } else if constexpr (M == kMascaras) {
      idx = apostas[j].mn.comuns(k.mn) * 3 + apostas[j].me.comuns(k.me);
    } else {
      idx = indice_padrao(acertos(apostas[j], k));
    }
    ++p;
    ++cont[idx];
    if (al[idx]) [[unlikely]] {
      processadas = p;
      ultima_aposta = M == kAleatoria ? aleatoria : apostas[j];
      ultima_linha_aposta = M == kAleatoria ? -1 : std::int64_t(j);
      if (alertar) alertar(s, ultima_linha_aposta, ultima_aposta, idx);
    }
    if ((p & (kApostasPorCedencia - 1)) == 0) [[unlikely]] {
      processadas = p;
      if (ceder && ceder()) {
        ultima_aposta = M == kAleatoria ? aleatoria : apostas[j];
        ultima_linha_aposta = M == kAleatoria ? -1 : std::int64_t(j);
        interrompida = true;
        return true;
      }
      if (M == kAleatoria && relogio) semente = relogio();
    }
  }
  processadas = p;
  if (nb > 0) {
    ultima_aposta = M == kAleatoria ? aleatoria : apostas[nb - 1];
    ultima_linha_aposta = M == kAleatoria ? -1 : std::int64_t(nb - 1);
  }
  return false;
}

inline bool CorridaSimples::correr_aleatorias_deste(std::size_t s, plat::Aleatorio &g, double &semente) {
  const ChaveJogo &k = sorteadas[s];
  const std::size_t nb = apostas.size();
  std::int64_t p = processadas;
  std::int64_t *const cont = por_padrao.data();
  const bool *const al = alerta.data();
  const std::uint64_t ks = k.compacta;
  const bool sorteada_curta = k.curta;
  ultima_sorteada = s;
  ApostaRapida sorteada{};
#if defined(LUMEVANTA_X86)
  const bool aos_quatro = plat::processador::avx2() && plat::processador::popcnt();
#endif
  std::size_t j = 0;
  while (j < nb) {
    // The bets up to the next yield (the reseed value changes only there) or the next alert.
    const std::int64_t ate_ceder = kApostasPorCedencia - (p & (kApostasPorCedencia - 1));
    const int vezes = int(std::min<std::int64_t>({std::int64_t(nb - j), ate_ceder, plat::Aleatorio::kMaxVezes}));
    int alerta_idx = -1;
    // Consecutive bets count in different rows, so that a run of bets with one pattern does not
    // wait on its own counter; the rows are added up after the batch.
    std::uint32_t linhas[4][kPadroes] = {};
    std::uint32_t mascara_alerta = 0;
    for (int i = 0; i < kPadroes; ++i) mascara_alerta |= std::uint32_t(al[i]) << i;
    // One bet: the reseed made, its steps from passo().
    auto uma = [&](int i, auto &passo) {
      sortear_aposta_passos(passo, sorteada);
      int idx;
      if (sorteada_curta) [[likely]] {
        const std::uint64_t x = sorteada.compacta & ks;
        idx = std::popcount(x & kNumeros52) * 3 + std::popcount(x >> 52);
      } else {
        idx = indice_padrao(acertos(chave_de_aposta(aposta_de(sorteada)), k));
      }
      ++linhas[i & 3][idx];
      if ((mascara_alerta >> idx) & 1) [[unlikely]] {
        alerta_idx = idx;
        return true;
      }
      return false;
    };
    int feitas;
#if defined(LUMEVANTA_X86)
    if (aos_quatro && sorteada_curta) {
      feitas = g.semear_adiante_deste(
          semente, vezes, [&](plat::aleatorio_detalhe::Estado &e, const std::uint64_t *m0, const std::uint64_t *m1) {
            return apostas_aos_quatro(e, m0, m1, vezes, ks, mascara_alerta, linhas, sorteada, uma);
          });
    } else
#endif
    {
      feitas = g.semear_e_passos_deste(semente, vezes, uma);
    }
    for (int i = 0; i < kPadroes; ++i)
      cont[i] += std::int64_t(linhas[0][i]) + linhas[1][i] + linhas[2][i] + linhas[3][i];
    p += feitas;
    j += std::size_t(feitas);
    if (alerta_idx >= 0) {
      processadas = p;
      ultima_aposta = chave_de_aposta(aposta_de(sorteada));
      ultima_linha_aposta = -1;
      if (alertar) alertar(s, -1, ultima_aposta, alerta_idx);
    }
    if ((p & (kApostasPorCedencia - 1)) == 0) {
      processadas = p;
      if (ceder && ceder()) {
        ultima_aposta = chave_de_aposta(aposta_de(sorteada));
        ultima_linha_aposta = -1;
        interrompida = true;
        return true;
      }
      if (relogio) semente = relogio();
    }
  }
  processadas = p;
  if (nb > 0) {
    ultima_aposta = chave_de_aposta(aposta_de(sorteada));
    ultima_linha_aposta = -1;
  }
  return false;
}

// The run in one copy for the processor at hand: the POPCNT one where it has the instruction
// (the loops above are inline so that the copy takes them in; what they seldom call stays out).
void CorridaSimples::correr(plat::Aleatorio &g) {
  plat::processador::por_popcnt([this, &g] {
    por_padrao.fill(0);
    processadas = 0;
    interrompida = false;
    bool todas_curtas = true, todas_mascara = true;
    for (const ChaveJogo &a : apostas) {
      todas_curtas = todas_curtas && a.curta;
      todas_mascara = todas_mascara && a.mascara;
    }
    // The bets packed tight for the common case, so a drawn key runs through them in cache.
    double semente = relogio ? relogio() : 0.0;
    for (std::size_t s = 0; s < sorteadas.size(); ++s) {
      const ChaveJogo &k = sorteadas[s];
      bool parar;
      if (aleatorias && typeid(g) == typeid(plat::Aleatorio))
        parar = correr_aleatorias_deste(s, g, semente);
      else if (aleatorias)
        parar = correr_sorteada<kAleatoria>(s, g, semente);
      else if (k.curta && todas_curtas)
        parar = correr_sorteada<kCompacto>(s, g, semente);
      else if (k.mascara && todas_mascara)
        parar = correr_sorteada<kMascaras>(s, g, semente);
      else
        parar = correr_sorteada<kTexto>(s, g, semente);
      if (parar) return;
    }
  });
}

std::int64_t CorridaSimples::escalao(int k) const {
  const Acertos a = padrao_escalao(k);
  return por_padrao[size_t(indice_padrao(a))];
}

std::int64_t CorridaSimples::perda(int i) const { return por_padrao[size_t(indice_padrao(classes_perda[size_t(i)]))]; }

std::int64_t CorridaSimples::premiadas() const {
  std::int64_t w = 0;
  for (int k = 1; k <= 13; ++k) w += escalao(k);
  return w;
}

// ---- Texts -----------------------------------------------------------------------------

const QString kTextoEspera = QStringLiteral("A preparar a simulação. Aguarde um momento, por favor...");
const QString kApostaFixa = QStringLiteral("04-20-25-37-39 + 07+09");

QString texto_informacao(const QString &r) {
  const QStringList p = {
      QStringLiteral("Atenção! Os valores dos prémios aqui apresentados são apenas VALORES DE REFERÊNCIA, tendo em "
                     "conta os valores distribuídos no sorteio ") +
          r + QStringLiteral("."),
      QStringLiteral("Pode acontecer algum dos valores não ter sido devidamente inscrito, pelo que deverá assumir que "
                     "estes valores poderão estar desajustados do que aconteceria numa situação real."),
      QStringLiteral("Note que os resultados apresentados podem reportar-se a sorteios diferentes mas o cálculo destes "
                     "valores é efetuado como se os prémios fossem iguais em todos os sorteios."),
      QStringLiteral("Repare, também, que se tivesse jogado com estas apostas, o número de premiados seria maior e, "
                     "consequentemente, o valor dos prémios poderia ser menor."),
      QStringLiteral("O PRINCIPAL OBJETIVO DESTAS SIMULAÇÕES é calcular, em termos de probabilidades, um número de "
                     "prémios aproximado do que obteria numa situação real."),
      QStringLiteral("Acreditamos que esta é uma projeção muito realista mas não se esqueça que a sorte (só) sorri aos "
                     "que a procuram!"),
      QStringLiteral("( Observação: Por ano há cerca de 104 sorteios: 2 sorteios por semana x 52 semanas por ano. )"),
  };
  return p.join(QString(CR) + CR);
}

QString texto_progresso(std::int64_t p, double t) {
  return plat::formatar(t > 0 ? double(p) / t : 0.0, QStringLiteral("0%")) +
         QStringLiteral(" processado. Aguarde, por favor... ");
}

namespace {

// The closing block shared by both confirmations, from "a) ..." to the last line.
QStringList fecho_confirmacao() {
  return {
      QStringLiteral("a) Vamos fazer uma previsão quanto aos prémios mais prováveis..."),
      QStringLiteral("b) Vamos calcular um valor do que poderia receber..."),
      QStringLiteral("c) Vamos ver quanto iria gastar..."),
      QStringLiteral("d) Vamos ver o lucro ou prejuízo de jogar assim."),
      QString(),
      QStringLiteral("Se deseja fazer a simulação, carregue 'Simular'"),
      QStringLiteral("Se não deseja fazer a simulação, carregue 'Fechar esta janela'"),
      QString(),
      QString(),
      QString(40, QLatin1Char('-')) + QStringLiteral(" NOTE QUE..."),
      QString(),
      QStringLiteral("Uma simulação de 104 Sorteios significa aproximadamente a:"),
      QStringLiteral("-> Jogar 2 vezes por semana durante 1 ano ou"),
      QStringLiteral("-> Jogar 1 vez por semana durante 2 anos"),
      QString(),
      QStringLiteral("Uma simulação de 1040 Sorteios significa aproximadamente a:"),
      QStringLiteral("-> Jogar 2 vezes por semana durante 10 anos ou"),
      QStringLiteral("-> Jogar 1 vez por semana durante 20 anos"),
      QString(),
      QStringLiteral("Uma simulação de 10400 Sorteios significa aproximadamente a:"),
      QStringLiteral("-> Jogar 2 vezes por semana durante 100 anos ou"),
      QStringLiteral("-> Jogar 1 vez por semana durante 200 anos"),
  };
}

QString segundos_texto(std::int64_t s) {
  return QString::number(s) + (s == 1 ? QStringLiteral(" segundo.") : QStringLiteral(" segundos."));
}

}  // namespace

QString confirmacao_simples(double x, double n, bool fixa, bool aleatorias) {
  const double t = x * n;
  QStringList l = {QString(), QStringLiteral("É isto que você quer fazer?"), QString()};
  l << (x == 1 ? QStringLiteral("1. Simular um sorteio do Euromilhões...")
               : QStringLiteral("1. Simular ") + contagem(x) + QStringLiteral(" sorteios do Euromilhões..."));
  if (fixa) {
    l << QStringLiteral(
        "2. Jogar com a chave 04-20-25-37-39 + 07+09 (*) em TODOS os sorteios e verificar que "
        "prémios teríamos tido com ela...");
    l << QString() << QStringLiteral("(*) A Sociedade joga todas as semanas com esta APOSTA FIXA!");
  } else {
    l << QStringLiteral("2. Fazer ") +
             (n == 1 ? QStringLiteral("uma aposta simples") : contagem(n) + QStringLiteral(" apostas simples")) +
             (x > 1 ? QStringLiteral(" em cada sorteio") : QString()) + QStringLiteral("...");
    if (!aleatorias && x > 1)
      l << (n == 1 ? QStringLiteral("3. Jogar com a mesma aposta em todos os sorteios...")
                   : QStringLiteral("3. Jogar com as mesmas apostas em todos os sorteios..."));
    else if (aleatorias && x == 1)
      l << (n == 1 ? QStringLiteral("3. Jogar uma aposta ALEATÓRIA...")
                   : QStringLiteral("3. Jogar com todas as apostas ALEATÓRIAS..."));
    else if (aleatorias)
      l << QStringLiteral("3. Jogar com apostas diferentes em todos os sorteios...");
  }
  l << QString();
  l << QStringLiteral("Portanto, vamos simular ") + contagem(t) +
           (t == 1 ? QStringLiteral(" aposta simples:") : QStringLiteral(" apostas simples:"));
  l << contagem(x) + (x == 1 ? QStringLiteral(" sorteio x ") : QStringLiteral(" sorteios x ")) + contagem(n) +
           (n == 1 ? QStringLiteral(" aposta simples = ") : QStringLiteral(" apostas simples = ")) + contagem(t) +
           (t == 1 ? QStringLiteral(" aposta") : QStringLiteral(" apostas"));
  l << QString();
  l << fecho_confirmacao();
  return l.join(CR) + CR;
}

QString rotulo_escalao_relatorio(int k) {
  return plat::dois_digitos(k) + QStringLiteral("º Prémio (") + texto_padrao(padrao_escalao(k)) +
         QStringLiteral("): ");
}

QString relatorio_simples(const RelatorioSimples &r) {
  const double t = r.x * r.n;
  const QString asterisco = r.interrompida ? QStringLiteral(" (*)") : QString();
  std::int64_t w = 0;
  for (std::int64_t c : r.escaloes) w += c;
  QStringList l;
  l << (r.x == 1 ? QStringLiteral("Simulação de 1 sorteio do Euromilhões")
                 : QStringLiteral("Simulação de ") + contagem(r.x) + QStringLiteral(" sorteios do Euromilhões"));
  l << QString();
  l << (r.x == 1 ? QStringLiteral("1 sorteio") : contagem(r.x) + QStringLiteral(" sorteios")) + QStringLiteral(" x ") +
           (r.n == 1 ? QStringLiteral("1 aposta") : contagem(r.n) + QStringLiteral(" apostas")) +
           QStringLiteral(" simples = ") + contagem(t) +
           (t > 1 ? QStringLiteral(" apostas") : QStringLiteral(" aposta"));
  if (!r.aleatorias && r.x > 1) l << QStringLiteral("Joga com as mesmas apostas em todos os sorteios...");
  if (r.aleatorias && r.x > 1) l << QStringLiteral("Joga com apostas ALEATÓRIAS em todos os sorteios...");
  if (r.aleatorias && r.x == 1) l << QStringLiteral("Joga com apostas ALEATÓRIAS...");
  l << QStringLiteral("Apostas processadas: ") + contagem(double(r.p)) + QStringLiteral(" (") +
           parte(t > 0 ? double(r.p) / t : 0.0) + QStringLiteral(")") + asterisco;
  l << QStringLiteral("Prémios previstos: ") + contagem(double(w)) + QStringLiteral(" (") +
           parte(r.p > 0 ? double(w) / double(r.p) : 0.0) + QStringLiteral(" das apostas efetuadas)") + asterisco;
  l << QString() << QStringLiteral("Em detalhe (provavelmente) teria tido...") << QString();
  for (int k = 1; k <= 13; ++k)
    l << rotulo_escalao_relatorio(k) + contagem(double(r.escaloes[size_t(k - 1)])) + QStringLiteral(" x ") +
             euros(r.referencia[size_t(k - 1)]) + QStringLiteral(" = ") + euros(r.valores[size_t(k - 1)]);
  l << QString();
  for (size_t i = 0; i < 5; ++i)
    l << QString::number(classes_perda[i].n) + QStringLiteral(" números + ") + QString::number(classes_perda[i].e) +
             QStringLiteral(" estrelas: ") + contagem(double(r.perdas[i])) + QStringLiteral(" apostas");
  l << QString();
  l << QStringLiteral("Total gasto: ") + euros(r.gasto);
  l << QStringLiteral("Total ganho: ") + euros(r.ganho);
  l << QStringLiteral("Resultado final apurado: ") + euros(r.resultado);
  l << QString();
  l << (r.interrompida ? QStringLiteral("Esta simulação foi INTERROMPIDA aos ")
                       : QStringLiteral("Esta simulação foi processada em ")) +
           segundos_texto(r.segundos) + asterisco;
  return l.join(CR);
}

QString confirmacao_multipla(const QString &tipo, int n, int s, double d, std::int64_t apostas) {
  QStringList l = {QString(), QStringLiteral("É isto que você quer fazer?"), QString()};
  if (d == 1) {
    l << QStringLiteral("1. Simular um sorteio do Euromilhões...");
    l << QStringLiteral("2. Vai jogar com ") + QString::number(n) + QStringLiteral(" números e ") + QString::number(s) +
             QStringLiteral(" estrelas...");
  } else {
    l << QStringLiteral("1. Simular ") + contagem(d) + QStringLiteral(" sorteios do Euromilhões...");
    l << QStringLiteral("2. Vai jogar SEMPRE com os mesmos ") + QString::number(n) + QStringLiteral(" números e ") +
             QString::number(s) + QStringLiteral(" estrelas...");
  }
  l << QString();
  l << (d == 1 ? QStringLiteral("Portanto, vamos simular uma aposta múltipla ") + tipo + QStringLiteral("...")
               : QStringLiteral("Portanto, vamos simular ") + contagem(d) + QStringLiteral(" apostas múltiplas ") +
                     tipo + QStringLiteral("..."));
  l << QStringLiteral("Uma aposta múltipla ") + tipo + QStringLiteral(" = ") + contagem(double(apostas)) +
           QStringLiteral(" apostas simples.");
  l << QString();
  l << fecho_confirmacao();
  return l.join(CR) + CR;
}

QString relatorio_multipla(const RelatorioMultipla &r) {
  std::int64_t w = 0;
  for (std::int64_t c : r.contagens) w += c;
  QStringList l;
  l << (r.r == 1 ? QStringLiteral("Simulação de 1 sorteio do Euromilhões")
                 : QStringLiteral("Simulação de ") + contagem(r.r) + QStringLiteral(" sorteios do Euromilhões"));
  l << QString();
  l << QStringLiteral("1 aposta múltipla ") + r.tipo + QStringLiteral(" = ") + contagem(double(r.n)) +
           QStringLiteral(" apostas simples");
  l << (r.r == 1 ? QStringLiteral("1 sorteio") : contagem(r.r) + QStringLiteral(" sorteios")) +
           QStringLiteral(" x 1 aposta múltipla ") + r.tipo + QStringLiteral(" = ") + contagem(double(r.p)) +
           QStringLiteral(" apostas simples");
  l << QString();
  if (r.r > 1) l << QStringLiteral("Joga com as mesmas apostas em todos os sorteios...") << QString();
  l << QStringLiteral("Apostas processadas: ") + contagem(double(r.p)) + QStringLiteral(" (") +
           parte(r.p > 0 ? 1.0 : 0.0) + QStringLiteral(")");
  l << QStringLiteral("Prémios previstos: ") + contagem(double(w)) + QStringLiteral(" (") +
           parte(r.p > 0 ? double(w) / double(r.p) : 0.0) + QStringLiteral(" das apostas efetuadas)");
  l << QString() << QStringLiteral("Em detalhe (provavelmente) teria tido...") << QString();
  for (int k = 1; k <= 13; ++k)
    l << rotulo_escalao_relatorio(k) + contagem(double(r.contagens[size_t(k - 1)])) + QStringLiteral(" x ") +
             euros(r.referencia[size_t(k - 1)]) + QStringLiteral(" = ") + euros(r.valores[size_t(k - 1)]);
  l << QString();
  l << QStringLiteral("Total gasto: ") + euros(r.gasto);
  l << QStringLiteral("Total ganho: ") + euros(r.ganho);
  l << QStringLiteral("Resultado final apurado: ") + euros(r.resultado);
  l << QString();
  l << QStringLiteral("Gastaria em cada Sorteio: ") + euros(r.custo_sorteio);
  l << QString();
  l << QStringLiteral("Esta simulação foi processada em ") + segundos_texto(r.segundos);
  return l.join(CR);
}

QString texto_multiplas_permitidas() {
  const QStringList l = {
      QStringLiteral("As Apostas Múltiplas permitidas são:"),
      QString(),
      QStringLiteral("5+3 a 5+11"),
      QStringLiteral("6+2 a 6+11"),
      QStringLiteral("7+2 a 7+9"),
      QStringLiteral("8+2 a 8+5"),
      QStringLiteral("9+2 a 9+4"),
      QStringLiteral("10+2 a 10+3"),
      QStringLiteral("11+2"),
  };
  return l.join(CR) + CR;
}

Acertos acertos_multipla(const MascaraValores &numeros, const MascaraValores &estrelas, const ChaveJogo &k) {
  MascaraValores n, e;
  for (std::uint32_t c : k.numeros)
    if (c < 100) n.marcar(int(c));
  for (std::uint32_t c : k.estrelas)
    if (c < 100) e.marcar(int(c));
  return {numeros.comuns(n), estrelas.comuns(e)};
}

bool contagem_valida(const QString &texto, double *valor) {
  const double v = plat::val(texto);
  if (valor) *valor = v;
  return v >= 1.0 && v <= 9999.0 && std::floor(v) == v;
}

}  // namespace simulador
