/*
 * Tests key lines, from parsing to formatting. extrair_chave finds a key at the end of a text line
 * in the forms a key file may hold and sometimes rewrites it into the dash-and-plus layout.
 * extrair_chaves gathers keys from a list up to a limit. ler_campos_chave splits a key text into
 * five numbers and two stars, and linha_chave writes fields back as text. The last two tests check
 * the shared range and prize tables, and Chave, which is built from fields read by
 * ler_campos_chave through chave_de and counts hits as common members.
 */
#include <gtest/gtest.h>

#include "common/chaves.h"

// Each case pairs a line with the key it must yield, or with null when the line is not a key. The
// mixed form "16 29 32 36 41+07 09" comes back in dashes. Five numbers alone get " + 00 00" added.
// Any trailing blank rejects the line, even after a full history prefix.
TEST(Chaves, Extraction) {
  const std::pair<const char *, const char *> casos[] = {
      // the forms a key file may hold
      {"0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09", "16-29-32-36-41 + 07+09"},
      {"16-29-32-36-41 + 07+09", "16-29-32-36-41 + 07+09"},
      {"16 29 32 36 41 + 07 09", "16 29 32 36 41 + 07 09"},
      {"16 29 32 36 41+07 09", "16-29-32-36-41 + 07+09"},
      {"16 29 32 36 41", "16 29 32 36 41 + 00 00"},
      // a blank at position 3 lets anything stand at 6, 9, 12 and 20
      {"16 29x32#36-41 + 07*09", "16 29x32#36-41 + 07*09"},
      // no range, order or repetition test
      {"99-99-99-99-99 + 99+99", "99-99-99-99-99 + 99+99"},
      {"05-05-01-03-02 + 07+07", "05-05-01-03-02 + 07+07"},
      {"00-51-02-03-04 + 00+12", "00-51-02-03-04 + 00+12"},
      // not keys
      {"16-29-32-36-41", nullptr},
      {"16-29 32-36-41 + 07+09", nullptr},
      {"16-29-32-36-41 + 07 09", nullptr},
      {"16-29-32-36-41 - 07+09", nullptr},
      {"16-29-32-36-41 +07+09 ", nullptr},
      {"16-29-32-36-41 + 07+09 ", nullptr},
      {"16-29-32-36-4a + 07+09", nullptr},
      {"1A-29-32-36-41 + 07+09", nullptr},
      {"16-29-32-36-41+07 09", nullptr},
      {"16 29 32 36 41+07-09", nullptr},
      {"16 29 32 36 41 07 09", nullptr},
      {"16 29 32 36 4", nullptr},
      {"0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+0x", nullptr},
      {"0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09 ", nullptr},
      {"", nullptr},
      {"Lumevanta 5+2 - ficheiro criado pelo programa de www.lumevanta.pt, 17-04-2015 10:00:00", nullptr},
  };
  // The output starts as "antes", so each rejected line also shows that a failed extraction leaves
  // it unchanged.
  for (const auto &[linha, esperado] : casos) {
    QString chave = "antes";
    const bool ok = extrair_chave(QString::fromLatin1(linha), chave);
    EXPECT_EQ(ok, esperado != nullptr) << linha;
    EXPECT_EQ(chave, esperado ? QString::fromLatin1(esperado) : QStringLiteral("antes")) << linha;
  }
  // Digits are the ASCII ones alone.
  QString chave;
  EXPECT_FALSE(extrair_chave(QStringLiteral("16-29-32-36-41 + 07+0٩"), chave));
}

// Keys are appended after what the vector already holds, and only the count added is returned:
// three here, with the empty, header and "lixo" lines skipped.
TEST(Chaves, ListWithLimit) {
  std::vector<QString> linhas = {"",     "cabeçalho",      "01-02-03-04-05 + 01+02",
                                 "lixo", "06 07 08 09 10", "11 12 13 14 15+01 02"};
  std::vector<QString> chaves{"já lá estava"};
  EXPECT_EQ(extrair_chaves(linhas, chaves), 3u);
  EXPECT_EQ(chaves, (std::vector<QString>{"já lá estava", "01-02-03-04-05 + 01+02", "06 07 08 09 10 + 00 00",
                                          "11-12-13-14-15 + 01+02"}));
  std::vector<QString> duas;
  // A limit of 2 stops the scan once two keys are taken, even though a third line would match.
  EXPECT_EQ(extrair_chaves(linhas, duas, 2), 2u);
  EXPECT_EQ(duas.size(), 2u);

  std::vector<QString> muitas(10000, "01-02-03-04-05 + 01+02");
  std::vector<QString> limitadas;
  // Of 10000 matching lines, exactly the limit is taken.
  EXPECT_EQ(extrair_chaves(muitas, limitadas, 9999), 9999u);

  // The QStringList overload follows the same rules.
  QStringList l{"x", "01-02-03-04-05 + 01+02"}, k;
  EXPECT_EQ(extrair_chaves(l, k), 1u);
  EXPECT_EQ(k, QStringList{"01-02-03-04-05 + 01+02"});
}

TEST(Chaves, FieldsAndKeyLines) {
  CamposChave c;
  // Dash and blank separators are both read by position.
  ASSERT_TRUE(ler_campos_chave("16-29-32-36-41 + 07+09", c));
  EXPECT_EQ(c.numeros, (std::array<int, 5>{16, 29, 32, 36, 41}));
  EXPECT_EQ(c.estrelas, (std::array<int, 2>{7, 9}));
  ASSERT_TRUE(ler_campos_chave("06 07 08 09 10 + 00 00", c));
  EXPECT_EQ(c.numeros[0], 6);
  EXPECT_EQ(c.estrelas[1], 0);
  EXPECT_FALSE(ler_campos_chave("16-29-32-36-41 + 07+0", c));
  EXPECT_FALSE(ler_campos_chave("16-29-32-36-41 + 07+x9", c));
  EXPECT_EQ(c.numeros[0], 6);  // untouched on failure

  EXPECT_EQ(linha_chave(1, 2, 3, 4, 50, 10, 11), "01-02-03-04-50 + 10+11");
  EXPECT_EQ(linha_chave(CamposChave{{16, 29, 32, 36, 41}, {7, 9}}), "16-29-32-36-41 + 07+09");
  // Positions count from 1: in "16-29-32-36-41 + 07+09" the first star's two characters begin at
  // position 18, giving "07".
  EXPECT_EQ(campo_chave("16-29-32-36-41 + 07+09", 18), "07");
}

// The line of field texts keeps each text as it stands (a field typed as "7" or "x" stays so)
// and puts the separators in their places.
TEST(Chaves, KeyLineOfFieldTexts) {
  const std::array<QString, 7> campos = {"16", "29", "32", "36", "41", "07", "09"};
  EXPECT_EQ(linha_chave(campos), "16-29-32-36-41 + 07+09");
  EXPECT_EQ(linha_chave(campos), linha_chave(16, 29, 32, 36, 41, 7, 9));
  EXPECT_EQ(linha_chave(campos, u' ', u' '), "16 29 32 36 41 + 07 09");
  // Each text stays as typed and only separators are added, so an empty field leaves two
  // separators touching.
  EXPECT_EQ(linha_chave({"7", "", "x", "100", "05", "", "1"}), "7--x-100-05 + +1");
  EXPECT_EQ(linha_chave(std::array<QString, 7>{}), "---- + +");
}

#include "common/partilhados.h"

// Every pair with 0 ≤ minimo ≤ maximo ≤ 5 appears once, minimo outer and maximo inner, making
// 6+5+4+3+2+1 = 21 rows.
TEST(Partilhados, RangeTableHoldsEveryPairOnceInOrder) {
  size_t i = 0;
  for (int minimo = 0; minimo <= 5; ++minimo)
    for (int maximo = minimo; maximo <= 5; ++maximo, ++i) {
      ASSERT_LT(i, tabela_intervalos.size());
      EXPECT_EQ(tabela_intervalos[i].minimo, minimo);
      EXPECT_EQ(tabela_intervalos[i].maximo, maximo);
      if (minimo != maximo) {
        EXPECT_EQ(tabela_intervalos[i].texto, QStringLiteral("Entre %1 e %2").arg(minimo).arg(maximo));
      }
    }
  EXPECT_EQ(i, 21u);
  // Row 15 is the first row with minimo 3 (after 6, 5 and 4 rows), so it is the pair (3,3), which
  // has its own text.
  EXPECT_EQ(tabela_intervalos[15].texto, QStringLiteral("Três"));
  EXPECT_EQ(tabela_premios[7], "2+2");
  EXPECT_EQ(classe_sem_premio[4], "0+0");
}

// The lambda leaves chave untouched when the fields fail to read.
TEST(Chave, ReadOnceIntoSetsHitsAsCommonBits) {
  auto ler_chave = [](const QString &texto, Chave &chave) {
    CamposChave campos;
    if (!ler_campos_chave(texto, campos)) return false;
    chave = chave_de(campos);
    return true;
  };
  Chave a, b;
  ASSERT_TRUE(ler_chave("16-29-32-36-41 + 07+09", a));
  ASSERT_TRUE(ler_chave("41-36-01-02-16 + 09 11", b));  // unsorted, quick-play separators
  EXPECT_TRUE(a.distinta);
  // Common members: numbers 16, 36 and 41 and star 09 give 3+1, whichever key asks.
  EXPECT_EQ(a.acertos(b), (Acertos{3, 1}));
  EXPECT_EQ(b.acertos(a), (Acertos{3, 1}));

  Chave r;
  ASSERT_TRUE(ler_chave("05-05-07-08-99 + 01+01", r));
  EXPECT_FALSE(r.distinta);  // repeated fields: callers compare field by field
  EXPECT_TRUE(r.numeros.tem(99));
  // The two 05 fields land on one member, so four numbers are counted.
  EXPECT_EQ(r.numeros.contagem(), 4);
  Chave intacta = a;
  EXPECT_FALSE(ler_chave("16-29-32-36-4x + 07+09", intacta));
  // The failed read left intacta equal to a, so all 5+2 fields hit.
  EXPECT_EQ(intacta.acertos(a), (Acertos{5, 2}));
}
