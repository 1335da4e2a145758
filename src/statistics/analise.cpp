/*
 * Pure functions behind the statistics window. They rank a key among all keys through a
 * compile-time table of binomial sums, build the caption texts of a key's analysis, run the tests
 * the searches use, and count joint frequencies. analisar_figuras ties the figure helpers
 * together, choosing by its AnaliseChave mode which elements to compute. For joint frequencies,
 * linhas_colecao is applied to each draw, and contar_frequencias groups the list the caller keeps
 * sorted. linha_por_combinacao and linha_por_frequencia then format each group.
 */
#include "statistics/analise.h"

#include <algorithm>

#include "common/premios.h"
#include "platform/formatos.h"

namespace {

// antes[k][x]: the sets of k numbers drawn above v, summed over v = 1..x-1, that is
// sum of C(50 - v, k) for v < x. A set whose i-th number (from 0) is x, after a previous
// number p, is preceded by antes[4-i][x] - antes[4-i][p+1] sets that differ there first.
struct TabelaAntes {
  // Indexed [k][x] with k from 0 to 4 and x from 1 to 51; column 0 is never filled.
  std::int64_t v[5][52]{};
  constexpr TabelaAntes() {
    for (int k = 0; k < 5; ++k) {
      v[k][1] = 0;
      // Each step adds the sets of k numbers that can follow x-1: with k = 0 every term is 1, so
      // v[0][x] = x - 1; v[1][2] = C(49,1) = 49.
      for (int x = 2; x <= 51; ++x) v[k][x] = v[k][x - 1] + binomio(50 - (x - 1), k);
    }
  }
};
// Being constexpr, the whole table is computed at compile time, which also requires binomio to be
// constexpr.
constexpr TabelaAntes antes;

}  // namespace

// The int conversion truncates toward zero whatever fraction plat::val reads.
int valor_de(const QString &t) { return int(plat::val(t)); }

AnaliseFiguras analisar_figuras(const ChaveTexto &k, const ContagemFiguras &contagem, AnaliseChave escolha,
                                const std::function<bool(int)> &ignorado) {
  AnaliseFiguras r;
  ChaveValores &v = r.valores;
  // Fills the seven values from the field texts in field order; run once at the start and again at
  // the end under Completa.
  auto tomar_valores = [&] {
    for (size_t i = 0; i < 5; ++i) *v.numeros()[i] = valor_de(*k.numeros()[i]);
    for (size_t i = 0; i < 2; ++i) *v.estrelas()[i] = valor_de(*k.estrelas()[i]);
  };
  tomar_valores();
  // SoCampos stops here, with values only and no figure texts or list.
  if (escolha == AnaliseChave::SoCampos) return r;

  // The element 1..7 of the one family asked, 0 for all.
  int so_familia = 0;
  switch (escolha) {
    case AnaliseChave::SoLinhas: so_familia = 1; break;
    case AnaliseChave::SoColunas: so_familia = 2; break;
    case AnaliseChave::SoTerminacoes: so_familia = 3; break;
    case AnaliseChave::SoAltosBaixos: so_familia = 4; break;
    case AnaliseChave::SoParesImpares: so_familia = 5; break;
    case AnaliseChave::SoDezenas: so_familia = 6; break;
    case AnaliseChave::SoConsecutivos: so_familia = 7; break;
    default: break;
  }
  const bool so_figuras = escolha == AnaliseChave::Figuras;
  // Under a single family only that element runs; under Figuras each element asks ignorado; under
  // Completa every element runs.
  auto corre = [&](int elemento) {
    if (so_familia) return so_familia == elemento;
    if (so_figuras) return !ignorado(elemento);
    return true;
  };
  // Sorts the way the window's sorted list would, through plat::comparar_itens_lista; being
  // stable, equal items keep their order. Each call replaces r.lista, so it ends with whatever
  // step ran last.
  auto por_na_lista = [&r](std::vector<QString> itens) {
    std::stable_sort(itens.begin(), itens.end(),
                     [](const QString &a, const QString &b) { return plat::comparar_itens_lista(a, b) < 0; });
    r.lista = std::move(itens);
  };
  // The family's figure is split on '-' into its counts, which go through the list, and the
  // element text takes the count of occupied classes plus the figure itself.
  auto contada = [&](FamiliaFiguras f, int elemento) {
    if (!corre(elemento)) return;
    const QString fig = figura(contagem, f, EscritaCinco::Cinco);
    std::vector<QString> contagens;
    for (const QString &c : fig.split(QLatin1Char('-'))) contagens.push_back(c);
    por_na_lista(std::move(contagens));
    r.figuras[size_t(elemento - 1)] = texto_familia_contada(f, classes_ocupadas(contagem, f), fig);
  };
  // Elements are filled at index element - 1; Dezenas runs first, so when several families run,
  // r.lista holds the Terminações counts until the consecutive step replaces it.
  contada(FamiliaFiguras::Dezenas, 6);
  contada(FamiliaFiguras::Linhas, 1);
  contada(FamiliaFiguras::Colunas, 2);
  contada(FamiliaFiguras::Terminacoes, 3);
  if (corre(4))
    r.figuras[3] = texto_altos_baixos(figura(contagem, FamiliaFiguras::AltosBaixos, EscritaCinco::Cinco));
  if (corre(5))
    r.figuras[4] = texto_pares_impares(figura(contagem, FamiliaFiguras::ParesImpares, EscritaCinco::Cinco));
  if (!so_familia && corre(8))
    r.figuras[7] = texto_soma(double(valor_de(k.numero1)) + valor_de(k.numero2) + valor_de(k.numero3) +
                              valor_de(k.numero4) + valor_de(k.numero5));
  if (corre(7)) {
    por_na_lista({k.numero1, k.numero2, k.numero3, k.numero4, k.numero5});
    // The five values are re-read from the sorted list, so from here on they follow list order;
    // the consecutive text and the later distances rely on that.
    for (size_t i = 0; i < 5; ++i) *v.numeros()[i] = valor_de(r.lista[i]);
    r.figuras[6] =
        texto_consecutivos_elemento(texto_consecutivos({v.numero1, v.numero2, v.numero3, v.numero4, v.numero5}));
  }
  if (so_familia) return r;

  // Figures only: the distances that are not ignored.
  if (so_figuras) {
    const auto d =
        distancias({double(v.numero1), double(v.numero2), double(v.numero3), double(v.numero4), double(v.numero5)});
    // Elements 9 to 14 map to figuras slots 8 to 13 and distance indices 0 to 5.
    for (int i = 0; i < 6; ++i)
      if (!ignorado(9 + i)) r.figuras[size_t(8 + i)] = texto_distancia(i, d[size_t(i)]);
    return r;
  }
  // Completa puts the values back in field order, undoing the reordering of the consecutive step.
  tomar_valores();
  return r;
}

std::array<double, 47> tabela_combinacoes_acumuladas() {
  std::array<double, 47> t{};
  // Sets with smallest number at most k are all sets minus those drawn wholly above k: k = 1 gives
  // 2118760 - C(49,5) = 211876, and k = 46 gives all 2118760. Entry 0 stays 0.
  for (int k = 1; k <= 46; ++k) t[k] = double(binomio(50, 5) - binomio(50 - k, 5));
  return t;
}

std::int64_t posicao_numeros(const std::array<int, 5> &n) {
  int anterior = 0;
  for (int x : n) {
    // Numbers must rise strictly from above 0 to at most 50; any other input maps to the last
    // position instead of an error.
    if (x <= anterior || x > 50) return total_conjuntos_numeros;
    anterior = x;
  }
  std::int64_t r = 0;
  anterior = 0;
  for (int i = 0; i < 5; ++i) {
    // Adds the sets that agree so far but hold a smaller number at place i: 1-2-3-4-5 adds nothing
    // and gives 1, while 1-2-3-4-6 adds antes[0][6] - antes[0][5] = 1 and gives 2.
    r += antes.v[4 - i][n[i]] - antes.v[4 - i][anterior + 1];
    anterior = n[i];
  }
  return r + 1;
}

std::int64_t posicao_estrelas(int e1, int e2) {
  if (e1 < 1 || e2 <= e1 || e2 > 11) return total_pares_estrelas;
  // Pairs whose first star is below e1: 10 + 9 + ... ; then the place of e2 after e1.
  return (e1 - 1) * (22 - e1) / 2 + (e2 - e1);
}

std::int64_t numero_sequencial(const std::array<int, 5> &n, int e1, int e2) {
  // The last key, 46-47-48-49-50 + 10+11, gives (2118760 - 1) * 55 + 55 = 116531800, the universe
  // size.
  return (posicao_numeros(n) - 1) * total_pares_estrelas + posicao_estrelas(e1, e2);
}

QString com_espaco(double v) {
  const QString s = plat::numero_geral(v);
  return v < 0 ? s : QLatin1Char(' ') + s;
}

QString texto_familia_contada(FamiliaFiguras f, int classes, const QString &figura) {
  QString nome;
  switch (f) {
    case FamiliaFiguras::Linhas: nome = QStringLiteral("Linhas:"); break;
    case FamiliaFiguras::Colunas: nome = QStringLiteral("Colunas:"); break;
    case FamiliaFiguras::Terminacoes: nome = QStringLiteral("Terminações:"); break;
    case FamiliaFiguras::Dezenas: nome = QStringLiteral("Dezenas:"); break;
    default: break;
  }
  // Families outside the four named ones get an empty name; the class count goes through
  // com_espaco as a double.
  return nome + com_espaco(classes) + QStringLiteral("   (") + figura + QLatin1Char(')');
}

QString texto_altos_baixos(const QString &figura) { return QStringLiteral("Altos e Baixos: ") + figura; }
QString texto_pares_impares(const QString &figura) { return QStringLiteral("Pares e Impares: ") + figura; }
QString texto_consecutivos_elemento(const QString &t) { return QStringLiteral("Consecutivos: ") + t; }
QString texto_soma(double soma) { return QStringLiteral("Soma dos números da chave:") + com_espaco(soma); }

QString texto_distancia(int k, double valor) {
  // k indexes this table directly, so it must be 0 to 5.
  static const char *const nomes[6] = {"B0-B1", "B1-B2", "B2-B3", "B3-B4", "B4-B5", "B1-B5"};
  return QStringLiteral("Distância ") + QLatin1String(nomes[k]) + QLatin1Char(':') + com_espaco(valor);
}

std::array<double, 6> distancias(const std::array<double, 5> &n) {
  // The first distance is the smallest number itself, measured from 0, and the last is the whole
  // span: 3-10-17-30-44 gives 3, 7, 7, 13, 14, 41.
  return {n[0], n[1] - n[0], n[2] - n[1], n[3] - n[2], n[4] - n[3], n[4] - n[0]};
}

const QString &texto_ignorar(int elemento) {
  static const std::array<QString, 15> t = {
      QString(),
      QStringLiteral("Linhas: ignorar"),
      QStringLiteral("Colunas: ignorar"),
      QStringLiteral("Terminações: ignorar"),
      QStringLiteral("Altos e Baixos: ignorar"),
      QStringLiteral("Pares e Impares: ignorar"),
      QStringLiteral("Dezenas: ignorar"),
      QStringLiteral("Consecutivos: ignorar"),
      QStringLiteral("Soma dos números da chave: ignorar"),
      QStringLiteral("Distância B0-B1: ignorar"),
      QStringLiteral("Distância B1-B2: ignorar"),
      QStringLiteral("Distância B2-B3: ignorar"),
      QStringLiteral("Distância B3-B4: ignorar"),
      QStringLiteral("Distância B4-B5: ignorar"),
      QStringLiteral("Distância B1-B5: ignorar"),
  };
  // Elements outside 1 to 14 fall back to entry 0.
  return t[elemento >= 1 && elemento <= 14 ? elemento : 0];
}

// Comparison is by text, so "5" and "05" do not match; when every mark is unlit, any key passes.
bool passa_marcas(const std::array<QString, 7> &p, const ChaveTexto &k) {
  for (int i = 0; i < 5; ++i) {
    if (p[i] == marca_apagada) continue;
    bool achou = false;
    for (const QString *n : k.numeros()) achou = achou || *n == p[i];
    if (!achou) return false;
  }
  if (p[5] != marca_apagada && p[5] != k.estrela1) return false;
  if (p[6] != marca_apagada && p[6] != k.estrela2) return false;
  return true;
}

int numeros_comuns(const std::array<QString, 5> &r, const ChaveTexto &k) {
  int c = 0;
  // Every equal pair counts, so a text repeated in the reference counts once for each repeat; the
  // result ranges from 0 to 25.
  for (const QString &a : r)
    for (const QString *b : k.numeros())
      if (a == *b) ++c;
  return c;
}

// Appends without clearing saida. One draw adds 5 singles, 10 pairs, 10 triples or 5 quads.
void linhas_colecao(TipoColecao t, const std::array<QString, 5> &n, std::vector<QString> &saida) {
  const QChar h = QLatin1Char('-');
  switch (t) {
    case TipoColecao::Individuais:
      for (const QString &a : n) saida.push_back(a);
      break;
    case TipoColecao::Pares:
      for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) saida.push_back(n[a] + h + n[b]);
      break;
    case TipoColecao::Ternos:
      for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
          for (int c = b + 1; c < 5; ++c) saida.push_back(n[a] + h + n[b] + h + n[c]);
      break;
    case TipoColecao::Quadras:
      // Each quad leaves one number out, the last first.
      for (int fora = 4; fora >= 0; --fora) {
        QString s;
        for (int i = 0; i < 5; ++i) {
          if (i == fora) continue;
          if (!s.isEmpty()) s += h;
          s += n[i];
        }
        saida.push_back(s);
      }
      break;
  }
}

// Only neighbours are compared, so equal lines count together only when the input is sorted.
// corrida counts the repeats after the first: ["a","a","b"] gives a:2, b:1. An empty input gives
// no entries, and a single line gives a count of 1.
std::vector<Frequencia> contar_frequencias(const std::vector<QString> &o) {
  std::vector<Frequencia> r;
  int corrida = 0;
  for (std::size_t i = 1; i < o.size(); ++i) {
    if (o[i] != o[i - 1]) {
      r.push_back({o[i - 1], corrida + 1});
      corrida = 0;
    } else {
      ++corrida;
    }
  }
  if (!o.empty()) r.push_back({o.back(), corrida + 1});
  return r;
}

namespace {
struct TextosColecao {
  const char *nome, *titulo, *meio1, *meio2;
};
const TextosColecao &textos(TipoColecao t) {
  static const TextosColecao v[4] = {
      {"individuais", "Estatística - Frequência de Saídas - Números de 1 a 50", " - Este número saiu ",
       " saídas para o número: "},
      {"pares", "Estatística - Frequência de Saídas - Pares de Números", " - Estes 2 números sairam ",
       " saídas para o par de números: "},
      {"ternos", "Estatística - Frequência de Saídas - Ternos de Números", " - Estes 3 números sairam ",
       " saídas para o terno de números: "},
      {"quadras", "Estatística - Frequência de Saídas - Quadras de Números", " - Estes 4 números sairam ",
       " saídas para a quadra de números: "},
  };
  // The table is indexed by the enum's value, so its rows must stay in the enum's order.
  return v[int(t)];
}
}  // namespace

QString nome_colecao(TipoColecao t) { return QString::fromUtf8(textos(t).nome); }

// Matching is exact; on failure t keeps its value and the result is false.
bool colecao_de_nome(const QString &nome, TipoColecao &t) {
  for (TipoColecao c : {TipoColecao::Individuais, TipoColecao::Pares, TipoColecao::Ternos, TipoColecao::Quadras})
    if (nome == nome_colecao(c)) {
      t = c;
      return true;
    }
  return false;
}

QString titulo_colecao(TipoColecao t) { return QString::fromUtf8(textos(t).titulo); }

QString linha_por_combinacao(TipoColecao t, const Frequencia &f) {
  // The count is written through the "000" pattern, padding 17 to 017.
  return f.combinacao + QString::fromUtf8(textos(t).meio1) + plat::formatar(f.vezes, QStringLiteral("000")) +
         QStringLiteral(" vezes");
}

QString linha_por_frequencia(TipoColecao t, const Frequencia &f) {
  return plat::formatar(f.vezes, QStringLiteral("000")) + QString::fromUtf8(textos(t).meio2) + f.combinacao;
}

QString resumo_frequencias(int sorteios, double total, int combinacoes) {
  return QStringLiteral("Análise a ") + QString::number(sorteios) + QStringLiteral(" sorteios (de um total de ") +
         plat::numero_geral(total) + QStringLiteral("). Foram verificadas ") + QString::number(combinacoes) +
         QStringLiteral(" combinações de resultados.");
}
