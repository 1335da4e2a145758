#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <unistd.h>

#include "platform/ficheiros.h"

namespace {
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}
void criar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

TEST(Ficheiros, WritesLinesInCp1252WithCrLf) {
    FicheiroTexto f(caminho_na_pasta(QStringLiteral("a.txt")));
    f.escrever_linha(QStringLiteral("Olá €"));
    f.escrever_linha(QString());
    ASSERT_TRUE(f.gravar());
    EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray("Ol\xE1 \x80\r\n\r\n"));
}

TEST(Ficheiros, ReplacesTheWholeOldFile) {
    criar(QStringLiteral("a.txt"), "uma linha muito comprida que deve desaparecer\r\n");
    FicheiroTexto f(QStringLiteral("a.txt"));
    f.escrever_linha(QStringLiteral("x"));
    ASSERT_TRUE(f.gravar());
    EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray("x\r\n"));
    FicheiroTexto vazio(QStringLiteral("a.txt"));
    ASSERT_TRUE(vazio.gravar());
    EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray());
}

TEST(Ficheiros, FailedWriteReportsAndKeepsTheOldFile) {
    // A folder whose name is taken by a regular file cannot hold anything, even for root.
    criar(QStringLiteral("bloqueio"), "not a folder");
    FicheiroTexto f(QStringLiteral("bloqueio/a.txt"));
    f.escrever_linha(QStringLiteral("x"));
    QString erro;
    EXPECT_FALSE(f.gravar(&erro));
    EXPECT_FALSE(erro.isEmpty());

    // The target is a folder: it stays a folder, with its content.
    QDir().mkdir(QStringLiteral("pasta.txt"));
    criar(QStringLiteral("pasta.txt/dentro"), "old");
    FicheiroTexto g(QStringLiteral("pasta.txt"));
    g.escrever_linha(QStringLiteral("x"));
    EXPECT_FALSE(g.gravar(&erro));
    EXPECT_EQ(conteudo(QStringLiteral("pasta.txt/dentro")), QByteArray("old"));

    FicheiroTexto sem_nome{QString()};
    EXPECT_FALSE(sem_nome.gravar());
}

TEST(Ficheiros, FailedWriteInReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QDir().mkdir(QStringLiteral("ro"));
    criar(QStringLiteral("ro/a.txt"), "old\r\n");
    QFile::setPermissions(QStringLiteral("ro"), QFile::ReadOwner | QFile::ExeOwner);
    FicheiroTexto f(QStringLiteral("ro/a.txt"));
    f.escrever_linha(QStringLiteral("new"));
    EXPECT_FALSE(f.gravar());
    EXPECT_EQ(conteudo(QStringLiteral("ro/a.txt")), QByteArray("old\r\n"));
    QFile::setPermissions(QStringLiteral("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Ficheiros, ReadAndDelete) {
    QByteArray bytes = "stale";
    EXPECT_FALSE(ler_bytes(QStringLiteral("falta.txt"), bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(ler_bytes(QString(), bytes));
    QDir().mkdir(QStringLiteral("pasta"));
    EXPECT_FALSE(ler_bytes(QStringLiteral("pasta"), bytes));
    EXPECT_FALSE(apagar_ficheiro(QStringLiteral("pasta")));
    EXPECT_TRUE(QDir(QStringLiteral("pasta")).exists());

    criar(QStringLiteral("b.txt"), QByteArray("a\0b", 3));
    ASSERT_TRUE(ler_bytes(QStringLiteral("b.txt"), bytes));
    EXPECT_EQ(bytes, QByteArray("a\0b", 3));
    EXPECT_TRUE(apagar_ficheiro(caminho_na_pasta(QStringLiteral("b.txt"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("b.txt")));
    EXPECT_FALSE(apagar_ficheiro(QStringLiteral("b.txt")));
}

TEST(Ficheiros, CurrentFolder) {
    EXPECT_EQ(pasta_atual(), QDir::currentPath());
    EXPECT_EQ(caminho_na_pasta(QStringLiteral("chaves.txt")), QDir::currentPath() + QStringLiteral("/chaves.txt"));
}
