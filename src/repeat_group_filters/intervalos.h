#pragma once
// The count ranges of the repeat and group filters (tabela_intervalos) as a choice list.
#include <QString>

#include "common/partilhados.h"
#include "platform/controlos.h"
#include "repeat_group_filters/repetidos.h"

// The range of the combo's choice (definir_intervalo of its index).
inline void definir_intervalo(const plat::ComboBox &combo, Limite &par) { definir_intervalo(combo.list_index(), par); }

// Fills the combo with the 21 choices, in order.
void preencher_intervalos(plat::ComboBox &combo);
// Fills `destino` with the items of `origem`, one by one, in order.
void copiar_itens(const plat::ComboBox &origem, plat::ComboBox &destino);
