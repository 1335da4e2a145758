// The key-file filter on a full key file (32.767 keys), its window shown offscreen and the
// event loop running at the yields as it would for a user.
//
//   BM_CarregarFicheiro: "visualizar chaves" and the extraction its timer starts (the 500 ms
//     the timer waits so that the status paints are not counted), then the pending events.
//   BM_PassagemCondicao: one "Manter!" pass of the sum over every key, from the answer to the
//     confirmation box to the count line (every key stays).
//   BM_PassagemFiguras: one "Excluír" pass of "Altos e baixos 0-5", which makes every key show
//     all seven figures before it is decided (the list is reloaded between passes, untimed).
#include <QFile>
#include <algorithm>
#include <random>

#include "comum_bench.h"
#include "key_filter/Filtros.h"

namespace {

constexpr int kChaves = 32767;

QElapsedTimer g_relogio;
qint64 g_respondida_ns = -1;

// Answers every message box with "Sim" (or its only button) and notes when.
void responder_caixas() {
  bench::responder_caixas(QStringLiteral("Sim"), [] { g_respondida_ns = g_relogio.nsecsElapsed(); });
}

// A folder holding "chaves.txt" of 32.767 random keys, and the window open over it.
Filtros &janela() {
  static bool feito = false;
  if (!feito) {
    feito = true;
    g_relogio.start();
    bench::preparar_ambiente(1, [] { responder_caixas(); });
    std::mt19937 g(2015);
    QByteArray b;
    b.reserve(kChaves * 24);
    std::vector<int> numeros(50), estrelas(11);
    for (int i = 0; i < 50; ++i) numeros[size_t(i)] = i + 1;
    for (int i = 0; i < 11; ++i) estrelas[size_t(i)] = i + 1;
    for (int i = 0; i < kChaves; ++i) {
      std::shuffle(numeros.begin(), numeros.end(), g);
      std::shuffle(estrelas.begin(), estrelas.end(), g);
      std::sort(numeros.begin(), numeros.begin() + 5);
      std::sort(estrelas.begin(), estrelas.begin() + 2);
      b += QString::asprintf("%02d-%02d-%02d-%02d-%02d + %02d+%02d\r\n", numeros[0], numeros[1], numeros[2], numeros[3],
                             numeros[4], estrelas[0], estrelas[1])
               .toLatin1();
    }
    QFile f(QDir::current().filePath("chaves.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(b);
    f.close();
    Filtros::get().show_form();
    Filtros::get().Timer1.disparar();
    QCoreApplication::processEvents();
  }
  return Filtros::get();
}

void carregar(Filtros &j) {
  j.Label62.click();
  j.Timer1.disparar();
  QCoreApplication::processEvents();
}

void BM_CarregarFicheiro(benchmark::State &state) {
  auto &j = janela();
  for (auto _ : state) carregar(j);
  state.counters["chaves"] = j.List3.list_count();
}
BENCHMARK(BM_CarregarFicheiro)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_PassagemCondicao(benchmark::State &state) {
  auto &j = janela();
  carregar(j);
  j.Combo2.escolher(0);
  j.Text1.set_text(QStringLiteral("015-240"));
  for (auto _ : state) {
    g_respondida_ns = -1;
    j.Label66.click();
    QCoreApplication::processEvents();
    if (g_respondida_ns < 0) {
      state.SkipWithError("the confirmation was not answered");
      break;
    }
    state.SetIterationTime(double(g_relogio.nsecsElapsed() - g_respondida_ns) / 1e9);
  }
  state.counters["chaves"] = j.List3.list_count();
}
BENCHMARK(BM_PassagemCondicao)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

void BM_PassagemFiguras(benchmark::State &state) {
  auto &j = janela();
  for (int i = 0; i < j.List2.list_count(); ++i) j.List2.set_selected(i, i == 46);
  int ficaram = 0;
  for (auto _ : state) {
    state.PauseTiming();
    carregar(j);
    state.ResumeTiming();
    j.Label68.click();
    QCoreApplication::processEvents();
    ficaram = j.List3.list_count();
  }
  state.counters["chaves_que_ficam"] = ficaram;
}
BENCHMARK(BM_PassagemFiguras)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv); }
