#pragma once
// The key grid: 50 number cells in nine rows of six (row 9 holds 49 and 50) and 11 star
// cells in rows of three, each a label of the window that owns the grid. White is a free
// cell, yellow a number of the key, red a star of the key.
//
// A window builds its GrelhaChave once (grelha_de_labels, by the numbers of its labels)
// and hands it to the routines below. For one key:
//   limpar_grelha(g); zerar_contagem(contagem_figuras);
//   for each number: texto_auxiliar = "NN"; marcar_numero_e_contar(g);
//   for each star:   texto_auxiliar = "EE"; marcar_estrela(g);
// Windows that count in their own way use pintar_numero / pintar_estrela and
// contar_numero (common/figuras.h).
#include <QString>
#include <array>

#include "platform/controlos.h"
#include "platform/paleta.h"

namespace plat {
class Form;
}

inline constexpr plat::Cor cor_celula_livre = plat::cores::branco;
inline constexpr plat::Cor cor_numero_marcado = plat::cores::amarelo_vivo;
inline constexpr plat::Cor cor_estrela_marcada = plat::cores::vermelho_vivo;

struct GrelhaChave {
  std::array<plat::Label *, 50> numeros{};   // numeros[n - 1] is the cell of number n
  std::array<plat::Label *, 11> estrelas{};  // estrelas[s - 1] is the cell of star s
  plat::Label *numero(int n) const { return n >= 1 && n <= 50 ? numeros[n - 1] : nullptr; }
  plat::Label *estrela(int s) const { return s >= 1 && s <= 11 ? estrelas[s - 1] : nullptr; }
};

// The grid of labels "Label<k>" of a window: number n is Label<primeiro_numero + n - 1>,
// star s is Label<primeira_estrela + s - 1>. Every label must exist.
GrelhaChave grelha_de_labels(const plat::Form &janela, int primeiro_numero, int primeira_estrela);

// Lays the cells out (twips): 255 x 255 with a single border, centred caption n or s, 360
// apart; number n at (numeros_esq + 360*(col-1), numeros_topo + 360*(row-1)), star s at
// (estrelas_esq + 360*((s-1) mod 3), estrelas_topo + 360*((s-1) div 3)).
void dispor_grelha(const GrelhaChave &g, int numeros_esq, int numeros_topo, int estrelas_esq, int estrelas_topo);

// The number of an exact text "01".."50", else 0 ("7", "00", "51", "07 " give 0).
int numero_da_grelha(const QString &texto);
// The star of an exact text "01".."11", else 0.
int estrela_da_grelha(const QString &texto);

// Paints every cell white: numbers 1..50, then stars 1..11. Counters are not touched.
void limpar_grelha(const GrelhaChave &g);

// Paints cell n yellow / star cell s red; any other value does nothing.
void pintar_numero(const GrelhaChave &g, int n);
void pintar_estrela(const GrelhaChave &g, int s);

// Reads texto_auxiliar: for "01".."50" paints that number yellow and counts it in
// contagem_figuras (row, column, last digit, ten, baixos, pares). Any other text: nothing.
// Never zeroes the counters.
void marcar_numero_e_contar(const GrelhaChave &g);

// Reads texto_auxiliar: for "01".."11" paints that star red; any other text: nothing.
void marcar_estrela(const GrelhaChave &g);
