#pragma once
// The desktop as the program meets it: the user's answers to message boxes, the wait of a
// modal window, the tick source of window timers, the yields and the end of the program.
// Callers go through ambiente(); the test harness puts its own in place, as it does the
// clock and the launcher, so that tests and users run the same code up to this boundary.
#include "platform/mensagens.h"

class QTimer;

namespace plat {

class Form;

class Ambiente {
 public:
  virtual ~Ambiente();
  // Shows the box on the screen and returns the user's answer (mb::RespOK ... mb::RespNo).
  virtual int caixa(const Caixa &c);
  // The window has been shown modal: waits, running events, until it is hidden or unloaded.
  virtual void esperar_modal(Form &f);
  // Starts the tick source of a window timer (every `intervalo_ms`), or stops it.
  virtual void armar_timer(QTimer &t, int intervalo_ms, bool ligado);
  // Runs at every yield of the program, whether or not its time slice runs events.
  virtual void ao_ceder() {}
  // True when every yield runs events, whatever the time slice (to step a run yield by
  // yield); the desktop runs them only every few milliseconds.
  virtual bool ceder_sempre() const { return false; }
  // The monotonic clock the yields' time slices are measured by: in milliseconds, coarse and
  // cheap (read at every yield), and in microseconds (read while a screen reader is answered).
  virtual long long tempo_ms();
  virtual long long tempo_us();
  // Ends the program at once; never returns.
  [[noreturn]] virtual void terminar();
};

// The environment in use. Never null.
Ambiente &ambiente();
// Puts an environment in place (not owned); nullptr restores the desktop one.
void definir_ambiente(Ambiente *a);

}  // namespace plat
