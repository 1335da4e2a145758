#pragma once
// The work of the two probability simulators over plain values: the random key, its hits
// against another key, the odds of the tiers, the check of the fixed key and the texts of
// their boxes, logs and reports.
#include <QDateTime>
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "common/aleatorio_texto.h"
#include "common/premios.h"

namespace simulacao_probabilidades {

// ---------------------------------------------------------------- the random key

// A number from a two-digit value 0..99: 50 for 50, else |v - 50| (so 0 gives 50 too).
using ::numero_de_valor;

// A key as drawn: numbers and stars in the order of drawing, the raw value behind each
// number, and the numbers and stars as bit sets.
struct ChaveSorteada {
  std::array<int, 5> numeros{};
  std::array<int, 5> valores{};  // the raw value 0..99 of each number
  std::array<int, 2> estrelas{};
  std::uint64_t bits_numeros = 0;
  std::uint32_t bits_estrelas = 0;
};

// Draws a key from successive values 0..99 of `valor`: five different numbers (each drawn
// again while it repeats one before it), then two stars taken as they come, each drawn again
// while outside 1..11, the second also while it equals the first.
template <class F>
inline void sortear_numeros(F &&valor, ChaveSorteada &k) {
  std::uint64_t usados = 0;
  for (size_t i = 0; i < 5; ++i) {
    int v, x;
    do {
      v = valor();
      x = numero_de_valor(v);
    } while ((usados >> x) & 1u);
    usados |= std::uint64_t(1) << x;
    k.numeros[i] = x;
    k.valores[i] = v;
  }
  k.bits_numeros = usados;
}
template <class F>
inline void sortear_chave(F &&valor, ChaveSorteada &k) {
  sortear_numeros(valor, k);
  k.estrelas = sortear_estrelas_de(valor);
  k.bits_estrelas = (1u << k.estrelas[0]) | (1u << k.estrelas[1]);
}

// The same from the batch, the calls whose values cannot be stars passed over at once.
inline void sortear_chave(SorteioDoisDigitos &sorteio, ChaveSorteada &k) {
  sortear_numeros([&sorteio] { return sorteio.proximo(); }, k);
  k.estrelas = sortear_estrelas(sorteio);
  k.bits_estrelas = (1u << k.estrelas[0]) | (1u << k.estrelas[1]);
}

// Numbers hit and stars hit of one key against another (common values).
inline int numeros_comuns(const ChaveSorteada &a, const ChaveSorteada &b) {
  return std::popcount(a.bits_numeros & b.bits_numeros);
}
inline int estrelas_comuns(const ChaveSorteada &a, const ChaveSorteada &b) {
  return std::popcount(a.bits_estrelas & b.bits_estrelas);
}

// Tier 1..13 of numbers hit n (0..5) and stars hit e (0..2), 0 for a pattern that wins nothing.
inline int escalao(int n, int e) { return escalao_por_acertos[size_t(n)][size_t(e)]; }

// The key from its numbers and stars in the order given (for the fixed key).
ChaveSorteada chave_de(const std::array<int, 5> &numeros, const std::array<int, 2> &estrelas);

// "37-04-22-09-50 + 11+02": numbers and stars in the order drawn, two digits each.
QString linha_da_chave(const ChaveSorteada &k);

// ---------------------------------------------------------------- the counts of a run

// Draws, hits per tier and the draw of each tier's first hit, all 64-bit.
struct Contagem {
  std::uint64_t sorteios = 0;
  std::array<std::uint64_t, 13> acertos{};
  std::array<std::uint64_t, 13> primeiro{};  // 0 while the tier has not come up
  int escaloes_atingidos = 0;

  // Counts one draw of tier t (0 for none); true when it is the tier's first hit.
  bool contar(int t) {
    ++sorteios;
    if (t == 0) return false;
    if (++acertos[size_t(t - 1)] != 1) return false;
    primeiro[size_t(t - 1)] = sorteios;
    ++escaloes_atingidos;
    return true;
  }
};

// One draw of the probability run against the fixed key: draws `k` and returns its tier.
inline int um_sorteio(SorteioDoisDigitos &sorteio, const ChaveSorteada &fixa, ChaveSorteada &k) {
  sortear_chave(sorteio, k);
  return escalao(numeros_comuns(fixa, k), estrelas_comuns(fixa, k));
}

// Keys of all 116.531.800 (five numbers of 50, two stars of 11) that give tier t (1..13)
// against one fixed key.
double chaves_do_escalao(int t);
// "1 em 116.531.800": the number of all keys over those of tier t, rounded.
QString texto_odds(int t);

// ---------------------------------------------------------------- the probability window

// The value a fixed-key box reads as: its leading number, the way the program reads typed
// numbers, "&H" and "&O" giving a hexadecimal or octal number.
double valor_caixa(const QString &texto);

// The check of the fixed key typed in the seven boxes (five numbers, two stars). On success
// `mensagem` is empty and `textos` holds each box's two-digit form and `numeros`/`estrelas`
// their values; otherwise `mensagem` is the first fault found.
struct ChaveFixa {
  QString mensagem;
  std::array<QString, 7> textos;
  std::array<int, 5> numeros{};
  std::array<int, 2> estrelas{};
};
ChaveFixa verificar_chave_fixa(const std::array<QString, 7> &caixas);
inline const QString kTituloChaveFixa = QStringLiteral("Verifique a Chave fixa, por favor!");

// "Prémio 5+2 : 15.000.000,00€ (2015/031 de 17-04-2015)".
QString linha_premio_referencia(int t, double premio, const QString &sorteio);

// "cerca de 1.120 anos": the draws over 104 a year.
QString texto_anos(std::uint64_t sorteios);

// The title line of tier t's alert ("Alerta de 1º Prémio - 5+2") and its box's text.
QString titulo_alerta(int t);
QString texto_alerta_premio(int t, const QString &chave_fixa, const QString &chave_sorteada);
inline const QString kTituloAlertaPremio = QStringLiteral("-> Alerta de Prémio!");

// The log of a run: its two opening lines, the five lines of a top-tier hit (tier 1..3).
std::vector<QString> abertura_registo();
QString linha_aposta(int t, std::uint64_t sorteio);  // "5+1  -  Aposta nº 2.345.678"
std::vector<QString> linhas_acerto(int t, std::uint64_t sorteio, const QString &chave_fixa,
                                   const QString &chave_sorteada, const QDateTime &momento);

// The closing box of a run: all 13 tiers reached or stopped before.
QString texto_fim_probabilidades(bool todos);
inline const QString kTituloFimProbabilidades = QStringLiteral("-> a Simulação está terminada!");

// The help box of the status line.
QString texto_ajuda();
inline const QString kTituloAjuda = QStringLiteral("Como interpretar este simulador?");
inline const QString kTextoEstado =
    QStringLiteral("Pode interpretar esta simulação de duas formas diferentes! Click [aqui] para saber quais são...");

// ---------------------------------------------------------------- the light simulator

// The hit pattern's line "5-1  -  Aposta nº 1.234.567".
QString linha_padrao(int n, int e, std::uint64_t passe);
// The five lines of a listed hit.
std::vector<QString> grupo_acerto(const QString &sorteada, const QString &aposta, int n, int e, std::uint64_t passe,
                                  const QDateTime &momento);
// Tier 1..6 of a listed pattern (5+2 .. 4+0), 0 for the others.
inline int escalao_topo(int n, int e) {
  const int t = escalao(n, e);
  return t >= 1 && t <= 6 ? t : 0;
}

// The light simulator's run: pass after pass a drawn key and a bet are drawn from `sorteio`
// (sortear_chave) and compared, until the window says stop. The drawn key is drawn again at
// every pass when `sorteada_sempre_diferente`, else only at the first; the bet likewise with
// `aposta_sempre_diferente`. The window's part, called in this order in every pass:
//   janela.sorteada()    just after a drawn key was drawn;
//   janela.aposta()      after the bet (new or the one of the first pass);
//   janela.contado(n, e) the pass counted (`passes` is up): yields and the step box;
//   janela.topo(t, n, e) the pass hit a top tier t 1..6 (5+2 .. 4+0);
//   janela.parar()       true ends the run after that pass.
struct CorridaLight {
  bool sorteada_sempre_diferente = true;
  bool aposta_sempre_diferente = true;
  std::uint64_t passes = 0;
  ChaveSorteada sorteada, aposta;
  bool aposta_por_ultimo = false;  // the last key drawn was the bet

  template <class S, class J>
  void correr(S &sorteio, J &janela) {
    passes = 0;
    do {
      if (passes == 0 || sorteada_sempre_diferente) {
        sortear_chave(sorteio, sorteada);
        aposta_por_ultimo = false;
        janela.sorteada();
      }
      if (passes == 0 || aposta_sempre_diferente) {
        sortear_chave(sorteio, aposta);
        aposta_por_ultimo = true;
      }
      janela.aposta();
      const int n = numeros_comuns(aposta, sorteada);
      const int e = estrelas_comuns(aposta, sorteada);
      ++passes;
      janela.contado(n, e);
      if (const int t = escalao_topo(n, e)) janela.topo(t, n, e);
    } while (!janela.parar());
  }
};

QString texto_corrida_invalida(const QString &legenda_check2, const QString &legenda_check10);
inline const QString kTituloCorridaInvalida = QStringLiteral("-> Simulação inválida ou sem sentido!");
QString texto_passo(const QString &sorteada, const QString &aposta, int n, int e, const QString &contagem);
inline const QString kTituloPasso = QStringLiteral(" -> Debug 'Passo-a-passo'...");
inline const QString kTextoListaCheia =
    QStringLiteral("-> OPS! Não dá para adicionar mais Alertas de prémios na ListBox...");
inline const QString kTituloListaCheia = QStringLiteral("-> Capacidade da ListBox no limite!");
QString titulo_uau(int n, int e);
QString texto_uau(int n, int e, const QString &sorteada, const QString &aposta, const QString &sorteio_ref,
                  const QString &premio, std::uint64_t passes, int preco);
QString texto_fim_light(std::uint64_t passes, int preco);
inline const QString kTituloFimLight = QStringLiteral("-> Os resultados deixaram-no surpreendido?");

// The light simulator's report.
inline const QString kCabecalhoRelatorio = QStringLiteral("Registo Automático dos Prémios na ListBox");
// What the light simulator says when a probability run holds the log.
QString texto_registo_ocupado(bool fim_da_corrida);
inline const QString kTituloRegistoOcupado = QStringLiteral("-> O relatório não foi gravado!");

inline const QString kNomeRegisto = QStringLiteral("probabilidades.log");

}  // namespace simulacao_probabilidades
