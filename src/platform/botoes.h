#pragma once
// Helpers the windows share to set up their usual controls: labels used as buttons and
// as links, labels sized to their text, and filled shapes.
#include <QString>

#include "platform/controlos.h"

namespace plat {

// Sizes a label to its caption (line breaks kept) in its font, keeping its place.
void ajustar_label_ao_texto(Label &l);

// A label used as a button: opaque, centred, in the given font and colours, with the
// given pointer, at the given place.
void label_botao(Label &l, int left, int top, int width, int height, const QString &caption, Cor back, Cor fore,
                 const Fonte &f = fonte("Tahoma", 12), int ponteiro = ponteiro::seta_pergunta);

// A link label: transparent, on one line, in the given font and colour, sized to its caption.
void label_link(Label &l, int left, int top, const QString &caption, Cor fore,
                const Fonte &f = fonte("Georgia", 14.25, false, false, true), int ponteiro = ponteiro::seta_pergunta);

// A shape filled with one colour (back style opaque, border of the same colour).
void forma_cheia(Shape &s, int left, int top, int width, int height, int forma, Cor cor);

}  // namespace plat
