/*
 * Builds, when compiling, a table that gives for each of the 37 permitted types and each prize
 * pattern a drawn key can show how many of the type's simple bets fall in each of the 13 tiers.
 * Lookups go by exact text. A type's place in tipos_aposta_multipla picks its row, and a pattern's
 * place in tabela_premios picks its cell. CorridaMultipla adds up the cells of the prized draws,
 * and relatorio turns those sums into money.
 */
#include "simulator/aposta_multipla.h"

#include "common/partilhados.h"
#include "common/premios.h"
#include "simulator/valores_simulador.h"

namespace {

struct Tipo {
  int numeros, estrelas;
};

// Row order matters: tipos_aposta_multipla is built from this array, so a type's place there from
// indice_tipo is also its row in kTabela.
constexpr std::array<Tipo, 37> kTipos = {{
    {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7},  {5, 8},  {5, 9}, {5, 10}, {5, 11}, {6, 2},  {6, 3},  {6, 4}, {6, 5},
    {6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}, {6, 11}, {7, 2}, {7, 3},  {7, 4},  {7, 5},  {7, 6},  {7, 7}, {7, 8},
    {7, 9}, {8, 2}, {8, 3}, {8, 4}, {8, 5},  {9, 2},  {9, 3}, {9, 4},  {10, 2}, {10, 3}, {11, 2},
}};

// The tiers, in tabela_premios order, are also the table's patterns.
constexpr const std::array<Acertos, 13> &kEscaloes = escaloes_premio;

using Tabela = std::array<std::array<std::array<int, 13>, 13>, 37>;

// Every cell from the count of simple bets with i of the a numbers found and j of the b stars
// found; the patterns a type cannot show against two different stars from 1 to 11 (b < m - 9)
// hold zeros.
constexpr Tabela construir() {
  Tabela t{};
  for (size_t r = 0; r < kTipos.size(); ++r) {
    const int n = kTipos[r].numeros, m = kTipos[r].estrelas;
    for (size_t c = 0; c < kEscaloes.size(); ++c) {
      const int a = kEscaloes[c].n, b = kEscaloes[c].e;
      if (b < m - 9) continue;
      for (size_t k = 0; k < kEscaloes.size(); ++k) {
        const int i = kEscaloes[k].n, j = kEscaloes[k].e;
        // The bets that take exactly i of the a numbers hit and 5 - i of the n - a missed, times
        // the same for the stars. For 6+2 against pattern 5+2, tier 5+2 gets
        // C(5,5)·C(1,0)·C(2,2)·C(0,0) = 1 and tier 4+2 gets C(5,4)·C(1,1) = 5, which together make
        // the type's six simple bets.
        t[r][c][k] = int(binomio(a, i) * binomio(n - a, 5 - i) * binomio(b, j) * binomio(m - b, 2 - j));
      }
    }
  }
  return t;
}

// The variable is constexpr, so the whole table is worked out when compiling.
constexpr Tabela kTabela = construir();

}  // namespace

const std::array<QString, 37> tipos_aposta_multipla = [] {
  std::array<QString, 37> t;
  for (size_t i = 0; i < kTipos.size(); ++i) t[i] = texto_tipo(kTipos[i].numeros, kTipos[i].estrelas);
  return t;
}();

QString texto_tipo(int numeros, int estrelas) {
  return QString::number(numeros) + QLatin1Char('+') + QString::number(estrelas);
}

int indice_tipo(const QString &tipo) {
  for (size_t i = 0; i < tipos_aposta_multipla.size(); ++i)
    if (tipos_aposta_multipla[i] == tipo) return int(i);
  return -1;
}

std::int64_t apostas_simples_tipo(const QString &tipo) {
  const int i = indice_tipo(tipo);
  if (i < 0) return 0;
  // For example "7+3" gives C(7,5)·C(3,2) = 21·3 = 63.
  return binomio(kTipos[size_t(i)].numeros, 5) * binomio(kTipos[size_t(i)].estrelas, 2);
}

std::array<int, 13> celula_premios(const QString &tipo, const QString &padrao) {
  const int r = indice_tipo(tipo);
  if (r < 0) return {};
  for (size_t c = 0; c < tabela_premios.size(); ++c)
    if (tabela_premios[c] == padrao) return kTabela[size_t(r)][c];
  return {};
}

void contar_premios_aposta_multipla() {
  const std::array<int, 13> celula = celula_premios(tipo_aposta_multipla, padrao_acertos);
  for (size_t k = 0; k < 13; ++k) valores_por_premio[k] += celula[k];
}

void CorridaMultipla::correr(const std::vector<QString> &sorteadas) {
  padroes.clear();
  contagens.fill(0);
  sorteios = sorteadas.size();
  for (std::size_t i = 0; i < sorteadas.size(); ++i) {
    const Acertos a = simulador::acertos_multipla(numeros, estrelas, simulador::ler_chave_jogo(sorteadas[i]));
    const int escalao = escalao_premio(a);
    // Draws below every tier are skipped before the lookup, so padroes holds prized draws only,
    // while i stays the draw's place among all the lines.
    if (escalao == 0) continue;
    padroes.push_back(texto_padrao(a));
    const std::array<int, 13> celula = celula_premios(tipo, padroes.back());
    for (size_t k = 0; k < 13; ++k) contagens[k] += celula[k];
    if (premiada) premiada(i, escalao);
  }
}

simulador::RelatorioMultipla CorridaMultipla::relatorio(std::int64_t apostas_simples,
                                                        const std::array<double, 13> &referencia, double preco) const {
  simulador::RelatorioMultipla r;
  r.r = double(sorteios);
  r.tipo = tipo;
  r.n = apostas_simples;
  // For example 6+2 over 104 draws gives 6 × 104 = 624 simple bets, and the money spent is preco
  // times that.
  r.p = apostas_simples * std::int64_t(sorteios);
  r.referencia = referencia;
  r.contagens = contagens;
  for (size_t k = 0; k < 13; ++k) r.valores[k] = double(contagens[k]) * referencia[k];
  r.gasto = preco * double(r.p);
  for (double v : r.valores) r.ganho += v;
  r.resultado = r.ganho - r.gasto;
  r.custo_sorteio = preco * double(apostas_simples);
  return r;
}
