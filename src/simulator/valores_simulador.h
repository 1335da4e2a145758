#pragma once
// The draw simulator's module-wide values: the money of its last run, the multiple bet's
// size, the hand-over to the multiple-bet prize table and the key makers' count.
#include <QString>
#include <cstdint>

#include "common/partilhados.h"

// Money of the last run, in euros: spent, won, and won minus spent.
inline double total_gasto = 0.0;
inline double total_ganho = 0.0;
inline double resultado_final = 0.0;

// Simple bets C(n,5)·C(s,2) of the multiple bet marked on the grid.
inline std::int64_t numero_apostas_simples = 0;

// Hand-over to contar_premios_aposta_multipla: one hit pattern ("4+1") and the bet's type ("10+3").
inline QString padrao_acertos;
inline QString tipo_aposta_multipla;

// How many keys fazendo_chaves makes (1..9999).
inline int numero_chaves_a_fazer = 0;

// The last simple bet compared by a run, field by field.
inline ChaveTexto aposta_atual;
