#pragma once
// Prize tiers and hit patterns shared by the bets checker, the look-back game and the
// simulators.
//
// A key against a drawn key gives a pair of counts: n, the numbers the two have in common,
// and e, the stars they have in common. Each value counts once, however often it stands in
// either key. The pair falls in one of the 13 prize tiers (tabela_premios order, tier 1
// "5+2" first) or, for valid keys, in one of the five losing patterns (classe_sem_premio).
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

// The counts of one key against a drawn key.
struct Acertos {
  int n = 0;  // numbers hit
  int e = 0;  // stars hit
  bool operator==(const Acertos &) const = default;
};

// A set of small values (0..127; others are ignored) as bits.
struct MascaraValores {
  std::uint64_t baixo = 0, alto = 0;
  void marcar(int v) {
    if (v >= 0 && v < 64)
      baixo |= std::uint64_t(1) << v;
    else if (v >= 64 && v < 128)
      alto |= std::uint64_t(1) << (v - 64);
  }
  bool tem(int v) const {
    return v >= 0 && v < 64 ? (baixo >> v) & 1 : v >= 64 && v < 128 ? (alto >> (v - 64)) & 1 : false;
  }
  int contagem() const { return std::popcount(baixo) + std::popcount(alto); }
  // Values in both sets. Inside a loop's POPCNT copy (platform/processador.h) std::popcount is
  // the processor's instruction; elsewhere a call.
  int comuns(const MascaraValores &o) const { return std::popcount(baixo & o.baixo) + std::popcount(alto & o.alto); }
};

// The 13 tiers in the order of tabela_premios, as the counts they stand for.
inline constexpr std::array<Acertos, 13> escaloes_premio = {{
    {5, 2},
    {5, 1},
    {5, 0},
    {4, 2},
    {4, 1},
    {4, 0},
    {3, 2},
    {2, 2},
    {3, 1},
    {3, 0},
    {1, 2},
    {2, 1},
    {2, 0},
}};

// The five patterns of a valid key that win nothing, in the order the checker and the
// look-back game count them after the 13 tiers.
inline constexpr std::array<Acertos, 5> padroes_sem_premio = {{{0, 2}, {1, 1}, {1, 0}, {0, 1}, {0, 0}}};

// The same table laid out for a lookup by the counts: the tier 1..13 of n numbers (0..5) and
// e stars (0..2) hit, 0 for a pattern that wins nothing.
inline constexpr std::array<std::array<std::uint8_t, 3>, 6> escalao_por_acertos = [] {
  std::array<std::array<std::uint8_t, 3>, 6> t{};
  for (size_t k = 0; k < escaloes_premio.size(); ++k)
    t[size_t(escaloes_premio[k].n)][size_t(escaloes_premio[k].e)] = static_cast<std::uint8_t>(k + 1);
  return t;
}();

MascaraValores mascara_de(std::span<const int> valores);

// The pattern text "n+e", such as "3+1".
QString texto_padrao(Acertos a);

// Tier 1..13 of a pattern, 0 when it wins nothing.
int escalao_premio(Acertos a);
// The look-back game's class 0..17 (the 13 tiers, then the five losing patterns), -1 for none.
int classe_jogo(Acertos a);
// The pattern of tier k (1..13).
Acertos padrao_escalao(int k);

// The number of ways of choosing k of n values, C(n, k); 0 when k < 0 or k > n. Exact for
// every count of a key's numbers and stars (the product stays below 2^63 for n up to 60).
constexpr std::int64_t binomio(int n, int k) {
  if (k < 0 || n < k) return 0;
  std::int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}
// The pattern of class c (0..17).
Acertos padrao_classe(int c);

// "      **  01º Prémio - 5n + 2e  **": the label the checker puts after a key of tier k.
QString rotulo_chave_premio(int k);
// "      **  Sem Prémio  **".
QString rotulo_sem_premio();
// "01º Prémios (5n+2e) : ": the head of tier k's line in the checker's summary.
QString rotulo_resumo_premio(int k);
// "1º Prémio 5+2": tier k's caption in the look-back game.
QString legenda_escalao(int k);
// The caption of class c (0..17) in the look-back game: the tier caption, or the bare pattern.
QString legenda_classe(int c);
