#pragma once
// Colours as the windows store them: 0x00BBGGRR, or 0x800000NN for a system colour.
#include <QColor>
#include <cstdint>

namespace plat {

using Cor = std::uint32_t;

namespace cores {
constexpr Cor preto = 0x000000;
constexpr Cor branco = 0xFFFFFF;
constexpr Cor vermelho = 0x0000FF;
constexpr Cor verde = 0x00FF00;
constexpr Cor azul = 0xFF0000;
constexpr Cor amarelo = 0x00FFFF;
constexpr Cor ciano = 0xFFFF00;
constexpr Cor magenta = 0xFF00FF;
constexpr Cor cinzento_claro = 0xC0C0C0;
constexpr Cor cinzento = 0x808080;
constexpr Cor cinzento_escuro = 0x404040;
// System colours.
constexpr Cor sistema_fundo_janela = 0x80000005;
constexpr Cor sistema_texto_janela = 0x80000008;
constexpr Cor sistema_face_botao = 0x8000000F;
constexpr Cor sistema_texto_botao = 0x80000012;
}  // namespace cores

// The colour to paint for a stored value (system colours come from the palette).
QColor cor_qt(Cor c);

}  // namespace plat
