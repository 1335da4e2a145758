#pragma once
// Small layout helpers shared by the windows of this folder.
#include <initializer_list>
#include <vector>

#include "agenda_links/ligacoes.h"
#include "platform/controlos.h"
#include "platform/forms.h"

namespace estilo {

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

}  // namespace estilo
