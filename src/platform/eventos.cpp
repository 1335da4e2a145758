#include "platform/eventos.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/ambiente.h"
#include "platform/forms.h"

namespace plat {

namespace {
long long g_ultimo_ms = 0;

long long agora_ms_grosseiro() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

Ambiente &ambiente_desktop() {
  static Ambiente a;
  return a;
}
Ambiente *g_ambiente = nullptr;
}  // namespace

// ---------------------------------------------------------------- the desktop

Ambiente::~Ambiente() = default;

Ambiente &ambiente() { return g_ambiente ? *g_ambiente : ambiente_desktop(); }
void definir_ambiente(Ambiente *a) { g_ambiente = a; }

void Ambiente::esperar_modal(Form &f) { f.correr_ciclo_modal(); }

void Ambiente::armar_timer(QTimer &t, int intervalo_ms, bool ligado) {
  if (ligado && intervalo_ms > 0)
    t.start(intervalo_ms);
  else
    t.stop();
}

void Ambiente::terminar() {
  std::fflush(nullptr);
  std::_Exit(0);
}

// ---------------------------------------------------------------- yields

int &cargas_em_curso() {
  static int n = 0;
  return n;
}

namespace {
int g_a_ceder = 0;
}

bool a_ceder() { return g_a_ceder > 0; }

void do_events_ja() {
  g_ultimo_ms = agora_ms_grosseiro();
  ambiente().ao_ceder();
  if (!QCoreApplication::instance()) return;
  ++g_a_ceder;
  struct Fim {
    ~Fim() { --g_a_ceder; }
  } fim;
  QCoreApplication::processEvents(cargas_em_curso() > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

void do_events() {
  if (!ceder_devido()) {
    ambiente().ao_ceder();
    return;
  }
  do_events_ja();
}

bool ceder_devido() { return agora_ms_grosseiro() - g_ultimo_ms >= 12 || ambiente().ceder_sempre(); }

void terminar_programa() {
  ambiente().terminar();
  std::abort();  // not reached: terminar never returns
}

}  // namespace plat
