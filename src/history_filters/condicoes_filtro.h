#pragma once
// The pure side of the advanced filter: the five condition rows (their choices, checks,
// mode words, tests of one analysed draw and condition texts) and the count line.
// Plain values in, plain values out; no window.
#include <QString>
#include <QStringList>
#include <array>

#include "common/partilhados.h"

// The five rows, top to bottom.
enum class LinhaFiltro { Bola, Distancia, Soma, Contagem, Figura };

// The items of the rows' choice lists, in the order the lists show them.
const QStringList &itens_bola();       // Combo1: "Bola 1 igual ou maior que " .. "Bola 5 ..."
const QStringList &itens_distancia();  // Combo2
const QStringList &itens_contagem();   // Combo3
const QStringList &itens_familia();    // Combo5
const QStringList &itens_figura();     // Combo6: "1-1-1-1-1" .. "5", ascending text order

// What a row's controls held when its button was clicked.
struct CondicaoFiltro {
  LinhaFiltro linha = LinhaFiltro::Bola;
  int item = 0;        // chosen item of the row's first choice list (0-based)
  QString texto_item;  // its text ("Soma dos números da chave entre" for the sum row)
  QString texto_min;   // the row's two text boxes, as they stand
  QString texto_max;
  QString figura;  // the figure row's chosen figure ("2-1-1-1")
};

enum class Veredicto { Aceite, Troca, Erro };

struct Verificacao {
  Veredicto veredicto = Veredicto::Aceite;
  // The box's prompt; for a swap, built from the texts after the exchange.
  QString prompt;
};

inline const QString titulo_troca = QStringLiteral("Confirme, por favor...");
inline const QString titulo_erro = QStringLiteral("Erro! Corrija por favor...");

// The row's checks, in their order: a swap of a reversed pair, or a refusal.
Verificacao verificar_condicao(const CondicaoFiltro &c);

// The mode word the statistics engine runs under for the row ("opt1", "opt31".."opt37").
QString modo_da_condicao(const CondicaoFiltro &c);

// The condition as the end report names it.
QString texto_condicao(const CondicaoFiltro &c);

// The report after a run that left `n` draws in the list.
QString texto_relatorio(const CondicaoFiltro &c, int n);
inline const QString titulo_relatorio = QStringLiteral("A filtragem foi concluída com sucesso...");

// A row's test, prepared once per run.
struct TesteFiltro {
  LinhaFiltro linha = LinhaFiltro::Bola;
  double minimo = 0, maximo = 0;
  int bola = 1;            // ball row: 1..5
  int distancia = 0;       // distance row: 0..3 ball k+1 - ball k, 4 ball 5 - ball 1
  int elemento = 0;        // count and figure rows: element 1..7 of figuras_chave
  int posicao = 0;         // count row: position of the count (1-based), 0 for the last character
  int inicio_figura = 0;   // figure row: position where the figure starts (1-based)
  QString figura_fechada;  // figure row: the figure followed by ")"
};
TesteFiltro preparar_teste(const CondicaoFiltro &c);

// Does the analysed draw pass? The ball, distance and sum rows read the numbers of
// `chave`; the count and figure rows read `figuras`.
bool passa_teste(const TesteFiltro &t, const ChaveTexto &chave, const std::array<QString, 14> &figuras);

// The count line: "Neste momento há 120/790 chaves sorteadas (15,19%) na Listbox...".
QString texto_contagem_sorteios(int linhas, double total);

// The partial-list warning (an OK/Cancel box) for a list of `linhas` lines.
QString prompt_lista_parcial(double total);
QString titulo_lista_parcial(int linhas);
