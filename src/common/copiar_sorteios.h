#pragma once
// Copies the draw history (historico(), oldest first) into a window's own list.
#include "platform/controlos.h"

// Clears `alvo`, appends every history line in order and selects the last line (which
// runs the list's click behaviour, so a statistics list analyses the newest draw).
// With `publicar`: total_sorteios becomes the number of lines copied and, when
// `contagem` is given, its caption becomes the count text ("790 (100,00%)").
void copiar_sorteios(plat::ListBox &alvo, bool publicar, plat::Label *contagem = nullptr);
