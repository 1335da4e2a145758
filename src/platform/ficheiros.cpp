#include "platform/ficheiros.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp1252.h"

namespace plat {

namespace {

// Reading a file builds tens of thousands of short lines, freed again when the next reading
// replaces them. With the allocator's default thresholds every such free hands the top of the
// heap back to the system and the next reading faults it in again (ten times slower for a
// 32767-line file). Freed memory up to 64 MB is kept instead, and buffers up to 32 MB come from
// the heap. Set once, for the whole program, when this file's code is linked in.
const bool memoria_ajustada = [] {
  ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
  return true;
}();

// The character that stands for a byte that is no part of valid UTF-8.
constexpr char16_t kEscape = 0xDC00;
bool e_escape(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// Whether a lone U+DC80..U+DCFF stands in the text (the low half of a surrogate pair is a
// character's, not a byte's).
bool tem_escapes(const QString &s) {
  const QChar *p = s.constData();
  for (qsizetype i = 0, n = s.size(); i < n; ++i) {
    if (p[i].isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate())
      ++i;
    else if (e_escape(p[i].unicode()))
      return true;
  }
  return false;
}

// The length of the valid UTF-8 sequence at p (at most `resto` bytes), 0 when there is none:
// no overlong forms, no surrogates, nothing past U+10FFFF.
int sequencia_utf8(const unsigned char *p, qsizetype resto, char32_t &cp) {
  const unsigned char b = p[0];
  int n;
  char32_t minimo;
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2, cp = b & 0x1F, minimo = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, cp = b & 0x0F, minimo = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, cp = b & 0x07, minimo = 0x10000;
  } else {
    return 0;
  }
  if (resto < n) return 0;
  for (int i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Names on the disk are UTF-8 bytes. A name that is not valid UTF-8 (made by a program that
// names files in Windows-1252) is read as Windows-1252, so that it is listed as its maker
// meant it; the entry keeps its bytes besides.
QString nome_lido(const QByteArray &b) {
  return QByteArrayView(b).isValidUtf8() ? caminho_de_bytes(b) : de_cp1252(b);
}

// The names the folder the process holds has had while the program looked at it (each one
// pasta_atual() gave), for that one folder. A path the program built from any of them is one of
// its own files, reached through the folder it holds: the folder may be moved or renamed under
// the program, and another folder may take its old name, yet every list and action stays with
// the folder the program started in.
struct NomesDaPasta {
  dev_t dispositivo = 0;
  ino_t inode = 0;
  std::vector<QByteArray> nomes;  // the newest first
};
NomesDaPasta &nomes_da_pasta() {
  static NomesDaPasta n;
  return n;
}

// The names kept for the folder now held: those of a folder held before are dropped first.
// nullptr when the folder cannot be told.
std::vector<QByteArray> *nomes_da_pasta_atual() {
  struct stat st {};
  if (::stat(".", &st) != 0) return nullptr;
  NomesDaPasta &n = nomes_da_pasta();
  if (n.dispositivo != st.st_dev || n.inode != st.st_ino) n = {st.st_dev, st.st_ino, {}};
  return &n.nomes;
}

// Keeps `nome` as a name of the folder now held.
void lembrar_nome_da_pasta(const QByteArray &nome) {
  std::vector<QByteArray> *nomes = nomes_da_pasta_atual();
  if (!nomes || (!nomes->empty() && nomes->front() == nome)) return;
  std::erase(*nomes, nome);
  nomes->insert(nomes->begin(), nome);
  if (nomes->size() > 64) nomes->pop_back();
}

// pasta_atual() in its bytes, kept among the folder's names; "" when no name is known.
QByteArray bytes_da_pasta_atual() {
  char buf[PATH_MAX];
  if (::getcwd(buf, sizeof buf)) {
    const QByteArray nome(buf);
    lembrar_nome_da_pasta(nome);
    return nome;
  }
  // A folder removed under the program still names the place it was.
  if (const std::vector<QByteArray> *nomes = nomes_da_pasta_atual(); nomes && !nomes->empty()) return nomes->front();
  const ssize_t n = ::readlink("/proc/self/cwd", buf, sizeof buf - 1);
  if (n <= 0) return {};
  buf[n] = 0;
  QByteArray c(buf);
  const QByteArray apagada = " (deleted)";
  if (c.endsWith(apagada)) c.chop(apagada.size());
  if (!c.startsWith('/')) return {};
  lembrar_nome_da_pasta(c);
  return c;
}

// The bytes the system calls get for a path: its own bytes, never another spelling of the
// same reading. A path inside the current folder (its text starts with one of the names the
// folder has had, pasta_atual()'s, followed by "/" or nothing) is made relative to the folder
// the process holds: the system keeps that folder by identity, so one removed under the
// program fails every read and write instead of being looked up again by its name (and found
// again in a twin of the same reading, or in one made since), and one moved is still the one
// reached.
QByteArray nome_sistema(const QString &caminho) {
  const QByteArray exato = caminho_em_bytes(caminho);
  if (!exato.startsWith('/')) return exato;
  bytes_da_pasta_atual();  // the name the folder has now is one of them
  qsizetype dentro = -1;  // the longest name the path starts with
  for (const QByteArray &pasta : nomes_da_pasta().nomes) {
    if (pasta.size() <= 1 || pasta.size() <= dentro || !exato.startsWith(pasta)) continue;
    if (exato.size() != pasta.size() && exato[pasta.size()] != '/') continue;
    dentro = pasta.size();
  }
  if (dentro < 0) return exato;
  if (exato.size() == dentro) return QByteArrayLiteral(".");
  return '.' + exato.mid(dentro);
}

// Whether the folder of a path (its system bytes) is gone: missing, or removed while the
// process still holds it (a folder with no link left).
bool pasta_em_falta(const QByteArray &sistema) {
  const qsizetype barra = sistema.lastIndexOf('/');
  const QByteArray pasta = barra < 0 ? QByteArrayLiteral(".") : barra == 0 ? QByteArrayLiteral("/") : sistema.left(barra);
  struct stat st {};
  return ::stat(pasta.constData(), &st) != 0 || st.st_nlink == 0;
}

// The reason a folder could not be listed: "Pasta inexistente" when it is gone.
QString razao_lista(int codigo) {
  if (codigo == EACCES || codigo == EPERM)
    return com_texto_do_sistema(QStringLiteral("Sem permissão para ler esta pasta"), codigo);
  return razao_erro(codigo);
}

// The folder part and the name part of a path ("." for a bare name).
QString pasta_do_caminho(const QString &caminho) {
  const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
  if (barra < 0) return QStringLiteral(".");
  return barra == 0 ? QStringLiteral("/") : caminho.left(barra);
}

// The permissions a new file gets: what the process's file mask leaves of rw-rw-rw-.
mode_t modo_novo() {
  static const mode_t modo = [] {
    const mode_t mascara = ::umask(022);
    ::umask(mascara);
    return static_cast<mode_t>(0666 & ~mascara);
  }();
  return modo;
}

bool escrever_tudo(int fd, const char *p, size_t n, int &codigo) {
  while (n > 0) {
    const ssize_t r = ::write(fd, p, n);
    if (r < 0) {
      if (errno == EINTR) continue;
      codigo = errno;
      return false;
    }
    if (r == 0) {
      codigo = EIO;
      return false;
    }
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// The temporary files of saves are named this prefix and six letters or digits.
constexpr char kPrefixoTemporario[] = ".lumevanta-";
constexpr qsizetype kLetrasTemporario = 6;

bool e_nome_temporario(const char *nome) {
  const qsizetype prefixo = qsizetype(sizeof kPrefixoTemporario) - 1;
  if (std::strncmp(nome, kPrefixoTemporario, size_t(prefixo)) != 0) return false;
  qsizetype n = 0;
  for (const char *p = nome + prefixo; *p; ++p, ++n)
    if (!std::isalnum(static_cast<unsigned char>(*p))) return false;
  return n == kLetrasTemporario;
}

// A free-looking temporary name in the folder (tomar_nome_temporario makes sure it is free).
QByteArray nome_temporario(const QByteArray &pasta) {
  static constexpr char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned contador = 0;
  unsigned char sorte[kLetrasTemporario];
  if (::getrandom(sorte, sizeof sorte, GRND_NONBLOCK) != ssize_t(sizeof sorte)) {
    unsigned v = unsigned(::getpid()) * 2654435761u + ++contador * 40503u;
    for (unsigned char &c : sorte) c = static_cast<unsigned char>(v >>= 5);
  }
  QByteArray nome = pasta + '/' + kPrefixoTemporario;
  for (unsigned char c : sorte) nome.append(letras[c % (sizeof letras - 1)]);
  return nome;
}

// Takes a free temporary name in the folder: `tomar` tries one name (0, EEXIST when it is
// taken, or another error), new ones are tried while they are taken. The name taken, or "" with
// the error in `codigo`.
template <class Tomar>
QByteArray tomar_nome_temporario(const QByteArray &pasta, int &codigo, Tomar tomar) {
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    QByteArray nome = nome_temporario(pasta);
    codigo = tomar(nome);
    if (codigo == 0) return nome;
    if (codigo != EEXIST) break;
  }
  return {};
}

// Whether an open file can be given a name through /proc without privileges.
bool nomes_por_proc() {
  static const bool ha = ::access("/proc/self/fd", X_OK) == 0;
  return ha;
}

// Gives the unnamed file open as `fd` the name `destino`, only where no name stands (EEXIST
// otherwise). 0 or the system's error number.
int dar_nome(int fd, const QByteArray &destino) {
  if (::linkat(fd, "", AT_FDCWD, destino.constData(), AT_EMPTY_PATH) == 0) return 0;
  if (errno != ENOENT && errno != EPERM) return errno;  // without privileges: through /proc
  char proprio[48];
  std::snprintf(proprio, sizeof proprio, "/proc/self/fd/%d", fd);
  return ::linkat(AT_FDCWD, proprio, AT_FDCWD, destino.constData(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Puts the complete file named `temporario` under `alvo`: renamed over it or, when `exclusivo`,
// only where no name stands (EEXIST otherwise). 0 or the system's error number.
int por_no_lugar(const QByteArray &temporario, const QByteArray &alvo, bool exclusivo) {
  if (!exclusivo) return ::rename(temporario.constData(), alvo.constData()) == 0 ? 0 : errno;
  if (::renameat2(AT_FDCWD, temporario.constData(), AT_FDCWD, alvo.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  // A filesystem without the exclusive rename: a hard link fails the same way on a taken name.
  if (::link(temporario.constData(), alvo.constData()) != 0) return errno;
  ::unlink(temporario.constData());
  return 0;
}

// Writes the bytes under `caminho`: a new file in the same folder, every byte written, flushed
// to the disk and closed, then put under the name at once (renamed over it or, when
// `exclusivo`, linked under it only if the name is free). The new file has no name until it is
// complete where the system allows it (O_TMPFILE), and otherwise a hidden temporary one; it is
// locked all the while, so that limpar_temporarios() of another copy leaves it alone. Any
// failure leaves the name as it was and no file behind. With `aberto`, the file is not closed:
// *aberto gets it, open for writing at its end.
bool gravar_bytes(const QString &caminho, const QByteArray &dados, bool exclusivo, QString *erro, bool *ocupado,
                  int *aberto = nullptr) {
  if (ocupado) *ocupado = false;
  auto falhou = [&](const QString &texto) {
    if (erro) *erro = texto;
    return false;
  };
  if (caminho.isEmpty()) return falhou(QStringLiteral("Sem nome de ficheiro."));
  if (nome_no_caminho(caminho).isEmpty()) return falhou(razao_erro(EISDIR));
  const QByteArray alvo = nome_sistema(caminho);
  const QByteArray pasta = nome_sistema(pasta_do_caminho(caminho));

  // A file its user may not write is kept: the rename below needs only the folder's permission,
  // and a player who protects a file expects it to stay as it is.
  struct stat antes {};
  const bool substitui = !exclusivo && ::lstat(alvo.constData(), &antes) == 0 && S_ISREG(antes.st_mode);
  if (substitui && ::faccessat(AT_FDCWD, alvo.constData(), W_OK, AT_EACCESS) != 0) {
    const int codigo = errno;
    if (codigo == EACCES || codigo == EPERM)
      return falhou(com_texto_do_sistema(QStringLiteral("O ficheiro está protegido contra a escrita"), codigo));
    return falhou(razao_erro(codigo));
  }
  // A file that is replaced keeps its permissions; a new one gets the usual ones.
  const mode_t modo = substitui ? antes.st_mode & 07777 : modo_novo();

  // The file's name while it has one of its own (none while an unnamed file is written).
  QByteArray temporario;
  int fd = -1;
  if (nomes_por_proc()) {
    fd = ::open(pasta.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, modo);
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      // A folder removed under the program refuses unnamed files as not permitted.
      const int codigo = pasta_em_falta(alvo) ? ENOENT : errno;
      return falhou(razao_erro(codigo));
    }
  }
  if (fd < 0) {
    // A filesystem without unnamed files: a temporary name from the start.
    int codigo = 0;
    temporario = tomar_nome_temporario(pasta, codigo, [&](const QByteArray &nome) {
      fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      return fd < 0 ? errno : 0;
    });
    if (fd < 0) return falhou(razao_erro(codigo));
  }
  ::flock(fd, LOCK_EX);  // released when the last handle closes
  ::fchmod(fd, modo);

  int codigo = 0;
  bool ok = escrever_tudo(fd, dados.constData(), static_cast<size_t>(dados.size()), codigo);
  if (ok && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    codigo = errno;
    ok = false;
  }
  if (ok && !aberto) {
    // Closed (and its error seen) before it takes the name; a second handle keeps the lock.
    const int guarda = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (guarda < 0) {
      codigo = errno;
      ok = false;
    } else {
      if (::close(fd) != 0) {
        codigo = errno;
        ok = false;
      }
      fd = guarda;
    }
  }
  if (ok) {
    if (temporario.isEmpty() && exclusivo) {
      codigo = dar_nome(fd, alvo);
    } else {
      if (temporario.isEmpty()) {
        // A name is given only where none stands: a free temporary one, then put in place.
        temporario = tomar_nome_temporario(pasta, codigo, [&](const QByteArray &nome) { return dar_nome(fd, nome); });
      }
      if (codigo == 0) codigo = por_no_lugar(temporario, alvo, exclusivo);
    }
    if (codigo != 0) {
      ok = false;
      if (exclusivo && codigo == EEXIST && ocupado) *ocupado = true;
    }
  }
  if (!ok) {
    if (!temporario.isEmpty()) ::unlink(temporario.constData());
    ::close(fd);
    return falhou(razao_erro(codigo));
  }
  // The folder is not synced: after a crash the name holds the old file or the new one,
  // each complete, and a save waits on one flush instead of two.
  if (aberto) {
    ::flock(fd, LOCK_UN);
    *aberto = fd;
  } else {
    ::close(fd);
  }
  return true;
}

}  // namespace

FicheiroTexto::FicheiroTexto(const QString &caminho) : caminho_(caminho) {}

void FicheiroTexto::escrever_linha(const QString &linha) {
  conteudo_.append(para_cp1252(linha));
  conteudo_.append("\r\n", 2);
}

bool FicheiroTexto::gravar(QString *erro) { return gravar_bytes(caminho_, conteudo_, false, erro, nullptr); }

bool FicheiroTexto::gravar_novo(QString *erro, bool *ocupado) {
  return gravar_bytes(caminho_, conteudo_, true, erro, ocupado);
}

FicheiroContinuo::~FicheiroContinuo() {
  if (fd_ >= 0) ::close(fd_);
}

bool FicheiroContinuo::abrir(const FicheiroTexto &inicio, QString *erro) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  caminho_ = inicio.caminho();
  // The folder as the path spells it, compared by its bytes: "." or the current folder itself
  // (under any name it has had).
  const QString nome = caminho_.mid(caminho_.lastIndexOf(QLatin1Char('/')) + 1);
  if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") ||
      nome_sistema(pasta_do_caminho(caminho_)) != ".") {
    if (erro) *erro = QStringLiteral("Só se gravam registos na pasta do programa.");
    return false;
  }
  int fd = -1;
  if (!gravar_bytes(caminho_, inicio.conteudo(), false, erro, nullptr, &fd)) return false;
  fd_ = fd;
  tamanho_ = inicio.conteudo().size();
  return true;
}

bool FicheiroContinuo::acrescentar(const FicheiroTexto &linhas, QString *erro) {
  if (fd_ < 0) {
    if (erro) *erro = razao_erro(EBADF);
    return false;
  }
  const QByteArray &dados = linhas.conteudo();
  int codigo = 0;
  if (!escrever_tudo(fd_, dados.constData(), static_cast<size_t>(dados.size()), codigo)) {
    // Part of the lines may have gone in: the file is cut back to its last whole write, and
    // the next write goes on from there.
    if (::ftruncate(fd_, static_cast<off_t>(tamanho_)) == 0) ::lseek(fd_, static_cast<off_t>(tamanho_), SEEK_SET);
    if (erro) *erro = razao_erro(codigo);
    return false;
  }
  tamanho_ += dados.size();
  return true;
}

bool FicheiroContinuo::fechar(QString *erro) {
  if (fd_ < 0) return true;
  int codigo = 0;
  if (::fdatasync(fd_) != 0 && errno != EINVAL && errno != EROFS) codigo = errno;
  if (::close(fd_) != 0 && codigo == 0) codigo = errno;
  fd_ = -1;
  if (codigo != 0 && erro) *erro = razao_erro(codigo);
  return codigo == 0;
}

QString razao_erro(int codigo, bool a_ler) {
  QString razao;
  switch (codigo) {
    case ENOSPC:
    case EDQUOT: razao = QStringLiteral("Sem espaço livre no disco"); break;
    case EFBIG: razao = QStringLiteral("Sem espaço: o ficheiro excede o tamanho máximo permitido"); break;
    case EACCES:
    case EPERM:
      razao = a_ler ? QStringLiteral("Sem permissão para ler o ficheiro")
                    : QStringLiteral("Sem permissão para escrever nesta pasta");
      break;
    case EROFS: razao = QStringLiteral("Sem permissão: o disco só permite leitura"); break;
    case ENOENT: razao = a_ler ? QStringLiteral("Ficheiro inexistente") : QStringLiteral("Pasta inexistente"); break;
    case ENOTDIR: razao = QStringLiteral("Pasta inexistente"); break;
    case EISDIR: razao = QStringLiteral("Existe uma pasta com este nome"); break;
    case EEXIST: razao = QStringLiteral("Já existe um ficheiro com este nome"); break;
    case ENAMETOOLONG: razao = QStringLiteral("Nome de ficheiro demasiado comprido"); break;
    case EIO: razao = QStringLiteral("Erro do disco"); break;
    case EMFILE:
    case ENFILE: razao = QStringLiteral("Demasiados ficheiros abertos"); break;
    case ENOMEM: razao = QStringLiteral("Sem memória livre"); break;
    case ELOOP: razao = QStringLiteral("Ligações simbólicas em círculo"); break;
    default: razao = QStringLiteral("Erro do sistema"); break;
  }
  return com_texto_do_sistema(razao, codigo);
}

QString com_texto_do_sistema(const QString &razao, int codigo) {
  return razao + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(codigo)) + QStringLiteral(").");
}

LeitorFicheiro::~LeitorFicheiro() {
  if (fd_ >= 0) ::close(fd_);
}

bool LeitorFicheiro::abrir(const QString &caminho, QString *erro, bool *inexistente) {
  if (inexistente) *inexistente = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  auto falhou = [&](const QString &texto) {
    if (erro) *erro = texto;
    return false;
  };
  if (caminho.isEmpty()) {
    if (inexistente) *inexistente = true;
    return falhou(QStringLiteral("Sem nome de ficheiro."));
  }
  // Non-blocking, so that a pipe without a writer cannot hold the program at the open.
  const QByteArray sistema = nome_sistema(caminho);
  const int fd = ::open(sistema.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int codigo = errno;
    if (inexistente) *inexistente = codigo == ENOENT;
    // A file missing because its folder is gone (removed under the program, say) is told so.
    return falhou(razao_erro(codigo, !(codigo == ENOENT && pasta_em_falta(sistema))));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int codigo = errno;
    ::close(fd);
    return falhou(razao_erro(codigo, true));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) return falhou(razao_erro(EISDIR, true));
    return falhou(
        QStringLiteral("Não é um ficheiro de texto normal (é um pipe, um dispositivo ou outro "
                       "ficheiro especial)."));
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  fd_ = fd;
  tamanho_ = static_cast<std::int64_t>(st.st_size);
  return true;
}

std::int64_t LeitorFicheiro::ler(char *destino, std::int64_t maximo, QString *erro) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t r = ::read(fd_, destino, static_cast<size_t>(maximo));
    if (r >= 0) return r;
    if (errno == EINTR) continue;
    if (erro) *erro = razao_erro(errno, true);
    return -1;
  }
}

bool apagar_ficheiro(const QString &caminho) {
  if (caminho.isEmpty()) return false;
  const QByteArray c = nome_sistema(caminho);
  struct stat st {};
  if (::stat(c.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  return ::unlink(c.constData()) == 0;
}

EstadoFicheiro estado_ficheiro(const QString &caminho) {
  EstadoFicheiro e;
  struct stat st {};
  if (caminho.isEmpty() || ::lstat(nome_sistema(caminho).constData(), &st) != 0) return e;
  e.existe = true;
  e.regular = S_ISREG(st.st_mode);
  e.dispositivo = static_cast<std::uint64_t>(st.st_dev);
  e.inode = static_cast<std::uint64_t>(st.st_ino);
  e.tamanho = static_cast<std::int64_t>(st.st_size);
  e.modificado_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  e.alterado_ns = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return e;
}

std::vector<EntradaPasta> entradas_na_pasta(const QString &pasta, const QStringList &padroes, bool com_pastas,
                                            QString *erro) {
  if (erro) erro->clear();
  std::vector<QRegularExpression> filtros;
  for (const QString &p : padroes)
    filtros.emplace_back(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                         QRegularExpression::CaseInsensitiveOption);
  std::vector<EntradaPasta> nomes;
  const QByteArray caminho = nome_sistema(pasta.isEmpty() ? QStringLiteral(".") : pasta);
  DIR *d = ::opendir(caminho.constData());
  if (!d) {
    if (erro) *erro = razao_lista(errno);
    return nomes;
  }
  const int dfd = ::dirfd(d);
  for (;;) {
    errno = 0;
    const dirent *e = ::readdir(d);
    if (!e) {
      // A folder removed while it is held opens still, and its reading fails (ENOENT) or
      // finds it without a link.
      int codigo = errno;
      struct stat st {};
      if (codigo == 0 && ::fstat(dfd, &st) == 0 && st.st_nlink == 0) codigo = ENOENT;
      if (codigo != 0) {
        nomes.clear();
        if (erro) *erro = razao_lista(codigo);
      }
      break;
    }
    if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0))) continue;
    bool pasta_ou_ligacao_a_pasta = e->d_type == DT_DIR;
    if (!com_pastas && (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK)) {
      struct stat st {};
      pasta_ou_ligacao_a_pasta = ::fstatat(dfd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (pasta_ou_ligacao_a_pasta && !com_pastas) continue;
    const QByteArray bytes(e->d_name);
    EntradaPasta entrada{nome_lido(bytes), caminho_de_bytes(bytes)};
    bool aceite = filtros.empty();
    for (const auto &f : filtros)
      if (f.match(entrada.nome).hasMatch()) {
        aceite = true;
        break;
      }
    if (aceite) nomes.push_back(std::move(entrada));
  }
  ::closedir(d);
  return nomes;
}

bool pasta_existe(QString *erro) {
  struct stat st {};
  int codigo = 0;
  if (::stat(".", &st) != 0)
    codigo = errno;
  else if (st.st_nlink == 0)
    codigo = ENOENT;  // removed while the process holds it: no name leads to it any more
  if (codigo == 0) return true;
  if (erro) *erro = razao_lista(codigo);
  return false;
}

std::vector<QString> nomes_na_pasta(const QString &pasta, const QStringList &padroes, bool com_pastas) {
  std::vector<QString> nomes;
  for (EntradaPasta &e : entradas_na_pasta(pasta, padroes, com_pastas)) nomes.push_back(std::move(e.nome));
  return nomes;
}

bool existe_na_pasta(const QString &nome) {
  if (nome.isEmpty() || nome.contains(QLatin1Char('/'))) return false;
  struct stat st {};
  const QByteArray c = nome_sistema(caminho_na_pasta(nome));
  if (::lstat(c.constData(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return false;
  if (S_ISLNK(st.st_mode) && ::stat(c.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  return true;
}

QString pasta_atual() {
  const QByteArray nome = bytes_da_pasta_atual();
  // Still nothing: a path that names the lost folder and takes no file.
  return nome.isEmpty() ? QStringLiteral("/proc/self/cwd") : caminho_de_bytes(nome);
}

QString caminho_na_pasta(const QString &nome) { return pasta_atual() + QLatin1Char('/') + nome; }

namespace {
// caminho_absoluto() of a path whose system bytes (nome_sistema) are `sistema`.
QString absoluto_de(const QString &caminho, const QByteArray &sistema) {
  if (sistema.startsWith('/')) return caminho;
  // In the current folder: by the name the folder has now.
  if (sistema == ".") return pasta_atual();
  return caminho_na_pasta(caminho_de_bytes(sistema.startsWith("./") ? sistema.mid(2) : sistema));
}
}  // namespace

QString caminho_absoluto(const QString &caminho) {
  return caminho.isEmpty() ? caminho : absoluto_de(caminho, nome_sistema(caminho));
}

QString caminho_para_outro_programa(const QString &caminho, QString *erro) {
  auto falhou = [&](const QString &texto) {
    if (erro) *erro = texto;
    return QString();
  };
  if (caminho.isEmpty()) return falhou(QStringLiteral("Sem nome de ficheiro."));
  const QByteArray sistema = nome_sistema(caminho);
  struct stat aqui {};
  if (::stat(sistema.constData(), &aqui) != 0) {
    const int codigo = errno;
    return falhou(razao_erro(codigo, !(codigo == ENOENT && pasta_em_falta(sistema))));
  }
  const QString absoluto = absoluto_de(caminho, sistema);
  struct stat pelo_nome {};
  if (::stat(caminho_em_bytes(absoluto).constData(), &pelo_nome) != 0 || pelo_nome.st_dev != aqui.st_dev ||
      pelo_nome.st_ino != aqui.st_ino)
    return falhou(
        QStringLiteral("A pasta do programa mudou de nome ou de lugar, e o ficheiro não se encontra pelo nome "
                       "que ela tem agora."));
  return absoluto;
}

QString nome_no_caminho(const QString &caminho) {
  return nome_visivel(caminho.mid(caminho.lastIndexOf(QLatin1Char('/')) + 1));
}

QString caminho_de_bytes(const QByteArray &bytes) {
  // Decoded here, never by QString::fromUtf8: that drops a leading U+FEFF, and the name would
  // lose a byte.
  QString out;
  out.reserve(bytes.size());
  const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    char32_t cp = 0;
    const int k = sequencia_utf8(p + i, n - i, cp);
    if (k == 0) {
      out.append(QChar(static_cast<char16_t>(kEscape | p[i])));
      ++i;
      continue;
    }
    // By hand: Qt's conversions from UCS-4 would take a leading U+FEFF for a byte order mark.
    if (QChar::requiresSurrogates(cp)) {
      out.append(QChar(QChar::highSurrogate(cp)));
      out.append(QChar(QChar::lowSurrogate(cp)));
    } else {
      out.append(QChar(static_cast<char16_t>(cp)));
    }
    i += k;
  }
  return out;
}

QByteArray caminho_em_bytes(const QString &caminho) {
  if (!tem_escapes(caminho)) return caminho.toUtf8();
  QByteArray out;
  out.reserve(caminho.size() * 3);
  const QChar *p = caminho.constData();
  const qsizetype n = caminho.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = p[i].unicode();
    if (e_escape(c)) {
      out.append(static_cast<char>(c & 0xFF));
      continue;
    }
    qsizetype k = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) k = 2;
    out.append(QStringView(p + i, k).toUtf8());
    i += k - 1;
  }
  return out;
}

QString nome_visivel(const QString &caminho) {
  return tem_escapes(caminho) ? nome_lido(caminho_em_bytes(caminho)) : caminho;
}

QString nome_numa_linha(const QString &nome) {
  QString r = nome_visivel(nome);
  r.removeIf([](QChar c) {
    switch (c.unicode()) {
      case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85: case 0x2028: case 0x2029: return true;
      default: return false;
    }
  });
  return r;
}

int limpar_temporarios() {
  DIR *d = ::opendir(".");
  if (!d) return 0;
  const int dfd = ::dirfd(d);
  int removidos = 0;
  while (const dirent *e = ::readdir(d)) {
    if (!e_nome_temporario(e->d_name)) continue;
    // Only a regular file, never through a link; one the program's user may only write too.
    int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::openat(dfd, e->d_name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat aberto {}, agora {};
    // A save at work holds its lock from before its file has a name until it is put in place:
    // a file locked is left alone, one unlocked is what a killed save left.
    if (::fstat(fd, &aberto) == 0 && S_ISREG(aberto.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dfd, e->d_name, &agora, AT_SYMLINK_NOFOLLOW) == 0 && agora.st_dev == aberto.st_dev &&
        agora.st_ino == aberto.st_ino && ::unlinkat(dfd, e->d_name, 0) == 0)
      ++removidos;
    ::close(fd);
  }
  ::closedir(d);
  return removidos;
}

void escritas_sem_sinal_de_tamanho() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace plat
