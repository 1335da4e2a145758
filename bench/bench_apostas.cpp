// The bets checker on a full bets file (32.763 keys, the most a check reads) and the
// look-back game's tally of both presets over the whole history.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "common/historico_dados.h"
#include "common/leitura.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "comum_bench.h"
#include "platform/aleatorio.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/lancador.h"
#include "platform/mensagens.h"
#include "ticket_check/Corrigir_Boletins.h"
#include "ticket_check/correcao.h"
#include "ticket_check/jogo.h"

namespace {

constexpr int kApostas = 32763;

// A folder holding "apostas.txt" of 32.763 random keys, made once; it is the current folder
// while the benchmarks run.
struct Pasta {
  QTemporaryDir dir;
  Pasta() {
    QDir::setCurrent(dir.path());
    plat::Aleatorio g(2015);
    QByteArray b;
    b.reserve(kApostas * 24);
    for (int i = 0; i < kApostas; ++i) {
      b += chave_aleatoria(g).toLatin1();
      b += "\r\n";
    }
    QFile f(dir.filePath("apostas.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(b);
  }
};

Pasta &pasta() {
  static Pasta p;
  return p;
}

// The check as the window runs it, without the window: read after the header, score,
// remove trailers, summary, write "premios.log".
void BM_CorrigirApostas(benchmark::State &state) {
  pasta();
  premios_referencia = valores_premios_referencia();
  const QString chave = "02-24-30-34-39 + 08+11";
  CamposChave sorteada;
  QString erro;
  validar_chave_sorteada(chave, sorteada, erro);
  int reconhecidas = 0;
  for (auto _ : state) {
    std::vector<QString> linhas = cabecalho_correcao("18-04-2015 10:00:00", "apostas.txt", chave);
    bool limite = false;
    ler_linhas_de_ficheiro(plat::caminho_na_pasta("apostas.txt"), linhas, &limite);
    const ContagemCorrecao c = pontuar_apostas(linhas, chave, sorteada);
    retirar_rodape(linhas);
    acrescentar_resumo(linhas, c, premios_referencia, kSorteioReferencia);
    plat::FicheiroTexto f(plat::caminho_na_pasta("premios.log"));
    for (const QString &l : linhas) f.escrever_linha(l);
    rodape_ficheiro(f);
    if (!f.gravar()) state.SkipWithError("premios.log not written");
    reconhecidas = c.reconhecidas;
  }
  state.counters["apostas"] = reconhecidas;
}
BENCHMARK(BM_CorrigirApostas)->Unit(benchmark::kMillisecond);

// The same through the window: the click on "Corrigir apostas!" with "apostas.txt" selected
// (the list's limit box answered at once, the editor not started).
void BM_CorrigirApostasJanela(benchmark::State &state) {
  pasta();
  premios_referencia = valores_premios_referencia();
  bench::ativar_modo_guiado();
  harness::LancadorGravador lancador_gravador;
  plat::definir_lancador(&lancador_gravador);
  auto &j = Corrigir_Boletins::get();
  for (int i = 0; i < j.File1.list_count(); ++i)
    if (j.File1.item(i) == "apostas.txt") j.File1.set_list_index(i);
  for (auto _ : state) j.Label3.click();
  state.counters["linhas"] = double(j.relatorio.size());
  j.unload();
  plat::definir_lancador(nullptr);
  bench::desativar_modo_guiado();
}
BENCHMARK(BM_CorrigirApostasJanela)->Unit(benchmark::kMillisecond);

// Both presets over the 790 draws: counts per class and the result lines.
void BM_ContagemJogoDuasPredefinicoes(benchmark::State &state) {
  std::vector<std::vector<QString>> numeros, estrelas;
  for (const Predefinicao &p : predefinicoes_jogo()) {
    numeros.emplace_back(p.numeros.begin(), p.numeros.end());
    estrelas.emplace_back(p.estrelas.begin(), p.estrelas.end());
  }
  const std::vector<QString> &sorteios = historico();
  for (auto _ : state)
    for (size_t p = 0; p < numeros.size(); ++p) {
      ContagemJogo r = contar_jogo(sorteios, numeros[p], estrelas[p]);
      benchmark::DoNotOptimize(r.classes.data());
    }
}
BENCHMARK(BM_ContagemJogoDuasPredefinicoes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return bench::executar(argc, argv); }
