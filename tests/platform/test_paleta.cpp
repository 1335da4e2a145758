// The palette: each name keeps the stored value (0x00BBGGRR) the windows have always given
// their controls, whatever the way the palette writes it.
#include <gtest/gtest.h>

#include <set>

#include "platform/paleta.h"

namespace {

using namespace plat;

// Two checks: rgb turns a 0xRRGGBB value into the stored 0x00BBGGRR order, and each palette name
// listed here equals its stored value with no two listed names sharing one.
TEST(Paleta, EachColourKeepsTheStoredValueTheWindowsUse) {
  // rgb swaps the outer two bytes and leaves the middle one: 0x123456 has red 12, green 34 and
  // blue 56, so it is stored as 0x563412.
  EXPECT_EQ(rgb(0x123456), 0x563412u);
  EXPECT_EQ(rgb(0xFF0000), 0x0000FFu);  // red lives in the low byte

  // Each row pairs a palette constant with the value it must equal. The name is used only to label
  // a failure.
  const struct {
    const char *nome;
    // guardada is already written in stored order, so the vermelho_vivo row's 0x0000FFu reads as
    // blue 00, green 00, red FF.
    Cor cor, guardada;
  } casos[] = {
      {"branco", cores::branco, 0xFFFFFFu},
      {"cinzento_palido", cores::cinzento_palido, 0xE0E0E0u},
      {"cinzento_claro", cores::cinzento_claro, 0xC0C0C0u},
      {"cinzento", cores::cinzento, 0x808080u},
      {"cinzento_chumbo", cores::cinzento_chumbo, 0x606060u},
      {"cinzento_escuro", cores::cinzento_escuro, 0x404040u},
      {"quase_preto", cores::quase_preto, 0x202020u},
      {"preto", cores::preto, 0x000000u},
      {"vermelho_palido", cores::vermelho_palido, 0xC0C0FFu},
      {"vermelho_claro", cores::vermelho_claro, 0x8080FFu},
      {"vermelho_vivo", cores::vermelho_vivo, 0x0000FFu},
      {"vermelho_medio", cores::vermelho_medio, 0x0000C0u},
      {"vermelho_escuro", cores::vermelho_escuro, 0x000080u},
      {"vermelho_profundo", cores::vermelho_profundo, 0x000040u},
      {"laranja_palido", cores::laranja_palido, 0xC0E0FFu},
      {"laranja_claro", cores::laranja_claro, 0x80C0FFu},
      {"laranja", cores::laranja, 0x0080FFu},
      {"rosa", cores::rosa, 0xCBC0FFu},
      {"amarelo_palido", cores::amarelo_palido, 0xC0FFFFu},
      {"amarelo_claro", cores::amarelo_claro, 0x80FFFFu},
      {"amarelo_vivo", cores::amarelo_vivo, 0x00FFFFu},
      {"amarelo_medio", cores::amarelo_medio, 0x00C0C0u},
      {"amarelo_escuro", cores::amarelo_escuro, 0x008080u},
      {"verde_palido", cores::verde_palido, 0xC0FFC0u},
      {"verde_claro", cores::verde_claro, 0x80FF80u},
      {"verde_vivo", cores::verde_vivo, 0x00FF00u},
      {"verde_medio", cores::verde_medio, 0x00C000u},
      {"verde_escuro", cores::verde_escuro, 0x008000u},
      {"verde_profundo", cores::verde_profundo, 0x004000u},
      {"ciano_claro", cores::ciano_claro, 0xFFFF80u},
      {"ciano_vivo", cores::ciano_vivo, 0xFFFF00u},
      {"ciano_medio", cores::ciano_medio, 0xC0C000u},
      {"ciano_escuro", cores::ciano_escuro, 0x808000u},
      {"ciano_profundo", cores::ciano_profundo, 0x404000u},
      {"azul_palido", cores::azul_palido, 0xFFC0C0u},
      {"azul_claro", cores::azul_claro, 0xFF8080u},
      {"azul_profundo", cores::azul_profundo, 0x400000u},
      {"azul_marinho", cores::azul_marinho, 0x5A1E0Au},
      {"azul_noite", cores::azul_noite, 0x301008u},
      {"magenta_palido", cores::magenta_palido, 0xFFC0FFu},
      {"magenta_claro", cores::magenta_claro, 0xFF80FFu},
  };
  // Holds every constant checked so far. std::set::insert reports second as false when the value
  // is already present, so a duplicate fails at the later of the two names.
  std::set<Cor> vistas;
  for (const auto &c : casos) {
    // Streaming the name labels the failing row, since the loop has no index to report.
    EXPECT_EQ(c.cor, c.guardada) << c.nome;
    EXPECT_TRUE(vistas.insert(c.cor).second) << c.nome << " repeats another colour";
  }
}

}  // namespace
