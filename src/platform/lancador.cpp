#include "platform/lancador.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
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

// The absolute entries of PATH: an empty or relative entry would mean the current folder,
// where the user's files (and anything placed among them) live.
QStringList pastas_do_path() {
  QStringList pastas;
  const QString path = qEnvironmentVariable("PATH");
  for (const QString &p : path.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(p)) pastas << p;
  return pastas;
}

// Starts the program (an absolute path) without a shell and without waiting, with the
// arguments as exact bytes (a file's name reaches it as it stands on the disk, whatever its
// reading). It gets the environment with PATH cut to its absolute entries, so that what it
// starts in turn is not looked up in the current folder either. The program is started from
// a child that ends at once (no zombie is left) and signals back whether it could be run.
bool iniciar_destacado(const QString &executavel, const std::vector<QByteArray> &argumentos) {
  const QByteArray programa = caminho_em_bytes(executavel);
  const QByteArray path = "PATH=" + pastas_do_path().join(QLatin1Char(':')).toLocal8Bit();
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
  if (::pipe2(canal, O_CLOEXEC) != 0) return false;
  const pid_t filho = ::fork();
  if (filho < 0) {
    ::close(canal[0]);
    ::close(canal[1]);
    return false;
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
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && r == 0;
}

// The desktop's opener, found by an absolute path (never through the current folder).
bool abrir_no_ambiente(const QByteArray &alvo) {
  const QString abridor = Lancador::procurar_no_path(QStringLiteral("xdg-open"));
  if (abridor.isEmpty() || alvo.isEmpty()) return false;
  return iniciar_destacado(abridor, {alvo});
}

// The absolute path of a file as bytes: the current folder's own bytes (never its reading as
// text) before a relative one.
QByteArray absoluto_em_bytes(const QByteArray &caminho) {
  if (caminho.startsWith('/')) return caminho;
  char buf[PATH_MAX];
  if (!::getcwd(buf, sizeof buf)) return QByteArray();
  QByteArray r(buf);
  if (!r.endsWith('/')) r += '/';
  return r + (caminho.startsWith("./") ? caminho.mid(2) : caminho);
}

}  // namespace

QString Lancador::procurar_no_path(const QString &programa) {
  if (programa.isEmpty() || programa.contains(QLatin1Char('/'))) return {};
  const QStringList pastas = pastas_do_path();
  if (pastas.isEmpty()) return {};
  const QString encontrado = QStandardPaths::findExecutable(programa, pastas);
  return QDir::isAbsolutePath(encontrado) ? encontrado : QString();
}

bool Lancador::iniciar_programa(const QString &programa, const QString &caminho) {
  const QString executavel = procurar_no_path(programa);
  if (!executavel.isEmpty()) {
    // The file's own bytes; a name starting with "-" would be read as an option by the editor.
    const QByteArray bytes = caminho_em_bytes(caminho);
    return iniciar_destacado(executavel, {bytes.startsWith('-') ? "./" + bytes : bytes});
  }
  if (programa.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0) {
    if (caminho.isEmpty()) return false;
    // The desktop may hand the file to a program running elsewhere: an absolute path.
    const QByteArray alvo = absoluto_em_bytes(caminho_em_bytes(caminho));
    return !alvo.isEmpty() && abrir_no_ambiente(alvo);
  }
  return false;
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

bool LancadorGravador::iniciar_programa(const QString &programa, const QString &caminho) {
  const bool ok = programas_existentes.contains(programa);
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
