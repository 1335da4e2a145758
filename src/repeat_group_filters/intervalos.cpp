#include "repeat_group_filters/intervalos.h"

void definir_intervalo(int indice, Limite &par) {
  if (indice < 0 || indice >= int(tabela_intervalos.size())) return;
  par.minimo = tabela_intervalos[size_t(indice)].minimo;
  par.maximo = tabela_intervalos[size_t(indice)].maximo;
}

void preencher_intervalos(plat::ComboBox &combo) {
  for (const Intervalo &i : tabela_intervalos) combo.add_item(i.texto);
}

void copiar_itens(const plat::ComboBox &origem, plat::ComboBox &destino) {
  for (int i = 0; i < origem.list_count(); ++i) destino.add_item(origem.item(i));
}
