#pragma once
// The generator's conditions over plain values: the checklist and its families, the range
// choices, the start checks, the condition summary, the chain of key tests with its analysis
// and reason texts.

#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/figuras.h"
#include "common/partilhados.h"

namespace gerador {

// ---------------------------------------------------------------- checklist

inline constexpr int kItensCondicoes = 179;
using Marcas = std::bitset<kItensCondicoes>;

// The 179 checklist texts in index order.
const std::vector<QString> &itens_condicoes();
// The items "Marcar padrão" ticks.
inline constexpr std::array<int, 7> kItensPadrao = {1, 8, 15, 32, 38, 47, 53};
// Items 0-20 and 31-56 stand for figures.
bool item_e_figura(int indice);

// The seven figure families (the shared FamiliaFiguras) in the order the key tests take them.
inline constexpr std::array<FamiliaFiguras, 7> kOrdemFamilias = {
    FamiliaFiguras::Linhas,       FamiliaFiguras::Colunas,      FamiliaFiguras::Terminacoes, FamiliaFiguras::Dezenas,
    FamiliaFiguras::Consecutivos, FamiliaFiguras::ParesImpares, FamiliaFiguras::AltosBaixos,
};
inline constexpr int kFamilias = 7;
// The checklist item of the family's first figure.
int primeiro_item(FamiliaFiguras f);

// ---------------------------------------------------------------- range choices

// The items of one range choice: prefixo + value, for every value from `de` to `ate`.
std::vector<QString> itens_intervalo(const QString &prefixo, int de, int ate);

// The range choices' prefixes, first value and last value, for Combo1..Combo14 (index 0..13).
struct IntervaloCombo {
  QString prefixo;
  int de;
  int ate;
  int padrao;  // the value selected at load
};
const std::array<IntervaloCombo, 14> &intervalos_combos();

// ---------------------------------------------------------------- the conditions of a run

struct Condicoes {
  Marcas marcas;
  int soma_min = 15, soma_max = 240;
  std::array<int, 5> bola_min{1, 1, 1, 1, 1};
  std::array<int, 5> bola_max{50, 50, 50, 50, 50};
  int amplitude_min = 4, amplitude_max = 49;
  // Values of the four lists, ascending: numbers that must come out, that may never, stars
  // that must, that may never.
  std::vector<int> obrigatorios, proibidos, estrelas_obrigatorias, estrelas_proibidas;

  // Derived by preparar(), read by the tests.
  std::array<std::uint8_t, kFamilias> figuras_aceites{};  // by FamiliaFiguras; bit i: figure i is ticked
  std::uint16_t terminacoes_rejeitadas = 0;               // bit d: item 21 + d is ticked
  std::uint64_t mascara_obrigatorios = 0, mascara_proibidos = 0;
  std::uint16_t mascara_estrelas_obrigatorias = 0, mascara_estrelas_proibidas = 0;

  // Builds the four lists from the ticks (items 57-178) and the derived masks.
  void preparar();
};

// The values of the ticked items from `primeiro` to `ultimo`, as item - base.
std::vector<int> valores_marcados(const Marcas &m, int primeiro, int ultimo, int base);

// ---------------------------------------------------------------- checks before a run

// The requested count is accepted from 1 to 30000.
bool contagem_valida(double pedido);

struct Recusa {
  int item_atual = -1;  // the checklist item to make current, -1 for none
  QString mensagem;
};
inline const QString kTituloCorrija = QStringLiteral("-> Corrija, por favor...");

// The figure families and the last digits, in the order of the checks; the first failure.
std::optional<Recusa> verificar_figuras(const Marcas &m);
// The four value lists, in the order List5, List6, List7, List8; `lista` receives the index
// (0..3) of the list that failed. Lists before the failing one are valid.
std::optional<Recusa> verificar_listas(const Marcas &m, int *lista = nullptr);

// ---------------------------------------------------------------- the summary

// A count written in its shortest plain form ("7", "2,5").
QString texto_contagem_pedida(double pedido);
// The condition summary, line by line.
std::vector<QString> resumo_condicoes(double pedido, const Condicoes &c);

// ---------------------------------------------------------------- a key and its tests

struct ChaveGerada {
  std::array<int, 5> ordem{};  // the numbers in the order drawn
  std::array<int, 2> estrelas_ordem{};
  std::array<int, 5> numeros{};        // ascending
  std::array<int, 2> estrelas{};       // ascending
  std::uint64_t mascara = 0;           // bit n for number n
  std::uint16_t mascara_estrelas = 0;  // bit s for star s

  // Fills the ascending arrays and the masks from the draw order.
  void completar();
};

// The row, column, last-digit and decade counters of the key's numbers (the four groups are
// zeroed first; baixos and pares are left alone).
void contar_chave_gerada(const ChaveGerada &k, ContagemFiguras &c);

// Test numbers, in their order.
enum Teste : int {
  aceite = 0,
  t_soma = 1,
  t_bola1 = 2,  // .. t_bola1 + 4 for Bola 5
  t_amplitude = 7,
  t_linhas = 8,
  t_colunas = 9,
  t_terminacoes = 10,
  t_terminacoes_rejeitadas = 11,
  t_dezenas = 12,
  t_consecutivos = 13,
  t_pares = 14,
  t_altos = 15,
  t_obrigatorios = 16,
  t_proibidos = 17,
  t_estrelas_obrigatorias = 18,
  t_estrelas_proibidas = 19,
};

struct Avaliacao {
  int falha = Teste::aceite;  // the first test the key failed, or aceite
  int soma = 0;
  int amplitude = 0;
  int pares = 0;                        // evens, counted by the chain
  int baixos = 0;                       // numbers 1 to 25
  int digito = -1;                      // the rejected last digit found (test 11)
  std::array<int, kFamilias> figura{};  // by FamiliaFiguras: each figure's index, as far as reached
  bool aceite() const { return falha == Teste::aceite; }
};

// Runs the 19 tests in order and stops at the first the key fails.
Avaliacao avaliar_chave(const ChaveGerada &k, const ContagemFiguras &c, const Condicoes &cond);

// The analysis text of the tests the key passed (lines ended by a carriage return). Empty when
// it failed the sum test: the text of the key before then stays.
QString texto_analise(const ChaveGerada &k, const ContagemFiguras &c, const Condicoes &cond, const Avaliacao &a);

// The reason a rejected key was rejected.
QString texto_razao(const ChaveGerada &k, const ContagemFiguras &c, const Condicoes &cond, const Avaliacao &a);

// "03", "03 e 17", "03, 17 e 42".
QString juntar_lista(const std::vector<int> &valores);

}  // namespace gerador
