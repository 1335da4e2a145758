#pragma once
// Painting the palette's colours.
#include <QColor>

#include "platform/paleta.h"

namespace plat {

// The colour to paint for a stored value (system colours come from the palette).
QColor cor_qt(Cor c);

}  // namespace plat
