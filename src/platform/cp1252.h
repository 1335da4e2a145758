#pragma once
// Windows-1252, the single-byte code page of every text file the program reads and writes.

#include <QByteArray>
#include <QString>

namespace plat {

// Each character becomes one byte; a character the code page has no byte for becomes '?'.
QByteArray para_cp1252(const QString &texto);

// Every one of the 256 bytes maps to a character; the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
QString de_cp1252(const QByteArray &bytes);
QString de_cp1252(const char *dados, qsizetype tamanho);

// The character of one byte.
char16_t cp1252_para_unicode(unsigned char byte);

}  // namespace plat
