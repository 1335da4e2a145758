#pragma once
// What every window test gets: a QApplication on the offscreen platform, scripted message
// boxes and modal windows, and all that support/nucleo.h gives every test (its own
// temporary current folder, recorded launches, a fixed clock, a seeded random generator).
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "platform/eventos.h"
#include "platform/forms.h"
#include "platform/mensagens.h"
#include "support/nucleo.h"

namespace harness {

// Message boxes: answers are taken from this queue in order; a box with no answer
// queued fails the test and gets its safest answer (OK, Cancel or No).
void responder(int resposta);
void responder(std::initializer_list<int> respostas);
const std::vector<plat::Caixa> &caixas();
int respostas_por_usar();
// Called at every scripted message box, before its answer is taken: to look at the windows as
// the user sees them behind the box.
void ao_mostrar_caixa(std::function<void(const plat::Caixa &)> f);

// Modal windows: the next show of window `nome` runs `script` (once); a window shown
// without a script is closed at once as by its close box. Either way it is recorded.
void ao_abrir(const QString &nome, std::function<void(plat::Form &)> script);
const std::vector<QString> &janelas_abertas();

// Called at every yield of the program (do_events).
void ao_ceder(std::function<void()> f);

// The desktop's own behaviour instead of the script, for tests of the real event path:
// message boxes shown on the (offscreen) screen, modal shows that run their nested loop,
// timers that tick from the event loop (set before the timer is started). Each lasts
// until the end of the test.
void caixas_reais(bool sim = true);
void modais_reais(bool sim = true);
void timers_reais(bool sim = true);
// Every yield runs events and moves what the user sees, as a slow machine would: for tests
// that step a long run yield by yield (progress captions, a stop at a given yield).
void ceder_sempre(bool sim = true);
// The clock the yields' time slices are measured by (plat::Ambiente::tempo_us): from the call on,
// until the end of the test, it stands still and moves only by avancar_tempo, and by `passo_us`
// after each read (a machine of a fixed speed: a run yields every so many passes, and a wait
// for a screen reader's next call ends).
void parar_tempo(long long passo_us = 0);
void avancar_tempo(long long us);

// A text of everything a user sees of a window's controls (captions, texts, colours,
// places, enabled and visible states, list contents and selections), to check that an
// action changed nothing.
QString retrato(const plat::Form &f);

// True once the program asked to end (terminar_programa).
bool terminou();

}  // namespace harness

// Runs a statement that must end the program.
#define ESPERA_FIM(stmt)                                                 \
  do {                                                                   \
    bool _terminou = false;                                              \
    try {                                                                \
      stmt;                                                              \
    } catch (const plat::ProgramaTerminado &) {                          \
      _terminou = true;                                                  \
    }                                                                    \
    EXPECT_TRUE(_terminou) << "the program was expected to end: " #stmt; \
  } while (0)
