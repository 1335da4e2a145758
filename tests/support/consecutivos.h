#pragma once
// Every way five different ascending numbers can follow one another: each of the four steps
// between neighbours is either 1 (consecutive) or more, sixteen patterns in all, with the
// consecutive figure each must get (its position among "1-1-1-1-1" .. the single run of five).
#include <array>
#include <vector>

namespace harness {

struct PadraoConsecutivos {
  const char *passos;  // "1" a step of one, "x" a larger step, B1->B2 first: "1xx1"
  int indice;          // 0 "1-1-1-1-1", 1 "2-1-1-1", 2 "2-2-1", 3 "3-1-1", 4 "3-2", 5 "4-1", 6 "5"
};

inline const std::vector<PadraoConsecutivos> &padroes_consecutivos() {
  static const std::vector<PadraoConsecutivos> p = {
      {"xxxx", 0},                                                  //
      {"1xxx", 1}, {"x1xx", 1}, {"xx1x", 1}, {"xxx1", 1},           //
      {"1x1x", 2}, {"1xx1", 2}, {"x1x1", 2},                        //
      {"11xx", 3}, {"x11x", 3}, {"xx11", 3},                        //
      {"11x1", 4}, {"1x11", 4},                                     //
      {"111x", 5}, {"x111", 5},                                     //
      {"1111", 6},
  };
  return p;
}

// Five ascending numbers from `primeiro` with the pattern's steps, a larger step being `salto`.
inline std::array<int, 5> numeros_do_padrao(const char *passos, int primeiro, int salto) {
  std::array<int, 5> n{primeiro, 0, 0, 0, 0};
  for (size_t i = 1; i < 5; ++i) n[i] = n[i - 1] + (passos[i - 1] == '1' ? 1 : salto);
  return n;
}

}  // namespace harness
