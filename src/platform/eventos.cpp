#include "platform/eventos.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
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

namespace {
unsigned long g_perguntas = 0;
constexpr auto kAtencaoAoLeitor = std::chrono::milliseconds(100);
// A reader walking a window asks its next question well within this of the last answer.
constexpr auto kPausaDoLeitor = std::chrono::milliseconds(10);
}  // namespace

void pergunta_do_leitor() { ++g_perguntas; }

void do_events_ja() {
  g_ultimo_ms = agora_ms_grosseiro();
  ambiente().ao_ceder();
  if (!QCoreApplication::instance()) return;
  ++g_a_ceder;
  struct Fim {
    ~Fim() { --g_a_ceder; }
  } fim;
  const QEventLoop::ProcessEventsFlags modo =
      cargas_em_curso() > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
  unsigned long perguntas = g_perguntas;
  QCoreApplication::processEvents(modo);
  if (g_perguntas == perguntas) return;
  // A reader asks one question at a time, each after the answer to the last: the yield goes
  // on while the questions follow one another.
  using relogio_fino = std::chrono::steady_clock;
  const auto inicio = relogio_fino::now();
  auto ultima = inicio;
  for (;;) {
    const auto agora = relogio_fino::now();
    if (g_perguntas != perguntas) {
      perguntas = g_perguntas;
      ultima = agora;
    }
    if (agora - ultima >= kPausaDoLeitor || agora - inicio >= kAtencaoAoLeitor) break;
    QTimer despertar;
    despertar.setSingleShot(true);
    despertar.start(kPausaDoLeitor);
    QCoreApplication::processEvents(modo | QEventLoop::WaitForMoreEvents);
  }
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
