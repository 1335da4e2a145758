/*
 * Counts the numbers keys share and builds the repeat filter's texts. ChavesRepetidos turns each
 * key's five two-digit fields into a 100-bit set split over two 64-bit words, and keeps the raw
 * fields for keys that cannot use sets; iguais counts the numbers two keys share. SelecaoInicial
 * grows a list of accepted keys from a start key and finds the first accepted key whose count is
 * out of range for a candidate. primeira_dentro finds the first later key whose count is in range.
 * Both searches run one loop, over the sets when every key involved is fast; the rest assembles
 * box, explanation and report texts joined with plat::CR.
 */
#include "repeat_group_filters/repetidos.h"

#include <QStringList>
#include <bit>

#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/processador.h"

namespace {

// These are the start offsets of the five two-digit fields in a key text.
constexpr int kPosicoes[5] = {0, 3, 6, 9, 12};
using plat::CR;

bool digito(QChar c) { return c >= u'0' && c <= u'9'; }

QString juntar(const QStringList &linhas) { return linhas.join(CR); }

QString tracos() { return QString(50, u'-') + QStringLiteral("> ?"); }

const QString kContinuar = QStringLiteral("Quer continuar a ver as MsgBoxes do Debug?");
const QString kAtencao = QStringLiteral("ATENÇÃO, apenas consideramos os números; as estrelas são ignoradas!");

}  // namespace

// ---- Ranges -----------------------------------------------------------------------------

void definir_intervalo(int indice, Limite &par) {
  // An index outside the table, such as -1, leaves the pair as it was.
  if (indice < 0 || indice >= int(tabela_intervalos.size())) return;
  par.minimo = tabela_intervalos[size_t(indice)].minimo;
  par.maximo = tabela_intervalos[size_t(indice)].maximo;
}

// ---- Keys and counts --------------------------------------------------------------------

ChavesRepetidos::ChavesRepetidos(const std::vector<QString> &chaves) {
  // The four vectors run in parallel, one entry per key, so index i names the same key in each.
  baixo_.reserve(chaves.size());
  alto_.reserve(chaves.size());
  campos_.reserve(chaves.size());
  rapida_.reserve(chaves.size());
  for (const QString &c : chaves) acrescentar(c);
}

void ChavesRepetidos::acrescentar(const QString &chave) {
  std::array<std::uint32_t, 5> campos{};
  std::uint64_t baixo = 0, alto = 0;
  bool rapida = true;
  for (int f = 0; f < 5; ++f) {
    const int p = kPosicoes[f];
    // A field past the end of the text reads as QChar(), which is zero, and is packed as such.
    const QChar a = p < chave.size() ? chave.at(p) : QChar();
    const QChar b = p + 1 < chave.size() ? chave.at(p + 1) : QChar();
    // The raw field keeps both characters, the first in the high 16 bits, so the slow comparison
    // matches fields character for character, digits or not.
    campos[size_t(f)] = (std::uint32_t(a.unicode()) << 16) | b.unicode();
    // A field that is not two digits has no place in the sets, so the whole key falls back to
    // field comparison.
    if (!digito(a) || !digito(b)) {
      rapida = false;
      continue;
    }
    const int v = (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
    // Values 0..63 go to baixo at bit v, and 64..99 go to alto at bit v - 64; for example, 70 sets
    // bit 6 of alto.
    std::uint64_t &palavra = v < 64 ? baixo : alto;
    const std::uint64_t bit = std::uint64_t(1) << (v < 64 ? v : v - 64);
    if (palavra & bit) rapida = false;  // a repeated field: the sets would count it once
    palavra |= bit;
  }
  baixo_.push_back(baixo);
  alto_.push_back(alto);
  campos_.push_back(campos);
  rapida_.push_back(rapida ? 1 : 0);
  // Counts the slow keys and the keys holding a number above 63.
  if (!rapida) ++lentas_;
  if (alto != 0) ++alto_usado_;
}

namespace {
// Counts every pair of equal fields, so a number repeated in one key is counted once for each
// copy. Fields 05 05 against a single 05 give 2, where the sets would give 1.
int iguais_campos(const std::array<std::uint32_t, 5> &a, const std::array<std::uint32_t, 5> &b) {
  int n = 0;
  for (std::uint32_t x : a)
    for (std::uint32_t y : b) n += x == y;
  return n;
}
}  // namespace

int ChavesRepetidos::iguais(int a, int b) const {
  const size_t i = size_t(a), j = size_t(b);
  // For two fast keys, the popcount of the shared bits equals the field-pair count, since neither
  // key has a repeat or a non-digit field. For example, "01 02 03 04 05" and "03 04 05 06 07"
  // share 3.
  if (rapida_[i] && rapida_[j]) return std::popcount(baixo_[i] & baixo_[j]) + std::popcount(alto_[i] & alto_[j]);
  return iguais_campos(campos_[i], campos_[j]);
}

// ---- The comparisons' loop --------------------------------------------------------------

namespace {

// The first index j of [de, ate) whose count contar(j) stops the search (parar(count)), its
// count in `contagem`; -1 when none does. Both filters' comparisons are this one loop.
template <class Contar, class Parar>
int primeira_que(size_t de, size_t ate, Contar contar, Parar parar, int &contagem) {
  // An empty range (de >= ate) gives -1. contagem is written only when an index is found; on -1 it
  // keeps whatever the caller had.
  for (size_t j = de; j < ate; ++j) {
    const int c = contar(j);
    if (parar(c)) {
      contagem = c;
      return int(j);
    }
  }
  return -1;
}

// The loop over the keys' sets: the count of j is the numbers key (kb, ka) shares with the
// key of b[j] and, unless `a` is null (no key on either side holds a number above 63), a[j].
template <class Parar>
int primeira_por_conjuntos(std::uint64_t kb, std::uint64_t ka, const std::uint64_t *b, const std::uint64_t *a,
                           size_t de, size_t ate, Parar parar, int &contagem) {
  // With a null, the high words are never read, which saves one AND and one popcount per key.
  if (a == nullptr) return primeira_que(de, ate, [&](size_t j) { return std::popcount(kb & b[j]); }, parar, contagem);
  return primeira_que(
      de, ate, [&](size_t j) { return std::popcount(kb & b[j]) + std::popcount(ka & a[j]); }, parar, contagem);
}

}  // namespace

// ---- Selection from a start key ---------------------------------------------------------

SelecaoInicial::SelecaoInicial(const ChavesRepetidos &chaves, int inicio, int minimo, int maximo)
    : chaves_(chaves), minimo_(minimo), maximo_(maximo) {
  // The start key is accepted before any comparison, so the accepted list is never empty and index
  // 0 is the start key.
  aceitar(inicio);
}

void SelecaoInicial::aceitar(int k) {
  aceites_.push_back(k);
  // The accepted key's words are copied into contiguous arrays, so the search walks them in order
  // instead of going through aceites_.
  baixo_.push_back(chaves_.baixo_[size_t(k)]);
  alto_.push_back(chaves_.alto_[size_t(k)]);
  // lentas_ and alto_usado_ count the accepted keys that are slow or use alto, and they decide the
  // search's path.
  if (!chaves_.rapida(k)) ++lentas_;
  if (chaves_.alto_[size_t(k)] != 0) ++alto_usado_;
}

// Returns the position in aceites_, not the key index, of the first accepted key whose shared
// count with key k lies outside [minimo_, maximo_]. It returns -1 when k fits all of them.
int SelecaoInicial::primeira_falha(int k, int &contagem) const {
  // The loop in its POPCNT copy where the processor has the instruction.
  return plat::processador::por_popcnt([&]() -> int {
    const size_t n = aceites_.size();
    // Sets are used only when k and every accepted key are fast; a single slow key on either side
    // requires the field count.
    if (chaves_.rapida(k) && lentas_ == 0) {
      // The range test is one unsigned comparison. With minimo 2 and maximo 3, faixa is 1. A count
      // of 1 gives unsigned(-1), which is huge, and a count of 4 gives 2; both are above 1 and
      // fail, while counts of 2 and 3 give 0 and 1 and pass.
      const unsigned faixa = unsigned(maximo_ - minimo_);
      const std::uint64_t ka = chaves_.alto_[size_t(k)];
      return primeira_por_conjuntos(
          chaves_.baixo_[size_t(k)], ka, baixo_.data(), ka == 0 || alto_usado_ == 0 ? nullptr : alto_.data(), 0, n,
          [&](int c) { return unsigned(c - minimo_) > faixa; }, contagem);
    }
    return primeira_que(
        0, n, [&](size_t j) { return chaves_.iguais(k, aceites_[j]); },
        [&](int c) { return c < minimo_ || c > maximo_; }, contagem);
  });
}

// ---- Exclusion against later keys -------------------------------------------------------

int primeira_dentro(const ChavesRepetidos &chaves, int i, int minimo, int maximo, int &contagem) {
  // Returns the index of the first key after i whose shared count with key i lies within [minimo,
  // maximo], or -1. Only later keys are compared, so the last key always yields -1.
  return plat::processador::por_popcnt([&]() -> int {
    const size_t de = size_t(i) + 1, ate = size_t(chaves.tamanho());
    if (chaves.todas_rapidas()) {
      // This is the same one-comparison range test as in primeira_falha, but it stops on a count
      // inside the range rather than outside it.
      const unsigned faixa = unsigned(maximo - minimo);
      return primeira_por_conjuntos(
          chaves.baixo_[size_t(i)], chaves.alto_[size_t(i)], chaves.baixo_.data(),
          chaves.so_baixo() ? nullptr : chaves.alto_.data(), de, ate,
          [&](int c) { return unsigned(c - minimo) <= faixa; }, contagem);
    }
    // Otherwise each pair goes through iguais, which picks sets or fields for that pair alone.
    return primeira_que(
        de, ate, [&](size_t n) { return chaves.iguais(i, int(n)); },
        [&](int c) { return c >= minimo && c <= maximo; }, contagem);
  });
}

// ---- Lines and boxes --------------------------------------------------------------------

QString linha_rejeitada_selecao(const QString &chave, int contagem, const QString &aceite) {
  // Only the middle text is upper-cased; the key and the first 22 characters of the accepted key's
  // text are kept as they are.
  return chave +
         (QStringLiteral("  REJEITAR ! -> tem ") + QString::number(contagem) +
          QStringLiteral(" números iguais aos de outra chave já aceite: "))
             .toUpper() +
         aceite.left(22);
}

QString linha_rejeitada_exclusao(const QString &chave, int contagem, const QString &posterior) {
  return chave +
         (QStringLiteral("  REJEITAR ! -> tem ") + QString::number(contagem) +
          QStringLiteral(" números iguais aos da chave "))
             .toUpper() +
         posterior;
}

namespace {
// This tail is shared by both selection boxes: the start-key note, the warning that stars are
// ignored, and the question about continuing.
QStringList cauda_selecao(const QString &inicial) {
  return {QString(),
          QStringLiteral("(*) A primeira chave a ser comparada -> chave selecionada por si <- foi a chave ") + inicial,
          QString(),
          kAtencao,
          QString(),
          tracos(),
          kContinuar};
}
}  // namespace

QString caixa_rejeitar_selecao(const QString &pergunta, const QString &escolha, int contagem, const QString &chave,
                               const QString &comparada, const QString &inicial) {
  QStringList l = {QStringLiteral("-> ") + pergunta,
                   QStringLiteral("-> ") + escolha + QStringLiteral(" números iguais"),
                   QString(),
                   (QStringLiteral("Rejeitar a chave abaixo porque tem ") + QString::number(contagem) +
                    QStringLiteral(" números iguais a outra já aceite anteriormente!"))
                       .toUpper(),
                   QString(),
                   chave + QStringLiteral(" -> REJEITAR!"),
                   comparada + QStringLiteral(" -> esta chave já tinha sido aceite...")};
  l += cauda_selecao(inicial);
  return juntar(l);
}

QString caixa_aceitar_selecao(const QString &pergunta, const QString &escolha, const QString &chave,
                              const QString &inicial) {
  QStringList l = {QStringLiteral("-> ") + pergunta,
                   QStringLiteral("-> ") + escolha + QStringLiteral(" números iguais"),
                   QString(),
                   QStringLiteral("ESTA CHAVE TEM ") +
                       (escolha + QStringLiteral(" números iguais em relação a qualquer outra chave, entretanto, "
                                                 "já aceite!"))
                           .toUpper(),
                   QString(),
                   chave + QStringLiteral(" -> ACEITAR!")};
  l += cauda_selecao(inicial);
  return juntar(l);
}

QString caixa_rejeitar_exclusao(const QString &enunciado, const QString &escolha, const QString &chave,
                                const QString &posterior, int contagem) {
  return juntar({QStringLiteral("-> ") + enunciado,
                 QStringLiteral("-> (x) -> ") + escolha + QStringLiteral(" números iguais"), QString(),
                 chave + QStringLiteral(" -> REJEITAR!"),
                 posterior + QStringLiteral(" -> Esta chave tem ") + QString::number(contagem) +
                     QStringLiteral(" números repetidos!"),
                 QString(),
                 (QStringLiteral("-> Pelo menos outra chave do ficheiro tem ") + escolha +
                  QStringLiteral(" números iguais a esta!"))
                     .toUpper(),
                 QString(), kAtencao, QString(), tracos(), kContinuar});
}

QString caixa_aceitar_exclusao(const QString &enunciado, const QString &escolha, const QString &chave) {
  return juntar({QStringLiteral("-> ") + enunciado,
                 QStringLiteral("-> (x) -> ") + escolha + QStringLiteral(" números iguais"), QString(),
                 chave + QStringLiteral(" -> ACEITAR!"), QString(),
                 (QStringLiteral("-> Nenhuma outra chave -> MAIS ABAIXO no ficheiro <- tem ") + escolha +
                  QStringLiteral(" números iguais a esta..."))
                     .toUpper(),
                 QString(), kAtencao, QString(), tracos(), kContinuar});
}

// ---- Explanations -----------------------------------------------------------------------

QString explicacao_selecao(const QString &inicial, const QString &ficheiro, const QString &pergunta,
                           const QString &escolha, int aceites) {
  const QString l1 = QStringLiteral("-> Selecionámos e INICIÁMOS com a chave ") + inicial + QStringLiteral(" (*)");
  const QString cumprida = QStringLiteral("-> Quando a condição é cumprida, adicionamos uma nova chave...");
  const QString nao_cumprida = QStringLiteral("-> Quando a condição não é cumprida, rejeitamos essa chave...");
  // The range choice is lower-cased so that it sits inside the sentences.
  const QString minusc = escolha.toLower();
  QString l17, l18;
  // There are three wordings, for 1 or fewer, exactly 2, and more; the last gives the count in
  // digits, so 5 reads "-> 5 chaves cumprem a Condição definida...".
  if (aceites <= 1) {
    l17 = QStringLiteral("-> Nenhuma (outra) chave cumpre a Condição definida...");
    l18 = QStringLiteral("-> Nenhuma chave tem ") + minusc + QStringLiteral(" números repetidos entre si.");
  } else if (aceites == 2) {
    l17 = QStringLiteral("-> Apenas outra chave cumpre a Condição definida...");
    l18 = QStringLiteral("-> Ambas as chaves têm ") + minusc + QStringLiteral(" números repetidos entre si.");
  } else {
    l17 = QStringLiteral("-> ") + QString::number(aceites) + QStringLiteral(" chaves cumprem a Condição definida...");
    l18 = QStringLiteral("-> Todas as chaves têm ") + minusc + QStringLiteral(" números repetidos entre si.");
  }
  // l1 appears twice: it opens the explanation and repeats under "Conclusão?".
  return juntar(
      {l1,
       QStringLiteral("-> Comparámos todas as chaves do ficheiro ") + plat::nome_numa_linha(ficheiro) +
           QStringLiteral(" com ela..."),
       cumprida,
       nao_cumprida,
       QStringLiteral("-> Cada chave seguinte é comparada com todas as chaves já aceites..."),
       QStringLiteral("-> Repetimos o processo para cada chave do ficheiro..."),
       cumprida,
       nao_cumprida,
       QStringLiteral("-> Até chegarmos à última chave da ListBox Amarela."),
       QString(),
       pergunta,
       QStringLiteral("-> (x) = ") + escolha,
       QString(),
       QStringLiteral("Conclusão?"),
       QString(),
       l1,
       l17,
       l18,
       QString(70, u'_'),
       QString(),
       QStringLiteral("-> Os resultados são diferentes se a chave selecionada for outra!")});
}

QString explicacao_exclusao(const QString &ficheiro, const QString &primeira, const QString &segunda,
                            const QString &enunciado, const QString &escolha) {
  const QString comparamos = QStringLiteral("-> Comparámos essa chave com cada uma das chaves seguintes... ");
  const QString senao = QStringLiteral("-> Senão seria adicionada na ListBox ao lado...");
  const QString minusc = escolha.toLower();
  // Unlike the selection explanation, this text ends with a trailing CR.
  return juntar({QStringLiteral("-> Abrimos o ficheiro ") + plat::nome_numa_linha(ficheiro),
                 QStringLiteral("-> Colocámos todas as chaves válidas na ListBox Amarela..."),
                 QStringLiteral("-> Começámos pela primeira chave: ") + primeira + QStringLiteral(" (*)"), comparamos,
                 QStringLiteral("-> Se alguma tivesse ") + minusc +
                     QStringLiteral(" números iguais, esta (*) seria rejeitada!"),
                 senao, QStringLiteral("-> Passámos à segunda chave: ") + segunda + QStringLiteral(" (**)"), comparamos,
                 QStringLiteral("-> Se alguma tivesse ") + minusc +
                     QStringLiteral(" números iguais, esta (**) seria rejeitada!"),
                 senao, QStringLiteral("-> Repetimos até à penúltima chave que só comparou com a última!"), QString(),
                 QStringLiteral("-> ") + enunciado, QStringLiteral("-> (x) = ") + escolha, QString(),
                 QStringLiteral("Conclusão?"), QString(),
                 (QStringLiteral("-> NENHUMA das chaves ACEITES tem menos ou mais números iguais dos que o que "
                                 "você pediu!"))
                     .toUpper()}) +
         CR;
}

// ---- Report -----------------------------------------------------------------------------

std::vector<QString> linhas_relatorio_repetidos(const RelatorioRepetidos &r) {
  std::vector<QString> l;
  l.reserve(r.linhas.size() + 10);
  l.emplace_back();
  // A report-only run leaves out the file name, the condition and the interruption warning.
  if (!r.so_relatorio) {
    l.push_back(QStringLiteral("Ficheiro Analisado: ") + plat::nome_numa_linha(r.ficheiro));
    // The condition line is written only in the selection and exclusion modes.
    if (r.modo == kModoSelecao || r.modo == kModoExclusao) l.push_back(r.condicao);
    l.emplace_back();
  }
  l.push_back(QStringLiteral("Visite o link abaixo para entender como é feita a filtragem neste Módulo:"));
  l.push_back(QStringLiteral("-> ") + r.ajuda);
  l.emplace_back();
  // The caller's lines go in unchanged, between the help link and any interruption warning.
  l.insert(l.end(), r.linhas.begin(), r.linhas.end());
  if (!r.so_relatorio && r.interrompido) {
    l.emplace_back();
    l.push_back(QStringLiteral("ATENÇÃO !!! Você INTERROMPEU antes de terminar a filtragem !!!"));
  }
  return l;
}
