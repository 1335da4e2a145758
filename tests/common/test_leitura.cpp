#include <gtest/gtest.h>

#include <QFile>

#include "common/leitura.h"

namespace {
std::vector<QString> dividir(const QByteArray& bytes) {
    std::vector<QString> v;
    dividir_linhas(bytes, v);
    return v;
}
using L = std::vector<QString>;
}  // namespace

TEST(Leitura, LineEnds) {
    const std::pair<QByteArray, L> casos[] = {
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"abc\nde\n", {"abc", "de"}},
        {"\n\n", {}},
        {"", {}},
        {"x\ry\r\n", {"x y"}},
        {"\r\n", {""}},
        {"a\r\n\r", {"a", " "}},
        {"a\r\r\n", {"a "}},
        {"\ra", {" a"}},
        {"\x80\xE7\r\n", {QStringLiteral("€ç")}},
        {QByteArray("a\0b\n", 4), {QString("a") + QChar(0) + "b"}},
    };
    for (const auto& [bytes, esperado] : casos) EXPECT_EQ(dividir(bytes), esperado) << bytes.toHex().constData();
}

namespace {
QByteArray linhas_numeradas(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += QByteArray::number(i) + "\r\n";
    return b;
}
}  // namespace

TEST(Leitura, LimitCountsHeaderLinesAndStopsReading) {
    struct Caso {
        int linhas_ficheiro, cabecalho;
        size_t esperadas;
        bool limite;
    };
    const Caso casos[] = {
        {32766, 0, 32766, false},
        {32767, 0, 32767, true},
        {40000, 0, 32767, true},
        {32763, 4, 32767, true},
        {32762, 4, 32766, false},
    };
    for (const auto& c : casos) {
        std::vector<QString> v(static_cast<size_t>(c.cabecalho), QStringLiteral("cabeçalho"));
        const ResultadoLeitura r = dividir_linhas(linhas_numeradas(c.linhas_ficheiro), v);
        EXPECT_TRUE(r.completo);
        EXPECT_EQ(r.limite_atingido, c.limite) << c.linhas_ficheiro;
        ASSERT_EQ(v.size(), c.esperadas) << c.linhas_ficheiro;
        EXPECT_EQ(v.back(), QString::number(c.esperadas - static_cast<size_t>(c.cabecalho)));
    }
}

TEST(Leitura, CallbackCanStop) {
    std::vector<QString> recebidas;
    const bool parou = dividir_linhas("a\nb\nc\n", 6, [&](QString&& l) {
        recebidas.push_back(l);
        return recebidas.size() < 2;
    });
    EXPECT_TRUE(parou);
    EXPECT_EQ(recebidas, (L{"a", "b"}));
}

TEST(Leitura, FromFile) {
    {
        QFile f("k.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("um\r\ndois\r\n");
    }
    std::vector<QString> v{"h"};
    bool limite = true;
    ASSERT_TRUE(ler_linhas_de_ficheiro("k.txt", v, &limite));
    EXPECT_FALSE(limite);
    EXPECT_EQ(v, (L{"h", "um", "dois"}));

    QStringList lista;
    ASSERT_TRUE(ler_linhas_de_ficheiro("k.txt", lista));
    EXPECT_EQ(lista, (QStringList{"um", "dois"}));

    // Broken off: the list keeps what it held.
    for (const QString& caminho : {QString(), QStringLiteral("falta.txt"), QStringLiteral(".")}) {
        std::vector<QString> w{"h"};
        EXPECT_FALSE(ler_linhas_de_ficheiro(caminho, w)) << caminho.toStdString();
        EXPECT_EQ(w, L{"h"});
    }
}
