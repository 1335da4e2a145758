/*
 * Counts how the five numbers of a key fall into the classes of four families (linhas, colunas,
 * terminacoes, dezenas), and how many are even or not numero_alto. It then names the pattern as a
 * figure text such as "3-1-1" or "2-3". figura reads a count from contar_chave, while consecutive
 * runs need the sorted numbers and go through indice_consecutivos. Both index functions point into
 * the seven-entry lists of figuras_da_familia.
 */
#include "common/figuras.h"

#include <algorithm>

void zerar_contagem(ContagemFiguras &c) { c = ContagemFiguras{}; }

void contar_numero(ContagemFiguras &c, int n, bool baixos_e_pares) {
  // Numbers outside 1..50 are skipped by every counter, so such a key counts fewer than five.
  if (n < 1 || n > 50) return;
  ++c.linhas[linha_de(n)];
  ++c.colunas[coluna_de(n)];
  ++c.terminacoes[terminacao_de(n)];
  ++c.dezenas[dezena_de(n)];
  if (baixos_e_pares) {
    if (!numero_alto(n)) ++c.baixos;
    if (n % 2 == 0) ++c.pares;
  }
}

ContagemFiguras contar_chave(const std::array<int, 5> &numeros) {
  ContagemFiguras c;
  for (int n : numeros) contar_numero(c, n);
  return c;
}

namespace {

// The counters of a counted family and the index of its first class.
template <class F>
bool com_classes(const ContagemFiguras &c, FamiliaFiguras f, F &&fazer) {
  // Linhas, colunas and dezenas start at index 1 (9, 6 and 5 classes), terminacoes at 0 (10
  // classes); any other family calls nothing and gives false.
  switch (f) {
    case FamiliaFiguras::Linhas: fazer(c.linhas.data() + 1, 9); return true;
    case FamiliaFiguras::Colunas: fazer(c.colunas.data() + 1, 6); return true;
    case FamiliaFiguras::Terminacoes: fazer(c.terminacoes.data(), 10); return true;
    case FamiliaFiguras::Dezenas: fazer(c.dezenas.data() + 1, 5); return true;
    default: return false;
  }
}

QString juntar(std::vector<int> v, EscritaCinco e) {
  // The largest count comes first, so {1, 3, 1} gives "3-1-1"; no occupied classes give an empty
  // text.
  std::sort(v.begin(), v.end(), std::greater<int>());
  QString s;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) s += QLatin1Char('-');
    s += QString::number(v[i]);
  }
  if (e == EscritaCinco::CincoZero && s == QLatin1String("5")) s = QStringLiteral("5-0");
  return s;
}

QString par(int a, int b) { return QString::number(a) + QLatin1Char('-') + QString::number(b); }

}  // namespace

int classes_ocupadas(const ContagemFiguras &c, FamiliaFiguras f) {
  int r = 0;
  com_classes(c, f, [&](const int *p, int k) {
    for (int i = 0; i < k; ++i)
      if (p[i] > 0) ++r;
  });
  return r;
}

QString figura(const ContagemFiguras &c, FamiliaFiguras f, EscritaCinco e) {
  switch (f) {
    // Both cases assume five counted numbers: baixos 2 gives "3-2".
    case FamiliaFiguras::AltosBaixos: return par(5 - c.baixos, c.baixos);
    case FamiliaFiguras::ParesImpares: return par(c.pares, 5 - c.pares);
    case FamiliaFiguras::Consecutivos: return QString();
    default: break;
  }
  std::vector<int> v;
  com_classes(c, f, [&](const int *p, int k) {
    for (int i = 0; i < k; ++i)
      if (p[i] > 0) v.push_back(p[i]);
  });
  return juntar(std::move(v), e);
}

QString figura_consecutivos(std::array<int, 5> numeros, EscritaCinco e) {
  std::sort(numeros.begin(), numeros.end());
  // Sorting gives indice_consecutivos the ascending order whose differences it reads.
  return figuras_da_familia(FamiliaFiguras::Consecutivos, e)[size_t(indice_consecutivos(numeros))];
}

QString texto_consecutivos(const std::array<int, 5> &b) {
  // b must already be ascending, since nothing sorts it here; the first figure is the longest run,
  // written 0 when no two numbers are consecutive.
  static const char *const textos[] = {"0   (1-1-1-1-1)", "2   (2-1-1-1)", "2   (2-2-1)", "3   (3-1-1)",
                                       "3   (3-2)",       "4   (4-1)",     "5   (5)"};
  return QString::fromLatin1(textos[indice_consecutivos(b)]);
}

const std::vector<QString> &figuras_da_familia(FamiliaFiguras f, EscritaCinco e) {
  static const std::vector<QString> sete_cinco = {"1-1-1-1-1", "2-1-1-1", "2-2-1", "3-1-1", "3-2", "4-1", "5"};
  static const std::vector<QString> sete_cinco_zero = {"1-1-1-1-1", "2-1-1-1", "2-2-1", "3-1-1", "3-2", "4-1", "5-0"};
  static const std::vector<QString> seis = {"5-0", "4-1", "3-2", "2-3", "1-4", "0-5"};
  if (f == FamiliaFiguras::AltosBaixos || f == FamiliaFiguras::ParesImpares) return seis;
  return e == EscritaCinco::Cinco ? sete_cinco : sete_cinco_zero;
}

int indice_por_classes(int classes, int maior) {
  // Five numbers in 3 classes split 3-1-1 or 2-2-1, told apart by the largest count; in 2 classes
  // they split 4-1 or 3-2; any other class count gives "5".
  switch (classes) {
    case 5: return 0;
    case 4: return 1;
    case 3: return maior >= 3 ? 3 : 2;
    case 2: return maior >= 4 ? 5 : 4;
    default: return 6;
  }
}

int indice_figura_contagens(const int *c, int de, int ate) {
  int classes = 0, maior = 0;
  for (int i = de; i <= ate; ++i)
    if (c[i] > 0) {
      ++classes;
      maior = std::max(maior, c[i]);
    }
  return indice_por_classes(classes, maior);
}

int indice_consecutivos(const std::array<int, 5> &b) {
  // b must be ascending and distinct. Spans of the sorted values find runs, longest first, because
  // a run of four also holds a span of 2: {3,4,5,6,20} has b[3]-b[0] = 3 and gives 4-1.
  const int d21 = b[1] - b[0], d32 = b[2] - b[1], d43 = b[3] - b[2], d54 = b[4] - b[3];
  if (b[4] - b[0] == 4) return 6;                               // 5
  if (b[3] - b[0] == 3 || b[4] - b[1] == 3) return 5;           // 4-1
  if (d21 > 1 && d32 > 1 && d43 > 1 && d54 > 1) return 0;      // 1-1-1-1-1
  if (b[2] - b[0] == 2 && d54 == 1) return 4;                   // 3-2
  if (d21 == 1 && b[4] - b[2] == 2) return 4;                   // 3-2
  if (b[2] - b[0] == 2 || b[3] - b[1] == 2 || b[4] - b[2] == 2) return 3;  // 3-1-1
  if ((d21 == 1 && d43 == 1) || (d21 == 1 && d54 == 1) || (d32 == 1 && d54 == 1)) return 2;  // 2-2-1
  return 1;                                                     // 2-1-1-1
}
