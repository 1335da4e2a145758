// The probability simulators, their windows shown offscreen with a seeded generator and the
// event loop running at the yields as it would for a user; message boxes are answered by a
// timer and the editor is not started.
//
//   BM_SortearNumaChave: sortear_dois_digitos as the runs call it, inside a random-key loop
//     (batched, system clock): time per call.
//   BM_SortearSimples: one plain sortear_dois_digitos call, for comparison.
//   BM_SorteiosDaCorrida: the probability run's draws without the window: a key drawn and
//     scored against the fixed key and counted, the shared draw counter written at every draw,
//     as the run does; draws per second of processor time.
//   BM_CorridaProbabilidades: the probability run; draws per second until "Parar" is clicked
//     after two seconds (or until the run ends by itself, all 13 tiers reached, from its own
//     count), how often the draw counter repainted and the largest gap between two
//     runs of the event loop. Its draws per second of processor time are set beside those of
//     BM_SorteiosDaCorrida: what the window costs. Run with QT_QPA_PLATFORM=xcb under
//     xvfb-run, it is the same window painted on a real X display, as a user sees it.
//   BM_PassesLight: the light simulator's passes without the window (both keys new every pass,
//     scored and the listed tiers counted); passes per second of processor time.
//   BM_SimulacaoLight: the light simulator's passes per second, both keys new every pass.
//
// Before the benchmarks, the batch is checked call for call against a plain transcription of
// the formula over 20 million calls (the call count crossing 32768), every third value taken as
// a star (the calls before it passed over); a difference ends the program with an error.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/aleatorio_texto.h"
#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "comum_bench.h"
#include "platform/aleatorio.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "probability/SearchingFirstPrize.h"
#include "probability/probabilidades.h"
#include "probability/simulacao_probabilidades.h"

namespace {

plat::Aleatorio g_semeado(20150417);

void preparar() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  // Message boxes answered "Sim" where there is one, else with their only button.
  bench::preparar_ambiente(5, [] { bench::responder_caixas(QStringLiteral("Sim")); });
  plat::definir_aleatorio(&g_semeado);
  premios_referencia = valores_premios_referencia();
  preco_aposta = kPrecoAposta;
  sorteio_referencia = kSorteioReferencia;
}

// Processor time of this thread, in seconds: on a shared machine the wall clock also counts the
// time other programs held the processor.
double cpu_s() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// One run's count where it stops, with the wall and processor seconds since its start; taken
// once, by whichever comes first: the stop timer or the run's own end.
struct Medida {
  QElapsedTimer relogio;
  double cpu0 = 0, contagem = 0, segundos = 0, cpu = 0;
  bool tomada = false;
  void iniciar() {
    cpu0 = cpu_s();
    relogio.start();
  }
  void tomar(double n) {
    tomada = true;
    segundos = relogio.nsecsElapsed() / 1e9;
    cpu = cpu_s() - cpu0;
    contagem = n;
  }
};

// ---------------------------------------------------------------- the check

int transcricao(plat::Aleatorio &g, std::uint64_t n, double relogio_lido, double contador) {
  const float t = static_cast<float>(relogio_lido);
  g.semear(t);
  const float r1 = g.rnd_single();
  const double nr1 = n < 32768 ? static_cast<double>(static_cast<float>(n) * r1) : static_cast<double>(n) * r1;
  const double m = 1.0 + std::floor(987654321.0 + nr1);
  const double s = static_cast<double>(g.rnd_single()) * 123456789.0;
  const double dn = static_cast<double>(n);
  const double x = ((((dn + s) + t) + m) + contador) + std::fabs((987654321.0 - dn) + t);
  return static_cast<int>(std::fmod(std::floor(x), 100.0));
}

bool verificar(long long chamadas) {
  plat::RelogioFixo relogio_lote, relogio_espelho;
  relogio_lote.definir_passo(0.0001);
  relogio_espelho.definir_passo(0.0001);
  plat::Aleatorio usado(99), espelho(99);
  plat::definir_relogio(&relogio_lote);
  plat::definir_aleatorio(&usado);
  estado_dois_digitos.chamadas = 0;  // no batch holds the generator here
  bool certo = true;
  {
    SorteioDoisDigitos lote;
    double lido = 0;
    int restantes = 0;
    long long feitas = 0;  // calls made
    // The next call as the formula gives it, the clock read where the batch reads it.
    auto formula = [&] {
      if (restantes == 0) {
        lido = relogio_espelho.segundos_desde_meia_noite();
        restantes = SorteioDoisDigitos::kLote;
      }
      --restantes;
      return transcricao(espelho, static_cast<std::uint64_t>(++feitas), lido, contador_partilhado);
    };
    for (long long k = 0; feitas < chamadas && certo; ++k) {
      if (k % 1000 == 999) {  // a yield: the batch is handed back and the clock read anew
        lote.devolver();
        contador_partilhado += 1;
      }
      if (!lote.ativo()) restantes = 0;
      // Every third value a star, the calls before it passed over.
      const bool estrela = k % 3 == 2;
      const int a = estrela ? lote.proximo_estrela() : lote.proximo();
      int b = formula();
      while (estrela && (b < 1 || b > 11)) b = formula();
      if (a != b) {
        std::fprintf(stderr, "call %lld: batch %d, formula %d\n", feitas, a, b);
        certo = false;
      }
    }
  }
  if (certo && usado.rnd() != espelho.rnd()) certo = false;
  plat::definir_relogio(nullptr);
  contador_partilhado = 0;
  return certo;
}

// ---------------------------------------------------------------- the benchmarks

void BM_SortearNumaChave(benchmark::State &state) {
  plat::definir_aleatorio(&g_semeado);
  SorteioDoisDigitos sorteio;
  simulacao_probabilidades::ChaveSorteada k;
  double chamadas = 0;
  for (auto _ : state) {
    simulacao_probabilidades::sortear_chave(
        [&] {
          chamadas += 1;
          return sorteio.proximo();
        },
        k);
    benchmark::DoNotOptimize(k);
    contador_partilhado += 1;
  }
  sorteio.devolver();
  contador_partilhado = 0;
  state.counters["s_por_chamada"] =
      benchmark::Counter(chamadas, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["chamadas_por_chave"] = benchmark::Counter(chamadas, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SortearNumaChave);

void BM_SortearSimples(benchmark::State &state) {
  plat::definir_aleatorio(&g_semeado);
  for (auto _ : state) benchmark::DoNotOptimize(sortear_dois_digitos());
}
BENCHMARK(BM_SortearSimples);

void BM_SorteiosDaCorrida(benchmark::State &state) {
  plat::definir_aleatorio(&g_semeado);
  const simulacao_probabilidades::ChaveSorteada fixa = simulacao_probabilidades::chave_de({7, 50, 3, 44, 21}, {1, 11});
  simulacao_probabilidades::ChaveSorteada k;
  simulacao_probabilidades::Contagem contagem;
  SorteioDoisDigitos sorteio;
  contador_partilhado = 0;
  const double cpu0 = cpu_s();
  for (auto _ : state) {
    contagem.contar(simulacao_probabilidades::um_sorteio(sorteio, fixa, k));
    contador_partilhado = static_cast<double>(contagem.sorteios);
  }
  const double cpu = cpu_s() - cpu0;
  sorteio.devolver();
  benchmark::DoNotOptimize(contagem);
  contador_partilhado = 0;
  state.counters["sorteios_por_s_cpu"] = static_cast<double>(contagem.sorteios) / cpu;
}
BENCHMARK(BM_SorteiosDaCorrida);

void BM_PassesLight(benchmark::State &state) {
  plat::definir_aleatorio(&g_semeado);
  simulacao_probabilidades::ChaveSorteada sorteada, aposta;
  SorteioDoisDigitos sorteio;
  std::uint64_t passes = 0, listados = 0;
  const double cpu0 = cpu_s();
  for (auto _ : state) {
    simulacao_probabilidades::sortear_chave(sorteio, sorteada);
    simulacao_probabilidades::sortear_chave(sorteio, aposta);
    ++passes;
    const int t = simulacao_probabilidades::escalao_topo(simulacao_probabilidades::numeros_comuns(aposta, sorteada),
                                                         simulacao_probabilidades::estrelas_comuns(aposta, sorteada));
    if (t != 0 && t <= 5) ++listados;
  }
  const double cpu = cpu_s() - cpu0;
  sorteio.devolver();
  benchmark::DoNotOptimize(listados);
  state.counters["passes_por_s_cpu"] = static_cast<double>(passes) / cpu;
}
BENCHMARK(BM_PassesLight);

void BM_CorridaProbabilidades(benchmark::State &state) {
  preparar();
  auto &p = probabilidades::get();
  p.show_form();
  QCoreApplication::processEvents();
  double por_s = 0, por_s_cpu = 0, pinturas_por_s = 0, maior_ms = 0;
  for (auto _ : state) {
    bench::ContadorEventos pinturas(QEvent::Paint);
    p.Label44.widget()->installEventFilter(&pinturas);
    // The run's draws and time where its count stops: at "Parar" after two seconds, or where
    // the run ends by itself with all 13 tiers reached.
    Medida m;
    qint64 anterior = -1, maior = 0;
    // Both timers belong to this repetition: none of them fires in the next one.
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&] {
      const qint64 t = m.relogio.nsecsElapsed();
      if (anterior >= 0 && p.em_execucao()) maior = std::max(maior, t - anterior);
      anterior = t;
      // A run that reached every tier has turned its button green before its end steps: the
      // first tick after that is within a millisecond of its last draw.
      if (!m.tomada && p.em_execucao() && p.Label1.back_color() != plat::cores::vermelho_vivo)
        m.tomar(contador_partilhado);
    });
    pulso.start(1);
    QTimer parar;
    parar.setSingleShot(true);
    QObject::connect(&parar, &QTimer::timeout, [&] {
      if (m.tomada) return;  // the run ended by itself
      m.tomar(contador_partilhado);
      bench::clicar_pelo_rato(p.Label1);
    });
    parar.start(2000);
    m.iniciar();
    p.Label1.click();
    if (!m.tomada) m.tomar(contador_partilhado);
    p.Label44.widget()->removeEventFilter(&pinturas);
    por_s_cpu = m.contagem / m.cpu;
    por_s = m.contagem / m.segundos;
    pinturas_por_s = pinturas.vezes / m.segundos;
    maior_ms = maior / 1e6;
  }
  state.counters["sorteios_por_s"] = por_s;
  state.counters["sorteios_por_s_cpu"] = por_s_cpu;
  state.counters["pinturas_contador_por_s"] = pinturas_por_s;
  state.counters["maior_intervalo_ms"] = maior_ms;
}
BENCHMARK(BM_CorridaProbabilidades)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SimulacaoLight(benchmark::State &state) {
  preparar();
  auto &s = SearchingFirstPrize::get();
  s.show_form();
  s.Check12.set_value(0);  // no box at every listed hit
  QCoreApplication::processEvents();
  double por_s = 0, por_s_cpu = 0;
  for (auto _ : state) {
    Medida m;
    // "Parar" after two seconds, by a timer of this repetition alone.
    QTimer parar;
    parar.setSingleShot(true);
    QObject::connect(&parar, &QTimer::timeout, [&] {
      if (m.tomada || !s.em_execucao()) return;
      m.tomar(static_cast<double>(s.passes()));
      bench::clicar_pelo_rato(s.Label17);
    });
    parar.start(2000);
    m.iniciar();
    s.Label1.click();
    if (!m.tomada) m.tomar(static_cast<double>(s.passes()));  // a run that ended before the timer
    por_s = m.contagem / m.segundos;
    por_s_cpu = m.contagem / m.cpu;
  }
  state.counters["passes_por_s"] = por_s;
  state.counters["passes_por_s_cpu"] = por_s_cpu;
  state.counters["passes"] = static_cast<double>(s.passes());
}
BENCHMARK(BM_SimulacaoLight)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  return bench::executar(argc, argv, [] {
    if (qEnvironmentVariableIsSet("SEM_VERIFICACAO")) return true;  // profiling the benchmarks alone
    if (!verificar(20000000)) {
      std::fprintf(stderr, "the batch differs from the formula\n");
      return false;
    }
    std::fprintf(stderr, "batch = formula over 20000000 calls\n");
    return true;
  });
}
