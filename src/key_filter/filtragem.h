#pragma once
// The work of the key-file filter over plain values: the eleven kinds of condition with their
// range reading, checks and texts, and the 47 figures with the figure of a key in each family
// and the decision of a figure run. No window, no shared value.
#include <QString>
#include <array>
#include <bitset>

#include "common/chaves.h"
#include "common/partilhados.h"

namespace filtragem {

// ---------------------------------------------------------------- conditions

constexpr int kTiposCondicao = 11;

// One kind of condition, as the drop-down list offers it.
struct TipoCondicao {
  QString item;          // "Soma", "Bola 1", .., "Bola 5 - Bola 1"
  QString padrao;        // the range the text box gets when the kind is chosen
  int comprimento;       // maximum length of the text box
  QString ajuda;         // "soma entre mínimo-máximo"
  int digitos;           // characters read for the minimum (left) and the maximum (right)
  int minimo_permitido;  // smallest minimum accepted
  int maximo_permitido;  // largest maximum accepted
  bool maximo_inteiro;   // the maximum is rounded to a whole number (sum and balls)
  QString linha_minimo;  // lines of the refusal box
  QString linha_maximo;
  QString linha_ordem;
  QString rotulo_valores;  // "-> Soma entre "
  QString assunto;         // "-> A soma da chave", subject of the confirmation
  QString dentro;          // explanation of a key within the range ("... definido: ")
  QString fora;            // explanation of a key outside it
  QString assunto_curto;   // "-> a soma"
};

const std::array<TipoCondicao, kTiposCondicao> &tipos_condicao();

// A range as read from the text box.
struct IntervaloLido {
  double minimo = 0.0;
  double maximo = 0.0;
  // A piece was read with an exponent ("1E2"): such a range is always refused.
  bool expoente = false;
};

// Reads the range of kind `tipo` from the text: the minimum from the first `digitos`
// characters, the maximum from the last ones, each the leading number of its piece without
// its sign; the maximum of the sum and of the balls rounded to a whole number (halves to the
// even neighbour). The characters between the pieces are not looked at.
IntervaloLido ler_intervalo(const QString &texto, int tipo);

// True when the leading number of the text would be read with an exponent ("1E2", "5d1").
bool lido_com_expoente(const QString &texto);

// Within the kind's span, minimum not above maximum, no exponent.
bool intervalo_aceite(const IntervaloLido &r, int tipo);

// The prompt of the refusal box (title titulo_recusa).
QString texto_recusa(const IntervaloLido &r, int tipo);
// The prompt of the Yes/No confirmation (title titulo_confirmacao).
QString texto_confirmacao(const IntervaloLido &r, int tipo, bool manter);

// The value of a key for the kind: the sum of its five numbers, one number, or a later number
// minus an earlier one (negative when the key is not in ascending order).
int valor_condicao(const CamposChave &k, int tipo);
inline bool no_intervalo(double valor, const IntervaloLido &r) { return r.minimo <= valor && valor <= r.maximo; }

// What the debug box says of one key: whether its value lies in the range, and what the
// mode asks.
QString explicacao_condicao(int tipo, int valor, const IntervaloLido &r, bool manter);

// A number as the messages write it: plain digits, decimal comma, no grouping.
QString numero_simples(double v);

// ---------------------------------------------------------------- figures

constexpr int kFiguras = 47;
constexpr int kFamilias = 7;
using MarcasFiguras = std::bitset<kFiguras>;

// The 47 items of the figure list, in their order.
const std::array<QString, kFiguras> &lista_figuras();

// The families in the order a run tests them: Linhas, Colunas, Terminações, Dezenas,
// Consecutivos, Pares e ímpares, Altos e baixos; the index of each family's first item.
enum Familia { Linhas, Colunas, Terminacoes, Dezenas, Consecutivos, ParesImpares, AltosBaixos };
inline constexpr std::array<int, kFamilias> primeiro_item = {0, 7, 14, 21, 28, 35, 41};
inline constexpr std::array<int, kFamilias> itens_da_familia = {7, 7, 7, 7, 7, 6, 6};

// The key's figure in a family as the position of the matching item within that family, or
// -1 when the figure is none of the family's items (a number outside 01-50 in a counted
// family). Counters as the key selection leaves them.
int indice_na_familia(const CamposChave &k, const ContagemFiguras &c, int familia);

// The key's figure in a family as text ("2-2-1", a single class of five "5-0"; pairs highs or
// evens first).
QString figura_na_familia(const CamposChave &k, const ContagemFiguras &c, int familia);

// The family on which a key is decided: the first whose figure is a ticked item; -1 when the
// key shows no ticked figure.
int familia_decisiva(const CamposChave &k, const ContagemFiguras &c, const MarcasFiguras &marcas);

// The debug box of a figure run for one key: the decision and the figure lines of the
// families computed (up to the deciding one, or all seven).
struct CaixaFiguras {
  bool aceite;
  QString titulo;
  QString texto;
};
CaixaFiguras caixa_figuras(const QString &chave, const CamposChave &k, const ContagemFiguras &c, int decisiva,
                           bool manter);

// Fixed texts of the window's boxes.
extern const QString titulo_recusa;
extern const QString titulo_confirmacao;
extern const QString titulo_aceite_condicao;
extern const QString titulo_rejeitada_condicao;
extern const QString texto_lista_vazia;
extern const QString titulo_lista_vazia;
extern const QString texto_sem_figuras;
extern const QString titulo_sem_figuras;
extern const QString texto_continuar_debug;

// The debug box of a condition run for one key.
QString texto_debug_condicao(bool aceite, const QString &chave, const QString &explicacao);

}  // namespace filtragem
