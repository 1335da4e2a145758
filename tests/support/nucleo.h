#pragma once
// What every test gets, with windows or without: its own temporary current folder, a fixed
// clock, a seeded random generator, recorded launches, the shared values as the program
// starts them, and a watchdog. Tests of code that needs only Qt Core include this header and
// run under a QCoreApplication (main_nucleo.cpp); window tests include support/harness.h.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ostream>

#include "platform/aleatorio.h"
#include "support/lancador_gravador.h"
#include "platform/relogio.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace harness {

plat::RelogioFixo &relogio();
LancadorGravador &lancador();

// The folder the test runs in (its current folder).
QString pasta();

// Writes bytes to a file of the test's folder.
void escrever_ficheiro(const QString &nome, const QByteArray &bytes);
QByteArray ler_ficheiro(const QString &nome);
// The whole content of a file as the program's reader takes it (plat::LeitorFicheiro): false
// when it is missing, unreadable or anything but a regular file (a folder, a pipe, a device).
bool ler_bytes(const QString &caminho, QByteArray &out);
// The bytes of a file named by its own bytes (as the disk holds the name, whatever its reading),
// read straight from the system; "<missing>" when it cannot be opened.
QByteArray conteudo_por_bytes(const QByteArray &nome);
// Writes the lines as the program's files are: Windows-1252, each ended by CR LF.
void escrever_linhas(const QString &nome, const QStringList &linhas);
// Creates `n` empty files "a0.txt", "a1.txt", ... in the test's folder (a crowded folder).
void criar_ficheiros_vazios(int n);
// The lines of a Windows-1252, CR LF file of the test's folder (no empty last item).
QStringList ler_linhas(const QString &nome);
// Two key files whose names read the same, "dé.txt": one named in UTF-8, the other by its
// Windows-1252 bytes (which no QString path spells), each holding its own lines.
void escrever_nomes_gemeos(const QStringList &em_utf8, const QStringList &em_cp1252);

// The call count of sortear_dois_digitos (calls made so far, SorteioDoisDigitos included),
// and putting it at n (the next call uses n + 1); a batch that holds the generator hands it
// back first.
std::uint64_t chamadas_dois_digitos();
void definir_chamadas_dois_digitos(std::uint64_t n);

// The start and end of every test, called by the test programs' listeners.
void iniciar_nucleo();
void terminar_nucleo();

// Qt's messages on stderr, less the offscreen platform's notice, for every window shown,
// that it cannot raise it.
void instalar_mensagens_qt();

}  // namespace harness
