// Reading a full key file: 32767 draw lines (about 1.8 MB), split into lines and its keys
// extracted.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "common/chaves.h"
#include "common/leitura.h"
#include "platform/ficheiros.h"

namespace {

// Every line comes out exactly 55 bytes with its CRLF, so reserving 32767 * 55 bytes avoids any
// regrowth.
QByteArray ficheiro_chaves() {
  QByteArray b;
  b.reserve(32767 * 55);
  char linha[64];
  for (int i = 0; i < 32767; ++i) {
    // n runs 0..45, so n+1..n+5 stays within 1..50; for example, i = 47 gives 02-03-04-05-06.
    const int n = i % 46;
    // The 64-byte buffer holds the 55 characters plus the terminating null.
    std::snprintf(linha, sizeof linha, "%04d - %04d/%03d - %02d-%02d-%04d - %02d-%02d-%02d-%02d-%02d + %02d+%02d\r\n",
                  i % 10000, 2004 + i / 104, i % 104 + 1, i % 28 + 1, i % 12 + 1, 2004 + i / 104, n + 1, n + 2, n + 3,
                  n + 4, n + 5, i % 10 + 1, i % 10 + 2);
    b.append(linha);
  }
  return b;
}

struct Ficheiro {
  QTemporaryDir pasta;
  QString caminho;
  Ficheiro() {
    caminho = pasta.path() + "/chaves-grandes.txt";
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(ficheiro_chaves());
  }
};

// The file is written on the first call only; the temporary folder goes when the static is
// destroyed at exit.
Ficheiro &ficheiro() {
  static Ficheiro f;
  return f;
}

void BM_LerDividirExtrair(benchmark::State &state) {
  const QString caminho = ficheiro().caminho;
  std::size_t chaves_lidas = 0;
  for (auto _ : state) {
    std::vector<QString> linhas;
    bool limite = false;
    ler_linhas_de_ficheiro(caminho, linhas, &limite);
    std::vector<QString> chaves;
    chaves.reserve(linhas.size());
    chaves_lidas = extrair_chaves(linhas, chaves);
    benchmark::DoNotOptimize(chaves.data());
  }
  // The counter reports the key count from the last pass.
  state.counters["chaves"] = static_cast<double>(chaves_lidas);
  state.counters["bytes"] = static_cast<double>(QFileInfo(caminho).size());
}
BENCHMARK(BM_LerDividirExtrair)->Unit(benchmark::kMillisecond);

void BM_SoDividir(benchmark::State &state) {
  QFile f(ficheiro().caminho);
  // The file is read once, outside the timed loop, so only dividir_linhas is measured; if the file
  // cannot be opened, the bytes are empty.
  const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  for (auto _ : state) {
    std::vector<QString> linhas;
    dividir_linhas(bytes, linhas);
    benchmark::DoNotOptimize(linhas.data());
  }
}
BENCHMARK(BM_SoDividir)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
