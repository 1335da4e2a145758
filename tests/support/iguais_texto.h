#pragma once
// The reference rule the repeat filter's counts are held to: the count of equal numbers of two
// key texts, field by field, every pair of number fields (two characters at 0, 3, 6, 9 and 12)
// that hold the same text.
#include <QString>

namespace harness {

inline int contar_iguais_texto(const QString &a, const QString &b) {
  constexpr int posicoes[5] = {0, 3, 6, 9, 12};
  int n = 0;
  for (int p : posicoes)
    for (int q : posicoes) n += a.mid(p, 2) == b.mid(q, 2);
  return n;
}

}  // namespace harness
