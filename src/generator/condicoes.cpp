/*
 * Turns the generator's checklist of 179 ticks and its range choices into the tests a random key
 * must pass, and words the outcome. The item indices are shared with the other functions here:
 * figure families take 0..56, with the ten rejected endings at 21..30, and the numbers and stars
 * that must or must not come out take 57..178. verificar_figuras and verificar_listas refuse ticks
 * that no key could meet. Condicoes::preparar turns the ticks into bit masks. For each key,
 * ChaveGerada::completar, contar_chave_gerada and avaliar_chave must run in that order.
 * texto_analise and texto_razao then word the tests passed and the first failure.
 */
#include "generator/condicoes.h"

#include <algorithm>
#include <bit>

#include "common/figuras.h"
#include "platform/formatos.h"

namespace gerador {

namespace {

using plat::CR;

QString n(int v) { return QString::number(v); }

using plat::dois_digitos;

// Where a figure family's items start in the checklist and how many figures it has; bit i of the
// family's accepted mask stands for item primeiro + i.
struct FamiliaInfo {
  int primeiro;
  int figuras;
};

// By FamiliaFiguras.
constexpr std::array<FamiliaInfo, kFamilias> kInfo = {{
    {0, 7},   // linhas
    {7, 7},   // colunas
    {14, 7},  // terminações
    {51, 6},  // altos e baixos
    {45, 6},  // pares e ímpares
    {31, 7},  // dezenas
    {38, 7},  // consecutivos
}};

// Families index kInfo and the per-family arrays by their enum value; kInfo's entries match the
// checklist, e.g. pares e ímpares starts at item 45 with six items.
size_t i_(FamiliaFiguras f) { return static_cast<size_t>(f); }

}  // namespace

// ---------------------------------------------------------------- checklist

const std::vector<QString> &itens_condicoes() {
  // The vector is built on the first call and kept; each item's position is its checklist index,
  // which preparar, the checks and the summary all write as fixed numbers.
  static const std::vector<QString> itens = [] {
    std::vector<QString> v;
    v.reserve(kItensCondicoes);
    // The seven shapes run from five classes of one down to one class of five; classes[i] counts
    // the parts of formas[i].
    const char *formas[7] = {"1-1-1-1-1", "2-1-1-1", "2-2-1", "3-1-1", "3-2", "4-1", "5-0"};
    const int classes[7] = {5, 4, 3, 3, 2, 2, 1};
    // Adds seven items for one family; only the last shape, 5-0, takes the singular word.
    auto familia = [&](const QString &nome, const QString &plural, const QString &singular) {
      for (int i = 0; i < 7; ++i)
        v.push_back(nome + QLatin1Char(' ') + QLatin1String(formas[i]) + QStringLiteral(" (") + n(classes[i]) +
                    QLatin1Char(' ') + (i == 6 ? singular : plural) + QLatin1Char(')'));
    };
    familia(QStringLiteral("Linhas"), QStringLiteral("linhas"), QStringLiteral("linhas"));
    familia(QStringLiteral("Colunas"), QStringLiteral("colunas"), QStringLiteral("colunas"));
    familia(QStringLiteral("Terminações"), QStringLiteral("terminações"), QStringLiteral("terminação"));
    // Items 21..30: a tick rejects any key that has a number ending in that digit.
    for (int d = 0; d <= 9; ++d) v.push_back(QStringLiteral("Rejeitar chaves com números terminados em ") + n(d));
    familia(QStringLiteral("Dezenas"), QStringLiteral("dezenas"), QStringLiteral("dezena"));
    const char *consecutivos[7] = {
        "Consecutivos 1-1-1-1-1 (0 consecutivos)",
        "Consecutivos 2-1-1-1 (2 consecutivos)",
        "Consecutivos 2-2-1 (2 consecutivos + 2 consecutivos)",
        "Consecutivos 3-1-1 (3 consecutivos)",
        "Consecutivos 3-2 (3 consecutivos + 2 consecutivos)",
        "Consecutivos 4-1 (4 consecutivos)",
        "Consecutivos 5-0 (5 consecutivos)",
    };
    for (const char *c : consecutivos) v.push_back(QString::fromUtf8(c));
    // Items 45..50 run from 5-0 down to 0-5 even-odd, so item 45 + i stands for 5 - i even
    // numbers, the index avaliar_chave uses.
    for (int e = 5; e >= 0; --e) v.push_back(QStringLiteral("Pares e ímpares ") + n(e) + QLatin1Char('-') + n(5 - e));
    // Items 51..56 run from 5-0 down to 0-5 high-low, so item 51 + i stands for i low numbers.
    for (int a = 5; a >= 0; --a)
      v.push_back(QStringLiteral("Altos e baixos ") + n(a) + QLatin1Char('-') + n(5 - a) +
                  (a == 5 ? QStringLiteral(" ") : QString()));
    // Items 57..106 are the numbers 1..50 that must come out and 107..156 those that must not; the
    // stars follow at 157..167 and 168..178.
    for (int i = 1; i <= 50; ++i)
      v.push_back(QStringLiteral("O número ") + n(i) + QStringLiteral(" tem de saír sempre!"));
    for (int i = 1; i <= 50; ++i) v.push_back(QStringLiteral("O número ") + n(i) + QStringLiteral(" nunca pode saír!"));
    for (int i = 1; i <= 11; ++i)
      v.push_back(QStringLiteral("A estrela ") + n(i) + QStringLiteral(" tem de saír sempre!"));
    for (int i = 1; i <= 11; ++i)
      v.push_back(QStringLiteral("A estrela ") + n(i) + QStringLiteral(" nunca pode saír!"));
    return v;
  }();
  return itens;
}

// True for the items of all seven figure families; the rejected endings and the number and star
// lists are not figures.
bool item_e_figura(int i) { return (i >= 0 && i <= 20) || (i >= 31 && i <= 56); }

int primeiro_item(FamiliaFiguras f) { return kInfo[i_(f)].primeiro; }

// ---------------------------------------------------------------- range choices

std::vector<QString> itens_intervalo(const QString &prefixo, int de, int ate) {
  // One text per value from de to ate inclusive; none when de > ate.
  std::vector<QString> v;
  for (int x = de; x <= ate; ++x) v.push_back(prefixo + n(x));
  return v;
}

const std::array<IntervaloCombo, 14> &intervalos_combos() {
  // Minimum and maximum entries come in pairs: the sum, then balls 1..5, then the span. Each
  // entry's last value is the range's low end in a minimum entry and its high end in a maximum
  // one.
  static const std::array<IntervaloCombo, 14> t = [] {
    std::array<IntervaloCombo, 14> a;
    a[0] = {QStringLiteral("Soma dos números maior ou igual a "), 15, 240, 15};
    a[1] = {QStringLiteral("Soma dos números menor ou igual a "), 15, 240, 240};
    for (int b = 1; b <= 5; ++b) {
      // Ball b takes indices 2b and 2b + 1, so ball 1 is at 2 and 3 and ball 5 at 10 and 11, which
      // leaves 12 and 13 for the span.
      a[static_cast<size_t>(2 * b)] = {QStringLiteral("Bola ") + n(b) + QStringLiteral(" maior ou igual a "), 1, 50, 1};
      a[static_cast<size_t>(2 * b + 1)] = {QStringLiteral("Bola ") + n(b) + QStringLiteral(" menor ou igual a "), 1, 50,
                                           50};
    }
    a[12] = {QStringLiteral("Amplitude da Chave (Bola 5 - Bola 1) maior ou igual a "), 4, 49, 4};
    a[13] = {QStringLiteral("Amplitude da Chave (Bola 5 - Bola 1) menor ou igual a "), 4, 49, 49};
    return a;
  }();
  return t;
}

// ---------------------------------------------------------------- conditions

std::vector<int> valores_marcados(const Marcas &m, int primeiro, int ultimo, int base) {
  // Ticked indices from primeiro to ultimo, in ascending order, each minus base.
  std::vector<int> v;
  for (int i = primeiro; i <= ultimo; ++i)
    if (m.test(static_cast<size_t>(i))) v.push_back(i - base);
  return v;
}

void Condicoes::preparar() {
  // base is one below the first item, so item 57 gives number 1 and item 106 gives 50; the star
  // lists give 1..11 the same way.
  obrigatorios = valores_marcados(marcas, 57, 106, 56);
  proibidos = valores_marcados(marcas, 107, 156, 106);
  estrelas_obrigatorias = valores_marcados(marcas, 157, 167, 156);
  estrelas_proibidas = valores_marcados(marcas, 168, 178, 167);
  for (FamiliaFiguras f : kOrdemFamilias) {
    // Bit i is set when the family's i-th item is ticked, e.g. ticking item 47 sets bit 2 of the
    // pares e ímpares mask.
    std::uint8_t bits = 0;
    for (int i = 0; i < kInfo[i_(f)].figuras; ++i)
      if (marcas.test(static_cast<size_t>(kInfo[i_(f)].primeiro + i))) bits |= std::uint8_t(1u << i);
    figuras_aceites[i_(f)] = bits;
  }
  // Every mask is reset first, so preparar can run again after the ticks change; avaliar_chave
  // reads only the masks, never the ticks.
  terminacoes_rejeitadas = 0;
  for (int d = 0; d <= 9; ++d)
    if (marcas.test(static_cast<size_t>(21 + d))) terminacoes_rejeitadas |= std::uint16_t(1u << d);
  mascara_obrigatorios = mascara_proibidos = 0;
  // Numbers go up to 50 and stars up to 11, so 64 and 16 bits hold them.
  for (int x : obrigatorios) mascara_obrigatorios |= std::uint64_t(1) << x;
  for (int x : proibidos) mascara_proibidos |= std::uint64_t(1) << x;
  mascara_estrelas_obrigatorias = mascara_estrelas_proibidas = 0;
  for (int x : estrelas_obrigatorias) mascara_estrelas_obrigatorias |= std::uint16_t(1u << x);
  for (int x : estrelas_proibidas) mascara_estrelas_proibidas |= std::uint16_t(1u << x);
}

// ---------------------------------------------------------------- checks

bool contagem_valida(double pedido) { return pedido >= 1.0 && pedido <= 30000.0; }

// The steps run in checklist order and the first failure wins; the Recusa carries that step's
// atual item index.
std::optional<Recusa> verificar_figuras(const Marcas &m) {
  auto algum = [&](int de, int ate) {
    for (int i = de; i <= ate; ++i)
      if (m.test(static_cast<size_t>(i))) return true;
    return false;
  };
  struct Passo {
    int de, ate, atual;
    bool todos;  // refused when every item is ticked, instead of none
    const char *mensagem;
  };
  static const Passo passos[] = {
      {0, 6, 1, false, "-> tem de escolher PELO MENOS UMA figura para as linhas!"},
      {7, 13, 8, false, "-> tem de escolher PELO MENOS UMA figura para as colunas!"},
      {14, 20, 15, false, "-> tem de escolher PELO MENOS UMA figura para as terminações!"},
      {21, 30, 21, true, "-> pode exluír algumas terminações mas NÃO TODAS!"},
      {31, 37, 32, false, "-> tem de escolher PELO MENOS UMA figura para as dezenas!"},
      {38, 44, 38, false, "-> tem de escolher PELO MENOS UMA figura para os consecutivos!"},
      {45, 50, 47, false, "-> tem de escolher PELO MENOS UMA figura para os pares e ímpares!"},
      {51, 56, 53, false, "-> tem de escolher PELO MENOS UMA figura para os altos e baixos!"},
  };
  for (const Passo &p : passos) {
    bool falha;
    if (p.todos) {
      // The endings step fails only when all ten are ticked, because every number ends in some
      // digit and no key could pass.
      falha = true;
      for (int i = p.de; i <= p.ate; ++i)
        if (!m.test(static_cast<size_t>(i))) falha = false;
    } else {
      falha = !algum(p.de, p.ate);
    }
    if (falha) return Recusa{p.atual, QString::fromUtf8(p.mensagem)};
  }
  return std::nullopt;
}

// A key has five numbers out of 50 and two stars out of 11. So at most 5 numbers can be required
// and 45 forbidden, and for stars 2 and 9. *lista, when given, gets the failing list's position
// 0..3.
std::optional<Recusa> verificar_listas(const Marcas &m, int *lista) {
  struct Passo {
    int de, ate, limite;
    const char *fim;
  };
  static const Passo passos[] = {
      {57, 106, 5, " números a SAIR SEMPRE! O máximo são cinco!"},
      {107, 156, 45, " números NUNCA A SAIR! O máximo são 45!"},
      {157, 167, 2, " estrelas a SAIR SEMPRE! O máximo são duas!"},
      {168, 178, 9, " estrelas NUNCA A SAIR! O máximo são 9!"},
  };
  for (int k = 0; k < 4; ++k) {
    const Passo &p = passos[k];
    int conta = 0;
    for (int i = p.de; i <= p.ate; ++i)
      if (m.test(static_cast<size_t>(i))) ++conta;
    if (conta > p.limite) {
      if (lista) *lista = k;
      // Six numbers ticked to come out give "-> não pode haver 6 números a SAIR SEMPRE! O máximo
      // são cinco!"; the Recusa carries -1 instead of an item index.
      return Recusa{-1, QStringLiteral("-> não pode haver ") + n(conta) + QString::fromUtf8(p.fim)};
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- summary

QString texto_contagem_pedida(double pedido) { return plat::numero_geral(pedido); }

std::vector<QString> resumo_condicoes(double pedido, const Condicoes &c) {
  const QString hifens(73, QLatin1Char('-'));
  const auto &itens = itens_condicoes();
  std::vector<QString> v;
  // Exactly one bet takes the singular header.
  if (pedido == 1.0)
    v.push_back(QStringLiteral("1 aposta aleatória gerada sob as condições abaixo:"));
  else
    v.push_back(texto_contagem_pedida(pedido) + QStringLiteral(" apostas aleatórias geradas sob as condições abaixo:"));
  v.push_back(hifens);
  // Ticked figure items come first, then the sum, ball and span ranges, then the ticked number and
  // star items.
  for (int i = 0; i <= 56; ++i)
    if (c.marcas.test(static_cast<size_t>(i))) v.push_back(itens[static_cast<size_t>(i)]);
  v.push_back(QStringLiteral("Soma dos números entre ") + n(c.soma_min) + QStringLiteral(" e ") + n(c.soma_max));
  for (int b = 0; b < 5; ++b)
    v.push_back(QStringLiteral("Bola ") + n(b + 1) + QStringLiteral(" entre ") + n(c.bola_min[static_cast<size_t>(b)]) +
                QStringLiteral(" e ") + n(c.bola_max[static_cast<size_t>(b)]));
  v.push_back(QStringLiteral("Amplitude da chave (Bola 5 - Bola 1) entre ") + n(c.amplitude_min) +
              QStringLiteral(" e ") + n(c.amplitude_max));
  for (int i = 57; i < kItensCondicoes; ++i)
    if (c.marcas.test(static_cast<size_t>(i))) v.push_back(itens[static_cast<size_t>(i)]);
  v.push_back(hifens);
  return v;
}

// ---------------------------------------------------------------- key and tests

void ChaveGerada::completar() {
  // mascara has one bit per number, so its set bits read from the lowest give numeros in ascending
  // order: ordem 17, 3, 42, 8, 30 yields 3, 8, 17, 30, 42.
  mascara = 0;
  for (int x : ordem) mascara |= std::uint64_t(1) << x;
  mascara_estrelas = static_cast<std::uint16_t>((1u << estrelas_ordem[0]) | (1u << estrelas_ordem[1]));
  std::uint64_t m = mascara;
  // countr_zero gives the lowest remaining number and m &= m - 1 clears it; the loop also stops
  // once no bit is left.
  for (int i = 0; i < 5 && m; ++i) {
    numeros[static_cast<size_t>(i)] = std::countr_zero(m);
    m &= m - 1;
  }
  estrelas[0] = std::min(estrelas_ordem[0], estrelas_ordem[1]);
  estrelas[1] = std::max(estrelas_ordem[0], estrelas_ordem[1]);
}

// The four count arrays are zeroed here, so one ContagemFiguras can serve key after key; it reads
// numeros, which completar must have set.
void contar_chave_gerada(const ChaveGerada &k, ContagemFiguras &c) {
  c.linhas.fill(0);
  c.colunas.fill(0);
  c.terminacoes.fill(0);
  c.dezenas.fill(0);
  for (int x : k.numeros) contar_numero(c, x, false);
}

// Tests run in a fixed order and stop at the first failure, which falha records; texto_analise
// relies on that order to tell which tests passed.
Avaliacao avaliar_chave(const ChaveGerada &k, const ContagemFiguras &c, const Condicoes &cond) {
  Avaliacao a;
  a.soma = k.ordem[0] + k.ordem[1] + k.ordem[2] + k.ordem[3] + k.ordem[4];
  if (a.soma < cond.soma_min || a.soma > cond.soma_max) {
    a.falha = t_soma;
    return a;
  }
  // Ball b is the b-th smallest number: with 3, 8, 17, 30, 42, ball 1 is 3, the sum is 100 and the
  // span is 39.
  for (size_t b = 0; b < 5; ++b) {
    const int v = k.numeros[b];
    if (v < cond.bola_min[b] || v > cond.bola_max[b]) {
      a.falha = t_bola1 + static_cast<int>(b);
      return a;
    }
  }
  a.amplitude = k.numeros[4] - k.numeros[0];
  if (a.amplitude < cond.amplitude_min || a.amplitude > cond.amplitude_max) {
    a.falha = t_amplitude;
    return a;
  }
  // The figure index is stored before the check so the texts can show it even on failure; the test
  // passes when that index's bit is set in the accepted mask.
  auto figura = [&](FamiliaFiguras f, int indice, int teste) {
    a.figura[i_(f)] = indice;
    if (!((cond.figuras_aceites[i_(f)] >> indice) & 1u)) {
      a.falha = teste;
      return false;
    }
    return true;
  };
  if (!figura(FamiliaFiguras::Linhas, indice_figura_contagens(c.linhas.data(), 1, 9), t_linhas)) return a;
  if (!figura(FamiliaFiguras::Colunas, indice_figura_contagens(c.colunas.data(), 1, 6), t_colunas)) return a;
  if (!figura(FamiliaFiguras::Terminacoes, indice_figura_contagens(c.terminacoes.data(), 0, 9), t_terminacoes))
    return a;
  // Skipped when nothing is rejected; otherwise the lowest rejected digit that ends a drawn number
  // is kept, e.g. rejecting 3 and 7 with 13 and 27 drawn gives 3.
  if (cond.terminacoes_rejeitadas) {
    for (int d = 0; d <= 9; ++d)
      if (((cond.terminacoes_rejeitadas >> d) & 1u) && c.terminacoes[static_cast<size_t>(d)] > 0) {
        a.digito = d;
        a.falha = t_terminacoes_rejeitadas;
        return a;
      }
  }
  if (!figura(FamiliaFiguras::Dezenas, indice_figura_contagens(c.dezenas.data(), 1, 5), t_dezenas)) return a;
  if (!figura(FamiliaFiguras::Consecutivos, indice_consecutivos(k.numeros), t_consecutivos)) return a;
  for (int x : k.ordem) {
    if (x % 2 == 0) ++a.pares;
    if (!numero_alto(x)) ++a.baixos;
  }
  // Index 5 - pares matches items 45..50: two even numbers give index 3, item 48 "Pares e ímpares
  // 2-3".
  if (!figura(FamiliaFiguras::ParesImpares, 5 - a.pares, t_pares)) return a;
  // The index is the count of low numbers: two low give item 53 "Altos e baixos 3-2".
  if (!figura(FamiliaFiguras::AltosBaixos, a.baixos, t_altos)) return a;
  // Every required number must be in the key; an empty list is a zero mask and passes. The
  // forbidden masks fail on any overlap.
  if ((k.mascara & cond.mascara_obrigatorios) != cond.mascara_obrigatorios) {
    a.falha = t_obrigatorios;
    return a;
  }
  if (k.mascara & cond.mascara_proibidos) {
    a.falha = t_proibidos;
    return a;
  }
  if ((k.mascara_estrelas & cond.mascara_estrelas_obrigatorias) != cond.mascara_estrelas_obrigatorias) {
    a.falha = t_estrelas_obrigatorias;
    return a;
  }
  if (k.mascara_estrelas & cond.mascara_estrelas_proibidas) {
    a.falha = t_estrelas_proibidas;
    return a;
  }
  return a;
}

namespace {

// The figure of a family as the tests build it; `e` says how a single class of five is
// written (the consecutive figure always ends "5-0").
QString figura_texto(FamiliaFiguras f, const ChaveGerada &k, const ContagemFiguras &c, const Avaliacao &a,
                     EscritaCinco e) {
  // The consecutive figure comes from the sorted numbers. Other families take a copy of the
  // counts, with the even and low counts from the evaluation put in.
  if (f == FamiliaFiguras::Consecutivos) return figura_consecutivos(k.numeros, EscritaCinco::CincoZero);
  ContagemFiguras contas = c;
  contas.pares = a.pares;
  contas.baixos = a.baixos;
  return figura(contas, f, e);
}

// One row per figure test, in the order avaliar_chave runs them; the rejected endings have no row,
// so the analysis never lists them.
struct TesteFigura {
  int teste;
  FamiliaFiguras familia;
  const char *titulo;
  const char *razao;
};
const TesteFigura kTestesFiguras[] = {
    {t_linhas, FamiliaFiguras::Linhas, "Figura das linhas: ", "-> você não marcou esta figura para as linhas: "},
    {t_colunas, FamiliaFiguras::Colunas, "Figura das colunas: ", "-> você não marcou esta figura para as colunas: "},
    {t_terminacoes, FamiliaFiguras::Terminacoes,
     "Figura das terminações: ", "-> você não marcou esta figura para as terminações: "},
    {t_dezenas, FamiliaFiguras::Dezenas, "Figura das dezenas: ", "-> você não marcou esta figura para as dezenas: "},
    {t_consecutivos, FamiliaFiguras::Consecutivos,
     "Figura dos consecutivos: ", "-> você não marcou esta figura para os consecutivos: "},
    {t_pares, FamiliaFiguras::ParesImpares,
     "Figura dos pares e ímpares: ", "-> você não marcou esta figura para os pares e ímpares: "},
    {t_altos, FamiliaFiguras::AltosBaixos,
     "Figura dos altos e baixos: ", "-> você não marcou esta figura para os altos e baixos: "},
};

QString entre(int minimo, int maximo) {
  return QStringLiteral(" (entre ") + n(minimo) + QStringLiteral(" e ") + n(maximo) + QStringLiteral(")");
}

// Ends a failure reason, e.g. ". Deveria ser entre 15 e 240...".
QString deveria(int minimo, int maximo) {
  return QStringLiteral(". Deveria ser entre ") + n(minimo) + QStringLiteral(" e ") + n(maximo) + QStringLiteral("...");
}

}  // namespace

QString texto_analise(const ChaveGerada &k, const ContagemFiguras &c, const Condicoes &cond, const Avaliacao &a) {
  // A failed sum means no test passed, so there is nothing to show.
  if (a.falha == t_soma) return QString();
  const int passou = a.aceite() ? 100 : a.falha;  // tests below this one passed
  QString t = QStringLiteral("Soma da chave: ") + n(a.soma) + entre(cond.soma_min, cond.soma_max) +
              QStringLiteral(" OK") + CR + CR;
  // Each ball line is written only while its constant is below passou, so a failure at ball 3
  // lists balls 1 and 2; the blank line follows only ball 5.
  for (int b = 0; b < 5 && t_bola1 + b < passou; ++b) {
    t += QStringLiteral("Bola ") + n(b + 1) + QStringLiteral(": ") + dois_digitos(k.numeros[static_cast<size_t>(b)]) +
         entre(cond.bola_min[static_cast<size_t>(b)], cond.bola_max[static_cast<size_t>(b)]) + QStringLiteral(" OK") +
         CR;
    if (b == 4) t += CR;
  }
  if (t_amplitude < passou)
    t += QStringLiteral("Amplitude: ") + n(a.amplitude) + entre(cond.amplitude_min, cond.amplitude_max) +
         QStringLiteral(" OK") + CR + CR;
  // The analysis writes figures with Cinco, while the failure reason uses CincoZero.
  for (const TesteFigura &f : kTestesFiguras)
    if (f.teste < passou)
      t += QString::fromUtf8(f.titulo) + figura_texto(f.familia, k, c, a, EscritaCinco::Cinco) + QStringLiteral(" OK") +
           CR;
  return t;
}

// Two digits each, commas between and " e " before the last: 3, 17, 42 give "03, 17 e 42"; one
// value stands alone, and none gives empty text.
QString juntar_lista(const std::vector<int> &valores) {
  QString t;
  for (size_t i = 0; i < valores.size(); ++i) {
    if (i > 0) t += (i + 1 == valores.size()) ? QStringLiteral(" e ") : QStringLiteral(", ");
    t += dois_digitos(valores[i]);
  }
  return t;
}

// Failures with a fixed constant are worded in the switch. Ball failures come after it because
// their constants are t_bola1 + b, and figure failures come from kTestesFiguras. Anything else
// gives empty text.
QString texto_razao(const ChaveGerada &k, const ContagemFiguras &c, const Condicoes &cond, const Avaliacao &a) {
  switch (a.falha) {
    case aceite: return QString();
    case t_soma: return QStringLiteral("-> a soma da chave é  ") + n(a.soma) + deveria(cond.soma_min, cond.soma_max);
    case t_amplitude:
      return QStringLiteral("-> a amplitude da chave (Bola 5 - Bola 1) é ") + n(a.amplitude) +
             deveria(cond.amplitude_min, cond.amplitude_max);
    case t_terminacoes_rejeitadas:
      return QStringLiteral("-> você marcou 'Rejeitar chaves com números terminados em ") + n(a.digito) +
             QStringLiteral("'...");
    case t_obrigatorios:
      // The reason lists every number ticked to come out, not only the missing ones; a single
      // number takes the singular wording.
      if (cond.obrigatorios.size() == 1)
        return QStringLiteral("-> O número ") + juntar_lista(cond.obrigatorios) +
               QStringLiteral(" está marcado para SAIR SEMPRE...");
      return QStringLiteral("-> Os números ") + juntar_lista(cond.obrigatorios) +
             QStringLiteral(" estão marcados para SAIR SEMPRE...");
    case t_proibidos:
      if (cond.proibidos.size() == 1)
        return QStringLiteral("-> O número ") + juntar_lista(cond.proibidos) +
               QStringLiteral(" está marcado para NUNCA SAIR...");
      return QStringLiteral("-> Os números ") + juntar_lista(cond.proibidos) +
             QStringLiteral(" estão marcados para NUNCA SAIR...");
    case t_estrelas_obrigatorias:
      if (cond.estrelas_obrigatorias.size() == 1)
        return QStringLiteral("-> A estrela ") + juntar_lista(cond.estrelas_obrigatorias) +
               QStringLiteral(" está marcada para SAIR SEMPRE...");
      return QStringLiteral("-> As estrelas ") + juntar_lista(cond.estrelas_obrigatorias) +
             QStringLiteral(" estão marcadas para SAIR SEMPRE...");
    case t_estrelas_proibidas:
      if (cond.estrelas_proibidas.size() == 1)
        return QStringLiteral("-> A estrela ") + juntar_lista(cond.estrelas_proibidas) +
               QStringLiteral(" está marcada para NUNCA SAIR...");
      return QStringLiteral("-> As estrelas ") + juntar_lista(cond.estrelas_proibidas) +
             QStringLiteral(" estão marcadas para NUNCA SAIR...");
    default: break;
  }
  if (a.falha >= t_bola1 && a.falha < t_bola1 + 5) {
    const size_t b = static_cast<size_t>(a.falha - t_bola1);
    return QStringLiteral("-> a Bola ") + n(int(b) + 1) + QStringLiteral(" tem o número ") + n(k.numeros[b]) +
           deveria(cond.bola_min[b], cond.bola_max[b]);
  }
  for (const TesteFigura &f : kTestesFiguras)
    if (f.teste == a.falha)
      return QString::fromUtf8(f.razao) + figura_texto(f.familia, k, c, a, EscritaCinco::CincoZero);
  return QString();
}

}  // namespace gerador
