// The conditioned key generator, its window shown offscreen and the event loop running at the
// yields as it would for a user. Message boxes (the first key's debug box and the end message)
// are answered by a timer, as a quick user would; the editor is not started.
//
//   BM_PassesRapido: passes of the generation loop per second, fast mode, default conditions.
//   BM_RespostaComGrelha: grid and counters shown (not fast mode); the largest gap between two
//     runs of the event loop, how long a click on "Interromper!" waits, and how often the
//     grid repainted.
#include "comum_bench.h"
#include "generator/sistemas.h"

namespace {

sistemas &janela() {
  static bool feito = false;
  if (!feito) {
    feito = true;
    // Message boxes answered "Não" where there is one, else with their only button.
    bench::preparar_ambiente(5, [] { bench::responder_caixas(QStringLiteral("Não")); });
    sistemas::get().show_form();
    QCoreApplication::processEvents();
  }
  return sistemas::get();
}

void BM_PassesRapido(benchmark::State &state) {
  auto &s = janela();
  if (!s.mais_rapido.checked()) s.mais_rapido_Click();
  s.Label15_Click();
  double passes = 0;
  for (auto _ : state) {
    s.Text8.set_text(QString::number(state.range(0)));
    s.Label7.click();
    passes += s.Label8.caption().toDouble();
  }
  state.counters["passes_por_s"] = benchmark::Counter(passes, benchmark::Counter::kIsRate);
  state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PassesRapido)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_RespostaComGrelha(benchmark::State &state) {
  auto &s = janela();
  if (s.mais_rapido.checked()) s.mais_rapido_Click();
  s.Label15_Click();
  double maior_intervalo_ms = 0, espera_clique_ms = 0, pinturas_por_s = 0, passes_por_s = 0;
  for (auto _ : state) {
    bench::ContadorEventos pinturas(QEvent::Paint);
    for (auto *l : s.grelha.numeros) l->widget()->installEventFilter(&pinturas);
    double segundos = 0;
    {
      // The user clicks "Interromper!" after a second (a run that ended before it is measured
      // to its own end, with no click to wait on).
      bench::RespostaDuranteCorrida r(s.Label7, [&s] { return s.em_execucao(); }, 1000);
      s.Text8.set_text(QStringLiteral("30000"));
      s.Label7.click();
      segundos = r.clicado() ? r.segundos_ate_clique() : r.segundos();
      maior_intervalo_ms = std::max(maior_intervalo_ms, r.maior_intervalo_ms());
      if (r.clicado()) espera_clique_ms = std::max(espera_clique_ms, r.espera_clique_ms());
    }
    pinturas_por_s = pinturas.vezes / segundos;
    passes_por_s = s.Label8.caption().toDouble() / segundos;
    for (auto *l : s.grelha.numeros) l->widget()->removeEventFilter(&pinturas);
  }
  state.counters["maior_intervalo_ms"] = maior_intervalo_ms;
  state.counters["espera_clique_ms"] = espera_clique_ms;
  state.counters["pinturas_grelha_por_s"] = pinturas_por_s;
  state.counters["passes_por_s"] = passes_por_s;
}
BENCHMARK(BM_RespostaComGrelha)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv); }
