#pragma once
// Text files of the current folder: Windows-1252, lines ending CR LF, each file replaced whole.

#include <QByteArray>
#include <QString>

// A text file being written. Lines are gathered in memory; gravar() writes them to a
// temporary file beside the target and renames it over the old one, so the old file is
// only replaced by a complete new one.
class FicheiroTexto {
public:
    explicit FicheiroTexto(const QString& caminho);

    const QString& caminho() const { return caminho_; }

    // Appends the line (converted to Windows-1252) and CR LF.
    void escrever_linha(const QString& linha);

    // Writes everything gathered so far. False on any failure, with the system's error text
    // in *erro; the old file, if any, is then left as it was.
    bool gravar(QString* erro = nullptr);

private:
    QString caminho_;
    QByteArray conteudo_;
};

// The whole content of a file. False when the file is missing, unreadable or a folder.
bool ler_bytes(const QString& caminho, QByteArray& out);

// Deletes a file. False when it could not be deleted (missing, a folder, no permission).
bool apagar_ficheiro(const QString& caminho);

// The current folder, with "/" between folder names.
QString pasta_atual();

// The current folder, "/" and the name.
QString caminho_na_pasta(const QString& nome);
