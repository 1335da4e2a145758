#pragma once
// Text files of the current folder: Windows-1252, lines ending CR LF, each file replaced whole.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace plat {

// A text file being written. Lines are gathered in memory; gravar() writes them to a new file
// beside the target (without a name until it is complete, where the system allows it), flushes
// it to the disk and renames it over the old one, so the old file is only replaced by a complete
// new one, and a save killed meanwhile leaves no file behind (see limpar_temporarios). A symbolic link standing under the
// name is replaced itself: nothing is ever written through it to another place. A file its user
// may not write (read-only, say) is refused before anything is written, and stays as it was.
class FicheiroTexto {
 public:
  explicit FicheiroTexto(const QString &caminho);

  const QString &caminho() const { return caminho_; }

  // Appends the line (converted to Windows-1252) and CR LF.
  void escrever_linha(const QString &linha);

  // Writes everything gathered so far. False on any failure, with the reason in *erro (in
  // Portuguese, the system's own text after it); the old file, if any, is then left as it was.
  bool gravar(QString *erro = nullptr);

  // As gravar, but only when nothing stands under the name yet: the file is created
  // exclusively, so a file made meanwhile (by another copy of the program, say) is never
  // replaced. *ocupado tells whether it failed because the name was taken.
  bool gravar_novo(QString *erro = nullptr, bool *ocupado = nullptr);

  // The bytes gathered so far.
  const QByteArray &conteudo() const { return conteudo_; }

 private:
  QString caminho_;
  QByteArray conteudo_;
};

// A log written while a long task runs. abrir() creates (or replaces) the file whole with the
// lines gathered in a FicheiroTexto, as gravar() does, and keeps it open; acrescentar() writes
// further gathered lines at its end at once, so a program killed afterwards loses nothing
// written; fechar() flushes it to the disk and closes it. The file is the one created: a name
// changed meanwhile (a link put in its place) is never followed. Only a file of the current
// folder is kept so.
class FicheiroContinuo {
 public:
  FicheiroContinuo() = default;
  FicheiroContinuo(const FicheiroContinuo &) = delete;
  FicheiroContinuo &operator=(const FicheiroContinuo &) = delete;
  ~FicheiroContinuo();  // closes, without waiting for the disk

  // False with the reason in *erro (the old file, if any, is then left as it was).
  bool abrir(const FicheiroTexto &inicio, QString *erro = nullptr);
  // Writes the lines of `linhas` (its name is not used) in one go. False with the reason in
  // *erro; the file then ends as it was before the call, without a part of them.
  bool acrescentar(const FicheiroTexto &linhas, QString *erro = nullptr);
  // False when what was written could not be flushed to the disk.
  bool fechar(QString *erro = nullptr);

  bool aberto() const { return fd_ >= 0; }
  const QString &caminho() const { return caminho_; }

 private:
  int fd_ = -1;
  std::int64_t tamanho_ = 0;
  QString caminho_;
};

// The Portuguese reason for a system error number, followed by the system's own text in
// brackets: "Sem espaço livre no disco (No space left on device)". `a_ler` picks the reading
// side's words where they differ (a missing name is then the file, not the folder).
QString razao_erro(int codigo, bool a_ler = false);
// A reason in words of its own, followed by the system's text for the error in brackets.
QString com_texto_do_sistema(const QString &razao, int codigo);

// A regular file opened for reading, taken in pieces. Anything else (a folder, a pipe, a
// device) is refused without waiting on it.
class LeitorFicheiro {
 public:
  LeitorFicheiro() = default;
  LeitorFicheiro(const LeitorFicheiro &) = delete;
  LeitorFicheiro &operator=(const LeitorFicheiro &) = delete;
  ~LeitorFicheiro();

  // False with the reason in *erro; *inexistente tells a missing file (or a dangling link, or
  // a file whose folder is gone: the reason then names the folder).
  bool abrir(const QString &caminho, QString *erro = nullptr, bool *inexistente = nullptr);
  // Up to `maximo` bytes into destino: the count, 0 at the end, -1 on an error (*erro).
  std::int64_t ler(char *destino, std::int64_t maximo, QString *erro = nullptr);
  // The size the file had when it was opened.
  std::int64_t tamanho() const { return tamanho_; }

 private:
  int fd_ = -1;
  std::int64_t tamanho_ = 0;
};

// Deletes a file. False when it could not be deleted (missing, a folder, no permission).
bool apagar_ficheiro(const QString &caminho);

// What a name stands for on the disk, to tell whether it changed since it was read.
struct EstadoFicheiro {
  bool existe = false;
  bool regular = false;  // a regular file, not a link, a folder or a special file
  std::uint64_t dispositivo = 0, inode = 0;
  std::int64_t tamanho = 0, modificado_ns = 0, alterado_ns = 0;
  friend bool operator==(const EstadoFicheiro &, const EstadoFicheiro &) = default;
};
// The state of the name itself (a link is not followed).
EstadoFicheiro estado_ficheiro(const QString &caminho);

// Every name in the folder that matches one of the patterns ("*.txt", regardless of letter
// case), files, links and special files alike, folders only when `com_pastas`; not capped like
// a list control, in no particular order. Names as they are shown (nome_visivel).
std::vector<QString> nomes_na_pasta(const QString &pasta, const QStringList &padroes, bool com_pastas = false);

// Whether something other than a folder stands under the exact name in the current folder
// (a dangling link counts).
bool existe_na_pasta(const QString &nome);

// The current folder, with "/" between folder names: always an absolute path, as text that
// keeps the folder's bytes (caminho_de_bytes), so a folder named in Windows-1252 is never taken
// for the one of the same reading in UTF-8. It is the name the folder has now (one moved or
// renamed under the program gives its new name); when the folder has been removed, the path it
// had. Every function of this file reaches a path that starts with any name it gave for the
// folder now held through that folder, never by its name again: a list made before the folder
// was moved still lists and reaches its files, not those of a folder made under its old name;
// in a removed folder each read and write fails ("Pasta inexistente") and nothing lands in
// another folder that took its name.
QString pasta_atual();

// The current folder, "/" and the name.
QString caminho_na_pasta(const QString &nome);

// The path as an absolute one, in its bytes: a relative path, or one in the current folder
// under a name it had before, is taken in the current folder by the name it has now.
QString caminho_absoluto(const QString &caminho);

// What a program started elsewhere (the editor) is handed for a file: its absolute path
// (caminho_absoluto), once the file it names is the very file the path reaches here (the same
// one on the disk). "" with the reason in *erro otherwise: the file is missing, or its folder
// was moved or renamed and no name it has now reaches it.
QString caminho_para_outro_programa(const QString &caminho, QString *erro = nullptr);

// The last part of a path, as it is shown: the file's own name (nome_visivel).
QString nome_no_caminho(const QString &caminho);

// Names on the disk are bytes. A path is carried as text that keeps them: the bytes that are
// valid UTF-8 read as their text, and each byte that is not part of valid UTF-8 becomes the
// lone surrogate U+DC00 + byte (a character nobody types and nothing shows), so that
// caminho_em_bytes(caminho_de_bytes(b)) == b for any bytes. Everything in this file takes
// paths so, and reaches those bytes alone: a path without such a character is its UTF-8 bytes,
// never the Windows-1252 bytes of a name that reads the same (a listed name is reached by the
// bytes it was listed under, EntradaPasta::exato).
QString caminho_de_bytes(const QByteArray &bytes);
QByteArray caminho_em_bytes(const QString &caminho);

// How a name (or path) is shown: its bytes as UTF-8 when they are valid UTF-8, otherwise read
// as Windows-1252 whole, as a program that names files in Windows-1252 meant them.
QString nome_visivel(const QString &caminho);

// How a report names a file within one of its lines, and a message box within its text: as it
// is shown (nome_visivel), without the characters that end a line (CR, LF, VT, FF, NEL, LS, PS),
// which a file list draws as nothing in a name, so that the line stays whole between its own
// line ends.
QString nome_numa_linha(const QString &nome);

// A name in a folder: as it is shown and as it stands on the disk (text that keeps its bytes).
// Two names that read the same ("d\xC3\xA9.txt" and "d\xE9.txt" are both "dé.txt") are two
// entries, each with its own bytes.
struct EntradaPasta {
  QString nome;
  QString exato;
};
// As nomes_na_pasta, each name with its bytes. A folder that cannot be listed gives no
// names, and the reason in *erro ("Pasta inexistente" for one that is gone); *erro is emptied
// otherwise.
std::vector<EntradaPasta> entradas_na_pasta(const QString &pasta, const QStringList &padroes,
                                            bool com_pastas = false, QString *erro = nullptr);

// Whether the current folder is still there. A folder moved or renamed is (it is reached under
// its new name); one removed, or moved to another disk (the one held is then deleted), is gone:
// false, with the reason in *erro ("Pasta inexistente").
bool pasta_existe(QString *erro = nullptr);

// Removes the temporary files that saves killed in the middle left in the current folder.
// A save writes a file with no name until it is complete where the system allows it; where
// it does not, or in the instant between naming it and putting it in place, a killed save
// leaves a hidden ".lumevanta-XXXXXX" behind. Every save holds a lock on its file while it
// works, so one that another running copy of the program is writing is never touched. The
// count of files removed.
int limpar_temporarios();

// Called once at the start of the program: a write past a file-size limit (ulimit -f) then
// fails with EFBIG, told to the user like a full disk, instead of killing the program with
// SIGXFSZ in the middle of a write.
void escritas_sem_sinal_de_tamanho();

}  // namespace plat
