#pragma once
// The look the two filter windows share: their see-through captions.
#include <QString>

#include "platform/controlos.h"

namespace estilo_filtros {

// A caption with no background of its own, in the colour `letra`.
inline void transparente(plat::Label &l, int x, int y, int w, int h, const QString &texto, plat::Cor letra,
                         double tamanho = 12, bool negrito = false) {
  l.mover(x, y, w, h);
  l.set_caption(texto);
  l.set_back_style(0);
  l.set_fore_color(letra);
  l.set_fonte(plat::tahoma(tamanho, negrito));
}

}  // namespace estilo_filtros
