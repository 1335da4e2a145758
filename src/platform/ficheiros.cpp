#include "platform/ficheiros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/cp1252.h"

FicheiroTexto::FicheiroTexto(const QString& caminho) : caminho_(caminho) {}

void FicheiroTexto::escrever_linha(const QString& linha) {
    conteudo_.append(para_cp1252(linha));
    conteudo_.append("\r\n", 2);
}

bool FicheiroTexto::gravar(QString* erro) {
    auto falhou = [&](const QString& texto) {
        if (erro) *erro = texto;
        return false;
    };
    if (caminho_.isEmpty()) return falhou(QStringLiteral("No file name"));
    QSaveFile f(caminho_);
    if (!f.open(QIODevice::WriteOnly)) return falhou(f.errorString());
    if (f.write(conteudo_) != conteudo_.size()) {
        const QString texto = f.errorString();
        f.cancelWriting();
        return falhou(texto);
    }
    if (!f.commit()) return falhou(f.errorString());
    return true;
}

bool ler_bytes(const QString& caminho, QByteArray& out) {
    out.clear();
    if (caminho.isEmpty()) return false;
    QFile f(caminho);
    if (QFileInfo(f).isDir()) return false;
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        out.clear();
        return false;
    }
    return true;
}

bool apagar_ficheiro(const QString& caminho) {
    if (caminho.isEmpty()) return false;
    QFileInfo info(caminho);
    if (info.isDir()) return false;
    return QFile::remove(caminho);
}

QString pasta_atual() { return QDir::currentPath(); }

QString caminho_na_pasta(const QString& nome) { return pasta_atual() + QLatin1Char('/') + nome; }
