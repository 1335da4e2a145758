#include "common/grelha.h"

#include "common/figuras.h"
#include "common/partilhados.h"
#include "platform/forms.h"

namespace {

// Repainting a label costs far more than comparing its colour.
void pintar(plat::Label *l, plat::Cor c) {
  if (l && l->back_color() != c) l->set_back_color(c);
}

int dois_digitos(const QString &t, int maximo) {
  if (t.size() != 2) return 0;
  const QChar a = t[0], b = t[1];
  if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9')) return 0;
  const int v = (a.unicode() - '0') * 10 + (b.unicode() - '0');
  return v >= 1 && v <= maximo ? v : 0;
}

}  // namespace

GrelhaChave grelha_de_labels(const plat::Form &janela, int primeiro_numero, int primeira_estrela) {
  GrelhaChave g;
  auto label = [&](int k) {
    return dynamic_cast<plat::Label *>(janela.controlo(QStringLiteral("Label") + QString::number(k)));
  };
  for (int n = 1; n <= 50; ++n) g.numeros[n - 1] = label(primeiro_numero + n - 1);
  for (int s = 1; s <= 11; ++s) g.estrelas[s - 1] = label(primeira_estrela + s - 1);
  return g;
}

void dispor_grelha(const GrelhaChave &g, int numeros_esq, int numeros_topo, int estrelas_esq, int estrelas_topo) {
  // A cell painted in its marked colour is a number or star of the key: assistive tools hear
  // it checked, as the eye sees it lit. Its name says which of the two grids it is on, as its
  // place does ("7" is a number or a star).
  auto dispor = [](plat::Label *l, int esq, int topo, int texto, plat::Cor marcada, const QString &grade) {
    if (!l) return;
    l->mover(esq, topo, 255, 255);
    l->set_border_style(plat::borda::simples);
    l->set_alignment(2);
    l->set_word_wrap(false);
    l->set_caption(QString::number(texto));
    l->set_nome_acessivel(grade + QString::number(texto));
    l->set_marcavel([l, marcada] { return l->back_color() == marcada; });
  };
  for (int n = 1; n <= 50; ++n)
    dispor(g.numero(n), numeros_esq + 360 * ((n - 1) % 6), numeros_topo + 360 * ((n - 1) / 6), n, cor_numero_marcado,
           QStringLiteral("Número "));
  for (int s = 1; s <= 11; ++s)
    dispor(g.estrela(s), estrelas_esq + 360 * ((s - 1) % 3), estrelas_topo + 360 * ((s - 1) / 3), s,
           cor_estrela_marcada, QStringLiteral("Estrela "));
}

int numero_da_grelha(const QString &texto) { return dois_digitos(texto, 50); }
int estrela_da_grelha(const QString &texto) { return dois_digitos(texto, 11); }

void limpar_grelha(const GrelhaChave &g) {
  for (auto *l : g.numeros) pintar(l, cor_celula_livre);
  for (auto *l : g.estrelas) pintar(l, cor_celula_livre);
}

void pintar_numero(const GrelhaChave &g, int n) { pintar(g.numero(n), cor_numero_marcado); }
void pintar_estrela(const GrelhaChave &g, int s) { pintar(g.estrela(s), cor_estrela_marcada); }

void marcar_numero_e_contar(const GrelhaChave &g) {
  const int n = numero_da_grelha(texto_auxiliar);
  if (!n) return;
  pintar_numero(g, n);
  contar_numero(contagem_figuras, n);
}

void marcar_estrela(const GrelhaChave &g) { pintar_estrela(g, estrela_da_grelha(texto_auxiliar)); }
