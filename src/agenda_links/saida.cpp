#include "agenda_links/saida.h"

namespace saida {

QString zona(double x, double y) {
  const float X = float(x), Y = float(y);
  if (X > 3359.0f && X < 5131.0f && Y > 3058.0f && Y < 3331.0f) return teamviewer;
  if (X > 1169.0f && X < 5941.0f && Y > 3839.0f && Y < 4066.0f) return meu_facebook;
  return QString();
}

}  // namespace saida
