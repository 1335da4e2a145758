/*
 * Checks the number, date and text-to-number writers from formatos against expected strings. The
 * expected output uses a comma for decimals and dots to group thousands. Most tests walk a table
 * of input and expected text, printing the input on a mismatch. dois_digitos and euros are also
 * checked against formatar with the matching pattern, so the writers must stay in agreement.
 */
#include <gtest/gtest.h>

#include "platform/formatos.h"

namespace {
// One row of the pattern table. The expected text is UTF-16 so the euro sign comes through the
// literal unchanged.
struct CasoFormato {
  double v;
  const char *padrao;
  const char16_t *esperado;
};
}  // namespace

TEST(Formatos, Patterns) {
  // Traced example: 2.0/3.0 with "0.00%" is scaled by 100 to 66.666… and rounded to 66,67. 1.005
  // must give 1,01 even though that double lies just under 1.005. -0.00001 must give 0,00 % with
  // no minus sign.
  const CasoFormato casos[] = {
      {7, "0", u"7"},
      {0, "0", u"0"},
      {2.5, "0", u"3"},
      {-2.5, "0", u"-3"},
      {123456, "0", u"123456"},
      {7, "00", u"07"},
      {123, "00", u"123"},
      {9.5, "00", u"10"},
      {5, "000", u"005"},
      {1, "00000", u"00001"},
      {12345, "00000", u"12345"},
      {1, "0.00%", u"100,00%"},
      {0.1, "0.00%", u"10,00%"},
      {0, "0.00%", u"0,00%"},
      {79.0 / 790.0, "0.00%", u"10,00%"},
      {2.0 / 3.0, "0.00%", u"66,67%"},
      {12.3456, "0.00%", u"1234,56%"},
      {0.25, "0.0 %", u"25,0 %"},
      {0.00125, "0.00 %", u"0,13 %"},
      {0.001249, "0.00 %", u"0,12 %"},
      {-0.00001, "0.00 %", u"0,00 %"},
      {100848157, "###,###,##0", u"100.848.157"},
      {0, "###,###,##0", u"0"},
      {999.5, "###,###,##0", u"1.000"},
      {1e20, "###,###,##0", u"100.000.000.000.000.000.000"},
      {12345, "##,##0", u"12.345"},
      {-1234567, "##,##0", u"-1.234.567"},
      {15000000, "##,##0.00€", u"15.000.000,00€"},
      {4.28, "##,##0.00€", u"4,28€"},
      {-2, "##,##0.00€", u"-2,00€"},
      {0.005, "##,##0.00€", u"0,01€"},
      {1.005, "##,##0.00€", u"1,01€"},
      {495368.14, "##,##0.00 EUR", u"495.368,14 EUR"},
      {0.1 + 0.2, "##,##0.00 EUR", u"0,30 EUR"},
  };
  for (const auto &c : casos)
    EXPECT_EQ(plat::formatar(c.v, QString::fromUtf8(c.padrao)), QString::fromUtf16(c.esperado))
        << c.v << " with " << c.padrao;
}

// The one two-digit writer: what formatar(v, "00") writes, for every whole number. The
// windows pass key numbers, tiers and positions (0 to 99); above and below that it still
// writes what the pattern writes, the sign before the zeros.
TEST(Formatos, TwoDigits) {
  const std::pair<int, const char *> casos[] = {
      {0, "00"}, {1, "01"}, {7, "07"}, {9, "09"}, {10, "10"}, {50, "50"}, {99, "99"},
      {100, "100"}, {12345, "12345"}, {-1, "-01"}, {-5, "-05"}, {-10, "-10"}, {-123, "-123"},
  };
  for (const auto &[v, esperado] : casos) {
    EXPECT_EQ(plat::dois_digitos(v), QString::fromLatin1(esperado)) << v;
    // dois_digitos must agree with formatar on "00" for every row, negatives included.
    EXPECT_EQ(plat::dois_digitos(v), plat::formatar(v, QStringLiteral("00"))) << v;
  }
}

TEST(Formatos, Euros) {
  const std::pair<double, const char16_t *> casos[] = {
      {0, u"0,00€"}, {4.28, u"4,28€"}, {15000000, u"15.000.000,00€"}, {-2, u"-2,00€"}, {0.005, u"0,01€"},
  };
  // These rows repeat the "##,##0.00€" rows above, so euros must keep matching that pattern.
  for (const auto &[v, esperado] : casos) EXPECT_EQ(plat::euros(v), QString::fromUtf16(esperado)) << v;
}

TEST(Formatos, CountLabelStyle) {
  // Builds a count label as a window would: the count, then its share of 790 in parentheses.
  EXPECT_EQ(QString::number(790) + " (" + plat::formatar(790.0 / 790.0, "0.00%") + ")", "790 (100,00%)");
  EXPECT_EQ(QString::number(0) + " (" + plat::formatar(0.0 / 790.0, "0.00%") + ")", "0 (0,00%)");
}

TEST(Formatos, Dates) {
  // In these patterns "mm" is the month, as the expected 04 and 02 show.
  EXPECT_EQ(plat::formatar_data(QDate(2015, 4, 7), "yyyy-mm-dd"), "2015-04-07");
  EXPECT_EQ(plat::formatar_data(QDate(2004, 2, 13), "dd-mm-yyyy"), "13-02-2004");
  EXPECT_EQ(plat::data_geral(QDateTime(QDate(2015, 4, 17), QTime(21, 5, 9))), "17-04-2015 21:05:09");
  // The time is left out only at exactly midnight; one second past it is written.
  EXPECT_EQ(plat::data_geral(QDateTime(QDate(2015, 4, 17), QTime(0, 0, 0))), "17-04-2015");
  EXPECT_EQ(plat::data_geral(QDateTime(QDate(2015, 4, 17), QTime(0, 0, 1))), "17-04-2015 00:00:01");
}

TEST(Formatos, GeneralNumbers) {
  // Up to 15 significant digits are written; 1e15 and anything below 0.0001 switch to E notation,
  // and -0.0 is written as 0.
  const std::pair<double, const char *> casos[] = {
      {0, "0"},
      {-0.0, "0"},
      {2118760, "2118760"},
      {55, "55"},
      {-7, "-7"},
      {2.5, "2,5"},
      {1.0 / 3.0, "0,333333333333333"},
      {0.1 + 0.2, "0,3"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {123456789012345678901.0, "1,23456789012346E+20"},
      {0.0001, "0,0001"},
      {0.00001, "1E-05"},
      {1.5e-10, "1,5E-10"},
  };
  for (const auto &[v, esperado] : casos) EXPECT_EQ(plat::numero_geral(v), QString::fromLatin1(esperado)) << v;
}

TEST(Formatos, Val) {
  // val reads a leading number and stops at the first character that cannot continue it. Blanks
  // inside digits are skipped ("1 2 3" gives 123), a comma ends the number, and D works as an
  // exponent mark like E.
  const std::pair<const char *, double> casos[] = {
      {"12abc", 12},  {" 2.5", 2.5}, {"abc", 0},    {"007", 7},   {"", 0},        {"  \t\n 42", 42},
      {"1 2 3", 123}, {"-5", -5},    {"+5", 5},     {"- 5", -5},  {".5", 0.5},    {"5.", 5},
      {"1.2.3", 1.2}, {"3,7", 3},    {"1E3", 1000}, {"1d2", 100}, {"2e-1x", 0.2}, {"1E", 1},
      {"1Ex", 1},     {"-", 0},      {".", 0},      {"50", 50},   {" 0 5", 5},
  };
  for (const auto &[texto, esperado] : casos)
    EXPECT_DOUBLE_EQ(plat::val(QString::fromLatin1(texto)), esperado) << texto;
  // An exponent past the double range gives a huge value, and a tiny one gives 0, rather than
  // failing.
  EXPECT_GT(plat::val("1E999"), 1e300);
  EXPECT_EQ(plat::val("1E-999"), 0.0);
}
