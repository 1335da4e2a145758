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
bool dividir_linhas(const char* dados, qsizetype tamanho, const std::function<bool(QString&&)>& receber);

// Appends the lines to linhas, which may already hold header lines, and stops as soon as
// linhas holds `limite` lines (limite_atingido is then true, even when that was the last line).
ResultadoLeitura dividir_linhas(const QByteArray& bytes, std::vector<QString>& linhas,
                                std::size_t limite = kLimiteLinhas);
ResultadoLeitura dividir_linhas(const QByteArray& bytes, QStringList& linhas, std::size_t limite = kLimiteLinhas);

// Reads the file and appends its lines as above. False when the reading was broken off: empty
// path, missing or unreadable file, a folder; linhas then keeps what it held.
bool ler_linhas_de_ficheiro(const QString& caminho, std::vector<QString>& linhas, bool* limite_atingido = nullptr,
                            std::size_t limite = kLimiteLinhas);
bool ler_linhas_de_ficheiro(const QString& caminho, QStringList& linhas, bool* limite_atingido = nullptr,
                            std::size_t limite = kLimiteLinhas);
