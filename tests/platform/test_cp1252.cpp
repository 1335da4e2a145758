/*
 * Checks the code-page conversions in both directions: all 256 bytes survive a round trip, named
 * characters map to and from set bytes, and text the code page cannot hold is written as '?'.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"

TEST(Cp1252, EveryByteRoundTrips) {
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
  const QString texto = plat::de_cp1252(todos);
  // Exactly 256 units, so each byte decodes to exactly one UTF-16 unit.
  ASSERT_EQ(texto.size(), 256);
  EXPECT_EQ(plat::para_cp1252(texto), todos);
}

TEST(Cp1252, KnownCharacters) {
  const QString texto = QStringLiteral("€ç~ãõÁÉ");
  const QByteArray bytes = plat::para_cp1252(texto);
  EXPECT_EQ(bytes, QByteArray("\x80\xE7~\xE3\xF5\xC1\xC9"));
  EXPECT_EQ(plat::de_cp1252(bytes), texto);
  EXPECT_EQ(plat::de_cp1252(QByteArray("\x93x\x94\x96\x85")), QStringLiteral("“x”–…"));
  // These five bytes decode to the code unit of the same value.
  for (unsigned char b : std::initializer_list<unsigned char>{0x81, 0x8D, 0x8F, 0x90, 0x9D})
    EXPECT_EQ(plat::cp1252_para_unicode(b), char16_t(b));
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(plat::para_cp1252(QStringLiteral("a\u0100b\u20ACc")), QByteArray("a?b\x80"
                                                                             "c"));
  // The emoji is a surrogate pair, two QChars, yet yields a single '?'.
  EXPECT_EQ(plat::para_cp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));  // one character, one '?'
  EXPECT_EQ(plat::para_cp1252(QString(QChar(0x0080))), QByteArray("?"));  // a C1 control the code page has no byte for
}
