#include "platform/eventos.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/ambiente.h"

namespace plat {

namespace {
long long g_ultimo_ms = 0;
long long g_ultimo_us = 0;

long long agora_us() { return ambiente().tempo_us(); }
long long agora_ms_grosseiro() { return ambiente().tempo_ms(); }

// A run yields every kFatiaMs: often enough for a click, a key or a repaint. A screen reader
// asks more than that: one question (what has the focus, its name, role and states, the labels
// of its window, ...) is hundreds of calls, one after another, each waiting for the program to
// run its events; at one call a slice, a Tab or a stop would be told seconds late. Each call
// reaches the program as a queued call to the desktop bridge's D-Bus object. While such calls
// keep coming (a reader is asking, until kConversaMs after the last one) the events also run
// between the yields, every kFatiaConversaUs, without rewriting what the window shows; after a
// call the program waits up to kEsperaChamadaUs for the next, answering a run of calls back to
// back for at most kServirUs, and the run then goes on for at least a third of that: a reader
// that asks all the time slows a run to a quarter of its speed, and is answered about as fast as
// when the program is idle.
constexpr long long kFatiaMs = 12;
constexpr long long kFatiaConversaUs = 100;
constexpr long long kEsperaChamadaUs = 500;
constexpr long long kServirUs = 2000;
constexpr long long kConversaMs = 300;
long long g_conversa_ate_ms = 0;
long long g_ultima_chamada_us = 0;
long long g_servido_us = 0;
int g_a_ceder = 0;

class OuvirLeitor : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::MetaCall && g_a_ceder > 0 && o->inherits("QDBusVirtualObject")) {
      g_ultima_chamada_us = agora_us();
      g_conversa_ate_ms = agora_ms_grosseiro() + kConversaMs;
    }
    return false;
  }
};

void ouvir_leitor() {
  static QPointer<OuvirLeitor> filtro;
  if (filtro || !QCoreApplication::instance()) return;
  filtro = new OuvirLeitor(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filtro);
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

void Ambiente::armar_timer(QTimer &t, int intervalo_ms, bool ligado) {
  if (ligado && intervalo_ms > 0)
    t.start(intervalo_ms);
  else
    t.stop();
}

long long Ambiente::tempo_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

long long Ambiente::tempo_us() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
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

bool a_ceder() { return g_a_ceder > 0; }

bool leitor_a_perguntar() { return agora_ms_grosseiro() < g_conversa_ate_ms; }

namespace {
void correr_eventos() {
  ++g_a_ceder;
  struct Fim {
    ~Fim() { --g_a_ceder; }
  } fim;
  QCoreApplication::processEvents(cargas_em_curso() > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

// Between two yields, while a reader is asking: its calls are answered here, one after another
// while they follow closely.
void responder_leitor() {
  const long long inicio = agora_us();
  if (inicio - g_ultimo_us < std::max(kFatiaConversaUs, g_servido_us / 3) || !QCoreApplication::instance()) return;
  long long agora = inicio;
  do {
    correr_eventos();
    agora = agora_us();
  } while (agora - g_ultima_chamada_us < kEsperaChamadaUs && agora - inicio < kServirUs);
  g_servido_us = agora - inicio;
  g_ultimo_us = agora;
}
}  // namespace

void do_events_ja() {
  g_ultimo_ms = agora_ms_grosseiro();
  ambiente().ao_ceder();
  if (!QCoreApplication::instance()) return;
  ouvir_leitor();
  g_ultimo_us = agora_us();
  correr_eventos();
}

void do_events() {
  if (!ceder_devido()) {
    ambiente().ao_ceder();
    return;
  }
  do_events_ja();
}

bool ceder_devido() {
  Ambiente &a = ambiente();
  const long long agora = a.tempo_ms();
  if (agora - g_ultimo_ms >= kFatiaMs || a.ceder_sempre()) return true;
  if (agora < g_conversa_ate_ms) responder_leitor();
  return false;
}

void terminar_programa() {
  ambiente().terminar();
  std::abort();  // not reached: terminar never returns
}

}  // namespace plat
