#pragma once
// The program's palette: every colour a window gives a control, by name.
//
// Colours are written here red first (0xRRGGBB), as a colour picker shows them, and rgb()
// turns them into the 0x00BBGGRR values the controls keep. Windows name colours from here
// and never write a colour number of their own.
//
// Names go by hue and by the strength of its light:
//   <hue>_vivo      the pure colour, its channels at full (0xFF)
//   <hue>_medio     channels at 0xC0
//   <hue>_escuro    channels at 0x80
//   <hue>_profundo  channels at 0x40
//   <hue>_claro     the colour half mixed with white (0x80 in the other channels)
//   <hue>_palido    the colour mostly white (0xC0 in the other channels)
// The greys go from branco through cinzento_palido, cinzento_claro, cinzento, cinzento_chumbo,
// cinzento_escuro and quase_preto to preto.
#include <cstdint>

namespace plat {

// A colour as a control keeps it: 0x00BBGGRR, or 0x800000NN for a system colour.
using Cor = std::uint32_t;

// The stored value of a colour written red first (0xRRGGBB).
constexpr Cor rgb(std::uint32_t rrggbb) {
  return ((rrggbb & 0xFFu) << 16) | (rrggbb & 0xFF00u) | ((rrggbb >> 16) & 0xFFu);
}

namespace cores {
// Greys.
constexpr Cor branco = rgb(0xFFFFFF);
constexpr Cor cinzento_palido = rgb(0xE0E0E0);
constexpr Cor cinzento_claro = rgb(0xC0C0C0);
constexpr Cor cinzento = rgb(0x808080);
constexpr Cor cinzento_chumbo = rgb(0x606060);
constexpr Cor cinzento_escuro = rgb(0x404040);
constexpr Cor quase_preto = rgb(0x202020);
constexpr Cor preto = rgb(0x000000);

// Reds.
constexpr Cor vermelho_palido = rgb(0xFFC0C0);
constexpr Cor vermelho_claro = rgb(0xFF8080);
constexpr Cor vermelho_vivo = rgb(0xFF0000);
constexpr Cor vermelho_medio = rgb(0xC00000);
constexpr Cor vermelho_escuro = rgb(0x800000);
constexpr Cor vermelho_profundo = rgb(0x400000);

// Oranges and pink.
constexpr Cor laranja_palido = rgb(0xFFE0C0);
constexpr Cor laranja_claro = rgb(0xFFC080);
constexpr Cor laranja = rgb(0xFF8000);
constexpr Cor rosa = rgb(0xFFC0CB);

// Yellows.
constexpr Cor amarelo_palido = rgb(0xFFFFC0);
constexpr Cor amarelo_claro = rgb(0xFFFF80);
constexpr Cor amarelo_vivo = rgb(0xFFFF00);
constexpr Cor amarelo_medio = rgb(0xC0C000);
constexpr Cor amarelo_escuro = rgb(0x808000);

// Greens.
constexpr Cor verde_palido = rgb(0xC0FFC0);
constexpr Cor verde_claro = rgb(0x80FF80);
constexpr Cor verde_vivo = rgb(0x00FF00);
constexpr Cor verde_medio = rgb(0x00C000);
constexpr Cor verde_escuro = rgb(0x008000);
constexpr Cor verde_profundo = rgb(0x004000);

// Cyans.
constexpr Cor ciano_claro = rgb(0x80FFFF);
constexpr Cor ciano_vivo = rgb(0x00FFFF);
constexpr Cor ciano_medio = rgb(0x00C0C0);
constexpr Cor ciano_escuro = rgb(0x008080);
constexpr Cor ciano_profundo = rgb(0x004040);

// Blues.
constexpr Cor azul_palido = rgb(0xC0C0FF);
constexpr Cor azul_claro = rgb(0x8080FF);
constexpr Cor azul_profundo = rgb(0x000040);
constexpr Cor azul_marinho = rgb(0x0A1E5A);
constexpr Cor azul_noite = rgb(0x081030);

// Magentas.
constexpr Cor magenta_palido = rgb(0xFFC0FF);
constexpr Cor magenta_claro = rgb(0xFF80FF);

// What the layer draws itself.
constexpr Cor linha_moldura = rgb(0xA0A0A0);  // a frame's outline

// System colours, painted from the desktop's palette.
constexpr Cor sistema_fundo_janela = 0x80000005;
constexpr Cor sistema_texto_janela = 0x80000008;
constexpr Cor sistema_face_botao = 0x8000000F;
constexpr Cor sistema_texto_botao = 0x80000012;
}  // namespace cores

}  // namespace plat
