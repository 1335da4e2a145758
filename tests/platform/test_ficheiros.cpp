#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/ficheiros.h"
#include "support/nucleo.h"
#include "support/processos.h"

namespace {
// Goes back to the folder it was made in when it ends.
struct VoltaAPasta {
  QString casa = QDir::currentPath();
  ~VoltaAPasta() { QDir::setCurrent(casa); }
};
QByteArray conteudo(const QString &caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return "<missing>";
  return f.readAll();
}
void criar(const QString &caminho, const QByteArray &bytes) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
// A file under the exact bytes of its name, as another program makes it.
void criar_por_bytes(const QByteArray &nome, const QByteArray &bytes) {
  const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  EXPECT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
  ::close(fd);
}

// The flushes to the disk of this test program, watched (see fdatasync below): for each, the
// name its file has at that moment, the bytes the file holds, and what the name being saved
// holds then.
struct Sincronizacao {
  QByteArray nome;
  QByteArray dados;
  QByteArray sob_o_alvo;
};
const char *alvo_vigiado = nullptr;  // watched while set
std::vector<Sincronizacao> sincronizacoes;

using harness::conteudo_por_bytes;

void registar_sincronizacao(int fd) {
  if (!alvo_vigiado) return;
  Sincronizacao s;
  char ligacao[4096];
  const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
  const ssize_t n = ::readlink(proc.constData(), ligacao, sizeof ligacao);
  if (n > 0) s.nome = QFileInfo(QString::fromLocal8Bit(ligacao, qsizetype(n))).fileName().toLocal8Bit();
  char b[4096];
  off_t pos = 0;
  for (ssize_t r; (r = ::pread(fd, b, sizeof b, pos)) > 0; pos += r) s.dados.append(b, qsizetype(r));
  s.sob_o_alvo = conteudo_por_bytes(alvo_vigiado);
  sincronizacoes.push_back(s);
}
}  // namespace

// The program's own flushes go to the system through these: the layer is linked into this test
// program, so its calls find these definitions before the C library's. Each is recorded, then
// made as the system call it stands for.
namespace {
// A save's flush of its complete file kills the process right after it while set.
bool morrer_na_sincronizacao = false;
}  // namespace
extern "C" int fdatasync(int fd) {
  registar_sincronizacao(fd);
  const int r = static_cast<int>(::syscall(SYS_fdatasync, fd));
  if (morrer_na_sincronizacao) ::raise(SIGKILL);
  return r;
}
extern "C" int fsync(int fd) {
  registar_sincronizacao(fd);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {
// A save's last step, renaming its complete file over the name, kills the process instead while
// set: a save killed at its worst moment, its file under a temporary name.
bool morrer_no_rename = false;
}  // namespace
extern "C" int rename(const char *de, const char *para) {
  if (morrer_no_rename) ::raise(SIGKILL);
  return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, de, AT_FDCWD, para, 0));
}

TEST(Ficheiros, WritesLinesInCp1252WithCrLf) {
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("a.txt")));
  f.escrever_linha(QStringLiteral("Olá €"));
  f.escrever_linha(QString());
  ASSERT_TRUE(f.gravar());
  EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray("Ol\xE1 \x80\r\n\r\n"));
}

TEST(Ficheiros, ReplacesTheWholeOldFile) {
  criar(QStringLiteral("a.txt"), "uma linha muito comprida que deve desaparecer\r\n");
  plat::FicheiroTexto f(QStringLiteral("a.txt"));
  f.escrever_linha(QStringLiteral("x"));
  ASSERT_TRUE(f.gravar());
  EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray("x\r\n"));
  plat::FicheiroTexto vazio(QStringLiteral("a.txt"));
  ASSERT_TRUE(vazio.gravar());
  EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray());
}

TEST(Ficheiros, FailedWriteReportsAndKeepsTheOldFile) {
  // A folder whose name is taken by a regular file cannot hold anything, even for root.
  criar(QStringLiteral("bloqueio"), "not a folder");
  plat::FicheiroTexto f(QStringLiteral("bloqueio/a.txt"));
  f.escrever_linha(QStringLiteral("x"));
  QString erro;
  EXPECT_FALSE(f.gravar(&erro));
  EXPECT_FALSE(erro.isEmpty());

  // The target is a folder: it stays a folder, with its content.
  QDir().mkdir(QStringLiteral("pasta.txt"));
  criar(QStringLiteral("pasta.txt/dentro"), "old");
  plat::FicheiroTexto g(QStringLiteral("pasta.txt"));
  g.escrever_linha(QStringLiteral("x"));
  EXPECT_FALSE(g.gravar(&erro));
  EXPECT_EQ(conteudo(QStringLiteral("pasta.txt/dentro")), QByteArray("old"));

  plat::FicheiroTexto sem_nome{QString()};
  EXPECT_FALSE(sem_nome.gravar());
}

// A full disk, made with a file-size limit so that it holds for root too: however small the
// file, the failure is seen, the old file stays whole and no temporary file is left behind.
TEST(Ficheiros, FullDiskFailsAndKeepsTheOldFile) {
  for (const int linhas : {1, 40, 2000}) {  // below, around and above the size of a write buffer
    criar(QStringLiteral("a.txt"), "old\r\n");
    const int r = harness::em_processo_filho([&] {
      harness::LimiteTamanhoFicheiros limite(16);
      plat::FicheiroTexto f(QStringLiteral("a.txt"));
      for (int i = 0; i < linhas; ++i) f.escrever_linha(QStringLiteral("2004/001 - 16-29-32-36-41 + 07+09"));
      QString erro;
      if (f.gravar(&erro)) return 1;
      if (!erro.startsWith(QStringLiteral("Sem espaço"))) return 2;
      if (!erro.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) return 3;
      return 0;
    });
    EXPECT_EQ(r, 0) << linhas << " lines";
    EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray("old\r\n")) << linhas << " lines";
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("a.txt")});
  }
}

// A name that is a symbolic link to a file elsewhere: the link is replaced by the new file,
// the file it pointed to is untouched.
TEST(Ficheiros, ALinkIsReplacedNeverWrittenThrough) {
  QDir().mkdir(QStringLiteral("fora"));
  criar(QStringLiteral("fora/importante.txt"), "do utilizador\r\n");
  ASSERT_TRUE(QFile::link(QDir::currentPath() + QStringLiteral("/fora/importante.txt"), QStringLiteral("chaves.txt")));
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("chaves.txt")));
  f.escrever_linha(QStringLiteral("historico"));
  ASSERT_TRUE(f.gravar());
  EXPECT_EQ(conteudo(QStringLiteral("fora/importante.txt")), QByteArray("do utilizador\r\n"));
  EXPECT_FALSE(QFileInfo(QStringLiteral("chaves.txt")).isSymLink());
  EXPECT_EQ(conteudo(QStringLiteral("chaves.txt")), QByteArray("historico\r\n"));
}

// A file that keeps its permissions when it is replaced.
TEST(Ficheiros, ReplacedFileKeepsItsPermissions) {
  criar(QStringLiteral("a.txt"), "old");
  ASSERT_EQ(::chmod("a.txt", 0640), 0);
  plat::FicheiroTexto f(QStringLiteral("a.txt"));
  ASSERT_TRUE(f.gravar());
  struct stat st {};
  ASSERT_EQ(::stat("a.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A save flushes its temporary file to the disk while the name still holds the old file (or
// nothing): after a crash the name holds one whole file, the old or the new, never the new
// name over bytes that never reached the disk.
TEST(Ficheiros, ASaveSyncsTheTemporaryFileBeforeTheRename) {
  struct Caso {
    const char *como;
    const char *antes;  // nullptr: no file under the name
    std::function<bool(plat::FicheiroTexto &)> gravar;
  };
  const Caso casos[] = {
      {"over an old file", "old\r\n", [](plat::FicheiroTexto &f) { return f.gravar(); }},
      {"a new file", nullptr, [](plat::FicheiroTexto &f) { return f.gravar(); }},
      {"a new file only if the name is free", nullptr, [](plat::FicheiroTexto &f) { return f.gravar_novo(); }},
      {"a log kept open", "old\r\n",
       [](plat::FicheiroTexto &f) {
         plat::FicheiroContinuo c;
         return c.abrir(f);
       }},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.como);
    ::unlink("a.txt");
    if (c.antes) criar(QStringLiteral("a.txt"), c.antes);
    const QByteArray antes = c.antes ? QByteArray(c.antes) : QByteArray("<missing>");
    plat::FicheiroTexto f(QStringLiteral("a.txt"));
    f.escrever_linha(QStringLiteral("nova linha"));
    sincronizacoes.clear();
    alvo_vigiado = "a.txt";
    const bool ok = c.gravar(f);
    alvo_vigiado = nullptr;
    ASSERT_TRUE(ok);
    EXPECT_EQ(conteudo(QStringLiteral("a.txt")), QByteArray("nova linha\r\n"));
    // The first flush: the whole new content, under another name, the old file still in place.
    ASSERT_FALSE(sincronizacoes.empty()) << "nothing was flushed to the disk";
    const Sincronizacao &s = sincronizacoes.front();
    EXPECT_EQ(s.dados, QByteArray("nova linha\r\n"));
    EXPECT_NE(s.nome, QByteArray("a.txt")) << "flushed after the rename";
    EXPECT_EQ(s.sob_o_alvo, antes) << "the name was replaced before the flush";
  }
}

// A new file is only ever created: whatever stands under the name (a file, a dangling link,
// a folder) is left as it was and the name is reported as taken.
TEST(Ficheiros, NewFileNeverReplacesAnything) {
  criar(QStringLiteral("sistema-00001.txt"), "do outro\r\n");
  ASSERT_TRUE(QFile::link(QStringLiteral("nao-existe"), QStringLiteral("ligacao.txt")));
  QDir().mkdir(QStringLiteral("pasta.txt"));
  for (const char *nome : {"sistema-00001.txt", "ligacao.txt", "pasta.txt"}) {
    plat::FicheiroTexto f(QString::fromLatin1(nome));
    f.escrever_linha(QStringLiteral("novo"));
    QString erro;
    bool ocupado = false;
    EXPECT_FALSE(f.gravar_novo(&erro, &ocupado)) << nome;
    EXPECT_TRUE(ocupado) << nome;
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Já existe um ficheiro com este nome"))) << erro.toStdString();
  }
  EXPECT_EQ(conteudo(QStringLiteral("sistema-00001.txt")), QByteArray("do outro\r\n"));
  EXPECT_TRUE(QFileInfo(QStringLiteral("ligacao.txt")).isSymLink());
  plat::FicheiroTexto livre(QStringLiteral("sistema-00002.txt"));
  livre.escrever_linha(QStringLiteral("novo"));
  bool ocupado = true;
  EXPECT_TRUE(livre.gravar_novo(nullptr, &ocupado));
  EXPECT_FALSE(ocupado);
  EXPECT_EQ(conteudo(QStringLiteral("sistema-00002.txt")), QByteArray("novo\r\n"));
  EXPECT_EQ(QDir().entryList({QStringLiteral(".lumevanta-*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A log kept open: its first lines are on the disk once it is open and each later group as
// soon as it is added (a process killed afterwards loses none of them), in Windows-1252 with
// CR LF; a link under the name, before or during, is never written through; only a file of
// the current folder is kept open.
TEST(Ficheiros, ContinuousLogIsOnTheDiskAsItGoes) {
  auto linhas = [](std::initializer_list<const char *> ls) {
    plat::FicheiroTexto f(QStringLiteral("ignorado"));
    for (const char *l : ls) f.escrever_linha(QString::fromUtf8(l));
    return f;
  };
  QDir().mkdir(QStringLiteral("fora"));
  criar(QStringLiteral("fora/importante.txt"), "do utilizador\r\n");
  const QString fora = QDir::currentPath() + QStringLiteral("/fora/importante.txt");
  ASSERT_TRUE(QFile::link(fora, QStringLiteral("registo.log")));

  // Killed after two groups, without closing.
  const int r = harness::em_processo_filho([&] {
    plat::FicheiroTexto inicio(plat::caminho_na_pasta(QStringLiteral("registo.log")));
    inicio.escrever_linha(QStringLiteral("Registo Automático"));
    plat::FicheiroContinuo f;
    if (!f.abrir(inicio)) return 1;
    if (!f.acrescentar(linhas({"5+1 €", ""}))) return 2;
    // The name taken away and a link put in its place: the log goes on in its own file.
    if (::rename("registo.log", "antigo.log") != 0 || ::symlink(fora.toLocal8Bit().constData(), "registo.log") != 0)
      return 3;
    if (!f.acrescentar(linhas({"5+0"}))) return 4;
    ::kill(::getpid(), SIGKILL);
    return 5;
  });
  EXPECT_EQ(r, 128 + SIGKILL);
  EXPECT_EQ(conteudo(QStringLiteral("antigo.log")), QByteArray("Registo Autom\xE1tico\r\n5+1 \x80\r\n\r\n5+0\r\n"));
  EXPECT_EQ(conteudo(QStringLiteral("fora/importante.txt")), QByteArray("do utilizador\r\n"));

  // Closed in the ordinary way.
  plat::FicheiroTexto inicio(QStringLiteral("outro.log"));
  inicio.escrever_linha(QStringLiteral("a"));
  plat::FicheiroContinuo f;
  ASSERT_TRUE(f.abrir(inicio));
  EXPECT_TRUE(f.aberto());
  EXPECT_EQ(f.caminho(), QStringLiteral("outro.log"));
  EXPECT_EQ(conteudo(QStringLiteral("outro.log")), QByteArray("a\r\n"));
  EXPECT_TRUE(f.acrescentar(linhas({"b"})));
  EXPECT_TRUE(f.fechar());
  EXPECT_FALSE(f.aberto());
  EXPECT_FALSE(f.acrescentar(linhas({"c"})));
  EXPECT_EQ(conteudo(QStringLiteral("outro.log")), QByteArray("a\r\nb\r\n"));

  // Anywhere but the current folder.
  for (const QString &c : {QStringLiteral("fora/registo.log"), QString(), QStringLiteral("/tmp/registo.log")}) {
    plat::FicheiroTexto longe(c);
    plat::FicheiroContinuo g;
    QString erro;
    EXPECT_FALSE(g.abrir(longe, &erro)) << c.toStdString();
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(g.aberto());
  }
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("fora/registo.log")));
  EXPECT_EQ(QDir().entryList({QStringLiteral(".lumevanta-*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A group that does not fit on the disk: the failure is told, the file keeps its whole groups
// (the header and a group that went in before) without a part of the failed one, and a later
// group that fits follows them without a gap.
TEST(Ficheiros, ContinuousLogFailedWriteLeavesNoPartOfIt) {
  const int r = harness::em_processo_filho([] {
    harness::LimiteTamanhoFicheiros limite(20);
    plat::FicheiroTexto inicio(QStringLiteral("registo.log"));
    inicio.escrever_linha(QStringLiteral("cabecalho"));  // 11 bytes
    plat::FicheiroContinuo f;
    if (!f.abrir(inicio)) return 1;
    plat::FicheiroTexto antes(QStringLiteral("x"));
    antes.escrever_linha(QStringLiteral("um"));  // 15 bytes in all
    if (!f.acrescentar(antes)) return 6;
    plat::FicheiroTexto grande(QStringLiteral("x"));
    grande.escrever_linha(QStringLiteral("uma linha comprida demais"));
    QString erro;
    if (f.acrescentar(grande, &erro)) return 2;
    if (!erro.startsWith(QStringLiteral("Sem espaço"))) return 3;
    plat::FicheiroTexto pequena(QStringLiteral("x"));
    pequena.escrever_linha(QStringLiteral("ok"));
    if (!f.acrescentar(pequena)) return 4;
    return f.fechar() ? 0 : 5;
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(conteudo(QStringLiteral("registo.log")), QByteArray("cabecalho\r\num\r\nok\r\n"));
}

// The common failures read in Portuguese, the system's own text after the reason.
TEST(Ficheiros, ReasonsInPortuguese) {
  const std::pair<int, const char *> casos[] = {
      {ENOSPC, "Sem espaço livre no disco"},
      {EDQUOT, "Sem espaço livre no disco"},
      {EACCES, "Sem permissão para escrever"},
      {EPERM, "Sem permissão para escrever"},
      {EROFS, "Sem permissão: o disco só permite"},
      {ENOENT, "Pasta inexistente"},
      {ENOTDIR, "Pasta inexistente"},
      {EISDIR, "Existe uma pasta com este nome"},
  };
  for (const auto &[codigo, razao] : casos) {
    const QString t = plat::razao_erro(codigo);
    EXPECT_TRUE(t.startsWith(QString::fromUtf8(razao))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("(") + QString::fromLocal8Bit(std::strerror(codigo)) + QStringLiteral(").")))
        << t.toStdString();
  }
  EXPECT_TRUE(plat::razao_erro(ENOENT, true).startsWith(QStringLiteral("Ficheiro inexistente")));
  EXPECT_TRUE(plat::razao_erro(EACCES, true).startsWith(QStringLiteral("Sem permissão para ler")));

  plat::FicheiroTexto f(QStringLiteral("falta/a.txt"));
  QString erro;
  EXPECT_FALSE(f.gravar(&erro));
  EXPECT_EQ(erro, QStringLiteral("Pasta inexistente (") + QString::fromLocal8Bit(std::strerror(ENOENT)) +
                      QStringLiteral(")."));
}

// Reading takes regular files only, and never waits on a pipe.
TEST(Ficheiros, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("zero.txt")));
  const int r = harness::em_processo_filho(
      [] {
        harness::limitar_memoria(256ull << 20);
        QByteArray b;
        if (harness::ler_bytes(QStringLiteral("pipe.txt"), b)) return 1;
        if (harness::ler_bytes(QStringLiteral("zero.txt"), b)) return 2;
        plat::LeitorFicheiro l;
        QString erro;
        if (l.abrir(QStringLiteral("pipe.txt"), &erro) || !erro.contains(QStringLiteral("especial"))) return 3;
        return 0;
      },
      5);
  EXPECT_EQ(r, 0);
}

// The folder is kept as an absolute path: once it is removed, its files are not looked for
// at the root of the disk, and writing there fails with the reason.
TEST(Ficheiros, RemovedCurrentFolderIsNotTheRoot) {
  const QString casa = QDir::currentPath();
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("trabalho")));
  ASSERT_TRUE(QDir::setCurrent(casa + QStringLiteral("/trabalho")));
  EXPECT_EQ(plat::pasta_atual(), casa + QStringLiteral("/trabalho"));
  ASSERT_TRUE(QDir(casa).rmdir(QStringLiteral("trabalho")));
  const QString depois = plat::pasta_atual();
  const QString caminho = plat::caminho_na_pasta(QStringLiteral("chaves.txt"));
  QDir::setCurrent(casa);
  EXPECT_EQ(depois, casa + QStringLiteral("/trabalho"));
  ASSERT_EQ(caminho, casa + QStringLiteral("/trabalho/chaves.txt"));
  plat::FicheiroTexto f(caminho);
  f.escrever_linha(QStringLiteral("x"));
  QString erro;
  EXPECT_FALSE(f.gravar(&erro));
  EXPECT_TRUE(erro.startsWith(QStringLiteral("Pasta inexistente"))) << erro.toStdString();
}

// The folder's names as they are on disk, however many: the file list stops at 32767.
TEST(Ficheiros, FolderNamesAreListedWhole) {
  criar(QStringLiteral("a.TXT"), "");
  criar(QStringLiteral("b.chv"), "");
  criar(QStringLiteral(".oculto.txt"), "");
  QDir().mkdir(QStringLiteral("pasta.txt"));
  ASSERT_TRUE(QFile::link(QStringLiteral("nao-existe"), QStringLiteral("ligacao.txt")));
  auto ordenar = [](std::vector<QString> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(ordenar(plat::nomes_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")})),
            (std::vector<QString>{".oculto.txt", "a.TXT", "ligacao.txt"}));
  EXPECT_EQ(ordenar(plat::nomes_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")}, true)),
            (std::vector<QString>{".oculto.txt", "a.TXT", "ligacao.txt", "pasta.txt"}));
  EXPECT_TRUE(plat::existe_na_pasta(QStringLiteral("ligacao.txt")));
  EXPECT_TRUE(plat::existe_na_pasta(QStringLiteral("a.TXT")));
  EXPECT_FALSE(plat::existe_na_pasta(QStringLiteral("a.txt")));
  EXPECT_FALSE(plat::existe_na_pasta(QStringLiteral("pasta.txt")));
}

// A name made by a program that writes Windows-1252 names (bytes that are no UTF-8) is listed
// by that reading, and the entry reaches those bytes: it is read, replaced in place and
// deleted; a folder so named is reached too. The name as it reads, typed as plain text, is its
// UTF-8 bytes and reaches nothing else.
TEST(Ficheiros, Windows1252NamesAreListedAndReachedByTheirBytes) {
  const struct Caso {
    QByteArray bytes;
    QString nome;
  } casos[] = {
      {"\xE7\xE3o.txt", QStringLiteral("ção.txt")},
      {"CAF\xC9.TXT", QStringLiteral("CAFÉ.TXT")},
      {"\x80 10.txt", QStringLiteral("€ 10.txt")},
      {"\x81\x9D.txt", QString(QChar(0x81)) + QChar(0x9D) + QStringLiteral(".txt")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome.toStdString());
    criar_por_bytes(c.bytes, "1 2\r\n");
    const std::vector<plat::EntradaPasta> e = plat::entradas_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")});
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].nome, c.nome);
    EXPECT_EQ(plat::caminho_em_bytes(e[0].exato), c.bytes);
    EXPECT_FALSE(plat::existe_na_pasta(c.nome));
    EXPECT_TRUE(plat::existe_na_pasta(e[0].exato));
    EXPECT_TRUE(plat::estado_ficheiro(plat::caminho_na_pasta(e[0].exato)).regular);
    QByteArray lido;
    EXPECT_FALSE(harness::ler_bytes(plat::caminho_na_pasta(c.nome), lido));
    EXPECT_TRUE(harness::ler_bytes(plat::caminho_na_pasta(e[0].exato), lido));
    EXPECT_EQ(lido, "1 2\r\n");
    plat::FicheiroTexto f(plat::caminho_na_pasta(e[0].exato));
    f.escrever_linha(QStringLiteral("3 4"));
    ASSERT_TRUE(f.gravar());
    EXPECT_EQ(conteudo_por_bytes(c.bytes), "3 4\r\n");
    EXPECT_EQ(plat::nomes_na_pasta(plat::pasta_atual(), {}).size(), 1u) << "no second file under the UTF-8 name";
    EXPECT_FALSE(plat::apagar_ficheiro(plat::caminho_na_pasta(c.nome)));
    EXPECT_TRUE(plat::apagar_ficheiro(plat::caminho_na_pasta(e[0].exato)));
    EXPECT_TRUE(plat::nomes_na_pasta(plat::pasta_atual(), {}).empty());
  }
  ASSERT_EQ(::mkdir("\xE7\xE3o", 0755), 0);
  criar_por_bytes("\xE7\xE3o/chaves.txt", "5");
  QByteArray lido;
  EXPECT_TRUE(harness::ler_bytes(plat::caminho_na_pasta(plat::caminho_de_bytes("\xE7\xE3o/chaves.txt")), lido));
  EXPECT_EQ(lido, "5");
  // A UTF-8 name is UTF-8, and a new name is written in UTF-8.
  plat::FicheiroTexto novo(plat::caminho_na_pasta(QStringLiteral("ação.txt")));
  ASSERT_TRUE(novo.gravar());
  EXPECT_EQ(conteudo_por_bytes("a\xC3\xA7\xC3\xA3o.txt"), "");
  EXPECT_TRUE(plat::existe_na_pasta(QStringLiteral("ação.txt")));
}

TEST(Ficheiros, ReadAndDelete) {
  QByteArray bytes = "stale";
  EXPECT_FALSE(harness::ler_bytes(QStringLiteral("falta.txt"), bytes));
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_FALSE(harness::ler_bytes(QString(), bytes));
  QDir().mkdir(QStringLiteral("pasta"));
  EXPECT_FALSE(harness::ler_bytes(QStringLiteral("pasta"), bytes));
  EXPECT_FALSE(plat::apagar_ficheiro(QStringLiteral("pasta")));
  EXPECT_TRUE(QDir(QStringLiteral("pasta")).exists());

  criar(QStringLiteral("b.txt"), QByteArray("a\0b", 3));
  ASSERT_TRUE(harness::ler_bytes(QStringLiteral("b.txt"), bytes));
  EXPECT_EQ(bytes, QByteArray("a\0b", 3));
  EXPECT_TRUE(plat::apagar_ficheiro(plat::caminho_na_pasta(QStringLiteral("b.txt"))));
  EXPECT_FALSE(QFile::exists(QStringLiteral("b.txt")));
  EXPECT_FALSE(plat::apagar_ficheiro(QStringLiteral("b.txt")));
}

TEST(Ficheiros, CurrentFolder) {
  EXPECT_EQ(plat::pasta_atual(), QDir::currentPath());
  EXPECT_EQ(plat::caminho_na_pasta(QStringLiteral("chaves.txt")), QDir::currentPath() + QStringLiteral("/chaves.txt"));
}

// A name's bytes travel as text that keeps them: valid UTF-8 is its own text, any other byte
// one character of its own; the bytes come back exact, and a name is shown as it is listed.
TEST(Ficheiros, PathsAsTextKeepTheirBytes) {
  const struct Caso {
    QByteArray bytes;
    QString mostrado;
    bool texto_simples;  // the path is the plain text of the name
    QString nome;        // its last part, as shown in a box
  } casos[] = {
      {"chaves.txt", QStringLiteral("chaves.txt"), true, QStringLiteral("chaves.txt")},
      {"d\xC3\xA9.txt", QStringLiteral("dé.txt"), true, QStringLiteral("dé.txt")},
      {"d\xE9.txt", QStringLiteral("dé.txt"), false, QStringLiteral("dé.txt")},
      {"/tmp/pasta\xE7/d\xC3\xA9.txt", QStringLiteral("/tmp/pastaç/dÃ©.txt"), false, QStringLiteral("dé.txt")},
      {"\x80\x81\xFF", QString(QChar(0x20AC)) + QChar(0x81) + QChar(0xFF), false,
       QString(QChar(0x20AC)) + QChar(0x81) + QChar(0xFF)},
      {"\xED\xA0\x80", QStringLiteral("í\u00A0€"), false, QStringLiteral("í\u00A0€")},  // an encoded surrogate
      {"\xF0\x9F\x8E\xB2.txt", QString::fromUtf8("\xF0\x9F\x8E\xB2.txt"), true,
       QString::fromUtf8("\xF0\x9F\x8E\xB2.txt")},
      {"\xC3", QStringLiteral("Ã"), false, QStringLiteral("Ã")},
      {"\xEF\xBB\xBFx.txt", QStringLiteral("\uFEFFx.txt"), true, QStringLiteral("\uFEFFx.txt")},  // not a mark
      {"\xF0\x95\xB2\xAE", QString::fromUcs4(U"\U00015CAE", 1), true, QString::fromUcs4(U"\U00015CAE", 1)},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    const QString caminho = plat::caminho_de_bytes(c.bytes);
    EXPECT_EQ(plat::caminho_em_bytes(caminho), c.bytes);
    EXPECT_EQ(caminho.toUtf8() == c.bytes, c.texto_simples);
    EXPECT_EQ(plat::nome_visivel(caminho), c.mostrado);
    EXPECT_EQ(plat::nome_no_caminho(caminho), c.nome);
  }
  EXPECT_NE(plat::caminho_de_bytes("d\xE9.txt"), plat::caminho_de_bytes("d\xC3\xA9.txt"));
}

// A name within a report's line is the name as it is shown, less each character that would end
// the line (CR, LF, VT, FF, NEL, LS, PS), whatever bytes the name has; every other character
// stays.
TEST(Ficheiros, ANameWithinALineLosesOnlyWhatWouldEndTheLine) {
  const struct Caso {
    QByteArray bytes;
    QString linha;
  } casos[] = {
      {"chaves.txt", QStringLiteral("chaves.txt")},
      {"zz1\nx.txt", QStringLiteral("zz1x.txt")},
      {"\ra\r\nb\x0B" "c\x0C" "d\n", QStringLiteral("abcd")},
      {"n\xC2\x85" "e\xE2\x80\xA8" "l\xE2\x80\xA9.txt", QStringLiteral("nel.txt")},  // NEL, LS, PS in UTF-8
      {"d\xE9\r\n.txt", QStringLiteral("dé.txt")},  // not UTF-8: read as Windows-1252, its line end dropped
      {"\x85.txt", QStringLiteral("….txt")},        // Windows-1252's ellipsis, no line end
      {"a\tb c.txt", QStringLiteral("a\tb c.txt")},
      {"/tmp/pasta\n/x.txt", QStringLiteral("/tmp/pasta/x.txt")},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(plat::nome_numa_linha(plat::caminho_de_bytes(c.bytes)), c.linha);
  }
}

// Two names that read the same are two entries, each reading, replacing and deleting its own
// file and never the other.
TEST(Ficheiros, TwoNamesThatReadTheSameAreTwoFiles) {
  const QByteArray utf8 = "d\xC3\xA9.txt", antigo = "d\xE9.txt";
  criar_por_bytes(utf8, "utf8\r\n");
  criar_por_bytes(antigo, "antigo\r\n");
  std::vector<plat::EntradaPasta> e = plat::entradas_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")});
  ASSERT_EQ(e.size(), 2u);
  std::sort(e.begin(), e.end(), [](const auto &a, const auto &b) {
    return plat::caminho_em_bytes(a.exato) < plat::caminho_em_bytes(b.exato);
  });
  for (const auto &x : e) EXPECT_EQ(x.nome, QStringLiteral("dé.txt"));
  const plat::EntradaPasta &u = e[0], &a = e[1];  // 0xC3 < 0xE9
  EXPECT_EQ(plat::caminho_em_bytes(u.exato), utf8);
  EXPECT_EQ(plat::caminho_em_bytes(a.exato), antigo);
  QByteArray lido;
  ASSERT_TRUE(harness::ler_bytes(plat::caminho_na_pasta(a.exato), lido));
  EXPECT_EQ(lido, "antigo\r\n");
  ASSERT_TRUE(harness::ler_bytes(plat::caminho_na_pasta(u.exato), lido));
  EXPECT_EQ(lido, "utf8\r\n");
  EXPECT_TRUE(plat::estado_ficheiro(plat::caminho_na_pasta(a.exato)).inode !=
              plat::estado_ficheiro(plat::caminho_na_pasta(u.exato)).inode);
  plat::FicheiroTexto f(plat::caminho_na_pasta(a.exato));
  f.escrever_linha(QStringLiteral("novo"));
  ASSERT_TRUE(f.gravar());
  EXPECT_EQ(conteudo_por_bytes(antigo), "novo\r\n");
  EXPECT_EQ(conteudo_por_bytes(utf8), "utf8\r\n");
  EXPECT_TRUE(plat::apagar_ficheiro(plat::caminho_na_pasta(a.exato)));
  EXPECT_EQ(conteudo_por_bytes(antigo), "<missing>");
  EXPECT_EQ(conteudo_por_bytes(utf8), "utf8\r\n");
}

// An entry whose file is removed after the listing is a missing file: its twin of the same
// reading is never read, replaced or deleted in its place.
TEST(Ficheiros, AnEntryWhoseFileIsGoneIsMissingNeverItsTwin) {
  const QByteArray utf8 = "d\xC3\xA9.txt", antigo = "d\xE9.txt";
  for (const QByteArray &removido : {utf8, antigo}) {
    SCOPED_TRACE(removido.toHex().toStdString());
    const QByteArray outro = removido == utf8 ? antigo : utf8;
    criar_por_bytes(utf8, "utf8\r\n");
    criar_por_bytes(antigo, "antigo\r\n");
    QString exato;
    for (const plat::EntradaPasta &e : plat::entradas_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")}))
      if (plat::caminho_em_bytes(e.exato) == removido) exato = e.exato;
    ASSERT_FALSE(exato.isEmpty());
    ASSERT_EQ(::unlink(removido.constData()), 0);

    const QString caminho = plat::caminho_na_pasta(exato);
    plat::LeitorFicheiro f;
    QString erro;
    bool inexistente = false;
    EXPECT_FALSE(f.abrir(caminho, &erro, &inexistente));
    EXPECT_TRUE(inexistente);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Ficheiro inexistente"))) << erro.toStdString();
    EXPECT_FALSE(plat::estado_ficheiro(caminho).existe);
    EXPECT_FALSE(plat::existe_na_pasta(exato));
    EXPECT_FALSE(plat::apagar_ficheiro(caminho));
    EXPECT_EQ(conteudo_por_bytes(outro), outro == utf8 ? "utf8\r\n" : "antigo\r\n");
    ASSERT_EQ(::unlink(outro.constData()), 0);
  }
}

// Started in a folder that is then removed, beside a twin of the same reading and with a new
// folder made under its very name: every read, write, listing and deletion fails with the
// folder named as missing, and nothing reaches either of the other two folders.
TEST(Ficheiros, ARemovedWorkingFolderTakesNoFileAnywhere) {
  const VoltaAPasta volta;
  const QString casa = volta.casa;
  ASSERT_EQ(::mkdir("pasta\xC3\xA7", 0755), 0);
  ASSERT_EQ(::mkdir("pasta\xE7", 0755), 0);
  for (const char *f : {"pasta\xE7/chaves.txt", "pasta\xE7/alertas.dat"}) criar_por_bytes(f, "do outro\r\n");
  ASSERT_EQ(::chdir("pasta\xC3\xA7"), 0);
  const QString pasta = plat::pasta_atual();
  ASSERT_EQ(::rmdir((casa.toUtf8() + "/pasta\xC3\xA7").constData()), 0);
  ASSERT_EQ(::mkdir((casa.toUtf8() + "/pasta\xC3\xA7").constData(), 0755), 0);
  criar_por_bytes(casa.toUtf8() + "/pasta\xC3\xA7/alertas.dat", "do novo\r\n");

  EXPECT_EQ(plat::pasta_atual(), pasta);
  auto pasta_inexistente = [](const QString &erro) { return erro.startsWith(QStringLiteral("Pasta inexistente")); };
  QString erro;
  for (const char *nome : {"chaves.txt", "alertas.dat"}) {
    SCOPED_TRACE(nome);
    const QString caminho = plat::caminho_na_pasta(QString::fromLatin1(nome));
    EXPECT_EQ(caminho, pasta + QLatin1Char('/') + QString::fromLatin1(nome));
    plat::FicheiroTexto f(caminho);
    f.escrever_linha(QStringLiteral("meu"));
    EXPECT_FALSE(f.gravar(&erro));
    EXPECT_TRUE(pasta_inexistente(erro)) << erro.toStdString();
    EXPECT_FALSE(f.gravar_novo(&erro));
    EXPECT_TRUE(pasta_inexistente(erro)) << erro.toStdString();
    plat::FicheiroContinuo registo;
    EXPECT_FALSE(registo.abrir(f, &erro));
    EXPECT_TRUE(pasta_inexistente(erro)) << erro.toStdString();
    plat::LeitorFicheiro l;
    EXPECT_FALSE(l.abrir(caminho, &erro));
    EXPECT_TRUE(pasta_inexistente(erro)) << erro.toStdString();
    EXPECT_FALSE(plat::estado_ficheiro(caminho).existe);
    EXPECT_FALSE(plat::existe_na_pasta(QString::fromLatin1(nome)));
    EXPECT_FALSE(plat::apagar_ficheiro(caminho));
  }
  EXPECT_TRUE(plat::entradas_na_pasta(pasta, {}).empty());
  // Told as such, not as an empty folder.
  EXPECT_TRUE(plat::entradas_na_pasta(pasta, {}, true, &erro).empty());
  EXPECT_TRUE(pasta_inexistente(erro)) << erro.toStdString();
  EXPECT_FALSE(plat::pasta_existe(&erro));
  EXPECT_TRUE(pasta_inexistente(erro)) << erro.toStdString();

  QDir::setCurrent(casa);
  EXPECT_EQ(conteudo_por_bytes("pasta\xE7/chaves.txt"), "do outro\r\n");
  EXPECT_EQ(conteudo_por_bytes("pasta\xE7/alertas.dat"), "do outro\r\n");
  EXPECT_EQ(conteudo_por_bytes("pasta\xC3\xA7/alertas.dat"), "do novo\r\n");
  EXPECT_EQ(QDir(casa).entryList(QDir::Files | QDir::Hidden).size(), 0);
  EXPECT_EQ(QDir(QStringLiteral("pasta\u00E7")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A file its user may not write is refused before it is replaced, by the save and by the log
// that starts a run alike: the write-failure reason with the system's, the file as it was.
// Root passes file modes, so it gives that up here.
TEST(Ficheiros, AReadOnlyFileIsNeverReplaced) {
  const harness::SemPassarPermissoes sem_passar;
  const struct {
    const char *nome;
    std::function<bool(const plat::FicheiroTexto &, QString *)> gravar;
  } escritores[] = {
      {"chaves.txt", [](const plat::FicheiroTexto &f, QString *e) { return plat::FicheiroTexto(f).gravar(e); }},
      {"probabilidades.log",
       [](const plat::FicheiroTexto &f, QString *e) {
         plat::FicheiroContinuo registo;
         return registo.abrir(f, e);
       }},
  };
  for (const auto &w : escritores) {
    SCOPED_TRACE(w.nome);
    const QString nome = QString::fromLatin1(w.nome);
    criar(nome, "antigo\r\n");
    ASSERT_EQ(::chmod(w.nome, 0444), 0);
    const plat::EstadoFicheiro antes = plat::estado_ficheiro(nome);
    plat::FicheiroTexto f(plat::caminho_na_pasta(nome));
    f.escrever_linha(QStringLiteral("novo"));
    QString erro;
    EXPECT_FALSE(w.gravar(f, &erro));
    EXPECT_EQ(erro, QStringLiteral("O ficheiro está protegido contra a escrita (") +
                        QString::fromLocal8Bit(std::strerror(EACCES)) + QStringLiteral(")."));
    EXPECT_EQ(conteudo(nome), "antigo\r\n");
    EXPECT_EQ(plat::estado_ficheiro(nome), antes);
    // Writable again, it is replaced as any other.
    ASSERT_EQ(::chmod(w.nome, 0644), 0);
    EXPECT_TRUE(w.gravar(f, &erro)) << erro.toStdString();
    EXPECT_EQ(conteudo(nome), "novo\r\n");
  }
  EXPECT_EQ(QDir().entryList({QStringLiteral(".lumevanta-*")}, QDir::Files | QDir::Hidden), QStringList());
}

// Started in a folder named in Windows-1252 bytes beside one of the same reading in UTF-8,
// everything the program writes, lists, logs and deletes stays in its own folder.
TEST(Ficheiros, AFolderNamedInWindows1252IsNeverTakenForItsTwin) {
  const VoltaAPasta volta;
  const QString casa = volta.casa;
  ASSERT_EQ(::mkdir("pasta\xE7", 0755), 0);
  ASSERT_EQ(::mkdir("pasta\xC3\xA7", 0755), 0);
  criar_por_bytes("pasta\xC3\xA7/chaves.txt", "do outro\r\n");
  criar_por_bytes("pasta\xC3\xA7/outro.txt", "do outro\r\n");
  criar_por_bytes("pasta\xE7/meu.txt", "meu\r\n");
  ASSERT_EQ(::chdir("pasta\xE7"), 0);

  EXPECT_EQ(plat::caminho_em_bytes(plat::pasta_atual()), (casa + QStringLiteral("/pasta")).toUtf8() + "\xE7");
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("chaves.txt")));
  f.escrever_linha(QStringLiteral("meu"));
  ASSERT_TRUE(f.gravar());
  EXPECT_EQ(plat::nomes_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")}).size(), 2u);
  for (const auto &nome : plat::nomes_na_pasta(plat::pasta_atual(), {})) EXPECT_NE(nome, QStringLiteral("outro.txt"));
  plat::FicheiroTexto inicio(plat::caminho_na_pasta(QStringLiteral("probabilidades.log")));
  inicio.escrever_linha(QStringLiteral("inicio"));
  plat::FicheiroContinuo registo;
  ASSERT_TRUE(registo.abrir(inicio));
  ASSERT_TRUE(registo.fechar());
  EXPECT_TRUE(plat::apagar_ficheiro(plat::caminho_na_pasta(QStringLiteral("meu.txt"))));
  EXPECT_FALSE(plat::apagar_ficheiro(plat::caminho_na_pasta(QStringLiteral("outro.txt"))));

  QDir::setCurrent(casa);
  EXPECT_EQ(conteudo_por_bytes("pasta\xE7/chaves.txt"), "meu\r\n");
  EXPECT_EQ(conteudo_por_bytes("pasta\xE7/probabilidades.log"), "inicio\r\n");
  EXPECT_EQ(conteudo_por_bytes("pasta\xE7/meu.txt"), "<missing>");
  EXPECT_EQ(conteudo_por_bytes("pasta\xC3\xA7/chaves.txt"), "do outro\r\n");
  EXPECT_EQ(conteudo_por_bytes("pasta\xC3\xA7/outro.txt"), "do outro\r\n");
  EXPECT_EQ(conteudo_por_bytes("pasta\xC3\xA7/probabilidades.log"), "<missing>");
}

// Under a file-size limit, with the signal as the program sets it at its start, a write past
// the limit fails and says so: the replaced file stays as it was, the log keeps its whole lines
// and takes the next one that fits. With the signal left at its default the process would die.
TEST(Ficheiros, AFileSizeLimitFailsTheWriteAndNeverKills) {
  criar(QStringLiteral("chaves.txt"), "antigo\r\n");
  const int r = harness::em_processo_filho([] {
    std::signal(SIGXFSZ, SIG_DFL);
    plat::escritas_sem_sinal_de_tamanho();
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = 20;
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 10;
    plat::FicheiroTexto f(QStringLiteral("chaves.txt"));
    f.escrever_linha(QStringLiteral("uma linha que não cabe no limite"));
    QString erro;
    if (f.gravar(&erro)) return 1;
    if (!erro.contains(QStringLiteral("excede o tamanho máximo"))) return 2;
    plat::FicheiroTexto inicio(QStringLiteral("probabilidades.log"));
    inicio.escrever_linha(QStringLiteral("cabecalho"));  // 11 bytes
    plat::FicheiroContinuo registo;
    if (!registo.abrir(inicio)) return 3;
    plat::FicheiroTexto linha(QStringLiteral("x"));
    linha.escrever_linha(QStringLiteral("acerto 1"));  // 10 bytes: 21 > 20, the line is cut
    if (registo.acrescentar(linha, &erro)) return 4;
    if (!erro.contains(QStringLiteral("excede o tamanho máximo"))) return 5;
    plat::FicheiroTexto curta(QStringLiteral("x"));
    curta.escrever_linha(QStringLiteral("fim"));
    if (!registo.acrescentar(curta)) return 6;
    return registo.fechar() ? 0 : 7;
  });
  EXPECT_EQ(r, 0) << (r > 128 ? "killed by signal " + std::to_string(r - 128) : std::string());
  EXPECT_EQ(conteudo(QStringLiteral("chaves.txt")), "antigo\r\n");
  EXPECT_EQ(conteudo(QStringLiteral("probabilidades.log")), "cabecalho\r\nfim\r\n");
  EXPECT_EQ(QDir().entryList({QStringLiteral(".lumevanta-*")}, QDir::Files | QDir::Hidden), QStringList());
}

namespace {
// The hidden temporary files of saves in the current folder.
QStringList temporarios() {
  return QDir().entryList({QStringLiteral(".lumevanta-*")}, QDir::Files | QDir::Hidden | QDir::System);
}
}  // namespace

// The working folder is matched whole: a path in a folder whose name starts with the working
// folder's own (jogo2, jogo-velho beside jogo) is that other folder's, read, written, checked
// and deleted there, and a path in the working folder stays in it.
TEST(Ficheiros, TheWorkingFolderIsNeverTakenForTheStartOfAnotherName) {
  const VoltaAPasta volta;
  const QString casa = volta.casa;
  for (const char *pasta : {"jogo", "jogo2", "jogo-velho", "jog"}) {
    ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(pasta)));
    criar(casa + '/' + pasta + "/a.txt", QByteArray(pasta) + "\r\n");
  }
  ASSERT_TRUE(QDir::setCurrent(casa + "/jogo"));
  ASSERT_EQ(plat::pasta_atual(), casa + "/jogo");
  const char *casos[] = {"jogo", "jogo2", "jogo-velho", "jog"};
  for (const char *pasta : casos) {
    SCOPED_TRACE(pasta);
    const QString dentro = casa + '/' + pasta;
    QByteArray lido;
    EXPECT_TRUE(harness::ler_bytes(dentro + "/a.txt", lido));
    EXPECT_EQ(lido, QByteArray(pasta) + "\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dentro + "/a.txt").constData(), &st), 0);
    EXPECT_EQ(plat::estado_ficheiro(dentro + "/a.txt").inode, st.st_ino);
    EXPECT_EQ(plat::caminho_absoluto(dentro + "/a.txt"), dentro + "/a.txt");
    plat::FicheiroTexto f(dentro + "/b.txt");
    f.escrever_linha(QString::fromLatin1(pasta));
    QString erro;
    EXPECT_TRUE(f.gravar(&erro)) << erro.toStdString();
    EXPECT_EQ(conteudo(dentro + "/b.txt"), QByteArray(pasta) + "\r\n");
    plat::FicheiroTexto novo(dentro + "/c.txt");
    EXPECT_TRUE(novo.gravar_novo(&erro)) << erro.toStdString();
    EXPECT_TRUE(QFile::exists(dentro + "/c.txt"));
    EXPECT_TRUE(plat::apagar_ficheiro(dentro + "/a.txt"));
    EXPECT_FALSE(QFile::exists(dentro + "/a.txt"));
  }
  // Nothing landed in the working folder but its own.
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), (QStringList{"b.txt", "c.txt"}));
  EXPECT_FALSE(QDir(casa + "/jogo").exists("2"));
  // The working folder itself, as a whole path, and relative names, are reached in it.
  EXPECT_EQ(plat::entradas_na_pasta(casa + "/jogo", {QStringLiteral("*.txt")}).size(), 2u);
  EXPECT_EQ(plat::entradas_na_pasta(casa + "/jogo2", {QStringLiteral("*.txt")}).size(), 2u);
}

// A working folder moved (or renamed) while the program runs, and a new folder made under its
// old name with files of its own: what was listed under the old name, and every path built from
// it, still lists and reaches the files of the folder the program holds, under the name it has
// now; the editor gets that name. Moved where its name no longer reaches it, the editor gets
// nothing and the reason.
TEST(Ficheiros, AMovedWorkingFolderIsStillTheOneListedAndReached) {
  const VoltaAPasta volta;
  const QString casa = volta.casa;
  ASSERT_TRUE(QDir().mkdir("pasta"));
  criar("pasta/apostas.txt", "minhas\r\n");
  criar("pasta/meu.txt", "meu\r\n");
  ASSERT_TRUE(QDir::setCurrent(casa + "/pasta"));
  const QString antes = plat::pasta_atual();  // as a window keeps it when it opens
  const QString apostas = plat::caminho_na_pasta("apostas.txt");
  ASSERT_EQ(::rename("../pasta", "../movida"), 0);
  ASSERT_TRUE(QDir().mkdir(casa + "/pasta"));
  criar(casa + "/pasta/apostas.txt", "do impostor\r\n");
  criar(casa + "/pasta/impostor.txt", "do impostor\r\n");

  EXPECT_EQ(plat::pasta_atual(), casa + "/movida");
  std::vector<QString> nomes = plat::nomes_na_pasta(antes, {QStringLiteral("*.txt")});
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<QString>{"apostas.txt", "meu.txt"}));
  {
    QString porque = QStringLiteral("?");
    EXPECT_EQ(plat::entradas_na_pasta(antes, {QStringLiteral("*.txt")}, false, &porque).size(), 2u);
    EXPECT_EQ(porque, QString());
    EXPECT_TRUE(plat::pasta_existe(&porque));
  }
  QByteArray lido;
  EXPECT_TRUE(harness::ler_bytes(apostas, lido));
  EXPECT_EQ(lido, "minhas\r\n");
  EXPECT_FALSE(harness::ler_bytes(antes + "/impostor.txt", lido));
  EXPECT_TRUE(plat::existe_na_pasta("meu.txt"));
  EXPECT_FALSE(plat::existe_na_pasta("impostor.txt"));
  // The editor: the name the folder has now, however the file was named here.
  for (const QString &caminho : {apostas, QStringLiteral("apostas.txt"), plat::caminho_na_pasta("apostas.txt")}) {
    QString erro;
    EXPECT_EQ(plat::caminho_absoluto(caminho), casa + "/movida/apostas.txt") << caminho.toStdString();
    EXPECT_EQ(plat::caminho_para_outro_programa(caminho, &erro), casa + "/movida/apostas.txt") << erro.toStdString();
  }
  plat::FicheiroTexto f(antes + "/novo.txt");
  f.escrever_linha("novo");
  ASSERT_TRUE(f.gravar());
  plat::FicheiroTexto inicio(antes + "/probabilidades.log");
  inicio.escrever_linha("inicio");
  plat::FicheiroContinuo registo;
  QString erro;
  ASSERT_TRUE(registo.abrir(inicio, &erro)) << erro.toStdString();
  ASSERT_TRUE(registo.fechar());
  EXPECT_TRUE(plat::estado_ficheiro(apostas).regular);
  EXPECT_TRUE(plat::apagar_ficheiro(apostas));
  EXPECT_FALSE(plat::apagar_ficheiro(antes + "/impostor.txt"));
  EXPECT_EQ(conteudo(casa + "/movida/novo.txt"), "novo\r\n");
  EXPECT_EQ(conteudo(casa + "/movida/probabilidades.log"), "inicio\r\n");
  EXPECT_EQ(conteudo(casa + "/movida/apostas.txt"), "<missing>");
  EXPECT_EQ(conteudo(casa + "/pasta/apostas.txt"), "do impostor\r\n");
  EXPECT_EQ(QDir(casa + "/pasta").entryList(QDir::Files | QDir::Hidden), (QStringList{"apostas.txt", "impostor.txt"}));

  // Moved into a folder its user may not search: read here still, but no name reaches it.
  const harness::SemPassarPermissoes sem_passar;
  ASSERT_TRUE(QDir().mkdir(casa + "/fechada"));
  ASSERT_EQ(::rename("../movida", "../fechada/movida"), 0);
  const QByteArray fechada = QFile::encodeName(casa + "/fechada");
  ASSERT_EQ(::chmod(fechada.constData(), 0), 0);
  EXPECT_TRUE(harness::ler_bytes(antes + "/meu.txt", lido));
  EXPECT_EQ(lido, "meu\r\n");
  EXPECT_EQ(plat::caminho_para_outro_programa(antes + "/meu.txt", &erro), "");
  EXPECT_EQ(erro, "A pasta do programa mudou de nome ou de lugar, e o ficheiro não se encontra pelo nome que "
                  "ela tem agora.");
  EXPECT_EQ(plat::caminho_para_outro_programa(antes + "/falta.txt", &erro), "");
  EXPECT_TRUE(erro.startsWith("Ficheiro inexistente")) << erro.toStdString();
  ASSERT_EQ(::chmod(fechada.constData(), 0755), 0);
}

// A save killed at any moment leaves nothing behind once the program runs again. Before its
// file is complete it has no name at all; killed in the instant its complete file has a
// temporary name, the next start removes it. A temporary file another running copy is writing
// (it holds its lock) is never touched, nor any name that is not a save's.
TEST(Ficheiros, AKilledSaveLeavesNothingOnceTheProgramRunsAgain) {
  criar("chaves.txt", "antigo\r\n");
  auto gravar = [] {
    plat::FicheiroTexto f(plat::caminho_na_pasta("chaves.txt"));
    for (int i = 0; i < 1000; ++i) f.escrever_linha("0001 - 01-02-03-04-05 + 01+02");
    return f.gravar() ? 0 : 1;
  };
  // Killed as its complete file is flushed to the disk: no name was ever made for it.
  const int no_disco = harness::em_processo_filho([&] {
    morrer_na_sincronizacao = true;
    return gravar();
  });
  EXPECT_EQ(no_disco, 128 + SIGKILL);
  EXPECT_EQ(conteudo("chaves.txt"), "antigo\r\n");
  EXPECT_EQ(temporarios(), QStringList());
  // Killed at the rename: the complete file is left under a temporary name.
  const int no_rename = harness::em_processo_filho([&] {
    morrer_no_rename = true;
    return gravar();
  });
  EXPECT_EQ(no_rename, 128 + SIGKILL);
  EXPECT_EQ(conteudo("chaves.txt"), "antigo\r\n");
  ASSERT_EQ(temporarios().size(), 1);

  // Another copy writing its own: it holds the lock on it.
  criar(".lumevanta-Outra1", "em curso");
  int canal[2];
  ASSERT_EQ(::pipe(canal), 0);
  const pid_t outra = ::fork();
  ASSERT_GE(outra, 0);
  if (outra == 0) {
    const int fd = ::open(".lumevanta-Outra1", O_RDWR);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    char c = 'x';
    (void)!::write(canal[1], &c, 1);
    ::pause();
    ::_exit(0);
  }
  ::close(canal[1]);
  char c = 0;
  ASSERT_EQ(::read(canal[0], &c, 1), 1);
  ::close(canal[0]);
  // Left by a copy that was killed in a filesystem without unnamed files, and a few that are
  // not a save's temporary files at all.
  criar(".lumevanta-Morto9", "parcial");
  criar(".lumevanta-curto", "");
  criar(".lumevanta-Comprido", "");
  criar("lumevanta-Abc123", "");
  criar(".lumevanta-Abc12.", "");
  criar("alvo.txt", "alvo");
  ASSERT_TRUE(QFile::link("alvo.txt", ".lumevanta-Liga12"));
  ASSERT_TRUE(QDir().mkdir(".lumevanta-Pasta1"));

  EXPECT_EQ(plat::limpar_temporarios(), 2);
  QStringList esperados{".lumevanta-Outra1", ".lumevanta-curto", ".lumevanta-Comprido", ".lumevanta-Abc12.",
                        ".lumevanta-Liga12"};
  esperados.sort();
  QStringList agora = temporarios();
  agora.sort();
  EXPECT_EQ(agora, esperados);
  EXPECT_TRUE(QDir(".lumevanta-Pasta1").exists());
  EXPECT_EQ(conteudo("alvo.txt"), "alvo");
  EXPECT_EQ(conteudo(".lumevanta-Outra1"), "em curso");
  EXPECT_TRUE(QFile::exists("lumevanta-Abc123"));
  // The other copy done (or killed), its file is a leftover too.
  ::kill(outra, SIGKILL);
  ::waitpid(outra, nullptr, 0);
  EXPECT_EQ(plat::limpar_temporarios(), 1);
  EXPECT_FALSE(QFile::exists(".lumevanta-Outra1"));
  // The save itself, run again, is whole.
  EXPECT_EQ(gravar(), 0);
  EXPECT_EQ(conteudo("chaves.txt").count('\n'), 1000);
  esperados.removeOne(".lumevanta-Outra1");
  agora = temporarios();
  agora.sort();
  EXPECT_EQ(agora, esperados);
}
