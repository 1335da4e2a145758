#pragma once
// The exit window's two hot rectangles.
#include <QString>

namespace saida {

inline const QString teamviewer = QStringLiteral("teamviewer");
inline const QString meu_facebook = QStringLiteral("meu-facebook");

// The key of the hot rectangle under the pointer (x, y in twips of the client area, taken
// as single-precision numbers, every bound exclusive): "teamviewer", "meu-facebook" or "".
QString zona(double x, double y);

}  // namespace saida
