/*
 * Refills a window's list from the draw history and, with publicar, publishes its line count.
 */
#include "common/copiar_sorteios.h"

#include "common/partilhados.h"
#include "common/servicos.h"

void copiar_sorteios(plat::ListBox &alvo, bool publicar, plat::Label *contagem) {
  alvo.clear();
  alvo.definir_itens(historico());
  // An empty history selects nothing.
  if (alvo.list_count() > 0) alvo.set_list_index(alvo.list_count() - 1);
  if (publicar) {
    total_sorteios = double(alvo.list_count());
    if (contagem) contagem->set_caption(texto_contagem_chaves(alvo.list_count(), total_sorteios));
  }
}
