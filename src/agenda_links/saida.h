#pragma once
// The exit window's two hot rectangles.
#include <QString>

namespace saida {

inline const QString teamviewer = QStringLiteral("teamviewer");
inline const QString meu_facebook = QStringLiteral("meu-facebook");

// A hot rectangle, in twips of the client area; every bound is exclusive.
struct Retangulo {
  float esquerda, topo, direita, fundo;
};
inline constexpr Retangulo retangulo_teamviewer{3359.0f, 3058.0f, 5131.0f, 3331.0f};
inline constexpr Retangulo retangulo_facebook{1169.0f, 3839.0f, 5941.0f, 4066.0f};

// The key of the hot rectangle under the pointer (x, y in twips of the client area, taken
// as single-precision numbers, every bound exclusive): "teamviewer", "meu-facebook" or "".
QString zona(double x, double y);

}  // namespace saida
