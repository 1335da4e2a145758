#include <gtest/gtest.h>

#include <sys/stat.h>
#include <csignal>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "platform/ficheiros.h"
#include "platform/lancador.h"
#include "support/lancador_gravador.h"
#include "support/processos.h"
#include "support/programas.h"

namespace {
// Puts PATH to a value for the life of the object.
struct PathTemporario {
  QByteArray antigo = qgetenv("PATH");
  explicit PathTemporario(const QByteArray &novo) { qputenv("PATH", novo); }
  ~PathTemporario() { qputenv("PATH", antigo); }
};

// A shell script of the given body, run with nothing but shell built-ins on its PATH.
void script(const QString &caminho, const QByteArray &corpo) {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n" + corpo);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}  // namespace

TEST(Lancador, LooksProgramsUpOnThePathOnly) {
  const QString casa = QDir::currentPath();
  QDir().mkdir("bin");
  script(casa + "/bin/meueditor.exe", ("printf '%s' \"$0\" > '" + casa + "/quem.out'\n").toLocal8Bit());
  script(casa + "/local.exe", ("printf x > '" + casa + "/local.out'\n").toLocal8Bit());  // in the current folder only

  PathTemporario p((casa + "/bin:.::bin").toLocal8Bit());
  plat::Lancador real;
  ASSERT_TRUE(real.iniciar_programa("meueditor.exe", "a.txt"));
  EXPECT_EQ(harness::esperar_marca(casa + "/quem.out"), (casa + "/bin/meueditor.exe").toLocal8Bit());
  // "." and "" entries are not searched, nor is a name with a folder in it taken as it is;
  // nothing stood on PATH, so there is no reason to tell.
  for (const QString &nome : {QStringLiteral("local.exe"), QStringLiteral("./local.exe"), casa + "/local.exe",
                              QStringLiteral("metapad.exe"), QString()}) {
    QString razao = "antes";
    EXPECT_FALSE(real.iniciar_programa(nome, "a.txt", &razao)) << nome.toStdString();
    EXPECT_EQ(razao, "") << nome.toStdString();
  }
  EXPECT_FALSE(QFile::exists(casa + "/local.out"));
}

TEST(Lancador, StartsTheProgramWithThePathAsOneArgument) {
  QDir().mkdir("bin");
  const QString saida = QDir::currentPath() + "/args.out";
  script(QDir::currentPath() + "/bin/eco.exe", ("printf '%s|' \"$#\" \"$@\" > '" + saida + "'\n").toLocal8Bit());

  PathTemporario p((QDir::currentPath() + "/bin").toLocal8Bit());
  plat::Lancador real;
  ASSERT_TRUE(real.iniciar_programa("eco.exe", "/a pasta/x; rm -rf y $(z).txt"));
  EXPECT_EQ(harness::esperar_marca(saida), QByteArray("1|/a pasta/x; rm -rf y $(z).txt|"));
}

// This program ignores SIGPIPE and SIGXFSZ (a write that fails is told, not fatal); the editor
// it starts has them as a new program has them, read from the started program's own status.
TEST(Lancador, TheEditorStartsWithoutTheIgnoredSignals) {
  QDir().mkdir("bin");
  const QString saida = QDir::currentPath() + "/sinais.out";
  script(QDir::currentPath() + "/bin/sinais.exe",
         ("while read -r chave valor; do\n"
          "  if [ \"$chave\" = SigIgn: ]; then printf '%s' \"$valor\" > '" + saida + "'; fi\n"
          "done < /proc/$$/status\n")
             .toLocal8Bit());
  struct sigaction ignorar {};
  ignorar.sa_handler = SIG_IGN;
  struct sigaction antes[2] {};
  ASSERT_EQ(::sigaction(SIGPIPE, &ignorar, &antes[0]), 0);
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignorar, &antes[1]), 0);
  PathTemporario p((QDir::currentPath() + "/bin").toLocal8Bit());
  plat::Lancador real;
  const bool iniciado = real.iniciar_programa("sinais.exe", "a.txt");
  ::sigaction(SIGPIPE, &antes[0], nullptr);
  ::sigaction(SIGXFSZ, &antes[1], nullptr);
  ASSERT_TRUE(iniciado);
  bool lido = false;
  const unsigned long long ignorados = harness::esperar_marca(saida).toULongLong(&lido, 16);
  ASSERT_TRUE(lido);
  EXPECT_EQ(ignorados & (1ULL << (SIGPIPE - 1)), 0u) << "SIGPIPE still ignored";
  EXPECT_EQ(ignorados & (1ULL << (SIGXFSZ - 1)), 0u) << "SIGXFSZ still ignored";
}

TEST(Lancador, OnlyWebAndMailAddressesAreOpened) {
  const std::pair<const char *, bool> casos[] = {
      {"https://www.lumevanta.pt/suporte", true},
      {"http://forum.lumevanta.pt/x?y=1", true},
      {"HTTPS://www.lumevanta.pt", true},
      {"mailto:suporte@lumevanta.pt", true},
      {"file:///etc/passwd", false},
      {"/etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://x.pt", false},
      {"http://", false},
      {"", false},
      {"www.lumevanta.pt/euromilhoes", false},
  };
  for (const auto &[url, aceite] : casos) EXPECT_EQ(plat::Lancador::endereco_aceite(url), aceite) << url;
}

TEST(Lancador, RecorderRecordsEveryCall) {
  harness::LancadorGravador g;
  g.programas_existentes = {"notepad.exe"};
  EXPECT_FALSE(g.iniciar_programa("metapad.exe", "/p/a b.txt"));
  EXPECT_TRUE(g.iniciar_programa("notepad.exe", "/p/a b.txt"));
  g.abrir_endereco_web("https://www.lumevanta.pt/suporte");
  ASSERT_EQ(g.chamadas.size(), 2u);
  EXPECT_EQ(g.chamadas[0].programa, "metapad.exe");
  EXPECT_FALSE(g.chamadas[0].iniciado);
  ASSERT_EQ(g.iniciados().size(), 1u);
  EXPECT_EQ(g.iniciados()[0].caminho, "/p/a b.txt");
  EXPECT_EQ(g.enderecos, QStringList{"https://www.lumevanta.pt/suporte"});

  plat::Lancador *antes = &plat::lancador();
  plat::definir_lancador(&g);
  EXPECT_EQ(&plat::lancador(), &g);
  plat::definir_lancador(nullptr);
  EXPECT_NE(&plat::lancador(), &g);
  plat::definir_lancador(antes);
}

// Links and the editor's fallback go through the desktop's opener found on the absolute PATH
// entries only: one placed in the current folder never runs, even with "." on PATH, and what
// the opener starts in turn sees no relative PATH entry either.
TEST(Lancador, TheDesktopOpenerIsNeverTakenFromTheCurrentFolder) {
  const QString pasta = QDir::currentPath();
  QDir().mkdir("bin");
  script(pasta + "/xdg-open", (": > '" + pasta + "/errado.out'\n").toLocal8Bit());
  script(pasta + "/bin/xdg-open", ("printf '%s|%s' \"$1\" \"$PATH\" > '" + pasta + "/certo.out'\n").toLocal8Bit());

  PathTemporario p((".::bin:" + pasta + "/bin").toLocal8Bit());
  plat::Lancador real;
  real.abrir_endereco_web("https://www.lumevanta.pt/suporte");
  EXPECT_EQ(harness::esperar_marca(pasta + "/certo.out"), ("https://www.lumevanta.pt/suporte|" + pasta + "/bin").toLocal8Bit());
  QFile::remove(pasta + "/certo.out");
  ASSERT_TRUE(real.iniciar_programa("notepad.exe", "premios.log"));
  EXPECT_EQ(harness::esperar_marca(pasta + "/certo.out"), (pasta + "/premios.log|" + pasta + "/bin").toLocal8Bit());
  EXPECT_FALSE(QFile::exists(pasta + "/errado.out"));
}

// A file named in Windows-1252 bytes, in a folder so named, reaches the editor and the desktop's
// opener by its own bytes: the editor gets the name as given (relative to the working folder),
// the opener the folder's own bytes before it.
TEST(Lancador, TheFileReachesTheProgramsByItsOwnBytes) {
  const QString casa = QDir::currentPath();
  QDir().mkdir("bin");
  auto eco = [](const QString &caminho, const QByteArray &saida) {
    script(caminho, "printf '%s|' \"$#\" \"$@\" > '" + saida + "'\n");
  };
  eco(casa + "/bin/eco.exe", (casa + "/editor.out").toUtf8());
  eco(casa + "/bin/xdg-open", (casa + "/abridor.out").toUtf8());
  ASSERT_EQ(::mkdir("pasta\xE7", 0755), 0);
  ASSERT_EQ(::chdir("pasta\xE7"), 0);
  struct Volta {
    QString casa;
    ~Volta() { QDir::setCurrent(casa); }
  } volta{casa};

  PathTemporario p((casa + "/bin").toLocal8Bit());
  plat::Lancador real;
  const QString nome = plat::caminho_de_bytes("chaves\xE7.txt");
  ASSERT_TRUE(real.iniciar_programa("eco.exe", nome));
  EXPECT_EQ(harness::esperar_marca(casa + "/editor.out"), QByteArray("1|chaves\xE7.txt|"));
  QFile::remove(casa + "/editor.out");
  ASSERT_TRUE(real.iniciar_programa("eco.exe", plat::caminho_de_bytes("-x\xE7.txt")));
  EXPECT_EQ(harness::esperar_marca(casa + "/editor.out"), QByteArray("1|./-x\xE7.txt|"));
  ASSERT_TRUE(real.iniciar_programa("notepad.exe", nome));
  EXPECT_EQ(harness::esperar_marca(casa + "/abridor.out"), "1|" + casa.toUtf8() + "/pasta\xE7/chaves\xE7.txt|");
  QFile::remove(casa + "/abridor.out");
  ASSERT_TRUE(real.iniciar_programa("notepad.exe", plat::caminho_na_pasta(QStringLiteral("premios.log"))));
  EXPECT_EQ(harness::esperar_marca(casa + "/abridor.out"), "1|" + casa.toUtf8() + "/pasta\xE7/premios.log|");
  // A program that cannot be run (its interpreter is missing) is told as not started.
  QFile f(casa + "/bin/eco.exe");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("#!/nao/existe/sh\n");
  f.close();
  EXPECT_FALSE(real.iniciar_programa("eco.exe", nome));
}

// PATH is bytes, as names are: a program in a folder named in Windows-1252 bytes is found and
// started there.
TEST(Lancador, APathFolderNamedInWindows1252IsSearched) {
  const QByteArray casa = QFile::encodeName(QDir::currentPath());
  const QByteArray bin = casa + "/bin\xE7";
  ASSERT_EQ(::mkdir(bin.constData(), 0755), 0);
  const QByteArray eco = bin + "/notepad.exe";
  FILE *p = std::fopen(eco.constData(), "wb");
  ASSERT_NE(p, nullptr);
  std::fputs(("#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > '" + casa + "/editor.out'\n").constData(), p);
  std::fclose(p);
  ASSERT_EQ(::chmod(eco.constData(), 0755), 0);

  PathTemporario path("/nao/existe:" + bin);
  plat::Lancador real;
  QString razao;
  ASSERT_TRUE(real.iniciar_programa("notepad.exe", "/p/a.txt", &razao)) << razao.toStdString();
  EXPECT_EQ(harness::esperar_marca(QDir::currentPath() + "/editor.out"), eco + "|/p/a.txt|");
}

// A program that stands on PATH but cannot be run is told with why, the system's text in
// brackets; nothing standing there leaves the reason empty.
TEST(Lancador, AProgramThatCannotRunSaysWhy) {
  const QString casa = QDir::currentPath();
  const QString bin = casa + "/bin";
  QDir().mkdir(bin);
  auto ficheiro = [&](const QByteArray &corpo, QFile::Permissions modo) {
    QFile f(bin + "/editor.exe");
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(corpo);
    f.close();
    return f.setPermissions(modo);
  };
  const auto exec = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const struct {
    const char *caso;
    std::function<bool()> criar;
    QString razao;  // "" when nothing stands on PATH
  } casos[] = {
      {"missing", [] { return true; }, ""},
      {"a folder", [&] { return QDir().mkdir(bin + "/editor.exe"); },
       bin + "/editor.exe é uma pasta, não um programa (" + QString::fromLocal8Bit(std::strerror(EISDIR)) + ")."},
      {"not executable", [&] { return ficheiro("#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner); },
       bin + "/editor.exe não tem permissão de execução (" + QString::fromLocal8Bit(std::strerror(EACCES)) + ")."},
      {"no program", [&] { return ficheiro(QByteArray(64, '\x7F'), exec); },
       bin + "/editor.exe não é um programa que este sistema saiba executar (" +
           QString::fromLocal8Bit(std::strerror(ENOEXEC)) + ")."},
      {"its interpreter missing", [&] { return ficheiro("#!/nao/existe/sh\n", exec); },
       bin + "/editor.exe pede como interpretador /nao/existe/sh, que não existe (" +
           QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
      // Named on one line, as a box names a file: a script saved with CR LF line ends asks for
      // "/bin/sh" and a CR.
      {"its interpreter missing, a line end in its name", [&] { return ficheiro("#!/nao/exi\rste\r\n", exec); },
       bin + "/editor.exe pede como interpretador /nao/existe, que não existe (" +
           QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
      // The interpreter named is there without the CR: the CR is what the box points at.
      {"a CR after the name of an interpreter that exists", [&] { return ficheiro("#!/bin/sh\r\necho\r\n", exec); },
       bin + "/editor.exe pede como interpretador /bin/sh seguido de um CR (fins de linha do Windows), que não existe (" +
           QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
      {"the interpreter of its interpreter missing",
       [&] { return ficheiro("#!" + QFile::encodeName(casa) + "/sem-interpretador.sh\n", exec); },
       bin + "/editor.exe pede como interpretador " + casa +
           "/sem-interpretador.sh, que precisa de um interpretador que não existe (" +
           QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
      // The system refuses these with the same error as a file without permission to run.
      {"its interpreter a folder", [&] { return ficheiro("#! " + QFile::encodeName(casa) + " -x\n", exec); },
       bin + "/editor.exe pede como interpretador " + casa + ", que é uma pasta, não um programa (" +
           QString::fromLocal8Bit(std::strerror(EACCES)) + ")."},
      {"its interpreter not executable", [&] { return ficheiro("#!" + QFile::encodeName(casa) + "/sh.txt\n", exec); },
       bin + "/editor.exe pede como interpretador " + casa + "/sh.txt, que não tem permissão de execução (" +
           QString::fromLocal8Bit(std::strerror(EACCES)) + ")."},
      {"a dangling link", [&] { return QFile::link(casa + "/nao-existe", bin + "/editor.exe"); },
       bin + "/editor.exe é uma ligação para " + casa + "/nao-existe, que não existe (" +
           QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
      {"a pipe", [&] { return ::mkfifo(QFile::encodeName(bin + "/editor.exe").constData(), 0700) == 0; },
       bin + "/editor.exe não é um programa, mas um ficheiro especial (" +
           QString::fromLocal8Bit(std::strerror(EACCES)) + ")."},
  };
  QFile sh(casa + "/sh.txt");
  ASSERT_TRUE(sh.open(QIODevice::WriteOnly));
  sh.close();
  ASSERT_TRUE(harness::escrever_programa(casa + "/sem-interpretador.sh", "#!/nao/existe/sh\n"));
  PathTemporario path(QFile::encodeName(bin));
  plat::Lancador real;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(bin + "/editor.exe");
    QDir().rmdir(bin + "/editor.exe");
    ASSERT_TRUE(c.criar());
    QString razao = "antes";
    EXPECT_FALSE(real.iniciar_programa("editor.exe", "a.txt", &razao));
    EXPECT_EQ(razao, c.razao);
  }
}

// Of several entries of PATH that hold the name and cannot run, the box names the first, as the
// one the system would have tried first; one that runs, further on, is started.
TEST(Lancador, TheFirstRefusedEntryOfThePathIsNamed) {
  const QString casa = QDir::currentPath();
  for (const char *pasta : {"pasta", "sem-x", "bom"}) QDir().mkdir(QString::fromLatin1(pasta));
  QDir().mkdir("pasta/editor.exe");
  {
    QFile f("sem-x/editor.exe");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
  }
  script(casa + "/bom/editor.exe", ("printf '%s' \"$0\" > '" + casa + "/quem.out'\n").toLocal8Bit());
  const QString pasta = casa + "/pasta/editor.exe é uma pasta, não um programa (" +
                        QString::fromLocal8Bit(std::strerror(EISDIR)) + ").";
  const QString sem_x = casa + "/sem-x/editor.exe não tem permissão de execução (" +
                        QString::fromLocal8Bit(std::strerror(EACCES)) + ").";
  const struct {
    QString path;
    QString razao;
  } casos[] = {
      {casa + "/pasta:" + casa + "/sem-x", pasta},
      {casa + "/sem-x:" + casa + "/pasta", sem_x},
      {casa + "/nada:" + casa + "/sem-x:" + casa + "/pasta", sem_x},
  };
  plat::Lancador real;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.path.toStdString());
    PathTemporario p(QFile::encodeName(c.path));
    QString razao;
    EXPECT_FALSE(real.iniciar_programa("editor.exe", "a.txt", &razao));
    EXPECT_EQ(razao, c.razao);
  }
  PathTemporario p(QFile::encodeName(casa + "/pasta:" + casa + "/sem-x:" + casa + "/bom"));
  QString razao = "antes";
  ASSERT_TRUE(real.iniciar_programa("editor.exe", "a.txt", &razao));
  EXPECT_EQ(razao, "");
  EXPECT_EQ(harness::esperar_marca(casa + "/quem.out"), QFile::encodeName(casa + "/bom/editor.exe"));
}

// Each file of the name on PATH is tried in turn: one that cannot start, whatever the reason,
// gives way to the next entry that holds the name, and is named (the first refusal) only when
// none starts. A file of no program kind is not handed to a shell in its stead, and a program
// cut short, which the system would take and kill at once, is not taken for started.
TEST(Lancador, AnEntryThatCannotStartGivesWayToTheNextOnThePath) {
  const harness::SemPassarPermissoes sem_passar;  // a folder closed to its user is closed to root too
  const QString casa = QDir::currentPath();
  const QString a = casa + "/a", b = casa + "/b", editor = a + "/editor.exe";
  ASSERT_TRUE(QDir().mkdir(a) && QDir().mkdir(b));
  ASSERT_TRUE(harness::programa_que_marca(b + "/editor.exe", casa + "/quem.out"));
  const QString sh_escreve = casa + "/sh-escreveu.out";
  auto erro = [](int codigo) { return " (" + QString::fromLocal8Bit(std::strerror(codigo)) + ")."; };
  const QString truncado =
      editor + " é um programa truncado, mais curto do que as partes que o sistema carrega" + erro(ENOEXEC);
  const struct {
    const char *caso;
    std::function<bool()> criar;
    QString razao;
  } casos[] = {
      {"its interpreter missing", [&] { return harness::escrever_programa(editor, "#!/nao/existe/sh\n"); },
       editor + " pede como interpretador /nao/existe/sh, que não existe" + erro(ENOENT)},
      {"a folder", [&] { return QDir().mkdir(editor); }, editor + " é uma pasta, não um programa" + erro(EISDIR)},
      {"without permission to run",
       [&] { return harness::escrever_programa(editor, "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner); },
       editor + " não tem permissão de execução" + erro(EACCES)},
      // A shell would run these lines; the system refuses them as no program.
      {"garbage bytes",
       [&] { return harness::escrever_programa(editor, "\x01\x02\xFE garbage\n: > '" + QFile::encodeName(sh_escreve) + "'\n"); },
       editor + " não é um programa que este sistema saiba executar" + erro(ENOEXEC)},
      {"a program's first 100 bytes", [&] { return harness::escrever_programa(editor, harness::programa_cortado(100)); },
       truncado},
      {"a program's first half",
       [&] {
         return harness::escrever_programa(editor, harness::programa_cortado(harness::tamanho_do_programa_real() / 2));
       },
       truncado},
      {"in a folder that may not be entered",
       [&] { return harness::escrever_programa(editor, "#!/bin/sh\n") && QFile::setPermissions(a, {}); },
       a + " é uma pasta do PATH sem permissão de entrada" + erro(EACCES)},
  };
  plat::Lancador real;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_TRUE(c.criar());
    {
      PathTemporario p(QFile::encodeName(a + ":" + b));
      QString razao = "antes";
      EXPECT_TRUE(real.iniciar_programa("editor.exe", "/p/a.txt", &razao));
      EXPECT_EQ(razao, "");
      EXPECT_EQ(harness::esperar_marca(casa + "/quem.out"), QFile::encodeName(b) + "/editor.exe|/p/a.txt|");
      QFile::remove(casa + "/quem.out");
    }
    {
      PathTemporario p(QFile::encodeName(a + ":" + casa + "/nada:" + a));
      QString razao;
      EXPECT_FALSE(real.iniciar_programa("editor.exe", "/p/a.txt", &razao));
      EXPECT_EQ(razao, c.razao);
    }
    ASSERT_TRUE(QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile::remove(editor);
    QDir().rmdir(editor);
  }
  EXPECT_FALSE(QFile::exists(sh_escreve));

  // The desktop's opener, for links and for a notepad.exe that does not start, is found alike.
  ASSERT_TRUE(harness::escrever_programa(a + "/xdg-open", "\x01\x02\xFE garbage\n") &&
              harness::escrever_programa(a + "/notepad.exe", harness::programa_cortado(100)) &&
              harness::programa_que_marca(b + "/xdg-open", casa + "/abridor.out"));
  PathTemporario p(QFile::encodeName(a + ":" + b));
  real.abrir_endereco_web("https://www.lumevanta.pt/suporte");
  EXPECT_EQ(harness::esperar_marca(casa + "/abridor.out"), QFile::encodeName(b) + "/xdg-open|https://www.lumevanta.pt/suporte|");
  QFile::remove(casa + "/abridor.out");
  ASSERT_TRUE(real.iniciar_programa("notepad.exe", "/p/a.txt"));
  EXPECT_EQ(harness::esperar_marca(casa + "/abridor.out"), QFile::encodeName(b) + "/xdg-open|/p/a.txt|");
}
