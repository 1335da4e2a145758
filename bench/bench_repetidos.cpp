// The repeat filter and the group filter over a 32767-key file.
//
//   BM_SelecaoComparacoes / BM_ExclusaoComparacoes: the comparisons alone, worst case (every
//     key, or nearly every key, kept: about 5,4e8 pairs).
//   BM_SelecaoJanela: the repeat filter's "Processar" in its window, shown offscreen, from the
//     click to the end of the report (the explanation box is answered by a timer).
//   BM_CarregarFicheiro: loading the 32767-line key file into the repeat filter.
//   BM_GruposJanela: the group filter with five groups over the same keys.
#include <algorithm>
#include <random>

#include "common/partilhados.h"
#include "comum_bench.h"
#include "platform/ficheiros.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "repeat_group_filters/repetidos.h"

namespace {

constexpr int kChaves = 32767;

// Random keys of five different numbers 1..50.
const std::vector<QString> &chaves() {
  static const std::vector<QString> k = [] {
    std::mt19937 r(2015);
    std::vector<QString> v;
    std::array<int, 50> pool;
    for (int i = 0; i < 50; ++i) pool[size_t(i)] = i + 1;
    for (int i = 0; i < kChaves; ++i) {
      std::shuffle(pool.begin(), pool.end(), r);
      std::array<int, 5> n = {pool[0], pool[1], pool[2], pool[3], pool[4]};
      std::sort(n.begin(), n.end());
      QString t;
      for (int j = 0; j < 5; ++j)
        t += QStringLiteral("%1").arg(n[size_t(j)], 2, 10, QLatin1Char('0')) + (j < 4 ? "-" : "");
      v.push_back(t + QStringLiteral(" + 01+02"));
    }
    return v;
  }();
  return k;
}

void BM_SelecaoComparacoes(benchmark::State &state) {
  const ChavesRepetidos k(chaves());
  std::int64_t pares = 0;
  for (auto _ : state) {
    SelecaoInicial sel(k, 0, 0, 5);  // "Entre 0 e 5": every key is kept
    for (int i = 1; i < k.tamanho(); ++i) {
      int c = 0;
      pares += std::int64_t(sel.aceites().size());
      if (sel.primeira_falha(i, c) < 0) sel.aceitar(i);
    }
    benchmark::DoNotOptimize(sel.aceites().size());
  }
  state.counters["pares"] = double(pares) / double(state.iterations());
}
BENCHMARK(BM_SelecaoComparacoes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_ExclusaoComparacoes(benchmark::State &state) {
  const ChavesRepetidos k(chaves());
  int mantidas = 0;
  for (auto _ : state) {
    mantidas = 0;
    for (int i = 0; i + 1 < k.tamanho(); ++i) {
      int c = 0;
      mantidas += primeira_dentro(k, i, 5, 5, c) < 0;  // "Cinco": only copies drop a key
    }
    benchmark::DoNotOptimize(mantidas);
  }
  state.counters["mantidas"] = mantidas;
}
BENCHMARK(BM_ExclusaoComparacoes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void preparar() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  // Message boxes answered with their first button.
  auto &lancador = bench::preparar_ambiente(5, [] { bench::responder_caixas(); });
  lancador.programas_existentes.insert(QStringLiteral("notepad.exe"));
  for (const char *nome : {"a.txt", "b.txt"}) {
    plat::FicheiroTexto f(plat::caminho_na_pasta(QString::fromLatin1(nome)));
    for (const QString &c : chaves()) f.escrever_linha(c);
    f.gravar();
  }
}

Maximo_Repetidos &janela_repetidos() {
  preparar();
  if (!plat::carregado<Maximo_Repetidos>()) {
    auto &j = Maximo_Repetidos::get();
    j.show_form();
    while (j.List1.list_count() == 0) QCoreApplication::processEvents();  // the timer loads b.txt
  }
  return Maximo_Repetidos::get();
}

void BM_SelecaoJanela(benchmark::State &state) {
  auto &j = janela_repetidos();
  j.Combo1.set_list_index(5);  // "Entre 0 e 5"
  for (auto _ : state) {
    j.List1.set_list_index(0);
    j.Label5.click();
  }
  state.counters["linhas"] = j.List2.list_count();
}
BENCHMARK(BM_SelecaoJanela)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_CarregarFicheiro(benchmark::State &state) {
  auto &j = janela_repetidos();
  for (auto _ : state) j.File1.set_list_index(1);
  state.counters["chaves"] = j.List1.list_count();
}
BENCHMARK(BM_CarregarFicheiro)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();

void BM_GruposJanela(benchmark::State &state) {
  preparar();
  auto &j = filtrar_por_grupos::get();
  j.show_form();
  while (j.List8.list_count() == 0) QCoreApplication::processEvents();
  // Five groups of ten numbers, each allowing 0 to 2 of its numbers.
  for (int k = 1; k <= 5; ++k) {
    for (int i = 0; i < 50; ++i) j.List2.set_selected(i, i / 10 == k - 1);
    j.fazer[size_t(k - 1)]->click();
    j.combos[size_t(k - 1)]->set_list_index(2);
  }
  for (auto _ : state) j.Label13.click();
  state.counters["mantidas"] = j.List9.list_count();
}
BENCHMARK(BM_GruposJanela)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv); }
