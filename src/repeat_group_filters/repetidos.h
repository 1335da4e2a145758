#pragma once
// The work of the repeat filter, over plain values: counting the numbers two keys have in
// common, the two filters' decisions, and the texts of their lines, boxes and report.
//
// Two keys are compared on their five number fields (positions 1, 4, 7, 10, 13), stars never:
// the count is the number of pairs of fields, one from each key, that hold the same text, all
// 25 pairs compared. For keys of five different two-digit numbers that is the number of
// numbers they share, counted here on bit sets; a key with a repeated field keeps the
// field-by-field count (such a key can count above 5 and then lies outside every range).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "common/partilhados.h"

// Stores the minimum and maximum of range choice `indice` (tabela_intervalos, the repeat and
// group filters' 21 choices) in the pair; an index outside 0..20 leaves the pair as it was.
void definir_intervalo(int indice, Limite &par);

// Mode codes of the two filters.
inline constexpr int kModoSelecao = 1968;
inline constexpr int kModoExclusao = 2000;
// Codes the window keeps in the minimum of the range pair.
inline constexpr int kCodigoParar = 999;
inline constexpr int kCodigoSoRelatorio = 1234;

inline const QString kHaRejeitadas = QStringLiteral("há rejeitadas!");

// The keys of a list, read once. Parallel arrays, so that the loops stream over the sets.
class ChavesRepetidos {
 public:
  ChavesRepetidos() = default;
  explicit ChavesRepetidos(const std::vector<QString> &chaves);
  void acrescentar(const QString &chave);
  int tamanho() const { return int(baixo_.size()); }

  // The count of equal numbers between keys a and b.
  int iguais(int a, int b) const;
  // Keys whose sets hold every field (five different two-digit fields).
  bool rapida(int i) const { return rapida_[size_t(i)] != 0; }
  bool todas_rapidas() const { return lentas_ == 0; }
  bool so_baixo() const { return alto_usado_ == 0; }

 private:
  friend class SelecaoInicial;
  friend int primeira_dentro(const ChavesRepetidos &, int, int, int, int &);
  std::vector<std::uint64_t> baixo_, alto_;
  std::vector<std::array<std::uint32_t, 5>> campos_;
  std::vector<char> rapida_;
  int lentas_ = 0;
  int alto_usado_ = 0;
};

// The selection from a start key: the start key is accepted first; every other key is
// compared with the accepted keys in the order they were accepted.
class SelecaoInicial {
 public:
  SelecaoInicial(const ChavesRepetidos &chaves, int inicio, int minimo, int maximo);
  // The place, among the accepted keys, of the first one whose count with key k falls
  // outside the range (its count in `contagem`), or -1 when none does.
  int primeira_falha(int k, int &contagem) const;
  void aceitar(int k);
  // Indexes of the accepted keys, the start key first.
  const std::vector<int> &aceites() const { return aceites_; }

 private:
  const ChavesRepetidos &chaves_;
  int minimo_, maximo_;
  std::vector<int> aceites_;
  std::vector<std::uint64_t> baixo_, alto_;
  int lentas_ = 0, alto_usado_ = 0;
};

// Exclusion against later keys: the first key after i (in order) whose count with key i lies
// inside the range (its count in `contagem`), or -1 when none does.
int primeira_dentro(const ChavesRepetidos &chaves, int i, int minimo, int maximo, int &contagem);

// Reject lines.
QString linha_rejeitada_selecao(const QString &chave, int contagem, const QString &aceite);
QString linha_rejeitada_exclusao(const QString &chave, int contagem, const QString &posterior);

// Debug boxes of the selection (pergunta: the caption of the question label).
QString caixa_rejeitar_selecao(const QString &pergunta, const QString &escolha, int contagem, const QString &chave,
                               const QString &comparada, const QString &inicial);
QString caixa_aceitar_selecao(const QString &pergunta, const QString &escolha, const QString &chave,
                              const QString &inicial);
// Debug boxes of the exclusion (enunciado: the caption of the statement label).
QString caixa_rejeitar_exclusao(const QString &enunciado, const QString &escolha, const QString &chave,
                                const QString &posterior, int contagem);
QString caixa_aceitar_exclusao(const QString &enunciado, const QString &escolha, const QString &chave);
inline const QString kTituloRejeitar = QStringLiteral(" -> REJEITAR esta chave porque não cumpre a condição definida!");
inline const QString kTituloAceitar = QStringLiteral(" -> ACEITAR esta chave porque cumpre a condição definida!");
inline const QString kInterrompida = QStringLiteral("-> Operação INTERROMPIDA antes do final!");
inline const QString kTituloExplicacao = QStringLiteral("-> Como é que fizemos esta filtragem?");

// Explanations of a completed run.
QString explicacao_selecao(const QString &inicial, const QString &ficheiro, const QString &pergunta,
                           const QString &escolha, int aceites);
QString explicacao_exclusao(const QString &ficheiro, const QString &primeira, const QString &segunda,
                            const QString &enunciado, const QString &escolha);

// What the report "repetidos.log" is written from.
struct RelatorioRepetidos {
  bool so_relatorio = false;  // written on request: no header lines, no interruption lines
  bool interrompido = false;
  int modo = 0;  // kModoSelecao, kModoExclusao or another value (no condition line)
  QString ficheiro;
  QString condicao;  // the condition line of the mode
  QString ajuda;     // the help page's address
  std::vector<QString> linhas;
  bool rodape = false;  // the trailer follows (the caller writes it)
};
// The report's lines before its trailer.
std::vector<QString> linhas_relatorio_repetidos(const RelatorioRepetidos &r);
