#include "platform/lancador.h"

#include <QStringList>
#include <QSysInfo>
#include <QUrl>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/ficheiros.h"

extern char **environ;

namespace plat {

namespace {

Lancador *g_lancador = nullptr;

Lancador &lancador_sistema() {
  static Lancador l;
  return l;
}

}  // namespace

Lancador::~Lancador() = default;

namespace {

// The entries of PATH, as bytes (a folder named in Windows-1252 is reached by its own bytes):
// the absolute ones, or the others. Programs are looked up only in the absolute ones: an empty
// or relative entry would mean the current folder, where the user's files (and anything placed
// among them) live.
QByteArrayList entradas_do_path(bool absolutas) {
  QByteArrayList entradas;
  if (!qEnvironmentVariableIsSet("PATH")) return entradas;
  for (const QByteArray &p : qgetenv("PATH").split(':'))
    if (p.startsWith('/') == absolutas) entradas << p;
  return entradas;
}

QByteArrayList pastas_do_path() { return entradas_do_path(true); }

// A path or name of outside bytes as a box shows it: as text, on one line (nome_numa_linha).
QString nome_na_caixa(const QByteArray &bytes) { return nome_numa_linha(caminho_de_bytes(bytes)); }

// Why a program found under its name cannot be run, in the words of the other file boxes:
// the program's path, what stands in the way, then the system's own text.
QString razao_arranque(const QByteArray &executavel, const QString &porque, int codigo) {
  return com_texto_do_sistema(nome_na_caixa(executavel) + QLatin1Char(' ') + porque, codigo);
}

// Whether the file lies on a disk mounted without the right to run programs.
bool em_disco_sem_execucao(const QByteArray &caminho) {
  struct statvfs v {};
  return ::statvfs(caminho.constData(), &v) == 0 && (v.f_flag & ST_NOEXEC) != 0;
}

// The interpreter a script names on its "#!" line, as the system reads it; "" for a program
// that is no script (or cannot be read).
QByteArray interpretador_pedido(const QByteArray &executavel) {
  const int fd = ::open(executavel.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {};
  char inicio[256];
  ssize_t n;
  do {
    n = ::read(fd, inicio, sizeof inicio);
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  if (n < 2 || inicio[0] != '#' || inicio[1] != '!') return {};
  const QByteArray linha(inicio + 2, n - 2);
  qsizetype i = 0;
  while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t')) ++i;
  qsizetype fim = i;
  while (fim < linha.size() && linha[fim] != ' ' && linha[fim] != '\t' && linha[fim] != '\n' && linha[fim] != '\0') ++fim;
  return linha.mid(i, fim - i);
}

// What stands in the way of running the file `st` describes by what it is (a folder, a special
// file, one without permission to run); "" when it may be run. `codigo` gets the error to quote.
QString impedimento(const QByteArray &caminho, const struct stat &st, int &codigo) {
  if (S_ISDIR(st.st_mode)) {
    codigo = EISDIR;
    return QStringLiteral("é uma pasta, não um programa");
  }
  if (!S_ISREG(st.st_mode)) {
    codigo = EACCES;
    return QStringLiteral("não é um programa, mas um ficheiro especial");
  }
  if (::faccessat(AT_FDCWD, caminho.constData(), X_OK, AT_EACCESS) != 0) {
    codigo = errno;
    return QStringLiteral("não tem permissão de execução");
  }
  return {};
}

// What stands in the way of a file that the system refused to run (execve's error).
QString porque_nao_arranca(const QByteArray &executavel, int codigo) {
  const QByteArray interpretador = interpretador_pedido(executavel);
  const QString pedido = interpretador.isEmpty() ? QString()
                                                 : QStringLiteral("pede como interpretador ") +
                                                       nome_na_caixa(interpretador) + QStringLiteral(", que ");
  const QString sem_interpretador = QStringLiteral("precisa de um interpretador que não existe");
  switch (codigo) {
    case EISDIR: return QStringLiteral("é uma pasta, não um programa");
    case ENOEXEC: return QStringLiteral("não é um programa que este sistema saiba executar");
    case ENOENT: {
      // A program's own loader, unnamed here, may be what is missing.
      if (interpretador.isEmpty()) return sem_interpretador;
      struct stat st {};
      if (::stat(interpretador.constData(), &st) != 0) {
        // A script saved with Windows line ends asks for its interpreter with a CR after the
        // name, which a box does not show: said, where the name without it is there.
        QByteArray sem_cr = interpretador;
        while (sem_cr.endsWith('\r')) sem_cr.chop(1);
        if (sem_cr.size() < interpretador.size() && !sem_cr.isEmpty() && ::stat(sem_cr.constData(), &st) == 0)
          return QStringLiteral("pede como interpretador ") + nome_na_caixa(sem_cr) +
                 QStringLiteral(" seguido de um CR (fins de linha do Windows), que não existe");
        return pedido + QStringLiteral("não existe");
      }
      // The interpreter is there: the one missing is the one it needs in turn.
      return pedido + sem_interpretador;
    }
    case EACCES:
    case EPERM: {
      // A script's own permission was seen before it was started: the refusal may be its
      // interpreter's, or the disk's.
      struct stat st {};
      if (!interpretador.isEmpty() && ::stat(interpretador.constData(), &st) == 0) {
        int ignorado = 0;
        if (const QString i = impedimento(interpretador, st, ignorado); !i.isEmpty()) return pedido + i;
        if (em_disco_sem_execucao(interpretador))
          return pedido + QStringLiteral("está num disco que não permite executar programas");
      }
      if (em_disco_sem_execucao(executavel)) return QStringLiteral("está num disco que não permite executar programas");
      if (::faccessat(AT_FDCWD, executavel.constData(), X_OK, AT_EACCESS) != 0)
        return QStringLiteral("não tem permissão de execução");
      return QStringLiteral("não pôde ser iniciado");
    }
    default: return QStringLiteral("não pôde ser iniciado");
  }
}

// Starts the program (an absolute path) without a shell and without waiting, with the
// arguments as exact bytes (a file's name reaches it as it stands on the disk, whatever its
// reading). It gets the environment with PATH cut to its absolute entries, so that what it
// starts in turn is not looked up in the current folder either. The program is started from
// a child that ends at once (no zombie is left) and signals back whether it could be run.
// Gives 0 when it runs, otherwise the system's error number.
int iniciar_destacado(const QByteArray &programa, const std::vector<QByteArray> &argumentos) {
  const QByteArray path = "PATH=" + pastas_do_path().join(':');
  std::vector<QByteArray> ambiente;
  for (char **e = environ; e && *e; ++e)
    if (std::strncmp(*e, "PATH=", 5) != 0) ambiente.emplace_back(*e);
  ambiente.push_back(path);
  // Everything the children need is made before the fork: after it, only calls that are safe
  // in a child of a threaded program.
  std::vector<char *> argv{const_cast<char *>(programa.constData())};
  for (const QByteArray &a : argumentos) argv.push_back(const_cast<char *>(a.constData()));
  argv.push_back(nullptr);
  std::vector<char *> envp;
  for (QByteArray &e : ambiente) envp.push_back(e.data());
  envp.push_back(nullptr);

  int canal[2];
  if (::pipe2(canal, O_CLOEXEC) != 0) return errno;
  const pid_t filho = ::fork();
  if (filho < 0) {
    const int codigo = errno;
    ::close(canal[0]);
    ::close(canal[1]);
    return codigo;
  }
  if (filho == 0) {
    ::setsid();
    const pid_t neto = ::fork();
    if (neto == 0) {
      // The program starts with the signals as a new program has them: this one ignores some.
      struct sigaction padrao {};
      padrao.sa_handler = SIG_DFL;
      for (int sinal : {SIGPIPE, SIGXFSZ}) ::sigaction(sinal, &padrao, nullptr);
      sigset_t nenhum;
      ::sigemptyset(&nenhum);
      ::sigprocmask(SIG_SETMASK, &nenhum, nullptr);
      ::execve(argv[0], argv.data(), envp.data());
      const int codigo = errno;
      [[maybe_unused]] const ssize_t w = ::write(canal[1], &codigo, sizeof codigo);
      ::_exit(127);
    }
    if (neto < 0) {
      const int codigo = errno;
      [[maybe_unused]] const ssize_t w = ::write(canal[1], &codigo, sizeof codigo);
    }
    ::_exit(neto < 0 ? 1 : 0);
  }
  ::close(canal[1]);
  int estado = 0;
  while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes without a word when the program is running (close-on-exec).
  int codigo = 0;
  ssize_t r;
  do {
    r = ::read(canal[0], &codigo, sizeof codigo);
  } while (r < 0 && errno == EINTR);
  ::close(canal[0]);
  if (r == static_cast<ssize_t>(sizeof codigo) && codigo != 0) return codigo;
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && r == 0 ? 0 : ECHILD;
}

// Whether an ELF program is shorter than the parts of it that the system loads: such a file is
// taken by the system, then dies at once (a program cut off in a copy or a download). Programs of
// another byte order or of no ELF kind are left to the system to judge.
template <typename Cabecalho, typename Segmento>
bool elf_truncado(int fd, off_t tamanho) {
  Cabecalho c{};
  if (::pread(fd, &c, sizeof c, 0) != static_cast<ssize_t>(sizeof c)) return true;
  if (c.e_phentsize != sizeof(Segmento) || c.e_phnum == 0) return false;  // the system's own to refuse
  const unsigned long long fim_tabela =
      static_cast<unsigned long long>(c.e_phoff) + static_cast<unsigned long long>(c.e_phnum) * sizeof(Segmento);
  if (fim_tabela > static_cast<unsigned long long>(tamanho)) return true;
  for (unsigned i = 0; i < c.e_phnum; ++i) {
    Segmento s{};
    if (::pread(fd, &s, sizeof s, static_cast<off_t>(c.e_phoff + i * sizeof(Segmento))) !=
        static_cast<ssize_t>(sizeof s))
      return true;
    if (s.p_type != PT_LOAD && s.p_type != PT_INTERP) continue;
    const unsigned long long fim = static_cast<unsigned long long>(s.p_offset) + s.p_filesz;
    if (fim < s.p_offset || fim > static_cast<unsigned long long>(tamanho)) return true;
  }
  return false;
}

bool programa_truncado(const QByteArray &executavel) {
  const int fd = ::open(executavel.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  unsigned char ident[EI_NIDENT] = {};
  bool truncado = false;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::pread(fd, ident, sizeof ident, 0) == EI_NIDENT &&
      std::memcmp(ident, ELFMAG, SELFMAG) == 0) {
    const bool nativo = ident[EI_DATA] == (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB);
    if (nativo && ident[EI_CLASS] == ELFCLASS64) truncado = elf_truncado<Elf64_Ehdr, Elf64_Phdr>(fd, st.st_size);
    if (nativo && ident[EI_CLASS] == ELFCLASS32) truncado = elf_truncado<Elf32_Ehdr, Elf32_Phdr>(fd, st.st_size);
  }
  ::close(fd);
  return truncado;
}

// Starts the first file of that name on the absolute PATH entries that starts, trying them in
// order as the system's own search does, but passing over every one that cannot start: one
// that is not there, a folder, a file without permission to run, a script whose interpreter is
// missing, a file of no program kind (never run by a shell instead) or a program cut short.
// Gives the path of the one started, "" when none started. *porque then tells why the first
// thing of that name that stood there could not be started (or which PATH folder could not be
// entered), in words and the system's text; it stays empty when nothing stood there.
QByteArray iniciar_do_path(const QString &programa, const std::vector<QByteArray> &argumentos,
                           QString *porque = nullptr) {
  if (porque) porque->clear();
  if (programa.isEmpty() || programa.contains(QLatin1Char('/'))) return {};
  const QByteArray nome = caminho_em_bytes(programa);
  for (const QByteArray &pasta : pastas_do_path()) {
    const QByteArray candidato = pasta + (pasta.endsWith('/') ? "" : "/") + nome;
    QByteArray quem = candidato;  // what the reason names
    struct stat st {};
    QString falha;
    int codigo = 0;
    if (::stat(candidato.constData(), &st) != 0) {
      codigo = errno;
      struct stat ligacao {};
      if ((codigo == ENOENT || codigo == ENOTDIR) && ::lstat(candidato.constData(), &ligacao) == 0 &&
          S_ISLNK(ligacao.st_mode)) {
        char destino[PATH_MAX];
        const ssize_t n = ::readlink(candidato.constData(), destino, sizeof destino);
        falha = QStringLiteral("é uma ligação para ") +
                (n > 0 ? nome_na_caixa(QByteArray(destino, n)) : QStringLiteral("um ficheiro")) +
                QStringLiteral(", que não existe");
      } else if (codigo == EACCES) {
        // Nothing can be told of what the folder holds: the folder is what stands in the way.
        quem = pasta;
        falha = QStringLiteral("é uma pasta do PATH sem permissão de entrada");
      } else if (codigo != ENOENT && codigo != ENOTDIR) {
        falha = QStringLiteral("não pôde ser iniciado");
      }
    } else {
      falha = impedimento(candidato, st, codigo);
      if (falha.isEmpty() && programa_truncado(candidato)) {
        codigo = ENOEXEC;
        falha = QStringLiteral("é um programa truncado, mais curto do que as partes que o sistema carrega");
      }
      if (falha.isEmpty()) {
        codigo = iniciar_destacado(candidato, argumentos);
        if (codigo == 0) return candidato;
        falha = porque_nao_arranca(candidato, codigo);
      }
    }
    if (!falha.isEmpty() && porque && porque->isEmpty()) *porque = razao_arranque(quem, falha, codigo);
  }
  return {};
}

// Hands the target to the desktop's opener, found as programs are (never through the current
// folder). True when it took the target; otherwise *porque tells why, as iniciar_do_path does.
bool abrir_no_ambiente(const QByteArray &alvo, QString *porque = nullptr) {
  if (alvo.isEmpty()) {
    if (porque) porque->clear();
    return false;
  }
  return !iniciar_do_path(QStringLiteral("xdg-open"), {alvo}, porque).isEmpty();
}

}  // namespace

bool Lancador::iniciar_programa(const QString &programa, const QString &caminho, QString *razao) {
  if (razao) razao->clear();
  // The file's own bytes; a name starting with "-" would be read as an option by the editor.
  const QByteArray bytes = caminho_em_bytes(caminho);
  QString porque;
  if (!iniciar_do_path(programa, {bytes.startsWith('-') ? "./" + bytes : bytes}, &porque).isEmpty()) return true;
  if (razao) *razao = porque;
  if (programa.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) != 0 || caminho.isEmpty()) return false;
  // The desktop may hand the file to a program running elsewhere: an absolute path.
  QString porque_abridor;
  if (abrir_no_ambiente(caminho_em_bytes(caminho_absoluto(caminho)), &porque_abridor)) {
    if (razao) razao->clear();
    return true;
  }
  if (razao && razao->isEmpty()) *razao = porque_abridor;
  return false;
}

QStringList entradas_relativas_do_path() {
  QStringList entradas;
  for (const QByteArray &p : entradas_do_path(false)) entradas << nome_na_caixa(p);
  entradas.removeDuplicates();
  return entradas;
}

bool Lancador::endereco_aceite(const QString &url) {
  const QUrl u(url.trimmed(), QUrl::StrictMode);
  if (!u.isValid()) return false;
  const QString esquema = u.scheme().toLower();
  if (esquema == QLatin1String("mailto")) return !u.path().isEmpty();
  return (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !u.host().isEmpty();
}

void Lancador::abrir_endereco_web(const QString &url) {
  if (!endereco_aceite(url)) return;
  abrir_no_ambiente(QUrl(url.trimmed(), QUrl::StrictMode).toString(QUrl::FullyEncoded).toUtf8());
}

Lancador &lancador() { return g_lancador ? *g_lancador : lancador_sistema(); }

void definir_lancador(Lancador *l) { g_lancador = l; }

}  // namespace plat
