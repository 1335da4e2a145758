#pragma once
// What the history filter windows drive of the statistics window that opens them.
//
// The advanced filter narrows the statistics window's list of draws in place and the
// repetitions window copies it; neither may include the statistics window (it opens them,
// so the arrow runs one way only). Instead the statistics window hands them, when it opens
// them, a LigacaoEstatisticas: its list of draws, its hidden result list, its count label
// and the few things only it knows how to do. Selecting a line of `lista` runs the
// statistics window's own click behaviour (the analysis of that draw under modo_operacao),
// so the filters drive its engine exactly as a user's selection would.
#include <functional>

#include "platform/controlos.h"

struct LigacaoEstatisticas {
  // The list of draws (linha_sorteio lines, oldest first), possibly narrowed.
  plat::ListBox *lista = nullptr;
  // The hidden list the advanced filter gathers the kept draws in.
  plat::ListBox *resultado = nullptr;
  // The count label ("790 (100,00%)"), rewritten after a run has replaced the list.
  plat::Label *contagem = nullptr;
  // Refills `lista` with the whole history, selects the newest draw, sets total_sorteios
  // and rewrites `contagem`.
  std::function<void()> recarregar;
  // While false, the analysis of a selected line counts the key without painting the
  // statistics window's grid (a scan over many lines paints only the draw it ends on).
  std::function<void(bool)> pintar_grelha;

  bool valida() const { return lista && resultado && contagem; }
};
