// The history filters over the statistics window, both windows shown offscreen: one pass of
// the advanced filter over the whole history (a split-only row and a figure row), and the
// opening of the repetitions window (copy, 789 comparisons, the 18 counts, the lists, the
// first paint). Message boxes are answered OK at once; the event loop runs at the yields as
// it would for a user (every 12 ms or so).
#include "comum_bench.h"
#include "history_filters/filtro_avancado.h"
#include "history_filters/repeticoes.h"
#include "statistics/EMform1.h"

namespace {

EMform1 &estatisticas() {
  static bool feito = false;
  if (!feito) {
    feito = true;
    bench::ativar_modo_guiado();
    EMform1::get().show();
    QCoreApplication::processEvents();
  }
  return EMform1::get();
}

filtro_avancado &filtro() {
  auto &e = estatisticas();
  if (!plat::carregado<filtro_avancado>()) {
    filtro_avancado::ligacao = e.ligacao_filtros();
    filtro_avancado::get().show();
    QCoreApplication::processEvents();
  }
  return filtro_avancado::get();
}

void passagem(benchmark::State &state, plat::Label filtro_avancado::*botao, void (*escolher)(filtro_avancado &)) {
  auto &f = filtro();
  auto &e = estatisticas();
  for (auto _ : state) {
    state.PauseTiming();
    f.Label3.click();  // the whole history
    escolher(f);
    state.ResumeTiming();
    (f.*botao).click();
  }
  state.counters["linhas"] = e.List1.list_count();
}

void BM_FiltroAvancadoBola(benchmark::State &state) {
  passagem(state, &filtro_avancado::Label1, [](filtro_avancado &) {});  // every draw kept
}
BENCHMARK(BM_FiltroAvancadoBola)->Unit(benchmark::kMillisecond);

void BM_FiltroAvancadoFiguraLinhas(benchmark::State &state) {
  passagem(state, &filtro_avancado::Label13, [](filtro_avancado &f) { f.Combo6.escolher(1); });  // 2-1-1-1
}
BENCHMARK(BM_FiltroAvancadoFiguraLinhas)->Unit(benchmark::kMillisecond);

void BM_FiltroAvancadoContagemConsecutivos(benchmark::State &state) {
  passagem(state, &filtro_avancado::Label7, [](filtro_avancado &f) {
    f.Combo3.escolher(6);
    f.Text7.set_text("0");
    f.Text8.set_text("5");
  });
}
BENCHMARK(BM_FiltroAvancadoContagemConsecutivos)->Unit(benchmark::kMillisecond);

void BM_AbrirRepeticoes(benchmark::State &state) {
  auto &e = estatisticas();
  e.recarregar_sorteios();
  repeticoes::ligacao = e.ligacao_filtros();
  for (auto _ : state) {
    auto &r = repeticoes::get();  // load: copy, classify, counters, lists
    r.show();
    r.Form_Activate();                  // the opening box
    QCoreApplication::processEvents();  // the first paint
    state.PauseTiming();
    r.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AbrirRepeticoes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv, {}, true); }
