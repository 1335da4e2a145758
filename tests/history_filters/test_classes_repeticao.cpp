// The repetition classes without a window.
#include <gtest/gtest.h>

#include "common/historico_dados.h"
#include "history_filters/classes_repeticao.h"
#include "platform/paleta.h"
#include "support/nucleo.h"

namespace {

namespace cor = plat::cores;

// Tests the repetition classes of the draw history without a window. It covers the fixed table of
// 18 number-star classes, the count of numbers and stars a draw repeats from the one before, the
// classing of every draw in the history, the sentences built from the counts, and reading the draw
// number from a line. linha builds a history line as those functions read it, with the draw number
// padded to four digits, so linha(1, k) starts with "0001".
QString linha(int r, const char *chave) {
  return QStringLiteral("%1 - 2015/001 - 01-01-2015 - ").arg(r, 4, 10, QLatin1Char('0')) + QLatin1String(chave);
}

// Classes go from 5-2 down to 0-0. linha_da_classe maps the number and star digits back to their
// row, and a class outside the table, such as 6-0, gives -1. The first 13 rows share one base
// colour and the last five share another.
TEST(ClassesRepeticao, EighteenClassesInPrizeOrder) {
  const auto &t = classes_repeticao();
  const char *esperadas[18] = {"5-2", "5-1", "5-0", "4-2", "4-1", "4-0", "3-2", "2-2", "3-1",
                               "3-0", "1-2", "2-1", "2-0", "0-2", "1-1", "1-0", "0-1", "0-0"};
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(t[size_t(i)].classe, esperadas[i]);
    EXPECT_EQ(linha_da_classe(t[size_t(i)].classe[0].digitValue(), t[size_t(i)].classe[2].digitValue()), i);
    EXPECT_EQ(t[size_t(i)].cor_base, i < 13 ? cor::cinzento_palido : cor::cinzento_claro);
  }
  EXPECT_EQ(t[7].legenda, "2n + 2e");
  EXPECT_EQ(linha_da_classe(6, 0), -1);
}

TEST(ClassesRepeticao, NumbersCountOnlyAgainstNumbersAndStarsWherEverTheyStand) {
  struct Caso {
    const char *anterior, *atual;
    int n, e;
  };
  const Caso casos[] = {
      // The second draw: its number 07 does not count against the previous star 07.
      {"16-29-32-36-41 + 07+09", "07-13-39-47-50 + 02+05", 0, 0},
      {"07-12-26-29-49 + 02+06", "26-34-37-39-49 + 02+06", 2, 2},
      {"01-02-03-04-05 + 01+06", "10-20-30-40-50 + 06+09", 0, 1},  // a star counts wherever it stands
      {"01-02-03-04-05 + 01+02", "01-02-03-04-05 + 02+01", 5, 2},
  };
  // The last case holds the same stars swapped and still counts 2, so position does not matter.
  for (const Caso &c : casos) {
    const Repetidos r = contar_repetidos(linha(1, c.anterior), linha(2, c.atual));
    EXPECT_EQ(r.numeros, c.n) << c.atual;
    EXPECT_EQ(r.estrelas, c.e) << c.atual;
  }
}

TEST(ClassesRepeticao, TheWholeHistory) {
  const auto c = classificar_repeticoes(historico());
  // Counts are in table order. They add up to 789, one per draw after the first.
  const int esperadas[18] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 4, 20, 31, 13, 109, 178, 158, 272};
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(c.contagens[size_t(i)], esperadas[i]) << classes_repeticao()[size_t(i)].classe.toStdString();
  ASSERT_EQ(c.linhas.size(), 790u);
  EXPECT_EQ(c.linhas[0], historico()[0]);  // the first draw has no class
  EXPECT_EQ(c.linhas[1], historico()[1] + " 0-0");
  EXPECT_EQ(c.linhas[170], "0171 - 2007/020 - 18-05-2007 - 26-34-37-39-49 + 02+06 2-2");
  EXPECT_EQ(c.linhas[789], "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11 2-0");
  // The first draw has no predecessor, so 790 - 1 - 272 = 517 draws repeat something, and 517/790
  // is written as 65,44% with a decimal comma.
  EXPECT_EQ(frase_repeticoes(790, 272),
            "517 em 790 chaves (65,44%) repetem pelo menos um número ou estrela do sorteio anterior!");
  EXPECT_EQ(texto_caixa_repeticoes(c.linhas[789], c.linhas[788]),
            "Click nos -> RETÂNGULOS VERDES <- para ver todas as chaves sorteadas de acordo com o critério ao lado de "
            "cada retângulo...\r" +
                QString(58, '_') +
                "\r\rSorteio: 0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11\rSorteio: 0789 - 2015/030 - "
                "14-04-2015 - 24-32-34-35-49 + 01+02\r\rÚltimo Sorteio -> números e estrelas repetidas: 2n + 0e");
}

TEST(ClassesRepeticao, ShortAndOddListsGiveAnEmptyTableWithoutFailing) {
  for (const std::vector<QString> &l : {std::vector<QString>{}, std::vector<QString>{historico()[0]}}) {
    const auto c = classificar_repeticoes(l);
    EXPECT_EQ(c.linhas, l);
    EXPECT_EQ(c.contagens, (std::array<int, 18>{}));
  }
  // With no draws the percentage is 0,00%. With one draw, 1 - 1 - 0 = 0 draws repeat.
  EXPECT_EQ(frase_repeticoes(0, 0),
            "0 em 0 chaves (0,00%) repetem pelo menos um número ou estrela do sorteio anterior!");
  EXPECT_EQ(frase_repeticoes(1, 0),
            "0 em 1 chaves (0,00%) repetem pelo menos um número ou estrela do sorteio anterior!");
  // Lines too short to hold a key are left unclassed and counted nowhere.
  const auto c = classificar_repeticoes({"abc", "", "0003"});
  EXPECT_EQ(c.linhas, (std::vector<QString>{"abc", "", "0003"}));
  EXPECT_EQ(c.contagens, (std::array<int, 18>{}));
  // The leading number is read, and an empty line gives 0.
  EXPECT_EQ(numero_do_sorteio("0790 - x"), 790);
  EXPECT_EQ(numero_do_sorteio(""), 0);
}

// A list line may come from any file: four characters that say no draw number (beyond
// four digits through an exponent, or below zero) read as 0, no draw, instead of a value
// that does not fit.
TEST(ClassesRepeticao, NumeroDoSorteioForaDoAlcance) {
  const struct {
    const char *linha;
    int numero;
  } casos[] = {
      {"6d66 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09", 0},
      {"9E99", 0},
      {"1d10", 0},
      {"1e4x", 0},
      {"-5 -", 0},
      {"-1e9", 0},
      {"9999 - x", 9999},
      {"12.7", 12},
      {" 42 ", 42},
      {"1d3 ", 1000},
  };
  // A number within range is read even in exponent form ("1d3 " gives 1000). A fraction is cut to
  // its whole part ("12.7" gives 12).
  for (const auto &c : casos) EXPECT_EQ(numero_do_sorteio(QString::fromLatin1(c.linha)), c.numero) << c.linha;
}

}  // namespace
