// Windows-1252 both ways.
//  - Any bytes decode to one character each (the table's character) and encode back to the
//    same bytes.
//  - Any UTF-16 text encodes to one byte per character (a surrogate pair is one character);
//    each byte decodes back to its character, or is '?' for a character the code page lacks;
//    encoding is stable: encode(decode(encode(t))) == encode(t).

#include "fuzz_comum.h"
#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  const QString texto = plat::de_cp1252(bytes);
  EXIGIR(texto.size() == bytes.size(), "decoded %d characters from %d bytes", static_cast<int>(texto.size()),
         static_cast<int>(bytes.size()));
  for (qsizetype i = 0; i < texto.size(); ++i)
    EXIGIR(texto[i].unicode() == plat::cp1252_para_unicode(static_cast<uint8_t>(bytes[i])), "byte %d",
           static_cast<int>(i));
  EXIGIR(plat::para_cp1252(texto) == bytes, "bytes did not come back");
  EXIGIR(plat::de_cp1252(bytes.constData(), bytes.size()) == texto, "pointer form differs");

  const QString t = fuzz::utf16_de(dados, tamanho);
  const QByteArray codificado = plat::para_cp1252(t);
  qsizetype j = 0;
  for (qsizetype i = 0; i < t.size(); ++i, ++j) {
    EXIGIR(j < codificado.size(), "too few bytes");
    const char16_t c = t[i].unicode();
    const bool par = QChar::isHighSurrogate(c) && i + 1 < t.size() && QChar::isLowSurrogate(t[i + 1].unicode());
    const uint8_t b = static_cast<uint8_t>(codificado[j]);
    if (par) {
      EXIGIR(b == '?', "surrogate pair gave 0x%02X", b);
      ++i;
      continue;
    }
    EXIGIR(plat::cp1252_para_unicode(b) == c || b == '?', "U+%04X gave 0x%02X", static_cast<unsigned>(c), b);
    // A character the code page has must not be lost.
    if (b == '?' && c != u'?') {
      for (int x = 0; x < 256; ++x)
        EXIGIR(plat::cp1252_para_unicode(static_cast<uint8_t>(x)) != c, "U+%04X lost, it is byte 0x%02X",
               static_cast<unsigned>(c), x);
    }
  }
  EXIGIR(j == codificado.size(), "%d characters gave %d bytes", static_cast<int>(j),
         static_cast<int>(codificado.size()));
  EXIGIR(plat::para_cp1252(plat::de_cp1252(codificado)) == codificado, "encoding not stable");
  return 0;
}
