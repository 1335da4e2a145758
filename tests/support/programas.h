#pragma once
// Files standing on PATH under a program's name, for the tests of the real launcher: programs
// that run and leave a mark, and the kinds of file that cannot start.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

namespace harness {

// Writes `corpo` to `caminho`, with the permissions given (read, write and run for the owner
// unless told).
inline bool escrever_programa(const QString &caminho, const QByteArray &corpo,
                              QFile::Permissions modo = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) {
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool escrito = f.write(corpo) == corpo.size();
  f.close();
  return escrito && f.setPermissions(modo);
}

// A shell script that, when it runs, writes its own path and its arguments to `saida`, each
// followed by "|".
inline bool programa_que_marca(const QString &caminho, const QString &saida) {
  return escrever_programa(caminho, "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > '" + QFile::encodeName(saida) + "'\n");
}

// The first `bytes` bytes of a real program (/bin/true): a program cut short in a copy.
inline QByteArray programa_cortado(qint64 bytes) {
  QFile f(QStringLiteral("/bin/true"));
  return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

// The size of that real program.
inline qint64 tamanho_do_programa_real() { return QFileInfo(QStringLiteral("/bin/true")).size(); }

// What a started program wrote to `nome`, once it is there: each script writes its line in one
// go, so the file is whole once it is not empty (a program that never writes fails the test
// after half a minute, which no machine, however busy, takes to start a shell script).
inline QByteArray esperar_marca(const QString &nome) {
  for (int i = 0; i < 3000 && QFileInfo(nome).size() == 0; ++i) QThread::msleep(10);
  QFile r(nome);
  return r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray("<nada>");
}

}  // namespace harness
