#include "common/aleatorio_texto.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/relogio.h"

namespace {

std::uint64_t g_chamadas = 0;
// The batch that holds the generator now, if any.
SorteioDoisDigitos *g_lote = nullptr;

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
// precision, kept below 1. That value is exact as a double, so rounding the 53-bit integer to
// single precision and then scaling it gives the same float in fewer steps.
float simples_de_bits(std::uint64_t bits) {
  const float f = static_cast<float>(static_cast<std::int64_t>(bits >> 11)) * 0x1.0p-53f;
  return f >= 1.0f ? 0x1.fffffep-1f : f;
}

}  // namespace

const QString &sortear_dois_digitos() {
  if (g_lote) g_lote->devolver();
  plat::Aleatorio &a = plat::aleatorio();
  const float t = relogio_simples();
  a.semear(static_cast<double>(t));
  const std::uint64_t n = ++g_chamadas;
  const float r1 = a.rnd_single();
  const float r2 = a.rnd_single();
  const int v = digitos_sorteio(partes_sorteio(n, r1, r2, t), contador_partilhado);
  aleatorio_dois_digitos = textos_dois_digitos()[static_cast<size_t>(v)];
  return aleatorio_dois_digitos;
}

std::uint64_t chamadas_dois_digitos() {
  if (g_lote) g_lote->devolver();
  return g_chamadas;
}

void definir_chamadas_dois_digitos(std::uint64_t n) {
  if (g_lote) g_lote->devolver();
  g_chamadas = n;
}

int SorteioDoisDigitos::proximo_lento() {
  if (!ativo_) tomar();
  if (direto_) {
    const QString &t = sortear_dois_digitos();
    return (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
  }
  encher();
  ultimo_ = digitos_sorteio(partes_[pos_++], contador_partilhado);
  return ultimo_;
}

void SorteioDoisDigitos::tomar() {
  if (g_lote && g_lote != this) g_lote->devolver();
  plat::Aleatorio &a = plat::aleatorio();
  ativo_ = true;
  ultimo_ = -1;
  pos_ = cheios_ = 0;
  // A generator of another kind (a test's) may draw its own way: it is called as it is.
  direto_ = typeid(a) != typeid(plat::Aleatorio);
  if (direto_) return;
  dono_ = &a;
  gerador_ = a;
  n0_ = g_chamadas;
  g_lote = this;
}

// A new batch, the one before used up: one clock read, then the reseed and the two draws of
// every call and the parts of the formula that do not depend on the shared counter.
void SorteioDoisDigitos::encher() {
  n0_ += static_cast<std::uint64_t>(cheios_);
  inicio_ = gerador_;
  t_ = relogio_simples();
  // The parts are worked out beside the generator's steps, so that the processor does the
  // arithmetic of one call while it waits on the steps of the next.
  const std::uint64_t n0 = n0_;
  const float t = t_;
  PartesSorteio *partes = partes_;
  gerador_.semear_e_passos_deste(static_cast<double>(t), kLote, [n0, t, partes](int i, auto &passo) {
    const float r1 = simples_de_bits(passo());
    const float r2 = simples_de_bits(passo());
    partes[i] = partes_sorteio(n0 + static_cast<std::uint64_t>(i) + 1, r1, r2, t);
    return false;
  });
  pos_ = 0;
  cheios_ = kLote;
}

// Puts the generator and the count where the calls made so far leave them (the draws worked
// out for calls not made are undone) and drops the rest of the batch.
void SorteioDoisDigitos::recuar() {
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
  pos_ = cheios_ = 0;
}

void SorteioDoisDigitos::entregar() {
  ativo_ = false;
  if (direto_) return;
  recuar();
  if (g_lote == this) g_lote = nullptr;
  *dono_ = gerador_;
  g_chamadas = n0_;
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
