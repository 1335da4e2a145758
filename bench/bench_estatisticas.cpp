// The statistics window over the whole history, shown offscreen: each search, the joint-
// frequency collections (their window's count included) and the sequential number.
// Message boxes are answered OK at once; the event loop runs at the yields as it would
// for a user (every 12 ms or so).
#include "common/partilhados.h"
#include "comum_bench.h"
#include "statistics/EMform1.h"
#include "statistics/analise.h"

namespace {

void preparar() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  bench::ativar_modo_guiado();
  EMform1::get().show_form();
  QCoreApplication::processEvents();
}

EMform1 &janela() {
  preparar();
  return EMform1::get();
}

// Whole history back, newest draw selected, no choice left from the last run.
void repor(EMform1 &f) {
  f.recarregar_sorteios();
  f.limpar_marcas_chave();
  f.limpar_escolha_comuns();
  f.limpar_marcas_figuras();
}

void BM_CliqueGrelhaNumero1(benchmark::State &state) {
  auto &f = janela();
  for (auto _ : state) f.grelha.numero(1)->click();  // the 9th draw
}
BENCHMARK(BM_CliqueGrelhaNumero1)->Unit(benchmark::kMillisecond);

// The slowest grid click on the whole history: the number whose first draw lies furthest in.
void BM_CliqueGrelhaMaisLonge(benchmark::State &state) {
  auto &f = janela();
  int pior = 1, linha = -1;
  for (int n = 1; n <= 50; ++n) {
    f.grelha.numero(n)->click();
    if (f.List1.list_index() > linha) linha = f.List1.list_index(), pior = n;
  }
  for (auto _ : state) f.grelha.numero(pior)->click();
  state.counters["linha"] = linha;
}
BENCHMARK(BM_CliqueGrelhaMaisLonge)->Unit(benchmark::kMillisecond);

void BM_PesquisaMarcas(benchmark::State &state) {
  auto &f = janela();
  for (auto _ : state) {
    state.PauseTiming();
    repor(f);
    f.marca_Click(0);
    state.ResumeTiming();
    f.Label89.click();
  }
  state.counters["linhas"] = f.List1.list_count();
}
BENCHMARK(BM_PesquisaMarcas)->Unit(benchmark::kMillisecond);

void BM_PesquisaNumerosComuns(benchmark::State &state) {
  auto &f = janela();
  for (auto _ : state) {
    state.PauseTiming();
    repor(f);
    f.escolha_comuns_Click(1);
    state.ResumeTiming();
    f.Label97.click();
  }
  state.counters["linhas"] = f.List1.list_count();
}
BENCHMARK(BM_PesquisaNumerosComuns)->Unit(benchmark::kMillisecond);

void BM_PesquisaFiguras(benchmark::State &state) {
  auto &f = janela();
  for (auto _ : state) {
    state.PauseTiming();
    repor(f);
    for (int e = 1; e <= 14; ++e) f.figura_Click(e);  // every figure: the heaviest analysis
    f.figura_Click(8);                                // but the sum, so that many draws pass
    f.figura_Click(1);
    state.ResumeTiming();
    f.Label98.click();
  }
  state.counters["linhas"] = f.List1.list_count();
}
BENCHMARK(BM_PesquisaFiguras)->Unit(benchmark::kMillisecond);

void colecao(benchmark::State &state, plat::Label EMform1::*botao) {
  auto &f = janela();
  for (auto _ : state) {
    state.PauseTiming();
    repor(f);
    state.ResumeTiming();
    (f.*botao).click();
  }
}
void BM_ColecaoQuadras(benchmark::State &state) { colecao(state, &EMform1::Label104); }
void BM_ColecaoPares(benchmark::State &state) { colecao(state, &EMform1::Label102); }
void BM_ColecaoTernos(benchmark::State &state) { colecao(state, &EMform1::Label103); }
BENCHMARK(BM_ColecaoQuadras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColecaoPares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColecaoTernos)->Unit(benchmark::kMillisecond);

void BM_NumeroSequencial(benchmark::State &state) {
  std::array<int, 5> n = {1, 2, 3, 4, 5};
  int e = 1;
  for (auto _ : state) {
    n[0] = 1 + (n[0] % 40);
    n[1] = n[0] + 1 + (e & 3);
    n[2] = n[1] + 1;
    n[3] = n[2] + 2;
    n[4] = n[3] + 3;
    e = 1 + (e % 10);
    benchmark::DoNotOptimize(numero_sequencial(n, e, e + 1));
  }
}
BENCHMARK(BM_NumeroSequencial);

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv, {}, true); }
