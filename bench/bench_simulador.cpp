// The draw simulator, its window shown offscreen and the event loop running at the yields as
// it would for a user; each iteration is the second pass of one run ("Simular" after the wait),
// report included.
//
//   BM_ApostasSimplesListas: 9999 simple bets of the list against 9999 drawn keys.
//   BM_ApostasAleatorias: 9999 random bets per draw (a reseed per bet) against 9999 drawn keys.
//   BM_ApostaMultipla11mais2: the multiple bet 11+2 against 9999 drawn keys.
//   BM_RespostaApostasAleatorias: how soon the window answers a click during the random-bets run.
//   BM_LeitorDuranteApostasAleatorias: how soon it answers a screen reader's question then.
//   BM_CorridaAleatoriaSemJanela: the random-bets run of BM_ApostasAleatorias alone, no window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusVirtualObject>
#include <QDir>
#include <QSemaphore>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "common/historico_dados.h"
#include "comum_bench.h"
#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/lancador.h"
#include "simulator/simulador.h"
#include "simulator/simular_sorteios.h"
#include "simulator/valores_simulador.h"

namespace {

std::vector<QString> chaves(std::uint64_t semente) {
  plat::Aleatorio g(semente);
  std::vector<QString> v;
  for (int i = 0; i < 9999; ++i) v.push_back(simulador::criar_chave_aleatoria(g));
  return v;
}

simular_sorteios &janela() {
  static QTemporaryDir *pasta = nullptr;
  if (!pasta) {
    pasta = new QTemporaryDir;
    QDir::setCurrent(pasta->path());
    static harness::LancadorGravador lancador;
    plat::definir_lancador(&lancador);
    premios_referencia = valores_premios_referencia();
    preco_aposta = kPrecoAposta;
    sorteio_referencia = kSorteioReferencia;
    auto &j = simular_sorteios::get();
    j.show_form();
    QCoreApplication::processEvents();
    j.List4.definir_itens(chaves(1));
    j.List5.definir_itens(chaves(2));
    j.Text1.set_text(QStringLiteral("9999"));
    j.Text2.set_text(QStringLiteral("9999"));
  }
  return simular_sorteios::get();
}

// One run: the preparation and the first pass outside the timing, the second pass timed.
void correr(benchmark::State &state, const std::function<void()> &preparar, std::int64_t esperado) {
  auto &j = janela();
  for (auto _ : state) {
    state.PauseTiming();
    preparar();
    j.Label23.click();
    state.ResumeTiming();
    j.Timer1_Timer();
    state.PauseTiming();
    if (contador_partilhado != double(esperado)) state.SkipWithError("wrong number of bets");
    j.Label20.click();
    state.ResumeTiming();
  }
}

void BM_ApostasSimplesListas(benchmark::State &state) {
  auto &j = janela();
  correr(
      state,
      [&] {
        j.Option1.set_value(true);
        j.Label3.click();
      },
      9999LL * 9999);
}
BENCHMARK(BM_ApostasSimplesListas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ApostasAleatorias(benchmark::State &state) {
  auto &j = janela();
  correr(
      state,
      [&] {
        j.Option2.set_value(true);
        j.Label3.click();
      },
      9999LL * 9999);
  j.Option1.set_value(true);
}
BENCHMARK(BM_ApostasAleatorias)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ApostaMultipla11mais2(benchmark::State &state) {
  auto &j = janela();
  correr(
      state,
      [&] {
        j.Label27_Click();
        for (int v : {3, 8, 14, 19, 22, 27, 31, 36, 40, 44, 49}) j.caixa_numero(v).set_value(1);
        for (int v : {2, 9}) j.caixa_estrela(v).set_value(1);
        j.Label16.click();
      },
      462LL * 9999);
}
BENCHMARK(BM_ApostaMultipla11mais2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// How the window answers during a random-bets run: the largest gap between two runs of the
// event loop, and how long a click on "Interromper!" posted half a second in waits to arrive
// (the run stops at that click).
void BM_RespostaApostasAleatorias(benchmark::State &state) {
  auto &j = janela();
  bench::preparar_ambiente(5, [] { bench::responder_caixas(); });
  double maior_intervalo_ms = 0, espera_clique_ms = 0;
  for (auto _ : state) {
    j.Option2.set_value(true);
    j.Label3.click();
    j.Label23.click();
    bench::RespostaDuranteCorrida r(
        j.Label20, [&j] { return j.Label20.caption() == QStringLiteral("Interromper!"); }, 500);
    j.Timer1_Timer();
    if (!r.clicado() || r.espera_clique_ms() < 0 || contador_partilhado >= 9999.0 * 9999) {
      state.SkipWithError("the click did not stop the run");
      break;
    }
    maior_intervalo_ms = std::max(maior_intervalo_ms, r.maior_intervalo_ms());
    espera_clique_ms = std::max(espera_clique_ms, r.espera_clique_ms());
    j.Label20.click();
  }
  j.Option1.set_value(true);
  state.counters["maior_intervalo_ms"] = maior_intervalo_ms;
  state.counters["espera_clique_ms"] = espera_clique_ms;
}
BENCHMARK(BM_RespostaApostasAleatorias)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A screen reader's question during the random-bets run: from another thread, as a reader in
// its own process asks, kChamadas calls one after another, each a queued call to the bridge's
// D-Bus object on the main thread (as the bridge delivers them) that the reader waits for,
// thinking 0.2 ms before the next. Measured: from the first call to the last answer (a question
// the run leaves unanswered is finished by the idle loop after it), and the run's time.
void BM_LeitorDuranteApostasAleatorias(benchmark::State &state) {
  constexpr int kChamadas = 400;
  struct Ponte : QDBusVirtualObject {
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return false; }
    QString introspect(const QString &) const override { return {}; }
  } ponte;
  auto &j = janela();
  double pergunta_ms = 0, corrida_s = 0;
  for (auto _ : state) {
    j.Option2.set_value(true);
    j.Label3.click();
    j.Label23.click();
    QSemaphore atendida;
    std::atomic<bool> feito{false};
    std::atomic<qint64> inicio_ns{0}, fim_ns{0};
    QElapsedTimer relogio;
    relogio.start();
    std::thread leitor([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      inicio_ns = relogio.nsecsElapsed();
      for (int i = 0; i < kChamadas; ++i) {
        QMetaObject::invokeMethod(
            &ponte, [&atendida] { atendida.release(); }, Qt::QueuedConnection);
        atendida.acquire();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      fim_ns = relogio.nsecsElapsed();
      feito = true;
    });
    j.Timer1_Timer();
    const qint64 corrida = relogio.nsecsElapsed();
    while (!feito) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    leitor.join();
    if (contador_partilhado != 9999.0 * 9999) {
      state.SkipWithError("wrong number of bets");
      break;
    }
    pergunta_ms = std::max(pergunta_ms, double(fim_ns - inicio_ns) / 1e6);
    corrida_s = std::max(corrida_s, double(corrida) / 1e9);
    j.Label20.click();
  }
  j.Option1.set_value(true);
  state.counters["pergunta_ms"] = pergunta_ms;
  state.counters["corrida_s"] = corrida_s;
}
BENCHMARK(BM_LeitorDuranteApostasAleatorias)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The random-bets run alone (no window, no yields): what the window's run costs besides its
// yields and painting.
void BM_CorridaAleatoriaSemJanela(benchmark::State &state) {
  simulador::CorridaSimples c;
  c.sorteadas = simulador::ler_chaves_jogo(chaves(1));
  c.apostas = simulador::ler_chaves_jogo(chaves(2));
  c.aleatorias = true;
  c.relogio = [] { return 12345.0; };
  plat::Aleatorio g(7);
  for (auto _ : state) {
    c.correr(g);
    benchmark::DoNotOptimize(c.por_padrao);
  }
  if (c.processadas != 9999LL * 9999) state.SkipWithError("wrong number of bets");
}
BENCHMARK(BM_CorridaAleatoriaSemJanela)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
