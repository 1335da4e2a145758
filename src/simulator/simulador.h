#pragma once
// The draw simulator's pure work: random keys and bets, hits of a bet against a drawn key,
// the simple-bet run over lists read once into masks, the prize alerts, and the texts of the
// run panel (confirmations and reports).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/chaves.h"
#include "common/premios.h"

namespace plat {
class Aleatorio;
}  // namespace plat

namespace simulador {

// ---- Keys ------------------------------------------------------------------------------

// One random key: five different numbers 1..50 (all five drawn again while two are equal) and
// two different stars 1..11, each set in ascending order, "04-20-25-37-39 + 07+09".
QString criar_chave_aleatoria(plat::Aleatorio &g);

// A key line read once for a run. Fields that are two digits become values 0..99; any other
// field keeps its two characters in a code above 99, so that it matches only the same text.
// Hits count each value once.
struct ChaveJogo {
  std::array<std::uint32_t, 5> numeros{};
  std::array<std::uint32_t, 2> estrelas{};
  MascaraValores mn, me;       // valid when `mascara`
  std::uint64_t compacta = 0;  // numbers in bits 0..51, stars in bits 52..63; valid when `curta`
  bool mascara = false;        // every field is two digits
  bool curta = false;          // and every number is below 52 and every star below 12
};

ChaveJogo ler_chave_jogo(const QString &linha);
std::vector<ChaveJogo> ler_chaves_jogo(const std::vector<QString> &linhas);
// The key line of a key read from a line (fields back as text).
QString texto_chave_jogo(const ChaveJogo &k);

// Hits of a bet against a drawn key: the values (or texts) the two have in common, each once.
Acertos acertos(const ChaveJogo &aposta, const ChaveJogo &sorteada);

// A fresh random bet: numbers drawn one after the other, each drawn again alone while it
// equals one drawn before it, stars likewise; kept in the order drawn (not sorted). The run of
// random bets draws these one by one on a generator of another kind than the program's own,
// and the same bets in batches on the program's own.
ChaveJogo aposta_aleatoria(plat::Aleatorio &g);

// ---- Patterns and classes --------------------------------------------------------------

// Index of a pattern n+e (n 0..5, e 0..2): n*3 + e.
inline int indice_padrao(Acertos a) { return a.n * 3 + a.e; }
constexpr int kPadroes = 18;

// The losing classes of the report, in its order: the patterns that are no tier of
// escaloes_premio, ascending (0+0, 0+1, 0+2, 1+0, 1+1).
extern const std::array<Acertos, 5> classes_perda;

// ---- Alerts ----------------------------------------------------------------------------

// The alert options of the window: "Avisar qualquer Prémio", "Avisar 5+2", "Avisar 5+1",
// "Avisar 5+0" and the item (0 none, 1..10 tiers 4..13) of the tier list.
struct OpcoesAlerta {
  bool qualquer = false, t1 = false, t2 = false, t3 = false;
  int combo = 0;
  bool alguma() const { return qualquer || t1 || t2 || t3 || combo != 0; }
};

// Whether tier k (1..13) raises an alert.
bool alerta_ligado(const OpcoesAlerta &o, int k);

// The options that are on, in the order the alert dialog asks about them (0 "qualquer",
// 3 "5+0", 2 "5+1", 1 "5+2", then 10 + item for the tier list), with their questions.
struct PerguntaAlerta {
  int opcao;
  QString pergunta;
};
std::vector<PerguntaAlerta> perguntas_alerta(const OpcoesAlerta &o);
// Switches the option of a question off.
void desligar(OpcoesAlerta &o, int opcao);

// Titles of the first box: simple bets "Alerta de 1º Prémio: Prémio 5+2", "Alerta de 2º
// Prémio: 5+1"...; multiple bets "Alerta de 1º Prémio: 5+2"...
QString titulo_alerta_simples(int k);
QString titulo_alerta_multipla(int k);

// ---- The simple-bet run ----------------------------------------------------------------

// Bets played between two yields of the run.
constexpr std::int64_t kApostasPorCedencia = 256;

// Plays every bet against every drawn key. The window gives the lists read once, the alert
// switches per pattern, a yield (called every kApostasPorCedencia bets; true stops the run
// after that bet) and an alert (called for a bet whose pattern has its alert on; it may switch
// alerts off).
struct CorridaSimples {
  std::vector<ChaveJogo> sorteadas;
  std::vector<ChaveJogo> apostas;  // the bets of the list; their number is N also in random mode
  bool aleatorias = false;         // a fresh random bet for every bet of every draw
  std::array<bool, kPadroes> alerta{};
  std::array<std::int64_t, kPadroes> por_padrao{};
  std::int64_t processadas = 0;
  bool interrompida = false;
  // The last drawn key and bet compared (index of the drawn key, line of the bet or -1 for a
  // random bet, and the bet itself).
  std::size_t ultima_sorteada = 0;
  std::int64_t ultima_linha_aposta = -1;
  ChaveJogo ultima_aposta;

  std::function<bool()> ceder;
  // `aposta` is the bet's line in the list, -1 for a random bet.
  std::function<void(std::size_t sorteada, std::int64_t aposta, const ChaveJogo &jogo, int padrao)> alertar;

  // Clock value mixed into the generator before each random bet; the run reads the clock
  // once per yield and the window sets this from it.
  std::function<double()> relogio;

  void correr(plat::Aleatorio &g);

  std::int64_t escalao(int k) const;  // tier k 1..13
  std::int64_t perda(int i) const;    // losing class i 0..4, classes_perda order
  std::int64_t premiadas() const;

 private:
  template <int Modo>
  bool correr_sorteada(std::size_t s, plat::Aleatorio &g, double &semente);
  // Random bets drawn straight from the state of the program's own generator class: the same
  // bets, counts, alerts and yields as correr_sorteada in random mode.
  bool correr_aleatorias_deste(std::size_t s, plat::Aleatorio &g, double &semente);
};

// ---- Texts -----------------------------------------------------------------------------

// The run panel's information text (R: the reference draw, "2015/031 de 17-04-2015").
QString texto_informacao(const QString &sorteio_referencia);

// The waiting text between the two passes of a run.
extern const QString kTextoEspera;

// The progress text: the share of T at P in the pattern "0%".
QString texto_progresso(std::int64_t p, double t);

// The fixed bet of "A nossa Aposta Fixa".
extern const QString kApostaFixa;

// Confirmation of a simple run: X draws, N bets per draw; `fixa` when the bets are the fixed
// bet alone; `aleatorias` when random bets are played.
QString confirmacao_simples(double x, double n, bool fixa, bool aleatorias);

struct RelatorioSimples {
  double x = 0, n = 0;
  bool aleatorias = false;
  std::int64_t p = 0;
  std::array<std::int64_t, 13> escaloes{};
  std::array<std::int64_t, 5> perdas{};
  std::array<double, 13> referencia{};  // prize of each tier
  std::array<double, 13> valores{};     // amount won in each tier
  double gasto = 0, ganho = 0, resultado = 0;
  std::int64_t segundos = 0;
  bool interrompida = false;
};
QString relatorio_simples(const RelatorioSimples &r);

// Confirmation of a multiple-bet run: type T, n numbers, s stars, D draws, N simple bets.
QString confirmacao_multipla(const QString &tipo, int n, int s, double d, std::int64_t apostas);

struct RelatorioMultipla {
  double r = 0;  // draws
  QString tipo;
  std::int64_t n = 0, p = 0;  // simple bets of the type; processed
  std::array<std::int64_t, 13> contagens{};
  std::array<double, 13> referencia{};
  std::array<double, 13> valores{};
  double gasto = 0, ganho = 0, resultado = 0, custo_sorteio = 0;
  std::int64_t segundos = 0;
};
QString relatorio_multipla(const RelatorioMultipla &r);

// The box that lists the permitted multiple bets.
QString texto_multiplas_permitidas();

// The tier labels of the reports, "01º Prémio (5+2): ".
QString rotulo_escalao_relatorio(int k);

// Hits of a multiple bet (its numbers and stars as sets) against a drawn key; each value once.
Acertos acertos_multipla(const MascaraValores &numeros, const MascaraValores &estrelas, const ChaveJogo &k);

// Whether a typed count is a whole number from 1 to 9999 (its value in *valor).
bool contagem_valida(const QString &texto, double *valor = nullptr);

}  // namespace simulador
