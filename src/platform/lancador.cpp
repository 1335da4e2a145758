#include "platform/lancador.h"

#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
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

// The absolute entries of PATH, as bytes (a folder named in Windows-1252 is reached by its own
// bytes): an empty or relative entry would mean the current folder, where the user's files
// (and anything placed among them) live.
QByteArrayList pastas_do_path() {
  QByteArrayList pastas;
  for (const QByteArray &p : qgetenv("PATH").split(':'))
    if (p.startsWith('/')) pastas << p;
  return pastas;
}

// The first file of that name on the absolute PATH entries that may be run, as execvp would
// pick it; "" when there is none, with *codigo telling why the first one of that name that
// stood there (*recusado, when given) could not be taken (a folder, not executable), ENOENT
// when none stood there.
QByteArray procurar_executavel(const QString &programa, int *codigo, QByteArray *recusado = nullptr) {
  *codigo = ENOENT;
  if (programa.isEmpty() || programa.contains(QLatin1Char('/'))) return {};
  const QByteArray nome = caminho_em_bytes(programa);
  for (const QByteArray &pasta : pastas_do_path()) {
    const QByteArray candidato = pasta + (pasta.endsWith('/') ? "" : "/") + nome;
    struct stat st {};
    int falha = 0;
    if (::stat(candidato.constData(), &st) != 0)
      falha = errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    else if (S_ISDIR(st.st_mode))
      falha = EISDIR;
    else if (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, candidato.constData(), X_OK, AT_EACCESS) != 0)
      falha = EACCES;
    else
      return candidato;
    if (falha != 0 && *codigo == ENOENT) {
      *codigo = falha;
      if (recusado) *recusado = candidato;
    }
  }
  return {};
}

// Why a program found under its name could not be started, in the words of the other file
// boxes: what went wrong, then the system's own text.
QString razao_arranque(const QByteArray &executavel, int codigo) {
  QString porque;
  switch (codigo) {
    case EISDIR: porque = QStringLiteral("é uma pasta, não um programa"); break;
    case EACCES:
    case EPERM: porque = QStringLiteral("não tem permissão de execução"); break;
    case ENOEXEC: porque = QStringLiteral("não é um programa que este sistema saiba executar"); break;
    case ENOENT: porque = QStringLiteral("precisa de um interpretador que não existe"); break;
    default: porque = QStringLiteral("não pôde ser iniciado"); break;
  }
  return com_texto_do_sistema(nome_visivel(caminho_de_bytes(executavel)) + QLatin1Char(' ') + porque, codigo);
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

// The desktop's opener, found by an absolute path (never through the current folder). Gives
// 0 when it took the target, otherwise why not (ENOENT when there is no opener).
int abrir_no_ambiente(const QByteArray &alvo) {
  int codigo = 0;
  const QByteArray abridor = procurar_executavel(QStringLiteral("xdg-open"), &codigo);
  if (abridor.isEmpty()) return codigo;
  if (alvo.isEmpty()) return ENOENT;
  return iniciar_destacado(abridor, {alvo});
}

}  // namespace

QString Lancador::procurar_no_path(const QString &programa) {
  int codigo = 0;
  return caminho_de_bytes(procurar_executavel(programa, &codigo));
}

bool Lancador::iniciar_programa(const QString &programa, const QString &caminho, QString *razao) {
  if (razao) razao->clear();
  int codigo = 0;
  QByteArray recusado;
  const QByteArray executavel = procurar_executavel(programa, &codigo, &recusado);
  if (!executavel.isEmpty()) {
    // The file's own bytes; a name starting with "-" would be read as an option by the editor.
    const QByteArray bytes = caminho_em_bytes(caminho);
    codigo = iniciar_destacado(executavel, {bytes.startsWith('-') ? "./" + bytes : bytes});
    if (codigo != 0 && razao) *razao = razao_arranque(executavel, codigo);
    return codigo == 0;
  }
  // Something stands under the name on PATH, but it cannot be run.
  if (codigo != ENOENT && razao) *razao = razao_arranque(recusado, codigo);
  if (programa.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) != 0 || caminho.isEmpty()) return false;
  // The desktop may hand the file to a program running elsewhere: an absolute path.
  const int ambiente = abrir_no_ambiente(caminho_em_bytes(caminho_absoluto(caminho)));
  if (ambiente != 0 && ambiente != ENOENT && razao) *razao = razao_arranque("xdg-open", ambiente);
  return ambiente == 0;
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

bool LancadorGravador::iniciar_programa(const QString &programa, const QString &caminho, QString *razao) {
  const bool ok = programas_existentes.contains(programa);
  if (razao) razao->clear();
  chamadas.push_back({programa, caminho, ok});
  return ok;
}

void LancadorGravador::abrir_endereco_web(const QString &url) { enderecos << url; }

std::vector<LancadorGravador::Chamada> LancadorGravador::iniciados() const {
  std::vector<Chamada> r;
  for (const auto &c : chamadas)
    if (c.iniciado) r.push_back(c);
  return r;
}

void LancadorGravador::limpar() {
  chamadas.clear();
  enderecos.clear();
}

}  // namespace plat
