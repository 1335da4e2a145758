#include "platform/lancador.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUrl>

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

// Starts the program (an absolute path) without a shell and without waiting. It gets the
// environment with PATH cut to its absolute entries, so that what it starts in turn is not
// looked up in the current folder either.
bool iniciar_destacado(const QString &executavel, const QStringList &argumentos) {
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("PATH"), pastas_do_path().join(QLatin1Char(':')));
  QProcess p;
  p.setProgram(executavel);
  p.setArguments(argumentos);
  p.setProcessEnvironment(ambiente);
  return p.startDetached();
}

// The desktop's opener, found by an absolute path (never through the current folder).
bool abrir_no_ambiente(const QString &alvo) {
  const QString abridor = Lancador::procurar_no_path(QStringLiteral("xdg-open"));
  if (abridor.isEmpty() || alvo.isEmpty()) return false;
  return iniciar_destacado(abridor, QStringList{alvo});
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
    // A name starting with "-" would be read as an option by the editor.
    const QString argumento = caminho.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + caminho : caminho;
    return iniciar_destacado(executavel, QStringList{argumento});
  }
  if (programa.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0) {
    if (caminho.isEmpty()) return false;
    return abrir_no_ambiente(QFileInfo(caminho).absoluteFilePath());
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
  abrir_no_ambiente(QUrl(url.trimmed(), QUrl::StrictMode).toString(QUrl::FullyEncoded));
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
