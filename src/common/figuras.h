#pragma once
// Figures of a key: how its five numbers spread over the classes of each family.
//
// Counting: contar_numero adds a number to the counters of ContagemFiguras (row, column,
// last digit, ten, and when asked the low and even counts). The figure texts then come
// from those counters (figura) or, for runs of consecutive numbers, from the numbers
// themselves (figura_consecutivos).
//
// A single class holding all five numbers is written "5" by the statistics window and
// "5-0" by the generator and the key-file filter: pass EscritaCinco to choose.
//
// Plain functions over values: no window, no shared state.
#include <QString>
#include <array>
#include <vector>

#include "common/partilhados.h"

// The seven families, in the order of the elements 1..7 of figuras_chave.
enum class FamiliaFiguras { Linhas, Colunas, Terminacoes, AltosBaixos, ParesImpares, Dezenas, Consecutivos };

inline constexpr std::array<FamiliaFiguras, 7> familias_figuras = {
    FamiliaFiguras::Linhas,       FamiliaFiguras::Colunas, FamiliaFiguras::Terminacoes,  FamiliaFiguras::AltosBaixos,
    FamiliaFiguras::ParesImpares, FamiliaFiguras::Dezenas, FamiliaFiguras::Consecutivos,
};

// How one class of five is written.
enum class EscritaCinco {
  Cinco,      // "5"   (statistics window)
  CincoZero,  // "5-0" (generator, key-file filter)
};

// Classes of number n (1..50).
inline int linha_de(int n) { return (n - 1) / 6 + 1; }    // 1..9
inline int coluna_de(int n) { return (n - 1) % 6 + 1; }   // 1..6
inline int terminacao_de(int n) { return n % 10; }        // 0..9
inline int dezena_de(int n) { return (n - 1) / 10 + 1; }  // 1..5
// A high number (26..50), against a low one (1..25).
inline bool numero_alto(int n) { return n > 25; }

// Sets every counter to 0.
void zerar_contagem(ContagemFiguras &c);

// Adds number n to its row, column, last-digit and ten counters, and, when
// `baixos_e_pares`, to `baixos` (a low number) and `pares` (n even). n outside 1..50: nothing.
void contar_numero(ContagemFiguras &c, int n, bool baixos_e_pares = true);

// The counters of five numbers, from zero.
ContagemFiguras contar_chave(const std::array<int, 5> &numeros);

// How many classes of the family hold at least one number (Linhas, Colunas, Terminacoes,
// Dezenas); 0 for the other families.
int classes_ocupadas(const ContagemFiguras &c, FamiliaFiguras f);

// The figure of a family from the counters:
//  Linhas, Colunas, Terminacoes, Dezenas: counts above 0, descending, joined by "-" ("2-1-1-1");
//  AltosBaixos: highs (5 - baixos) "-" lows; ParesImpares: pares "-" odds (5 - pares).
// Consecutivos cannot be had from counters: "" (use figura_consecutivos).
QString figura(const ContagemFiguras &c, FamiliaFiguras f, EscritaCinco e);

// Lengths of the runs of consecutive numbers (numbers sorted first), descending ("3-2");
// a single run of five is "5" or "5-0" (indice_consecutivos of the sorted numbers).
QString figura_consecutivos(std::array<int, 5> numeros, EscritaCinco e);

// The statistics window's consecutive text, such as "0   (1-1-1-1-1)" or "5   (5)": the longest
// run (0 when none) and the figure, by indice_consecutivos of the ascending numbers.
QString texto_consecutivos(const std::array<int, 5> &ascendentes);

// The figures of a family in their usual order: seven from "1-1-1-1-1" to the single class
// of five for Linhas, Colunas, Terminacoes, Dezenas and Consecutivos; six from "5-0" to
// "0-5" for AltosBaixos and ParesImpares.
const std::vector<QString> &figuras_da_familia(FamiliaFiguras f, EscritaCinco e);

// Figures as indices into figuras_da_familia (0 = "1-1-1-1-1" .. 6 = the single class of five),
// for loops that test many keys without building texts.
// From the number of classes used and the largest class.
int indice_por_classes(int classes, int maior);
// The figure of counters c[de..ate].
int indice_figura_contagens(const int *c, int de, int ate);
// The consecutive figure of five numbers b[0]..b[4] taken as they are given, by a fixed list of
// tests on their differences, the first that holds deciding. For five different ascending
// numbers it is the runs of consecutive numbers; numbers in another order (the key-file filter
// takes them in the order of the key's line) get whatever the tests give them.
int indice_consecutivos(const std::array<int, 5> &b);
