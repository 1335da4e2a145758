#pragma once
// Starting the text editor on a file and opening web addresses in the desktop's browser.
// Callers go through lancador(); tests put a recorder of their own in place.

#include <QString>
#include <QStringList>

namespace plat {

class Lancador {
 public:
  virtual ~Lancador();

  // Starts the program, looked up on the absolute folders of the system search path only
  // (never the current folder; PATH and the folders taken as bytes), with the path as its one
  // argument (its exact bytes: paths are text that keeps them, see plat::caminho_de_bytes),
  // without a shell and without waiting. Each file of that name on PATH is tried in order, as
  // the system's own search does, and one that cannot start is passed over for the next: a
  // folder, a file without permission to run, a dangling link, a script whose interpreter is
  // missing or cannot run, a file of no program kind (never handed to a shell instead), a
  // program cut short, a disk that runs no programs. "notepad.exe", when none on the path
  // starts, stands for the desktop's default application for text files. True when a process
  // was started (or the desktop accepted the file). Otherwise *razao says why, in words and the
  // system's text in brackets: the first refusal on PATH, named, and what stands in its way (a
  // PATH folder that may not be entered is named itself); it is empty when nothing stood there.
  virtual bool iniciar_programa(const QString &programa, const QString &caminho, QString *razao = nullptr);

  // Opens an http, https or mailto address with the desktop's default handler; anything else
  // is ignored, and so is the outcome.
  virtual void abrir_endereco_web(const QString &url);

  // Whether an address is one that abrir_endereco_web passes on.
  static bool endereco_aceite(const QString &url);
};

// The entries of PATH that programs are never looked up in: the empty and relative ones, which
// stand for the current folder or folders under it; as a box names them (nome_numa_linha), each
// once, in PATH's order.
QStringList entradas_relativas_do_path();

// The launcher in use. Never null.
Lancador &lancador();
// Puts a launcher in place (not owned); nullptr restores the desktop one.
void definir_lancador(Lancador *l);

}  // namespace plat
