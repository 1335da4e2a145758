/*
 * Tests the key grid and the copy of the draw history. A test window holds labels
 * Label18..Label78, and grelha_de_labels maps them onto numbers 1..50 and stars 1..11 before
 * dispor_grelha places them. The marking functions read the text to mark from texto_auxiliar,
 * paint the cell and update the shared contagem_figuras. The window is a single shared instance
 * through plat::instancia, so paint and list contents carry from one test to the next.
 */
#include <gtest/gtest.h>

#include "common/copiar_sorteios.h"
#include "common/figuras.h"
#include "common/grelha.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "platform/forms.h"
#include "support/harness.h"

namespace {

// A window with a grid of labels numbered from 18 (numbers) and 68 (stars), as a window
// whose grid does not start at Label1 has, and a list to copy the history into.
class JanelaGrelha : public plat::Form {
 public:
  JanelaGrelha() : plat::Form("JanelaGrelha") {
    // 61 labels: 18..67 become numbers 1..50 and 68..78 become stars 1..11. Each name is stored
    // before its label is made from it.
    for (int k = 18; k <= 78; ++k) {
      nomes.push_back("Label" + std::to_string(k));
      celulas.push_back(std::make_unique<plat::Label>(this, nomes.back().c_str()));
    }
    grelha = grelha_de_labels(*this, 18, 68);
    dispor_grelha(grelha, 360, 360, 720, 3960);
    // Clicks are recorded so that the selection made by copiar_sorteios shows up as the index it
    // clicked.
    List1.on_click = [this] { cliques.push_back(List1.list_index()); };
  }
  static JanelaGrelha &get() { return plat::instancia<JanelaGrelha>(); }
  std::vector<std::string> nomes;
  std::vector<std::unique_ptr<plat::Label>> celulas;
  GrelhaChave grelha;
  plat::ListBox List1{this, "List1"};
  plat::Label Label1{this, "Label1"};
  std::vector<int> cliques;
};

std::vector<plat::Cor> cores_numeros(const GrelhaChave &g) {
  std::vector<plat::Cor> v;
  for (int n = 1; n <= 50; ++n) v.push_back(g.numero(n)->back_color());
  return v;
}

TEST(Grelha, BuiltFromLabelNumbersAndLaidOut) {
  auto &j = JanelaGrelha::get();
  const auto &g = j.grelha;
  EXPECT_EQ(g.numero(1)->nome(), "Label18");
  EXPECT_EQ(g.numero(50)->nome(), "Label67");
  EXPECT_EQ(g.estrela(11)->nome(), "Label78");
  EXPECT_EQ(g.numero(0), nullptr);
  EXPECT_EQ(g.estrela(12), nullptr);
  // Numbers sit six to a row, 360 apart: 49 opens the ninth row at the left edge, and 50 is one
  // step to its right.
  EXPECT_EQ(g.numero(49)->left(), 360);
  EXPECT_EQ(g.numero(49)->top(), 360 + 8 * 360);
  EXPECT_EQ(g.numero(50)->left(), 720);
  EXPECT_EQ(g.numero(50)->caption(), "50");
  EXPECT_EQ(g.estrela(10)->left(), 720);
  EXPECT_EQ(g.estrela(11)->top(), 3960 + 3 * 360);
  EXPECT_EQ(g.estrela(11)->width(), 255);
}

TEST(Grelha, ExactTwoDigitTextsOnly) {
  struct Caso {
    const char *t;
    int numero, estrela;
  };
  // Only exact two-digit texts in range count, so "7", " 7", "07 " and "00" give 0. Stars end at
  // 11, so "12" is a number but not a star.
  const Caso casos[] = {{"01", 1, 1},  {"50", 50, 0}, {"11", 11, 11}, {"12", 12, 0}, {"7", 0, 0},
                        {"07 ", 0, 0}, {"00", 0, 0},  {"51", 0, 0},   {" 7", 0, 0},  {"", 0, 0}};
  for (const auto &c : casos) {
    EXPECT_EQ(numero_da_grelha(c.t), c.numero) << c.t;
    EXPECT_EQ(estrela_da_grelha(c.t), c.estrela) << c.t;
  }
}

TEST(Grelha, MarkingPaintsAndCountsAndClearingLeavesCounters) {
  auto &j = JanelaGrelha::get();
  const auto &g = j.grelha;
  // Clearing first matters because the shared window may keep paint from earlier tests.
  limpar_grelha(g);
  zerar_contagem(contagem_figuras);
  for (const char *t : {"16", "29", "7", "00", "51"}) {
    texto_auxiliar = t;
    marcar_numero_e_contar(g);
  }
  for (const char *t : {"07", "12", "9"}) {
    texto_auxiliar = t;
    marcar_estrela(g);
  }
  auto v = cores_numeros(g);
  // Only "16" and "29" are valid. 16 is row 3, low and even; 29 is row 5. The invalid texts paint
  // and count nothing.
  EXPECT_EQ(std::count(v.begin(), v.end(), cor_numero_marcado), 2);
  EXPECT_EQ(g.numero(16)->back_color(), cor_numero_marcado);
  EXPECT_EQ(g.numero(7)->back_color(), cor_celula_livre);
  EXPECT_EQ(g.estrela(7)->back_color(), cor_estrela_marcada);
  EXPECT_EQ(g.estrela(9)->back_color(), cor_celula_livre);
  EXPECT_EQ(contagem_figuras.linhas[3], 1);
  EXPECT_EQ(contagem_figuras.linhas[5], 1);
  EXPECT_EQ(contagem_figuras.baixos, 1);
  EXPECT_EQ(contagem_figuras.pares, 1);
  // Marking never unpaints; clearing whitens everything and keeps the counts.
  pintar_numero(g, 50);
  EXPECT_EQ(g.numero(16)->back_color(), cor_numero_marcado);
  limpar_grelha(g);
  v = cores_numeros(g);
  EXPECT_EQ(std::count(v.begin(), v.end(), cor_celula_livre), 50);
  EXPECT_EQ(g.estrela(7)->back_color(), cor_celula_livre);
  EXPECT_EQ(contagem_figuras.linhas[3], 1);
}

TEST(CopiarSorteios, CopiesSelectsLastAndPublishes) {
  auto &j = JanelaGrelha::get();
  // A leftover item shows that the list is replaced, not appended to.
  j.List1.add_item("lixo");
  total_sorteios = 3;
  // With false, the total and the label are left alone. Only the list is filled and its last line
  // selected.
  copiar_sorteios(j.List1, false);
  const auto n = int(historico().size());
  ASSERT_GT(n, 0);
  EXPECT_EQ(j.List1.itens(), historico());
  EXPECT_EQ(j.cliques, std::vector<int>{n - 1});
  EXPECT_EQ(total_sorteios, 3.0);
  EXPECT_EQ(j.Label1.caption(), "");
  // With true, the total becomes the number of lines and the label shows the count text.
  copiar_sorteios(j.List1, true, &j.Label1);
  EXPECT_EQ(total_sorteios, double(n));
  EXPECT_EQ(j.Label1.caption(), texto_contagem_chaves(n, n));
  EXPECT_EQ(j.List1.list_count(), n);
}

}  // namespace
