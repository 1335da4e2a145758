#pragma once
// Multiple bets: the 37 permitted types (numbers chosen + stars chosen), the simple bets each
// stands for, and the prize table that says, for a type and the hit pattern of a drawn key,
// how many of those simple bets win in each of the 13 tiers.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/premios.h"
#include "simulator/simulador.h"

// "5+3" .. "5+11", "6+2" .. "6+11", "7+2" .. "7+9", "8+2" .. "8+5", "9+2" .. "9+4", "10+2",
// "10+3", "11+2".
extern const std::array<QString, 37> tipos_aposta_multipla;

// The type text "n+s" of a grid with n numbers and s stars ticked.
QString texto_tipo(int numeros, int estrelas);

// Place 0..36 of a type text in tipos_aposta_multipla (exact text), -1 when it is not there.
int indice_tipo(const QString &tipo);

// C(n,5)·C(s,2) of a permitted type; 0 for any other text.
std::int64_t apostas_simples_tipo(const QString &tipo);

// The 13 counts of the table's cell for a type and a pattern ("4+1"), in tier order; all 0
// when the type or the pattern has no row or cell (texts compared exactly).
std::array<int, 13> celula_premios(const QString &tipo, const QString &padrao);

// Adds the cell of tipo_aposta_multipla and padrao_acertos to valores_por_premio.
void contar_premios_aposta_multipla();

// A multiple bet (its numbers and stars as sets, of the permitted type `tipo`) played against
// drawn key lines: the hit pattern of every draw that wins a tier, in order, and the simple
// bets of the type won in each tier, from the type's prize table.
struct CorridaMultipla {
  QString tipo;
  MascaraValores numeros, estrelas;
  // Called for every draw that wins, in order, with its place among the lines and its tier
  // 1..13.
  std::function<void(std::size_t sorteada, int escalao)> premiada;

  std::vector<QString> padroes;               // "4+1", one per prized draw
  std::array<std::int64_t, 13> contagens{};  // simple bets won per tier
  std::size_t sorteios = 0;                   // draws played

  void correr(const std::vector<QString> &sorteadas);

  // The report of the run: N simple bets per draw (apostas_simples_tipo), the prize of each
  // tier and the price of a simple bet; the seconds are the window's.
  simulador::RelatorioMultipla relatorio(std::int64_t apostas_simples, const std::array<double, 13> &referencia,
                                         double preco) const;
};
