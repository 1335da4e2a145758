#pragma once
// The values that the windows share. Plain data: each user sets a value before it reads it,
// as the windows' descriptions say.

#include <QString>
#include <array>

#include "common/premios.h"

// A key in seven two-character texts ("07").
struct ChaveTexto {
  QString numero1, numero2, numero3, numero4, numero5;
  QString estrela1, estrela2;

  // The five number slots and the two star slots, in order.
  std::array<QString *, 5> numeros() { return {&numero1, &numero2, &numero3, &numero4, &numero5}; }
  std::array<const QString *, 5> numeros() const { return {&numero1, &numero2, &numero3, &numero4, &numero5}; }
  std::array<QString *, 2> estrelas() { return {&estrela1, &estrela2}; }
  std::array<const QString *, 2> estrelas() const { return {&estrela1, &estrela2}; }
};

// The numeric values of a key's seven fields.
struct ChaveValores {
  int numero1 = 0, numero2 = 0, numero3 = 0, numero4 = 0, numero5 = 0;
  int estrela1 = 0, estrela2 = 0;

  std::array<int *, 5> numeros() { return {&numero1, &numero2, &numero3, &numero4, &numero5}; }
  std::array<int, 5> numeros() const { return {numero1, numero2, numero3, numero4, numero5}; }
  std::array<int *, 2> estrelas() { return {&estrela1, &estrela2}; }
};

// Counters of one key over the figure classes; the arrays are indexed by class number
// (linhas 1..9, colunas 1..6, terminacoes 0..9, dezenas 1..5; index 0 unused where the
// classes start at 1).
struct ContagemFiguras {
  int baixos = 0;
  std::array<int, 10> linhas{};
  std::array<int, 7> colunas{};
  std::array<int, 10> terminacoes{};
  std::array<int, 6> dezenas{};
  int pares = 0;
};

// A minimum and a maximum.
struct Limite {
  double minimo = 0.0;
  int maximo = 0;
};

struct LimitesCondicoes {
  Limite soma, bola1, bola2, bola3, bola4, bola5, amplitude;
};

// The key under examination, its values, and the other key of a comparison.
inline ChaveTexto chave_atual;
inline ChaveValores chave_atual_valores;
inline ChaveTexto chave_comparada;

// What analisar_chave does ("", "opt1", "opt2", "opt3", "opt31".."opt37") and which list
// fazendo_chaves fills ("chaves sorteadas", "apostas simples").
inline QString modo_operacao;

// The analysed key's figure texts: index 0..13 for the elements 1..14 (Linhas, Colunas,
// Terminações, Altos e Baixos, Pares e Impares, Dezenas, Consecutivos, Soma, six distances).
inline std::array<QString, 14> figuras_chave;

inline ContagemFiguras contagem_figuras;
inline LimitesCondicoes limites_condicoes;

// Number of draws in the history, base of the statistics percentages.
inline double total_sorteios = 0.0;

// 13 slots in the order of tabela_premios: reference prize values first, then reused.
inline std::array<double, 13> valores_por_premio{};
// The reference prize values, in the order of tabela_premios; set once at start.
inline std::array<double, 13> premios_referencia{};
// Price in euros of one simple bet.
inline int preco_aposta = 0;
// The draw whose prizes are the reference values ("2015/031 de 17-04-2015").
inline QString sorteio_referencia;

// The file the editor opens next (a full path or a bare name of the current folder).
inline QString ficheiro_a_abrir;
// The web address a link is opening.
inline QString endereco_a_abrir;
// Scratch text, set by each user before use.
inline QString texto_auxiliar;
// Result of sortear_dois_digitos: "00".."99".
inline QString aleatorio_dois_digitos;
// Counter reused by several windows; sortear_dois_digitos adds it into its mix.
inline double contador_partilhado = 0.0;
// N and K of the combinations calculator.
inline double combinacoes_n = 0.0;
inline double combinacoes_k = 0.0;
// Scratch slots; the key-file filter keeps its count of listed keys in the first.
inline std::array<QString, 10> valores_aleatorios;

// The 13 prize tiers, numbers hit + stars hit ("5+2" first), in the order used everywhere:
// the texts of escaloes_premio.
inline const std::array<QString, 13> tabela_premios = [] {
  std::array<QString, 13> t;
  for (size_t k = 0; k < t.size(); ++k) t[k] = texto_padrao(escaloes_premio[k]);
  return t;
}();

// The hit patterns that win nothing, counted after the 13 tiers: the texts of
// padroes_sem_premio.
inline const std::array<QString, 5> classe_sem_premio = [] {
  std::array<QString, 5> t;
  for (size_t k = 0; k < t.size(); ++k) t[k] = texto_padrao(padroes_sem_premio[k]);
  return t;
}();

// The 21 choices of a count from 0 to 5 offered by the repeat and group filters, each an
// inclusive range, in the order the choice lists show them.
struct Intervalo {
  QString texto;
  int minimo;
  int maximo;
};

inline const std::array<Intervalo, 21> tabela_intervalos = {{
    {QStringLiteral("Zero"), 0, 0},        {QStringLiteral("Entre 0 e 1"), 0, 1}, {QStringLiteral("Entre 0 e 2"), 0, 2},
    {QStringLiteral("Entre 0 e 3"), 0, 3}, {QStringLiteral("Entre 0 e 4"), 0, 4}, {QStringLiteral("Entre 0 e 5"), 0, 5},
    {QStringLiteral("Um"), 1, 1},          {QStringLiteral("Entre 1 e 2"), 1, 2}, {QStringLiteral("Entre 1 e 3"), 1, 3},
    {QStringLiteral("Entre 1 e 4"), 1, 4}, {QStringLiteral("Entre 1 e 5"), 1, 5}, {QStringLiteral("Dois"), 2, 2},
    {QStringLiteral("Entre 2 e 3"), 2, 3}, {QStringLiteral("Entre 2 e 4"), 2, 4}, {QStringLiteral("Entre 2 e 5"), 2, 5},
    {QStringLiteral("Três"), 3, 3},        {QStringLiteral("Entre 3 e 4"), 3, 4}, {QStringLiteral("Entre 3 e 5"), 3, 5},
    {QStringLiteral("Quatro"), 4, 4},      {QStringLiteral("Entre 4 e 5"), 4, 5}, {QStringLiteral("Cinco"), 5, 5},
}};

// The key being tested and the other key of the pair, as key lines (the probability run's
// fixed key and its last drawn key).
inline QString texto_chave;
inline QString texto_chave_comparada;
// Prize money won so far by the probability run, in euros.
inline double total_ganho_probabilidades = 0.0;
