/*
 * Stands in for the desktop in every test: AmbienteTeste serves message boxes, modal windows,
 * timers, yields, the clock and the program's end from per-test state instead of the real desktop.
 * A gtest listener creates that state, resets the modes and installs the environment as each test
 * starts. As each test ends, the listener unloads every window, carries any lead of a held clock
 * forward, and frees the state. The functions of harness.h read and write the same state, so they
 * need a running test, since g is null between tests.
 */
#include "support/harness.h"

#include "platform/ambiente.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <deque>
#include <map>

namespace harness {

namespace {
// Per-test state: queued answers, boxes shown, scripts queued per window name and taken in order,
// and the names of the modal windows shown.
struct Estado {
  std::deque<int> respostas;
  std::vector<plat::Caixa> caixas;
  std::map<QString, std::deque<std::function<void(plat::Form &)>>> scripts;
  std::vector<QString> abertas;
  std::function<void()> ao_ceder;
  std::function<void(const plat::Caixa &)> ao_mostrar_caixa;
  bool terminou = false;
};
Estado *g = nullptr;

// Reset to these defaults at each test's start and end, so every mode lasts a single test.
struct Modos {
  bool caixas_reais = false;
  bool modais_reais = false;
  bool timers_reais = false;
  bool ceder_sempre = false;
  bool tempo_parado = false;
  long long tempo_us = 0;
  long long passo_us = 0;
} g_modos;
// How far a test that held the clock still left it ahead of the system's: the clock the next
// tests of the program read never goes back.
long long g_adiantado_us = 0;
// The clock held still, read: it moves by the step after each read.
long long ler_tempo_parado() {
  // Returns the value before stepping: with tempo_us 1000 and passo_us 10, reads give 1000, 1010,
  // 1020.
  const long long t = g_modos.tempo_us;
  g_modos.tempo_us += g_modos.passo_us;
  return t;
}

// The low three bits of the style pick the buttons: Cancel where the box has it, else No, else OK
// (YesNoCancel gives Cancel, YesNo gives No).
int resposta_segura(int estilo) {
  switch (estilo & 0x7) {
    case plat::mb::OKCancel:
    case plat::mb::YesNoCancel: return plat::mb::RespCancel;
    case plat::mb::YesNo: return plat::mb::RespNo;
    default: return plat::mb::RespOK;
  }
}

// The desktop as the tests see it: answers from the queue, scripts in place of the wait of
// a modal window, timers that tick only when fired, the end of the program as a throw.
class AmbienteTeste : public plat::Ambiente {
 public:
  // Real boxes are neither recorded nor hooked; scripted ones are recorded and the hook runs
  // before an answer is taken.
  int caixa(const plat::Caixa &c) override {
    if (g_modos.caixas_reais) return plat::Ambiente::caixa(c);
    g->caixas.push_back(c);
    if (g->ao_mostrar_caixa) g->ao_mostrar_caixa(c);
    if (g->respostas.empty()) {
      ADD_FAILURE() << "unexpected message box: [" << c.titulo.toStdString() << "] " << c.texto.toStdString();
      return resposta_segura(c.estilo);
    }
    const int r = g->respostas.front();
    g->respostas.pop_front();
    return r;
  }
  void esperar_modal(plat::Form &f) override {
    g->abertas.push_back(f.nome());
    if (g_modos.modais_reais) {
      plat::Ambiente::esperar_modal(f);
      return;
    }
    // The script may destroy the window; the guarded pointer then turns null, so f is not touched
    // again.
    QPointer<plat::Form> eu(&f);
    auto it = g->scripts.find(f.nome());
    if (it != g->scripts.end() && !it->second.empty()) {
      auto script = std::move(it->second.front());
      it->second.pop_front();
      script(f);
    }
    // A script that leaves the window open closes it as the user's close box would.
    if (eu && f.visivel()) f.fechar_pelo_utilizador();
    // A close the window refused leaves it visible, so it is destroyed outright.
    if (eu && f.visivel()) f.destruir();
  }
  void armar_timer(QTimer &t, int intervalo_ms, bool ligado) override {
    // Scripted timers are stopped, so they tick only when a test fires them.
    if (g_modos.timers_reais)
      plat::Ambiente::armar_timer(t, intervalo_ms, ligado);
    else
      t.stop();
  }
  void ao_ceder() override {
    // g is null between tests, so a yield then does nothing.
    if (g && g->ao_ceder) g->ao_ceder();
  }
  bool ceder_sempre() const override { return g_modos.ceder_sempre; }
  long long tempo_ms() override {
    // The lead is kept in microseconds and added here in milliseconds.
    if (!g_modos.tempo_parado) return plat::Ambiente::tempo_ms() + g_adiantado_us / 1000;
    return ler_tempo_parado() / 1000;
  }
  long long tempo_us() override {
    if (!g_modos.tempo_parado) return tempo_sistema_us();
    return ler_tempo_parado();
  }
  // The system's clock as the tests read it: never behind where a test held it still.
  long long tempo_sistema_us() { return plat::Ambiente::tempo_us() + g_adiantado_us; }
  [[noreturn]] void terminar() override {
    g->terminou = true;
    // The throw unwinds the program to ESPERA_FIM's catch; terminou records it for tests that
    // catch it otherwise.
    throw plat::ProgramaTerminado{};
  }
};
AmbienteTeste g_ambiente;

class Ouvinte : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    iniciar_nucleo();
    g = new Estado;
    g_modos = Modos{};
    plat::definir_ambiente(&g_ambiente);
  }
  void OnTestEnd(const ::testing::TestInfo &) override {
    plat::descarregar_todos();
    // A held clock left at 5,000,000 us while the system reads 4,000,000 adds 1,000,000 to the
    // lead, so later tests never read an earlier time.
    if (g_modos.tempo_parado) {
      const long long sistema = g_ambiente.tempo_sistema_us();
      if (g_modos.tempo_us > sistema) g_adiantado_us += g_modos.tempo_us - sistema;
    }
    g_modos = Modos{};
    delete g;
    g = nullptr;
    terminar_nucleo();
  }
};
}  // namespace

void responder(int r) { g->respostas.push_back(r); }
void responder(std::initializer_list<int> rs) {
  for (int r : rs) g->respostas.push_back(r);
}
const std::vector<plat::Caixa> &caixas() { return g->caixas; }
void ao_mostrar_caixa(std::function<void(const plat::Caixa &)> f) { g->ao_mostrar_caixa = std::move(f); }
int respostas_por_usar() { return int(g->respostas.size()); }
void ao_abrir(const QString &nome, std::function<void(plat::Form &)> script) {
  g->scripts[nome].push_back(std::move(script));
}
const std::vector<QString> &janelas_abertas() { return g->abertas; }
void ao_ceder(std::function<void()> f) { g->ao_ceder = std::move(f); }
void caixas_reais(bool sim) { g_modos.caixas_reais = sim; }
void modais_reais(bool sim) { g_modos.modais_reais = sim; }
void timers_reais(bool sim) { g_modos.timers_reais = sim; }
void ceder_sempre(bool sim) { g_modos.ceder_sempre = sim; }
void parar_tempo(long long passo_us) {
  // Only the first call takes the system's time; later calls keep the held time and change just
  // the step.
  if (!g_modos.tempo_parado) g_modos.tempo_us = g_ambiente.tempo_sistema_us();
  g_modos.tempo_parado = true;
  g_modos.passo_us = passo_us;
}
// Has an effect only while the clock is held, since tempo_us is read only then.
void avancar_tempo(long long us) { g_modos.tempo_us += us; }

QString retrato(const plat::Form &f) {
  QString r;
  QTextStream o(&r);
  // One line per control, with a suffix for each kind it is; a selected list line is marked with
  // *.
  for (const plat::Control *c : f.controlos()) {
    o << c->nome() << ' ' << c->caption() << '|' << c->visible() << c->enabled() << '|' << c->left() << ',' << c->top()
      << ',' << c->width() << ',' << c->height() << '|' << c->fore_color() << ',' << c->back_color() << ','
      << c->back_style();
    if (auto *t = dynamic_cast<const plat::TextBox *>(c)) o << "|t:" << t->text();
    if (auto *k = dynamic_cast<const plat::CheckBox *>(c)) o << "|v:" << k->value();
    if (auto *op = dynamic_cast<const plat::OptionButton *>(c)) o << "|v:" << op->value();
    if (auto *cb = dynamic_cast<const plat::ComboBox *>(c)) o << "|i:" << cb->list_index() << ':' << cb->text();
    if (auto *l = dynamic_cast<const plat::ListBox *>(c)) {
      o << "|i:" << l->list_index() << "|n:" << l->list_count();
      for (int i = 0; i < l->list_count(); ++i) o << ';' << l->item(i) << (l->selected(i) ? "*" : "");
    }
    o << '\n';
  }
  // Timers follow the controls, one line each.
  for (const plat::Timer *t : f.timers()) o << t->nome() << ' ' << t->enabled() << ',' << t->interval() << '\n';
  return r;
}
bool terminou() { return g->terminou; }

}  // namespace harness

int main(int argc, char **argv) {
  harness::instalar_mensagens_qt();
  // A platform already set in the environment is kept; only an unset one becomes offscreen.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new harness::Ouvinte);
  return RUN_ALL_TESTS();
}
