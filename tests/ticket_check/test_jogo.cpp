// The look-back game over the built-in history: tallies, result lines and the class report.
#include <gtest/gtest.h>

#include "common/historico_dados.h"
#include "ticket_check/jogo.h"

namespace {

// Copies any range with begin() and end(), such as a preset's number and star lists, into a
// std::vector<QString> for the functions under test.
std::vector<QString> vetor(const auto &a) { return std::vector<QString>(a.begin(), a.end()); }

TEST(Jogo, TalliesOfBothPresetsOverTheHistory) {
  // Each row sums to 790, one class per draw in the history; for example, class 12 of the first
  // preset (index 12) holds 188 draws.
  const std::array<std::array<int, 18>, 2> esperado = {{
      {0, 2, 6, 1, 18, 23, 7, 5, 61, 132, 6, 97, 188, 1, 58, 132, 19, 34},
      {0, 4, 1, 0, 15, 32, 2, 3, 60, 126, 0, 81, 206, 0, 54, 154, 14, 38},
  }};
  // The expected tallies hold only for a history of exactly 790 draws.
  ASSERT_EQ(historico().size(), 790u);
  for (int p = 0; p < 2; ++p) {
    const Predefinicao &pre = predefinicoes_jogo()[size_t(p)];
    const ContagemJogo r = contar_jogo(historico(), vetor(pre.numeros), vetor(pre.estrelas));
    EXPECT_EQ(r.classes, esperado[size_t(p)]) << pre.texto.toStdString();
    ASSERT_EQ(r.linhas.size(), 790u);
    // Each result line starts with the full draw text: "0790 - 2015/031 - 17-04-2015 -
    // 02-24-30-34-39 + 08+11" is 53 characters.
    EXPECT_EQ(r.linhas.front().left(53), historico().front());
  }
}

TEST(Jogo, LastDrawOfEachPreset) {
  const QString ultimo = "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11";
  const auto &p = predefinicoes_jogo();
  EXPECT_EQ(acertos_do_sorteio(ultimo, vetor(p[0].numeros), vetor(p[0].estrelas)), (Acertos{2, 0}));
  EXPECT_EQ(acertos_do_sorteio(ultimo, vetor(p[1].numeros), vetor(p[1].estrelas)), (Acertos{1, 1}));
  const ContagemJogo zorvel = contar_jogo({ultimo}, vetor(p[0].numeros), vetor(p[0].estrelas));
  const ContagemJogo lirvana = contar_jogo({ultimo}, vetor(p[1].numeros), vetor(p[1].estrelas));
  ASSERT_FALSE(zorvel.linhas.empty());
  ASSERT_FALSE(lirvana.linhas.empty());
  // A hit pair that is a prize gets its prize label before the pair; 1+1 below gets the bare pair.
  EXPECT_EQ(zorvel.linhas[0], ultimo + "  -  13º Prémio 2+0");
  EXPECT_EQ(lirvana.linhas[0], ultimo + "  -  1+1");
  // Texts are compared as they stand: "2" is not "02"; an empty selection hits nothing.
  EXPECT_EQ(acertos_do_sorteio(ultimo, {"2", "24"}, {"8"}), (Acertos{1, 0}));
  EXPECT_EQ(acertos_do_sorteio(ultimo, {}, {}), (Acertos{0, 0}));
  // A line with no draw fields gives 0+0, even for selections that would match.
  EXPECT_EQ(acertos_do_sorteio("curta", {"02"}, {"08"}), (Acertos{0, 0}));
  EXPECT_EQ(apelido(p[1].texto), "Lirvana");
}

TEST(Jogo, ResultLine) {
  // The percentage has two decimals and a comma: 1/790 is 0,1266 %, so 0,13; 188/790 gives 23,80.
  // A count of "1" uses the singular wording.
  EXPECT_EQ(linha_resultado_jogo("1", 790), "Resultado: apenas 1 de 790 chaves cumpre estas condições...   0,13 %");
  EXPECT_EQ(linha_resultado_jogo("188", 790), "Resultado: 188 de 790 chaves cumprem estas condições...   23,80 %");
}

TEST(Jogo, ReportOfOneClass) {
  const Predefinicao &z = predefinicoes_jogo()[0];
  const ContagemJogo r = contar_jogo(historico(), vetor(z.numeros), vetor(z.estrelas));
  const auto linhas = relatorio_jogo(z.texto, vetor(z.numeros), vetor(z.estrelas), 790, "1", "4+2", r.linhas);
  const std::vector<QString> esperado = {
      "",
      "Vamos Brincar ao Euromilhões? - 20 números + 2 estrelas - Zorvel",
      QString(129, '-'),
      "Números: 12-13-14-15-20-21-22-23-25-26-27-29-30-31-32-33-34-35-36-37    Estrelas: 04-07",
      QString(129, '-'),
      "",
      "Resultado: apenas 1 de 790 chaves cumpre estas condições...   0,13 %",
      "",
      "0622 - 2013/072 - 06-09-2013 - 11-23-25-32-37 + 04+07  -  4º Prémio 4+2",
      "",
      QString(61, '_'),
  };
  EXPECT_EQ(linhas, esperado);
  const auto zero_dois = relatorio_jogo(z.texto, vetor(z.numeros), vetor(z.estrelas), 790, "1", "0+2", r.linhas);
  ASSERT_GE(zero_dois.size(), 9u);
  // Eight fixed lines come before the listed draws, so index 8 is the first draw of class 0+2.
  EXPECT_EQ(zero_dois[8], "0582 - 2013/032 - 19-04-2013 - 01-08-42-46-48 + 04+07  -  0+2");
  // The listed lines equal the class count.
  const auto grande = relatorio_jogo(z.texto, vetor(z.numeros), vetor(z.estrelas), 790, "188", "2+0", r.linhas);
  // The frame takes 10 lines, plus one line per listed draw: 10 + 188.
  EXPECT_EQ(grande.size(), 11u - 1 + 188);
}

}  // namespace
