#pragma once
// Splitting a text file into lines. A line ends at LF; a CR right before the LF is dropped,
// any other CR (one at the very end of the file too) becomes a blank; a line is taken when
// anything, a CR included, stood before its LF, so a bare LF adds nothing; text after the last
// LF is a last line. A list holds at most 32767 lines.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

inline constexpr std::size_t kLimiteLinhas = 32767;

struct ResultadoLeitura {
  bool completo = false;         // false: broken off (no path, file missing or unreadable)
  bool limite_atingido = false;  // the list reached the limit; the rest was not read
};

// Hands each line of the Windows-1252 bytes to receber, in order, until receber returns false.
// Returns true when receber stopped it.
bool dividir_linhas(const char *dados, qsizetype tamanho, const std::function<bool(QString &&)> &receber);

// Appends the lines to linhas, which may already hold header lines, and stops as soon as
// linhas holds `limite` lines (limite_atingido is then true, even when that was the last line).
ResultadoLeitura dividir_linhas(const QByteArray &bytes, std::vector<QString> &linhas,
                                std::size_t limite = kLimiteLinhas);
ResultadoLeitura dividir_linhas(const QByteArray &bytes, QStringList &linhas, std::size_t limite = kLimiteLinhas);

// The most characters a line read from a file keeps; the rest of a longer line is skipped, so
// that no line, however long, can take the program's memory.
inline constexpr int kLarguraLinha = 1024;

// How a file reading went.
struct LeituraFicheiro {
  bool lido = false;             // read to its end or to the limit
  bool limite_atingido = false;  // the list reached the limit; the rest was not read
  bool inexistente = false;      // broken off because the file is missing (or a dangling link)
  QString erro;                  // why it was broken off, in Portuguese
};

// Reads a regular file (anything else, a pipe or a device, is refused at once) piece by piece
// and appends its lines as dividir_linhas does, each cut to `largura` characters (0: whole),
// stopping as soon as linhas holds `limite` lines: the rest of the file is not read.
// `a_cada_bloco`, when given, runs after each piece (to yield to the event loop). When the
// reading is broken off (no path, missing, unreadable, not a regular file, an error while
// reading) linhas keeps the lines read so far.
LeituraFicheiro ler_ficheiro_em_linhas(const QString &caminho, std::vector<QString> &linhas,
                                       std::size_t limite = kLimiteLinhas, int largura = kLarguraLinha,
                                       const std::function<void()> &a_cada_bloco = {});
LeituraFicheiro ler_ficheiro_em_linhas(const QString &caminho, QStringList &linhas, std::size_t limite = kLimiteLinhas,
                                       int largura = kLarguraLinha, const std::function<void()> &a_cada_bloco = {});

// Reads the file and appends its lines as ler_ficheiro_em_linhas does. False when the reading
// was broken off: empty path, missing or unreadable file, a folder or other non-regular file.
bool ler_linhas_de_ficheiro(const QString &caminho, std::vector<QString> &linhas, bool *limite_atingido = nullptr,
                            std::size_t limite = kLimiteLinhas);
bool ler_linhas_de_ficheiro(const QString &caminho, QStringList &linhas, bool *limite_atingido = nullptr,
                            std::size_t limite = kLimiteLinhas);
