#include "platform/lancador.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

Lancador* g_lancador = nullptr;

Lancador& lancador_sistema() {
    static Lancador l;
    return l;
}

}  // namespace

Lancador::~Lancador() = default;

QString Lancador::procurar_no_path(const QString& programa) {
    if (programa.isEmpty() || programa.contains(QLatin1Char('/'))) return {};
    QStringList pastas;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& p : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(p)) pastas << p;  // an empty or relative entry would mean the current folder
    }
    if (pastas.isEmpty()) return {};
    return QStandardPaths::findExecutable(programa, pastas);
}

bool Lancador::iniciar_programa(const QString& programa, const QString& caminho) {
    const QString executavel = procurar_no_path(programa);
    if (!executavel.isEmpty()) {
        // A name starting with "-" would be read as an option by the editor.
        const QString argumento = caminho.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + caminho : caminho;
        return QProcess::startDetached(executavel, QStringList{argumento});
    }
    if (programa.compare(QLatin1String("notepad.exe"), Qt::CaseInsensitive) == 0) {
        if (caminho.isEmpty()) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath()));
    }
    return false;
}

bool Lancador::endereco_aceite(const QString& url) {
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    if (!u.isValid()) return false;
    const QString esquema = u.scheme().toLower();
    if (esquema == QLatin1String("mailto")) return !u.path().isEmpty();
    return (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !u.host().isEmpty();
}

void Lancador::abrir_endereco_web(const QString& url) {
    if (!endereco_aceite(url)) return;
    QDesktopServices::openUrl(QUrl(url.trimmed(), QUrl::StrictMode));
}

Lancador& lancador() { return g_lancador ? *g_lancador : lancador_sistema(); }

void definir_lancador(Lancador* l) { g_lancador = l; }

bool LancadorGravador::iniciar_programa(const QString& programa, const QString& caminho) {
    const bool ok = programas_existentes.contains(programa);
    chamadas.push_back({programa, caminho, ok});
    return ok;
}

void LancadorGravador::abrir_endereco_web(const QString& url) { enderecos << url; }

std::vector<LancadorGravador::Chamada> LancadorGravador::iniciados() const {
    std::vector<Chamada> r;
    for (const auto& c : chamadas)
        if (c.iniciado) r.push_back(c);
    return r;
}

void LancadorGravador::limpar() {
    chamadas.clear();
    enderecos.clear();
}
