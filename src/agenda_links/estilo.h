#pragma once
// Small layout helpers shared by the windows of this folder.
#include "platform/controlos.h"

namespace estilo {

// Mouse pointer of clickable labels, icons and hot areas: the arrow with a question mark.
constexpr int ponteiro_ajuda = 14;

// Sizes a label to its caption (one line) in its font, keeping its place.
void ajustar_ao_texto(plat::Label &l);

// A link label: Georgia 14.25 underlined, transparent, sized to its caption, pointer 14.
void link(plat::Label &l, int left, int top, const QString &caption, plat::Cor fore);

// A button label: opaque, centred, Tahoma 12, pointer 14.
void botao(plat::Label &l, int left, int top, int width, int height, const QString &caption, plat::Cor back,
           plat::Cor fore);

// A shape filled with one colour; forma 0 rectangle, 4 rounded rectangle.
void forma(plat::Shape &s, int left, int top, int width, int height, int forma, plat::Cor cor);

}  // namespace estilo
