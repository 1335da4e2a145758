#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <random>

#include "common/leitura.h"
#include "support/processos.h"

namespace {
std::vector<QString> dividir(const QByteArray &bytes) {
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
  for (const auto &[bytes, esperado] : casos) EXPECT_EQ(dividir(bytes), esperado) << bytes.toHex().constData();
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
      {32766, 0, 32766, false}, {32767, 0, 32767, true},  {40000, 0, 32767, true},
      {32763, 4, 32767, true},  {32762, 4, 32766, false},
  };
  for (const auto &c : casos) {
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
  const bool parou = dividir_linhas("a\nb\nc\n", 6, [&](QString &&l) {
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
  for (const QString &caminho : {QString(), QStringLiteral("falta.txt"), QStringLiteral(".")}) {
    std::vector<QString> w{"h"};
    EXPECT_FALSE(ler_linhas_de_ficheiro(caminho, w)) << caminho.toStdString();
    EXPECT_EQ(w, L{"h"});
  }
}

namespace {
void gravar_bytes(const char *nome, const QByteArray &b) {
  QFile f(nome);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(b), b.size());
}
}  // namespace

// The file is taken in pieces; lines that span pieces, CRs at piece edges and a last line
// without LF come out as the whole-buffer split gives them.
TEST(Leitura, PiecesGiveTheSameLinesAsTheWholeFile) {
  std::mt19937 gerador(7);
  const char alfabeto[] = {'a', 'b', '\r', '\n', '\n', '\xE9', ' '};
  for (int volta = 0; volta < 4; ++volta) {
    QByteArray b;
    const int tamanho = 200000 + volta * 33331;
    for (int i = 0; i < tamanho; ++i) b += alfabeto[gerador() % sizeof alfabeto];
    if (volta == 1) b += QByteArray(70000, 'z');  // one line longer than a piece
    if (volta == 2) b += '\r';
    gravar_bytes("k.txt", b);
    std::vector<QString> esperado, lido;
    dividir_linhas(b, esperado, SIZE_MAX);
    const LeituraFicheiro r = ler_ficheiro_em_linhas("k.txt", lido, SIZE_MAX, 0);
    EXPECT_TRUE(r.lido);
    EXPECT_EQ(lido, esperado) << "round " << volta;
  }
}

// A line keeps at most the width; the rest of it is skipped, and the next line is whole.
TEST(Leitura, LongLinesAreCutToTheWidth) {
  const QByteArray longa(300000, 'x');
  gravar_bytes("k.txt", longa + "\r\n" + QByteArray(1024, 'y') + "\r\nfim");
  std::vector<QString> v;
  LeituraFicheiro r = ler_ficheiro_em_linhas("k.txt", v);
  EXPECT_TRUE(r.lido);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], QString(kLarguraLinha, QChar('x')));
  EXPECT_EQ(v[1], QString(1024, QChar('y')));  // exactly the width: not cut
  EXPECT_EQ(v[2], "fim");
  v.clear();
  r = ler_ficheiro_em_linhas("k.txt", v, kLimiteLinhas, 513);
  EXPECT_EQ(v[0].size(), 513);
  EXPECT_EQ(v[1].size(), 513);
}

// A huge file costs what the lines kept cost: the reading stops at the limit without taking
// in the rest. Run under a memory cap far below the file's size.
TEST(Leitura, HugeFileStopsAtTheLimitWithoutTakingItIn) {
  QByteArray inicio;
  for (int i = 0; i < 40000; ++i) inicio += "16-29-32-36-41 + 07+09\r\n";
  gravar_bytes("grande.txt", inicio);
  ASSERT_EQ(::truncate("grande.txt", 1LL << 30), 0);  // 1 GB, sparse: costs no disk
  const int r = harness::em_processo_filho([] {
    harness::limitar_memoria(256ull << 20);
    std::vector<QString> v;
    bool limite = false;
    if (!ler_linhas_de_ficheiro("grande.txt", v, &limite)) return 1;
    if (!limite || v.size() != kLimiteLinhas) return 2;
    return v.back() == "16-29-32-36-41 + 07+09" ? 0 : 3;
  });
  EXPECT_EQ(r, 0);
}

// Pipes, devices and dangling links are refused at once, with the reason; nothing waits.
TEST(Leitura, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", "zero.txt"));
  ASSERT_TRUE(QFile::link("nao-existe.txt", "partida.txt"));
  const int r = harness::em_processo_filho(
      [] {
        harness::limitar_memoria(256ull << 20);
        int falhas = 0;
        for (const char *nome : {"pipe.txt", "zero.txt", "partida.txt"}) {
          std::vector<QString> v{"h"};
          if (ler_linhas_de_ficheiro(nome, v)) falhas |= 1;
          if (v != std::vector<QString>{"h"}) falhas |= 2;
          const LeituraFicheiro l = ler_ficheiro_em_linhas(nome, v);
          if (l.lido || l.erro.isEmpty()) falhas |= 4;
          if (l.inexistente != (QByteArray(nome) == "partida.txt")) falhas |= 8;
        }
        return falhas;
      },
      5);
  EXPECT_EQ(r, 0);
}
