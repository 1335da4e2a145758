/*
 * Fills combos with the count ranges of tabela_intervalos and copies one combo's items to another.
 */
#include "repeat_group_filters/intervalos.h"

void preencher_intervalos(plat::ComboBox &combo) {
  for (const Intervalo &i : tabela_intervalos) combo.add_item(i.texto);
}

void copiar_itens(const plat::ComboBox &origem, plat::ComboBox &destino) {
  for (int i = 0; i < origem.list_count(); ++i) destino.add_item(origem.item(i));
}
