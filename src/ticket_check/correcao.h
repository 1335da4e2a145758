#pragma once
// The work of the bets checker over plain values: the drawn key, scoring a bets file,
// removing the program's own file trailers, the report's summary, the conversions to
// "chaves.log" and the files of random bets.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "common/chaves.h"

namespace plat {
class Aleatorio;
}  // namespace plat

// ---- The drawn key ----------------------------------------------------------------------

// A typed field written with the pattern "00": a text of digits alone (blanks around it
// ignored) becomes that whole number with at least two digits ("7" gives "07"); any other
// text, the empty one included, stays as typed.
QString formatar_campo_digitado(const QString &texto);
// The typed key text "NN-NN-NN-NN-NN + EE+EE" from the seven boxes (five numbers, two stars).
QString chave_digitada(const std::array<QString, 7> &textos);
// The drawn key text of a confirmation item: a draw line gives its last 22 characters,
// a typed key itself.
QString texto_chave_sorteada(const QString &item, bool e_sorteio);
// Checks a drawn key text: a key line "NN-NN-NN-NN-NN + EE+EE" of five different numbers
// from 1 to 50 and two different stars from 1 to 11. On failure `erro` says what is wrong
// (one line per fault, joined by carriage returns).
bool validar_chave_sorteada(const QString &chave, CamposChave &campos, QString &erro);

// ---- The check --------------------------------------------------------------------------

// The four lines that head the report: empty, the date and time, the file and the drawn key
// (the confirmation item as it reads), empty.
std::vector<QString> cabecalho_correcao(const QString &momento, const QString &nome_ficheiro,
                                        const QString &item_chave);

struct ContagemCorrecao {
  int reconhecidas = 0;               // key lines scored
  int premiadas = 0;                  // of those, the ones in a prize tier
  std::array<int, 13> por_escalao{};  // keys per tier, tier 1 first
};

// Scores every key line of `linhas` against the drawn key and appends its label to it
// (a tier's label, three blanks and the drawn key text in parentheses, or "Sem Prémio");
// other lines stay as they are.
ContagemCorrecao pontuar_apostas(std::vector<QString> &linhas, const QString &chave_texto, const CamposChave &sorteada);

// Whether a line is the credit line of a file trailer the program wrote.
bool linha_de_credito(const QString &linha);
// Removes the program's own trailer lines wherever they stand: credit lines, an empty line
// right after one, and lines beginning with the product's web page or the contact address.
void retirar_rodape(std::vector<QString> &linhas);

// Appends the summary: an empty line (unless the lines already end with one), the counts
// line, an empty line, one line per tier with its value at the reference prizes, an empty
// line and the total.
void acrescentar_resumo(std::vector<QString> &linhas, const ContagemCorrecao &c, const std::array<double, 13> &premios,
                        const QString &sorteio);

// The notice for a file without recognised bets: the status text (also the box's title)
// and the box's text.
QString titulo_sem_apostas(const QString &nome_ficheiro);
QString texto_sem_apostas();

// ---- Conversion to "chaves.log" ---------------------------------------------------------

// The lottery operator's games site, at the head of the quick-play layout.
extern const QString endereco_jogos_santa_casa;
// The plain key line of a key text: "04-20-25-37-39 + 07+09".
QString linha_formato_lumevanta(const QString &chave);
// The three lines that head the quick-play layout.
std::vector<QString> cabecalho_jogo_rapido();

// ---- Random bets files ------------------------------------------------------------------

// The number of bets asked for in the count box: the whole part of its leading number when
// that lies from 1 to 1000, else 0 (the box is then reset to 10).
int contagem_boletim(const QString &texto);
// "N-chaves-k.txt" with the first k from 1 whose name is not among `existentes`, compared
// without regard to case.
QString nome_boletim(int contagem, const QStringList &existentes);
// One random key: five different numbers 1..50 and two different stars 1..11, each sorted.
QString chave_aleatoria(plat::Aleatorio &gerador);
// The two header lines and the empty line of a random-bets file; the count is shown as the
// user typed it in the count box ("0010", "2.5"), while the name carries the count in use.
std::vector<QString> cabecalho_boletim(const QString &contagem_escrita, const QString &nome);
// The box shown once the file is made: its title and text.
QString titulo_boletim_criado(const QString &nome);
QString texto_boletim_criado(const QString &nome, int contagem);
