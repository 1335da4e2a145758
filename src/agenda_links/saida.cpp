/*
 * Returns the key of whichever hot rectangle strictly contains the point, compared in single
 * precision, or an empty string.
 */
#include "agenda_links/saida.h"

namespace saida {

QString zona(double x, double y) {
  const float X = float(x), Y = float(y);
  auto dentro = [&](const Retangulo &r) { return X > r.esquerda && X < r.direita && Y > r.topo && Y < r.fundo; };
  if (dentro(retangulo_teamviewer)) return teamviewer;
  if (dentro(retangulo_facebook)) return meu_facebook;
  return QString();
}

}  // namespace saida
