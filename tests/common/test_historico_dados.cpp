/*
 * Tests the built-in draw history and the reference prizes. Each of the 790 lines is 53 characters
 * long: a four-digit index, then the year and the draw number within that year, then the date,
 * then a 22-character key, joined by " - ". The per-line test walks the lines in order, keeping
 * the previous date and year to check that dates rise and that numbering restarts each year. The
 * prize test turns the formatted euro texts into plain decimal text.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <cstring>

#include "common/chaves.h"
#include "common/historico_dados.h"

TEST(HistoricoDados, LinesAndAnchors) {
  const QStringList h = historico_sorteios();
  ASSERT_EQ(h.size(), 790);
  EXPECT_EQ(h.first(), "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09");
  EXPECT_EQ(h.last(), "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11");
  const std::pair<int, const char *> ancoras[] = {
      {47, "0047 - 2004/047 - 31-12-2004 - 07-08-24-25-47 + 08+09"},
      {48, "0048 - 2005/001 - 07-01-2005 - 03-23-27-47-50 + 02+03"},
      {378, "0378 - 2011/018 - 06-05-2011 - 11-16-20-22-28 + 04+09"},
      {379, "0379 - 2011/019 - 10-05-2011 - 03-10-15-28-45 + 05+07"},
      {382, "0382 - 2011/022 - 20-05-2011 - 10-14-20-25-42 + 08+11"},
      {387, "0387 - 2011/027 - 07-06-2011 - 06-25-36-38-40 + 04+10"},
  };
  for (const auto &[n, linha] : ancoras) EXPECT_EQ(h[n - 1], QString::fromLatin1(linha));
}

TEST(HistoricoDados, EveryLineKeepsTheLayout) {
  QDate anterior;
  int ano_anterior = 0, numero_no_ano = 0;
  // Fixed positions: index 0-3, year 7-10, number in year 12-14, date 18-27, key in the last 22
  // characters.
  for (int i = 0; i < kTotalSorteios; ++i) {
    const QString l = QString::fromLatin1(linhas_historico[static_cast<size_t>(i)]);
    ASSERT_EQ(l.size(), 53) << i;
    EXPECT_EQ(l.left(4).toInt(), i + 1);
    EXPECT_EQ(l.mid(4, 3), " - ");
    const QDate d = QDate::fromString(l.mid(18, 10), "dd-MM-yyyy");
    ASSERT_TRUE(d.isValid()) << l.toStdString();
    if (anterior.isValid()) {
      EXPECT_LT(anterior, d) << l.toStdString();
    }
    anterior = d;
    EXPECT_EQ(l.mid(7, 4).toInt(), d.year());
    // The draw number restarts at 1 whenever the year changes.
    numero_no_ano = d.year() == ano_anterior ? numero_no_ano + 1 : 1;
    ano_anterior = d.year();
    EXPECT_EQ(l.mid(12, 3).toInt(), numero_no_ano) << l.toStdString();
    QString chave;
    ASSERT_TRUE(extrair_chave(l, chave)) << l.toStdString();
    EXPECT_EQ(chave, l.right(22));
    CamposChave c;
    ASSERT_TRUE(ler_campos_chave(chave, c));
    for (int k = 0; k < 5; ++k) {
      EXPECT_GE(c.numeros[k], 1);
      EXPECT_LE(c.numeros[k], 50);
      if (k) {
        EXPECT_LT(c.numeros[k - 1], c.numeros[k]);
      }
    }
    EXPECT_LT(c.estrelas[0], c.estrelas[1]);
    EXPECT_GE(c.estrelas[0], 1);
    // Stars go up to 9 in the first 381 lines and up to 11 after.
    EXPECT_LE(c.estrelas[1], i < 381 ? 9 : 11);
    EXPECT_EQ(linha_chave(c), chave);
  }
}

TEST(HistoricoDados, ReferencePrizes) {
  EXPECT_EQ(textos_premios_referencia[0], QStringLiteral("€ 15.000.000,00 "));
  EXPECT_EQ(textos_premios_referencia[1], QStringLiteral("€ 495.368,14  "));
  for (size_t i = 1; i < 13; ++i) EXPECT_TRUE(textos_premios_referencia[i].endsWith("  ")) << i;

  // The euro sign, thousands dots and blanks are dropped, and the comma becomes a point.
  EXPECT_EQ(normalizar_premio(QStringLiteral("€ 495.368,14  ")), "495368.14");
  EXPECT_EQ(normalizar_premio(QStringLiteral("€ 14,00  ")), "14.00");
  EXPECT_EQ(normalizar_premio(QStringLiteral("€ 15.000.000,00 ")), "15000000.00");
  // A bare "5" comes out as "0.05", so the last two digits are taken as the decimals.
  EXPECT_EQ(normalizar_premio("5"), "0.05");

  const std::array<double, 13> v = valores_premios_referencia();
  const std::array<double, 13> esperado = {15000000.00, 495368.14, 165122.71, 7076.68, 292.47, 134.36, 88.91,
                                           26.36,       18.04,     14.00,     13.55,   9.28,   4.28};
  for (size_t i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(v[i], esperado[i]) << i;
  EXPECT_EQ(kPrecoAposta, 2);
  EXPECT_EQ(kSorteioReferencia, "2015/031 de 17-04-2015");
}
