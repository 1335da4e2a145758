#pragma once
// Shared by the fuzz targets: a check that stops the run with a message (libFuzzer then
// keeps the input as a finding), and the ways the targets turn raw bytes into text.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define EXIGIR(cond, ...)                                                        \
  do {                                                                           \
    if (!(cond)) {                                                               \
      std::fprintf(stderr, "\nFALHOU %s:%d: %s\n  ", __FILE__, __LINE__, #cond); \
      std::fprintf(stderr, __VA_ARGS__);                                         \
      std::fprintf(stderr, "\n");                                                \
      std::abort();                                                              \
    }                                                                            \
  } while (0)

namespace fuzz {

// A folder of this process's own for the files a target writes, on tmpfs when there is one,
// removed when the process ends.
inline const QString &pasta_trabalho() {
  static const QString pasta = [] {
    const char *base = QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp";
    std::string p = std::string(base) + "/lumevanta-fuzz-XXXXXX";
    if (!mkdtemp(p.data())) std::abort();
    std::atexit([] { QDir(pasta_trabalho()).removeRecursively(); });
    return QString::fromStdString(p);
  }();
  return pasta;
}

// The path of a file in that folder; the folder is made again if a cleaner removed it.
inline QString caminho_trabalho(const QString &nome) {
  QDir().mkpath(pasta_trabalho());
  return pasta_trabalho() + QLatin1Char('/') + nome;
}

// Printable form of a text for failure messages.
inline QByteArray mostrar(const QString &s) {
  QByteArray out;
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F && u != '\\') {
      out.append(static_cast<char>(u));
    } else {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(u));
      out.append(buf);
    }
  }
  return out;
}

// The bytes read as UTF-16 code units (any unit, lone surrogates included).
inline QString utf16_de(const uint8_t *dados, size_t tamanho) {
  QString s(static_cast<qsizetype>(tamanho / 2), Qt::Uninitialized);
  for (size_t i = 0; i + 1 < tamanho; i += 2)
    s[static_cast<qsizetype>(i / 2)] = QChar(static_cast<char16_t>(dados[i] | (dados[i + 1] << 8)));
  return s;
}

// Takes bytes from the front of the input.
struct Leitor {
  const uint8_t *p;
  size_t resto;
  uint8_t byte() {
    if (!resto) return 0;
    --resto;
    return *p++;
  }
  template <typename T>
  T valor() {
    T v{};
    const size_t n = resto < sizeof(T) ? resto : sizeof(T);
    std::memcpy(&v, p, n);
    p += n;
    resto -= n;
    return v;
  }
};

}  // namespace fuzz
