#pragma once
// The style of check boxes and option buttons, and the size a caption is drawn at.
#include <QFont>
#include <QRect>
#include <QString>
#include <QStyle>

namespace plat {

// Check boxes and option buttons keep a 13-pixel indicator, the style's own gap after it and
// their caption whole: a caption whose ink does not fit beside the indicator first takes what
// it needs of the gap (down to one pixel), and only then is drawn a size smaller.
QStyle *estilo_caixas();

// How a caption is drawn in a rectangle: with `fonte` when its ink fits there whole, else with
// the largest size of it (in quarter points) at which it does. A caption placed at the top
// starts `desce` below it: its first baseline lies at the font's cell ascent (plat::celula),
// whatever its letters, so that captions side by side in one font share their baseline.
struct TextoQueCabe {
  QFont fonte;
  int desce = 0;
};
// `bandeiras` are those of QPainter::drawText (alignment, word wrap).
TextoQueCabe texto_que_cabe(const QFont &fonte, const QSize &area, int bandeiras, const QString &texto);

}  // namespace plat
