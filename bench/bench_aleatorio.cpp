// One two-digit random text with the system clock and the program's generator.
#include <benchmark/benchmark.h>

#include "common/aleatorio_texto.h"
#include "platform/aleatorio.h"
#include "platform/relogio.h"

namespace {

// Each iteration times one sortear_dois_digitos call; DoNotOptimize keeps its result used, so the
// call cannot be dropped.
void BM_SortearDoisDigitos(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(sortear_dois_digitos());
}
BENCHMARK(BM_SortearDoisDigitos);

void BM_SegundosDesdeMeiaNoite(benchmark::State &state) {
  // Times one read of the seconds since midnight from the clock that plat::relogio() returns.
  for (auto _ : state) benchmark::DoNotOptimize(plat::relogio().segundos_desde_meia_noite());
}
BENCHMARK(BM_SegundosDesdeMeiaNoite);

void BM_Rnd(benchmark::State &state) {
  // Times one rnd draw from the generator that plat::aleatorio() returns.
  for (auto _ : state) benchmark::DoNotOptimize(plat::aleatorio().rnd());
}
BENCHMARK(BM_Rnd);

}  // namespace

BENCHMARK_MAIN();
