#pragma once
// The style of check boxes and option buttons.
#include <QStyle>

namespace plat {

// Check boxes and option buttons keep the measures the windows were drawn with: a 13-pixel
// indicator and the caption right after it, so that a caption sized for its control shows
// whole (a two-digit box of a number grid, a one-line option).
QStyle *estilo_caixas();

}  // namespace plat
