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

void do_events_ja() {
  g_ultimo_ms = agora_ms_grosseiro();
  ambiente().ao_ceder();
  if (!QCoreApplication::instance()) return;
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

// ---------------------------------------------------------------- the older hooks

// Kept for callers that still set hooks one by one: while active, an environment built
// from the hooks stands in for the desktop.
namespace {
std::function<void()> g_ao_ceder;
std::function<void(Form &)> g_gestor_modal;
std::function<void()> g_ao_terminar;
std::function<int(const Caixa &)> g_gestor_caixas;

class AmbienteGanchos : public Ambiente {
 public:
  int caixa(const Caixa &c) override { return g_gestor_caixas ? g_gestor_caixas(c) : Ambiente::caixa(c); }
  void esperar_modal(Form &f) override {
    QPointer<Form> eu(&f);
    if (g_gestor_modal) g_gestor_modal(f);
    // A script that leaves the window open closes it as the user's close box would.
    if (eu && f.visivel()) f.fechar_pelo_utilizador();
    if (eu && f.visivel()) f.destruir();
  }
  void armar_timer(QTimer &t, int, bool) override { t.stop(); }
  void ao_ceder() override {
    if (g_ao_ceder) g_ao_ceder();
  }
  [[noreturn]] void terminar() override {
    if (g_ao_terminar) g_ao_terminar();
    throw ProgramaTerminado{};
  }
};
AmbienteGanchos &ambiente_ganchos() {
  static AmbienteGanchos a;
  return a;
}
}  // namespace

namespace teste {
bool ativo() { return g_ambiente == &ambiente_ganchos(); }
void ativar(bool sim) {
  if (sim)
    definir_ambiente(&ambiente_ganchos());
  else if (ativo())
    definir_ambiente(nullptr);
}
void definir_ao_ceder(std::function<void()> f) { g_ao_ceder = std::move(f); }
void definir_gestor_modal(std::function<void(Form &)> f) { g_gestor_modal = std::move(f); }
std::function<void(Form &)> &gestor_modal() { return g_gestor_modal; }
void definir_ao_terminar(std::function<void()> f) { g_ao_terminar = std::move(f); }
void definir_gestor_caixas(std::function<int(const Caixa &)> f) { g_gestor_caixas = std::move(f); }
}  // namespace teste

}  // namespace plat
