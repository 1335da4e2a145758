/*
 * Builds the eleven condition kinds with all their message texts once, turns a typed range into
 * checked numbers, computes a key's value for a kind and composes the texts of the refusal,
 * confirmation and debug boxes. For figures it lists the 47 items, finds a key's figure in each of
 * the seven families from the key's counters, picks the first family whose figure is ticked and
 * writes the debug box of that decision. Every condition function takes the kind as an index into
 * the table that tipos_condicao() returns. Every figure function maps a family to its items
 * through primeiro_item offsets into the list and the tick bitset.
 */
#include "key_filter/filtragem.h"

#include <cmath>

#include "common/figuras.h"
#include "platform/formatos.h"

namespace filtragem {

namespace {

using plat::CR;

// Builds one kind. "Soma" alone gets its own wording: "da soma" and "soma" in the help, a
// different verb in the order line and "-> a soma" as short subject. Every other item is written
// as "da " + item, e.g. "da Bola 1", and uses sujeito_explicacao as its short subject.
TipoCondicao tipo(const char *item, const char *padrao, int comprimento, int digitos, int minimo, int maximo,
                  bool maximo_inteiro, const char *exemplo_maximo, const char *rotulo, const char *assunto,
                  const char *sujeito_explicacao) {
  const QString i = QString::fromUtf8(item);
  const bool soma = i == QStringLiteral("Soma");
  const QString nome = soma ? QStringLiteral("da soma") : QStringLiteral("da ") + i;
  TipoCondicao t;
  t.item = i;
  t.padrao = QString::fromUtf8(padrao);
  t.comprimento = comprimento;
  t.ajuda = (soma ? QStringLiteral("soma") : i) + QStringLiteral(" entre mínimo-máximo");
  t.digitos = digitos;
  t.minimo_permitido = minimo;
  t.maximo_permitido = maximo;
  t.maximo_inteiro = maximo_inteiro;
  // The minimum's example "(01+02+03+04+05)" is the same for every kind; only the maximum's
  // example comes from the table.
  t.linha_minimo = QStringLiteral("-> O valor mínimo ") + nome + QStringLiteral(" deve ser ") +
                   QString::number(minimo) + QStringLiteral(" (01+02+03+04+05)");
  t.linha_maximo = QStringLiteral("-> O valor máximo ") + nome + QStringLiteral(" deve ser ") +
                   QString::number(maximo) + QStringLiteral(" (") + QString::fromUtf8(exemplo_maximo) +
                   QStringLiteral(")");
  t.linha_ordem = soma ? QStringLiteral("-> O valor mínimo deve ser MENOR OU IGUAL ao valor máximo!")
                       : QStringLiteral("-> O valor mínimo tem de ser MENOR OU IGUAL ao valor máximo!");
  t.rotulo_valores = QString::fromUtf8(rotulo);
  t.assunto = QString::fromUtf8(assunto);
  const QString sujeito = QString::fromUtf8(sujeito_explicacao);
  t.dentro = sujeito + QStringLiteral(" está no intervalo definido: ");
  t.fora = sujeito + QStringLiteral(" NÃO está no intervalo definido: ");
  t.assunto_curto = soma ? QStringLiteral("-> a soma") : sujeito;
  return t;
}

}  // namespace

// Built on the first call and kept. The position is the kind index: 0 sum, 1-5 one ball, 6-9 the
// gap between neighbouring balls, 10 ball 5 minus ball 1. The text box length is digitos + 1 +
// digitos: 3+1+3 = 7 for "015-240", 2+1+2 = 5 for "01-46".
const std::array<TipoCondicao, kTiposCondicao> &tipos_condicao() {
  static const std::array<TipoCondicao, kTiposCondicao> t = {
      tipo("Soma", "015-240", 7, 3, 15, 240, true, "46+47+48+49+50", "-> Soma entre ", "-> A soma da chave",
           "-> a soma da chave"),
      tipo("Bola 1", "01-46", 5, 2, 1, 46, true, "46+47+48+49+50", "-> Bola 1 entre ", "-> A Bola 1", "-> a Bola 1"),
      tipo("Bola 2", "02-47", 5, 2, 2, 47, true, "46+47+48+49+50", "-> Bola 2 entre ", "-> A Bola 2", "-> a Bola 2"),
      tipo("Bola 3", "03-48", 5, 2, 3, 48, true, "46+47+48+49+50", "-> Bola 3 entre ", "-> A Bola 3", "-> a Bola 3"),
      tipo("Bola 4", "04-49", 5, 2, 4, 49, true, "46+47+48+49+50", "-> Bola 4 entre ", "-> A Bola 4", "-> a Bola 4"),
      tipo("Bola 5", "05-50", 5, 2, 5, 50, true, "46+47+48+49+50", "-> Bola 5 entre ", "-> A Bola 5", "-> a Bola 5"),
      tipo("Bola 2 - Bola 1", "01-46", 5, 2, 1, 46, false, "01+47+48+49+50", "-> Bola 2 - Bola 1 entre ",
           "-> A Bola 2 - Bola 1", "-> a distância da Bola 1 à Bola 2"),
      tipo("Bola 3 - Bola 2", "01-46", 5, 2, 1, 46, false, "01+02+48+49+50", "-> Bola 3 - Bola 2 entre ",
           "-> A Bola 3 - Bola 2", "-> a distância da Bola 2 à Bola 3"),
      tipo("Bola 4 - Bola 3", "01-46", 5, 2, 1, 46, false, "01+02+03+49+50", "-> Bola 4 - Bola 3 entre ",
           "-> A Bola 4 - Bola 3", "-> a distância da Bola 3 à Bola 4"),
      tipo("Bola 5 - Bola 4", "01-46", 5, 2, 1, 46, false, "01+02+03+04+50", "-> Bola 5 - Bola 4 entre ",
           "-> A Bola 5 - Bola 4", "-> a distância da Bola 4 à Bola 5"),
      tipo("Bola 5 - Bola 1", "04-49", 5, 2, 4, 49, false, "01+47+48+49+50", "-> Bola 5 - Bola 1 entre ",
           "-> A Bola 5 - Bola 1", "-> a distância da Bola 1 à Bola 5"),
  };
  return t;
}

// Blanks are skipped even between digits, so "1 2E3" still reaches the letter. Examples: "1E2"
// gives true; "1E" and "1E-" give false, since no digit follows; "E2" and ".E2" give false, since
// no digit came before the letter.
bool lido_com_expoente(const QString &texto) {
  // The same walk as the lenient number reading: blanks skipped, a sign, digits and one
  // point; an exponent counts only when a digit follows its letter (and optional sign).
  auto ignorado = [](char16_t c) { return c == ' ' || c == '\t' || c == '\n'; };
  auto digito = [](char16_t c) { return c >= '0' && c <= '9'; };
  const qsizetype n = texto.size();
  qsizetype i = 0;
  while (i < n && ignorado(texto[i].unicode())) ++i;
  if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) ++i;
  bool ha_digitos = false, ponto = false;
  for (; i < n; ++i) {
    const char16_t c = texto[i].unicode();
    if (ignorado(c)) continue;
    if (digito(c))
      ha_digitos = true;
    else if (c == '.' && !ponto)
      ponto = true;
    else
      break;
  }
  // Either no digit came before the stop, or the text ended there; in both cases no exponent was
  // read.
  if (!ha_digitos || i >= n) return false;
  const char16_t e = texto[i].unicode();
  if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
  qsizetype j = i + 1;
  while (j < n && ignorado(texto[j].unicode())) ++j;
  if (j < n && (texto[j] == QLatin1Char('-') || texto[j] == QLatin1Char('+'))) ++j;
  // Only the first non-blank character after the optional sign decides: a digit there makes the
  // exponent count.
  for (; j < n; ++j) {
    const char16_t d = texto[j].unicode();
    if (ignorado(d)) continue;
    return digito(d);
  }
  return false;
}

// Example for the sum: "015-240" gives a left piece of "015", so 15, and a right piece of "240",
// so 240. A text shorter than digitos is taken whole by both left() and right(), so "7" reads as 7
// to 7. fabs drops a sign, so "-5" reads as 5.
IntervaloLido ler_intervalo(const QString &texto, int t) {
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  const QString esquerda = texto.left(k.digitos);
  const QString direita = texto.right(k.digitos);
  IntervaloLido r;
  r.minimo = std::fabs(plat::val(esquerda));
  r.maximo = std::fabs(plat::val(direita));
  // Halves go to the even neighbour, as the whole-number field of the maximum rounds.
  if (k.maximo_inteiro) r.maximo = std::nearbyint(r.maximo);
  r.expoente = lido_com_expoente(esquerda) || lido_com_expoente(direita);
  return r;
}

// The bounds are inclusive and equal ends are accepted. For "Bola 2", 2 to 47 and 9 to 9 pass, 1
// to 10 fails, and so does 20 to 10.
bool intervalo_aceite(const IntervaloLido &r, int t) {
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  return !r.expoente && !(r.minimo < k.minimo_permitido) && !(r.maximo > k.maximo_permitido) && !(r.minimo > r.maximo);
}

QString numero_simples(double v) { return plat::numero_geral(v); }

// Three lines with the kind's rules, an empty line, then the values as read, after fabs and
// rounding, not as typed.
QString texto_recusa(const IntervaloLido &r, int t) {
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  return k.linha_minimo + CR + k.linha_maximo + CR + k.linha_ordem + CR + CR +
         QStringLiteral("Você indicou os seguintes valores:") + CR + k.rotulo_valores + numero_simples(r.minimo) +
         QStringLiteral(" e ") + numero_simples(r.maximo);
}

namespace {
// Keep mode puts a plain space between subject and verb; exclude mode puts " NÃO " there, e.g. "->
// A Bola 1 NÃO deve ser...".
QString palavra_modo(bool manter) { return manter ? QStringLiteral(" ") : QStringLiteral(" NÃO "); }
}  // namespace

// Example, exclude mode, Bola 1, range 5 to 10: "-> A Bola 1 NÃO deve ser um valor entre 5 e
// 10...", then the question on its own line.
QString texto_confirmacao(const IntervaloLido &r, int t, bool manter) {
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  return k.assunto + palavra_modo(manter) + QStringLiteral("deve ser um valor entre ") + numero_simples(r.minimo) +
         QStringLiteral(" e ") + numero_simples(r.maximo) + QStringLiteral("...") + CR +
         QStringLiteral("Quer começar a filtragem com estes valores?");
}

// For the key 03 12 25 30 41: kind 0 gives 111, kind 3 gives n[2] = 25, kind 7 gives 25-12 = 13,
// kind 10 gives 41-3 = 38. Kind 10 and any index outside 0-9 fall to the default.
int valor_condicao(const CamposChave &c, int t) {
  const auto &n = c.numeros;
  switch (t) {
    case 0: return n[0] + n[1] + n[2] + n[3] + n[4];
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return n[size_t(t - 1)];
    case 6: return n[1] - n[0];
    case 7: return n[2] - n[1];
    case 8: return n[3] - n[2];
    case 9: return n[4] - n[3];
    default: return n[4] - n[0];
  }
}

// The int value is compared with the double bounds inclusively, so a minimum of 10.5 puts 10
// outside and 11 inside. Whether the key is accepted is decided by the caller; this only words it.
QString explicacao_condicao(int t, int valor, const IntervaloLido &r, bool manter) {
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  return (no_intervalo(valor, r) ? k.dentro : k.fora) + QString::number(valor) + CR + k.assunto_curto +
         palavra_modo(manter) + QStringLiteral("deve estar entre ") + numero_simples(r.minimo) + QStringLiteral(" e ") +
         numero_simples(r.maximo);
}

const QString titulo_recusa = QStringLiteral("-> Por favor, verifique e corrija os seus valores...");
const QString titulo_confirmacao = QStringLiteral("-> Confirme, por favor...");
const QString titulo_aceite_condicao = QStringLiteral("-> A chave CUMPRE as condições dos filtros!");
const QString titulo_rejeitada_condicao = QStringLiteral("-> A chave NÃO CUMPRE as condições dos filtros!");
const QString texto_lista_vazia = QStringLiteral(
    "-> Não há nenhuma chave na Listbox! Provavelmente, terá de carregar novamente as chaves. Se for o caso, "
    "carregue em -> visualizar chaves...");
const QString titulo_lista_vazia =
    QStringLiteral("-> Ops, OCORREU UM ERRO! Não há nenhuma chave na Listbox para filtrar...");
const QString texto_sem_figuras = QStringLiteral("-> Selecione pelo menos uma figura para excluír ou manter!");
const QString titulo_sem_figuras = QStringLiteral("-> Não indicou nenhuma figura para excluír ou manter...");
const QString texto_continuar_debug = QStringLiteral("Quer continuar com o debug e a ver esta janela?");

// The first line names the decision and the key; the explanation follows after an empty line, then
// the question whether to go on.
QString texto_debug_condicao(bool aceite, const QString &chave, const QString &explicacao) {
  return (aceite ? QStringLiteral("ACEITAR A CHAVE -> ") : QStringLiteral("REJEITAR A CHAVE -> ")) + chave + CR + CR +
         explicacao + CR + CR + texto_continuar_debug;
}

// ---------------------------------------------------------------- figures

const std::array<QString, kFiguras> &lista_figuras() {
  // The order must match primeiro_item and itens_da_familia: seven items each for lines, columns,
  // endings, tens and consecutives, and six each for evens/odds and highs/lows. Item f's position
  // p is bit primeiro_item[f] + p of the ticks.
  static const std::array<QString, kFiguras> l = {
      QStringLiteral("Linhas 1-1-1-1-1 (5 linhas)"),
      QStringLiteral("Linhas 2-1-1-1 (4 linhas)"),
      QStringLiteral("Linhas 2-2-1 (3 linhas)"),
      QStringLiteral("Linhas 3-1-1 (3 linhas)"),
      QStringLiteral("Linhas 3-2 (2 linhas)"),
      QStringLiteral("Linhas 4-1 (2 linhas)"),
      QStringLiteral("Linhas 5-0 (1 linhas)"),
      QStringLiteral("Colunas 1-1-1-1-1 (5 colunas)"),
      QStringLiteral("Colunas 2-1-1-1 (4 colunas)"),
      QStringLiteral("Colunas 2-2-1 (3 colunas)"),
      QStringLiteral("Colunas 3-1-1 (3 colunas)"),
      QStringLiteral("Colunas 3-2 (2 colunas)"),
      QStringLiteral("Colunas 4-1 (2 colunas)"),
      QStringLiteral("Colunas 5-0 (1 colunas)"),
      QStringLiteral("Terminações 1-1-1-1-1 (5 terminações)"),
      QStringLiteral("Terminações 2-1-1-1 (4 terminações)"),
      QStringLiteral("Terminações 2-2-1 (3 terminações)"),
      QStringLiteral("Terminações 3-1-1 (3 terminações)"),
      QStringLiteral("Terminações 3-2 (2 terminações)"),
      QStringLiteral("Terminações 4-1 (2 terminações)"),
      QStringLiteral("Terminações 5-0 (1 terminação)"),
      QStringLiteral("Dezenas 1-1-1-1-1 (5 dezenas)"),
      QStringLiteral("Dezenas 2-1-1-1 (4 dezenas)"),
      QStringLiteral("Dezenas 2-2-1 (3 dezenas)"),
      QStringLiteral("Dezenas 3-1-1 (3 dezenas)"),
      QStringLiteral("Dezenas 3-2 (2 dezenas)"),
      QStringLiteral("Dezenas 4-1 (2 dezenas)"),
      QStringLiteral("Dezenas 5-0 (1 dezena)"),
      QStringLiteral("Consecutivos 1-1-1-1-1 (0 consecutivos)"),
      QStringLiteral("Consecutivos 2-1-1-1 (2 consecutivos)"),
      QStringLiteral("Consecutivos 2-2-1 (2 consecutivos + 2 consecutivos)"),
      QStringLiteral("Consecutivos 3-1-1 (3 consecutivos)"),
      QStringLiteral("Consecutivos 3-2 (3 consecutivos + 2 consecutivos)"),
      QStringLiteral("Consecutivos 4-1 (4 consecutivos)"),
      QStringLiteral("Consecutivos 5-0 (5 consecutivos)"),
      QStringLiteral("Pares e ímpares 5-0"),
      QStringLiteral("Pares e ímpares 4-1"),
      QStringLiteral("Pares e ímpares 3-2"),
      QStringLiteral("Pares e ímpares 2-3"),
      QStringLiteral("Pares e ímpares 1-4"),
      QStringLiteral("Pares e ímpares 0-5"),
      QStringLiteral("Altos e baixos 5-0 "),
      QStringLiteral("Altos e baixos 4-1"),
      QStringLiteral("Altos e baixos 3-2"),
      QStringLiteral("Altos e baixos 2-3"),
      QStringLiteral("Altos e baixos 1-4"),
      QStringLiteral("Altos e baixos 0-5"),
  };
  return l;
}

namespace {

// The counters of a counted family: first class and last class.
struct Classes {
  // c is read with the class number itself as index, from de to ate inclusive.
  const int *c;
  int de, ate;
};
// Lines use classes 1-9, columns 1-6, endings 0-9 and tens 1-5. Any family value other than the
// first three gets the tens counters.
Classes classes(const ContagemFiguras &c, int familia) {
  switch (familia) {
    case Linhas: return {c.linhas.data(), 1, 9};
    case Colunas: return {c.colunas.data(), 1, 6};
    case Terminacoes: return {c.terminacoes.data(), 0, 9};
    default: return {c.dezenas.data(), 1, 5};
  }
}

// Turns the Familia index 0-3 into the FamiliaFiguras value that figura() takes; it is read only
// for the four counted families.
constexpr FamiliaFiguras familia_comum[] = {FamiliaFiguras::Linhas, FamiliaFiguras::Colunas,
                                            FamiliaFiguras::Terminacoes, FamiliaFiguras::Dezenas};

// Sums numero_alto over the five numbers; the result is the first half of the highs/lows pair.
int altos(const CamposChave &k) {
  int h = 0;
  for (int n : k.numeros) h += numero_alto(n);
  return h;
}

}  // namespace

// Evens/odds and highs/lows count down from 5: five evens give position 0 ("5-0", item 35), no
// evens give 5 ("0-5", item 40).
int indice_na_familia(const CamposChave &k, const ContagemFiguras &c, int familia) {
  switch (familia) {
    case Consecutivos: return indice_consecutivos(k.numeros);
    case ParesImpares: return 5 - c.pares;
    case AltosBaixos: return 5 - altos(k);
    default: {
      // Only a key whose five numbers all lie in 01-50 has a figure among the seven.
      const Classes cl = classes(c, familia);
      // Only numbers falling inside the family's classes are counted; when fewer than five are,
      // the figure is -1 and no item of this family can be ticked for the key.
      int total = 0;
      for (int i = cl.de; i <= cl.ate; ++i) total += cl.c[i];
      return total == 5 ? indice_figura_contagens(cl.c, cl.de, cl.ate) : -1;
    }
  }
}

QString figura_na_familia(const CamposChave &k, const ContagemFiguras &c, int familia) {
  // Writes a count and its complement, e.g. 3 evens give "3-2".
  auto par = [](int a) { return QString::number(a) + QLatin1Char('-') + QString::number(5 - a); };
  switch (familia) {
    case Consecutivos:
      return figuras_da_familia(FamiliaFiguras::Consecutivos,
                                EscritaCinco::CincoZero)[size_t(indice_consecutivos(k.numeros))];
    case ParesImpares: return par(c.pares);
    case AltosBaixos: return par(altos(k));
    default: return figura(c, familia_comum[familia], EscritaCinco::CincoZero);
  }
}

// Families are tested in order 0 to 6 and the first match ends the search. If the key's lines
// figure is at position 2 and bit 2 is ticked, the result is 0 and the other families are not
// computed. A family whose position is -1 is passed over.
int familia_decisiva(const CamposChave &k, const ContagemFiguras &c, const MarcasFiguras &marcas) {
  for (int f = 0; f < kFamilias; ++f) {
    const int i = indice_na_familia(k, c, f);
    if (i >= 0 && marcas.test(size_t(primeiro_item[size_t(f)] + i))) return f;
  }
  return -1;
}

CaixaFiguras caixa_figuras(const QString &chave, const CamposChave &k, const ContagemFiguras &c, int decisiva,
                           bool manter) {
  static const char *const linhas[kFamilias] = {
      "-> figura das linhas: ",         "-> figura das colunas: ",      "-> figura das terminações: ",
      "-> figura das dezenas: ",        "-> figura dos consecutivos: ", "-> figura dos pares e ímpares: ",
      "-> figura dos altos e baixos: ",
  };
  const bool corresponde = decisiva >= 0;
  CaixaFiguras r;
  // Keep mode accepts a matching key and rejects the rest; exclude mode rejects a matching key and
  // accepts a key with no ticked figure.
  r.aceite = corresponde == manter;
  r.titulo = QStringLiteral("-> ") +
             (r.aceite ? QStringLiteral("ACEITAR A CHAVE -> ") : QStringLiteral("REJEITAR A CHAVE -> ")) + chave + CR +
             CR;
  QString veredicto;
  if (manter)
    veredicto = corresponde ? QStringLiteral("-> A chave CUMPRE PELO MENOS UMA das condições para mantê-la!")
                            : QStringLiteral("-> A chave NÃO CUMPRE NENHUMA das condições para mantê-la!");
  else
    veredicto = corresponde ? QStringLiteral("-> A chave CUMPRE PELO MENOS UMA das condições para excluí-la!")
                            : QStringLiteral("-> A chave NÃO CUMPRE NENHUMA das condições para excluí-la!");
  QString t = (manter ? QStringLiteral("-> Manter chaves com as condições assinaladas.")
                      : QStringLiteral("-> Excluír chaves com as condições assinaladas.")) +
              CR + CR + veredicto + CR;
  // Shows only the families the search computed: up to the deciding one, e.g. lines, columns and
  // endings for decisiva 2, or all seven when nothing matched.
  const int ultima = corresponde ? decisiva : kFamilias - 1;
  for (int f = 0; f <= ultima; ++f) t += QString::fromUtf8(linhas[f]) + figura_na_familia(k, c, f) + CR;
  t += CR + texto_continuar_debug;
  r.texto = t;
  return r;
}

}  // namespace filtragem
