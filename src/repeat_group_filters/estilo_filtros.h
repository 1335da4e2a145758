#pragma once
// The look the two filter windows share: their frame and their see-through captions.
#include <QString>

#include "platform/controlos.h"
#include "platform/forms.h"

namespace estilo_filtros {

// The window's size, a fixed single border, its title and the program's background picture.
inline void moldura(plat::Form &f, int largura, int altura, const QString &titulo) {
  f.definir_tamanho(largura, altura);
  f.set_border_style(1);
  f.set_caption(titulo);
  f.set_picture(QStringLiteral(":/img/fundo.png"));
}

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
