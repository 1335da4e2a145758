/*
 * Converts between Windows-1252 bytes and UTF-16 through one 256-entry table built at compile
 * time: Latin-1 identity with the 0x80..0x9F block overwritten. Decoding looks up each byte;
 * encoding passes Latin-1 ranges straight through and searches the 32 upper characters for the
 * rest.
 */
#include "platform/cp1252.h"

#include <array>

namespace plat {

namespace {

// Characters of the bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> tabela() {
  std::array<char16_t, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<char16_t>(i);
  // Must run after the identity pass so that these entries overwrite it.
  for (int i = 0; i < 32; ++i) t[0x80 + i] = kAlto[i];
  return t;
}

constexpr std::array<char16_t, 256> kTabela = tabela();

char byte_de(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kAlto[i] == c) return static_cast<char>(0x80 + i);
  // A lone surrogate or U+0080 also lands here.
  return '?';
}

}  // namespace

char16_t cp1252_para_unicode(unsigned char byte) { return kTabela[byte]; }

QByteArray para_cp1252(const QString &texto) {
  QByteArray out;
  out.reserve(texto.size());
  const QChar *p = texto.constData();
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i].unicode();
    // A valid pair is one character and yields one '?', so the output can be shorter than
    // texto.size().
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
      ++i;  // one character outside the code page, one '?'
      out.append('?');
      continue;
    }
    out.append(byte_de(c));
  }
  return out;
}

QString de_cp1252(const char *dados, qsizetype tamanho) {
  // One code unit per byte, written straight into the string's buffer; a size of zero gives an
  // empty string.
  QString out(tamanho, Qt::Uninitialized);
  char16_t *d = reinterpret_cast<char16_t *>(out.data());
  const auto *s = reinterpret_cast<const unsigned char *>(dados);
  for (qsizetype i = 0; i < tamanho; ++i) d[i] = kTabela[s[i]];
  return out;
}

QString de_cp1252(const QByteArray &bytes) { return de_cp1252(bytes.constData(), bytes.size()); }

}  // namespace plat
