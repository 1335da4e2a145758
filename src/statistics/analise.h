#pragma once
// The pure side of the statistics window: a key's position among all keys, the texts of
// its analysis, the tests of the searches and the joint-frequency counts. Plain values in,
// plain values out.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/figuras.h"
#include "common/partilhados.h"

// ---- Position of a key among all 116.531.800 keys --------------------------------------

inline constexpr std::int64_t total_conjuntos_numeros = 2118760;  // C(50,5)
inline constexpr std::int64_t total_pares_estrelas = 55;          // C(11,2)
inline constexpr std::int64_t universo_chaves = 116531800;

// Entry k (1..46): the five-number sets whose smallest number is k or less; entry 0 unused.
// The statistics window fills it when it loads.
inline std::array<double, 47> combinacoes_acumuladas{};
std::array<double, 47> tabela_combinacoes_acumuladas();

// Position from 1 of the five numbers among all sets of five from 1..50 in lexicographic
// order; 2.118.760 when they are not an ascending set from 1..50.
std::int64_t posicao_numeros(const std::array<int, 5> &n);
// Position from 1 of the star pair among the 55 pairs a < b from 1..11; 55 when it is not one.
std::int64_t posicao_estrelas(int e1, int e2);
// (posicao_numeros - 1) * 55 + posicao_estrelas: 1 for 01-02-03-04-05 + 01+02.
std::int64_t numero_sequencial(const std::array<int, 5> &n, int e1, int e2);

// ---- Texts of the analysis panel --------------------------------------------------------

// A number as written after a caption: a blank before it ("-" when negative).
QString com_espaco(double v);

// Element texts 1..8 of figuras_chave for a family, from its pieces.
QString texto_familia_contada(FamiliaFiguras f, int classes,
                              const QString &figura);  // Linhas, Colunas, Terminacoes, Dezenas
QString texto_altos_baixos(const QString &figura);
QString texto_pares_impares(const QString &figura);
QString texto_consecutivos_elemento(const QString &texto_consecutivos);  // "Consecutivos: 0   (1-1-1-1-1)"
QString texto_soma(double soma);
// Distance k (0..5): B0-B1, B1-B2, B2-B3, B3-B4, B4-B5, B1-B5.
QString texto_distancia(int k, double valor);
// The six distances of five numbers, in the order above.
std::array<double, 6> distancias(const std::array<double, 5> &n);

// The caption a figure label (element 1..14) carries while its figure is ignored.
const QString &texto_ignorar(int elemento);
inline const QString sequencial_ignorar = QStringLiteral("Número Sequencial Combinatório: ignorar");
inline const QString prefixo_sequencial = QStringLiteral("Número Sequencial Combinatório: ");
inline const QString texto_universo = QStringLiteral("Universo de Chaves possíveis: 116.531.800");

// ---- The analysis of a selected draw -------------------------------------------------------

// What the analysis of a key works out; the statistics window maps the mode it runs under
// to it.
enum class AnaliseChave {
  SoCampos,  // the key's fields and values, nothing more
  Figuras,   // the figures and distances whose labels are not ignored
  Completa,  // every figure, then the window shows the whole analysis
  // One family alone (its element of figuras_chave).
  SoLinhas,
  SoColunas,
  SoTerminacoes,
  SoAltosBaixos,
  SoParesImpares,
  SoDezenas,
  SoConsecutivos,
};

// What an analysis gives: the element texts it computed, the key's values as they stand
// after it, and what the window's hidden sorted list holds last.
struct AnaliseFiguras {
  std::array<std::optional<QString>, 14> figuras;  // element e (1..14) at e - 1, when computed
  // The values of the key's fields; after the consecutive-numbers step (unless Completa),
  // the five numbers in the order of the sorted list.
  ChaveValores valores;
  // The family counts or the number texts last put in the hidden list, in its order; empty
  // when none were.
  std::vector<QString> lista;
};

// The value of a field text, read the lenient way (plat::val), as a whole number.
int valor_de(const QString &t);

// The analysis of the key `k` (its seven field texts) whose valid numbers have been counted
// into `contagem`. `ignorado(e)`, asked only under Figuras, says whether element e (1..14)
// is ignored.
AnaliseFiguras analisar_figuras(const ChaveTexto &k, const ContagemFiguras &contagem, AnaliseChave escolha,
                                const std::function<bool(int)> &ignorado);

// ---- Searches ----------------------------------------------------------------------------

// Marks search: `procurados` holds five numbers then two stars, "cinza" where the mark is
// unlit. A lit number must be one of the key's five numbers; a lit star must stand in its
// own place.
inline const QString marca_apagada = QStringLiteral("cinza");
bool passa_marcas(const std::array<QString, 7> &procurados, const ChaveTexto &k);

// How many of the reference texts equal a number text of the key (25 comparisons).
int numeros_comuns(const std::array<QString, 5> &referencia, const ChaveTexto &k);

// ---- Joint frequencies --------------------------------------------------------------------

enum class TipoColecao { Individuais, Pares, Ternos, Quadras };

// The lines a draw adds for a kind, built from its five number texts in line order.
void linhas_colecao(TipoColecao t, const std::array<QString, 5> &n, std::vector<QString> &saida);

// Runs of equal neighbouring lines of a sorted list: each distinct line with its count.
struct Frequencia {
  QString combinacao;
  int vezes = 0;
};
std::vector<Frequencia> contar_frequencias(const std::vector<QString> &ordenadas);

// The names and texts of each kind.
QString nome_colecao(TipoColecao t);  // "individuais", "pares", "ternos", "quadras"
bool colecao_de_nome(const QString &nome, TipoColecao &t);
QString titulo_colecao(TipoColecao t);
// "04-23 - Estes 2 números sairam 017 vezes" and "017 saídas para o par de números: 04-23".
QString linha_por_combinacao(TipoColecao t, const Frequencia &f);
QString linha_por_frequencia(TipoColecao t, const Frequencia &f);
QString resumo_frequencias(int sorteios, double total, int combinacoes);
