/*
 * Maps a key's hit counts (numbers hit, stars hit) to a prize tier or a look-back class, and
 * builds the labels for them. Both lookups index a 6-by-3 grid by the two counts. The tier comes
 * from the header's escalao_por_acertos. The class comes from a grid filled once at start-up from
 * the tier list and the losing-pattern list. The reverse lookups read those two lists directly.
 */
#include "common/premios.h"

#include "platform/formatos.h"

namespace {

constexpr const std::array<Acertos, 13> &kEscaloes = escaloes_premio;
constexpr const std::array<Acertos, 5> &kSemPremio = padroes_sem_premio;

// Class of each pattern n (0..5) x e (0..2), computed once.
struct TabelaClasses {
  std::array<std::array<int, 3>, 6> classe{};
  TabelaClasses() {
    for (auto &l : classe) l.fill(-1);
    // Class k is the tier list's index, so "3+1", tier 9, sits at index 8 and gets class 8.
    for (int k = 0; k < 13; ++k) classe[size_t(kEscaloes[size_t(k)].n)][size_t(kEscaloes[size_t(k)].e)] = k;
    // The five losing patterns follow as classes 13 to 17; with the 13 tiers they fill all 18
    // cells, so no in-range cell keeps -1.
    for (int k = 0; k < 5; ++k) classe[size_t(kSemPremio[size_t(k)].n)][size_t(kSemPremio[size_t(k)].e)] = 13 + k;
  }
};
const TabelaClasses kTabela;

}  // namespace

MascaraValores mascara_de(std::span<const int> valores) {
  MascaraValores m;
  for (int v : valores) m.marcar(v);
  return m;
}

QString texto_padrao(Acertos a) { return QString::number(a.n) + QLatin1Char('+') + QString::number(a.e); }

int classe_jogo(Acertos a) {
  // Counts outside 0..5 and 0..2 have no cell in the grid, and they are the only way to get -1.
  if (a.n < 0 || a.n > 5 || a.e < 0 || a.e > 2) return -1;
  return kTabela.classe[size_t(a.n)][size_t(a.e)];
}

int escalao_premio(Acertos a) {
  if (a.n < 0 || a.n > 5 || a.e < 0 || a.e > 2) return 0;
  return escalao_por_acertos[size_t(a.n)][size_t(a.e)];
}

// Tier k sits at index k - 1; outside 1..13 the empty pattern 0+0 comes back.
Acertos padrao_escalao(int k) { return k >= 1 && k <= 13 ? kEscaloes[size_t(k - 1)] : Acertos{}; }

Acertos padrao_classe(int c) {
  if (c >= 0 && c < 13) return kEscaloes[size_t(c)];
  if (c >= 13 && c < 18) return kSemPremio[size_t(c - 13)];
  return {};
}

QString rotulo_chave_premio(int k) {
  const Acertos a = padrao_escalao(k);
  return QStringLiteral("      **  ") + plat::dois_digitos(k) + QStringLiteral("º Prémio - ") + QString::number(a.n) +
         QStringLiteral("n + ") + QString::number(a.e) + QStringLiteral("e  **");
}

QString rotulo_sem_premio() { return QStringLiteral("      **  Sem Prémio  **"); }

QString rotulo_resumo_premio(int k) {
  const Acertos a = padrao_escalao(k);
  return plat::dois_digitos(k) + QStringLiteral("º Prémios (") + QString::number(a.n) + QStringLiteral("n+") +
         QString::number(a.e) + QStringLiteral("e) : ");
}

QString legenda_escalao(int k) {
  return QString::number(k) + QStringLiteral("º Prémio ") + texto_padrao(padrao_escalao(k));
}

// Classes below 13 are tiers shifted by one, so class 0 is captioned "1º Prémio 5+2".
QString legenda_classe(int c) { return c < 13 ? legenda_escalao(c + 1) : texto_padrao(padrao_classe(c)); }
