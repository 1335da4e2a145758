#pragma once
// Fonts of the controls, as the windows name them (face, size in points, bold, italic,
// underline), and the twips the windows measure in.
#include <QFont>
#include <QString>

namespace plat {

constexpr int TWIPS_POR_PIXEL = 15;
inline int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / TWIPS_POR_PIXEL; }
struct Fonte {
  QString nome = QStringLiteral("Tahoma");
  double tamanho = 8.25;
  bool negrito = false;
  bool italico = false;
  bool sublinhado = false;
  QFont qfont() const;
};

// The one font builder of the windows: fonte("Georgia", 14.25, negrito, italico, sublinhado).
Fonte fonte(const QString &nome, double tamanho, bool negrito = false, bool italico = false, bool sublinhado = false);
inline Fonte fonte(const char *nome, double tamanho, bool negrito = false, bool italico = false,
                   bool sublinhado = false) {
  return fonte(QString::fromUtf8(nome), tamanho, negrito, italico, sublinhado);
}
// The cell a line of text takes in a font, in pixels, as the windows were drawn: the font's
// Windows ascent and descent (usWinAscent and usWinDescent of its OS/2 table; Qt measures with
// the typographic ones a font may prefer, which are shorter), the ascent grown where the font's
// accented capitals are drawn higher still, so that they show whole. A line's baseline sits
// `ascendente` below the top of its cell. Read once per font.
struct Celula {
  int ascendente = 0;
  int descendente = 0;
  int acentos = 0;  // what the ascent grew by for the accented capitals
  int altura() const { return ascendente + descendente; }
};
Celula celula(const QFont &f);

// The windows' usual face: Tahoma at the given size.
inline Fonte tahoma(double tamanho, bool negrito = false) { return fonte(QStringLiteral("Tahoma"), tamanho, negrito); }

}  // namespace plat
