#include "platform/eventos.h"

#include <QApplication>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat {

namespace {
bool g_teste = false;
std::function<void()> g_ao_ceder;
std::function<void(Form &)> g_gestor_modal;
std::function<void()> g_ao_terminar;
long long g_ultimo_ms = 0;

long long agora_ms_grosseiro() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
}  // namespace

int &cargas_em_curso() {
  static int n = 0;
  return n;
}

void do_events_ja() {
  g_ultimo_ms = agora_ms_grosseiro();
  if (g_teste) {
    if (g_ao_ceder) g_ao_ceder();
    return;
  }
  if (!QCoreApplication::instance()) return;
  QCoreApplication::processEvents(cargas_em_curso() > 0 ? QEventLoop::ExcludeUserInputEvents
                                                        : QEventLoop::AllEvents);
}

bool cedencia_devida() { return g_teste || agora_ms_grosseiro() - g_ultimo_ms >= 12; }

void do_events() {
  if (g_teste) {
    if (g_ao_ceder) g_ao_ceder();
    return;
  }
  const long long agora = agora_ms_grosseiro();
  if (agora - g_ultimo_ms < 12) return;
  do_events_ja();
}

void terminar_programa() {
  if (g_teste) {
    if (g_ao_terminar) g_ao_terminar();
    throw ProgramaTerminado{};
  }
  std::fflush(nullptr);
  std::_Exit(0);
}

namespace teste {
bool ativo() { return g_teste; }
void ativar(bool sim) { g_teste = sim; }
void definir_ao_ceder(std::function<void()> f) { g_ao_ceder = std::move(f); }
void definir_gestor_modal(std::function<void(Form &)> f) { g_gestor_modal = std::move(f); }
std::function<void(Form &)> &gestor_modal() { return g_gestor_modal; }
void definir_ao_terminar(std::function<void()> f) { g_ao_terminar = std::move(f); }
}  // namespace teste

}  // namespace plat
