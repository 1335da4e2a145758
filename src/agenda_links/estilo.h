#pragma once
// Small layout helpers shared by the windows of this folder.
#include <initializer_list>
#include <vector>

#include "agenda_links/ligacoes.h"
#include "platform/controlos.h"
#include "platform/forms.h"

namespace estilo {

// Sizes a label to its caption (one line) in its font, keeping its place.
void ajustar_ao_texto(plat::Label &l);

// A link label: Georgia 14.25 underlined, transparent, sized to its caption, pointer 14.
void link(plat::Label &l, int left, int top, const QString &caption, plat::Cor fore);

// One link of a column: the label, its top and its text colour.
struct LinkColuna {
  plat::Label *l;
  int top;
  plat::Cor cor;
};
// A column of link labels at `left` (captions come from the window's link table).
void coluna_links(int left, std::initializer_list<LinkColuna> links);

// Gives each label of the table its caption, sizes it to it and makes it open its page.
void ligar_labels(plat::Form &janela, const std::vector<Ligacao> &ligacoes);

// A button label: opaque, centred, Tahoma 12, pointer 14.
void botao(plat::Label &l, int left, int top, int width, int height, const QString &caption, plat::Cor back,
           plat::Cor fore);

// A shape filled with one colour; forma 0 rectangle, 4 rounded rectangle.
void forma(plat::Shape &s, int left, int top, int width, int height, int forma, plat::Cor cor);

}  // namespace estilo
