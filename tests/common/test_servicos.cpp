/*
 * Exercises the shared services that the forms call: opening a file in an external editor, handing
 * an address to the browser, filling list boxes from files, listing the working folder, saving
 * with a warning on failure, and two labels built from counts. Most tests run against the
 * harness's fake launcher and its queue of scripted message-box answers. A test queues one answer
 * per box it expects, calls the service, then inspects the recorded launcher calls and boxes. The
 * editor tests that need real process starts install a plat::Lancador and a PATH of their own, and
 * put both back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "common/partilhados.h"
#include "common/servicos.h"
#include "platform/cp1252.h"
#include "platform/ficheiros.h"
#include "platform/forms.h"
#include "platform/lancador.h"
#include "support/harness.h"
#include "support/processos.h"
#include "support/programas.h"

namespace {

// Test form with two list boxes, reached through plat::instancia; List1 is hidden, and List2,
// built with the extra true argument, is the list the sorted-order test fills.
class JanelaLista : public plat::Form {
 public:
  JanelaLista() : plat::Form("JanelaLista") { List1.set_visible(false); }
  static JanelaLista &get() { return plat::instancia<JanelaLista>(); }
  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2", nullptr, true};
};

// Test form holding the file list box that listar_ficheiros fills from the working folder.
class JanelaFicheiros : public plat::Form {
 public:
  JanelaFicheiros() : plat::Form("JanelaFicheiros") {}
  static JanelaFicheiros &get() { return plat::instancia<JanelaFicheiros>(); }
  plat::FileListBox File1{this, "File1"};
};

// abrir_no_editor tries metapad.exe, notepad.exe and wordpad.exe in that order and stops at the
// first the fake launcher reports as present. A box appears only when none is present, which is
// why only the last case queues an answer.
TEST(Editor, TriesTheThreeEditorsInOrder) {
  struct Caso {
    QSet<QString> existentes;
    std::vector<QString> tentados;
    bool caixa;
  };
  const std::vector<Caso> casos = {
      {{"metapad.exe", "notepad.exe"}, {"metapad.exe"}, false},
      {{"notepad.exe"}, {"metapad.exe", "notepad.exe"}, false},
      {{"wordpad.exe"}, {"metapad.exe", "notepad.exe", "wordpad.exe"}, false},
      {{}, {"metapad.exe", "notepad.exe", "wordpad.exe"}, true},
  };
  // The path has spaces and a non-ASCII letter, and every launcher call must receive it unchanged.
  QDir().mkdir("pasta com espaços");
  harness::escrever_ficheiro("pasta com espaços/premios.log", "x\r\n");
  const QString caminho = QDir(harness::pasta()).filePath("pasta com espaços/premios.log");
  ficheiro_a_abrir = caminho;
  for (const auto &c : casos) {
    // The calls are cleared and the box count is taken before each case, so only this case's
    // attempts and boxes are compared.
    harness::lancador().limpar();
    harness::lancador().programas_existentes = c.existentes;
    const size_t caixas = harness::caixas().size();
    if (c.caixa) harness::responder(plat::mb::RespOK);
    abrir_no_editor();
    std::vector<QString> tentados;
    for (const auto &ch : harness::lancador().chamadas) {
      tentados.push_back(ch.programa);
      EXPECT_EQ(ch.caminho, caminho);
    }
    EXPECT_EQ(tentados, c.tentados);
    ASSERT_EQ(harness::caixas().size() - caixas, c.caixa ? 1u : 0u);
  }
  ASSERT_FALSE(harness::caixas().empty());
  // The last case's box names the three editors and ends with the ENOENT text, built with strerror
  // so that it matches the system's own wording.
  EXPECT_EQ(harness::caixas().back().texto,
            "Não tem nenhum Notepad disponível??\r\rNenhum de metapad.exe, notepad.exe e wordpad.exe está numa "
            "pasta do PATH (" +
                QString::fromLocal8Bit(std::strerror(ENOENT)) + ").");
  EXPECT_EQ(harness::caixas().back().titulo, "Nenhum Notepad disponível??");
  // A failed attempt leaves the stored path as it was.
  EXPECT_EQ(ficheiro_a_abrir, caminho);
}

// A bare name, one of the current folder, reaches the editor as an absolute path in its own
// bytes; no name opens nothing.
TEST(Editor, TheEditorGetsTheAbsolutePathInItsBytes) {
  // The name holds a non-ASCII byte, so the path must travel as raw bytes through caminho_de_bytes
  // and come back equal through caminho_em_bytes.
  const QByteArray nome = "d\xE9.txt";
  FILE *p = std::fopen(nome.constData(), "wb");
  ASSERT_NE(p, nullptr);
  std::fclose(p);
  harness::lancador().programas_existentes = {"notepad.exe"};
  ficheiro_a_abrir = plat::caminho_de_bytes(nome);
  abrir_no_editor();
  ASSERT_EQ(harness::lancador().iniciados().size(), 1u);
  // The editor receives the working folder's encoded name, a slash and the bare name.
  EXPECT_EQ(plat::caminho_em_bytes(harness::lancador().iniciados()[0].caminho),
            QFile::encodeName(harness::pasta()) + "/" + nome);
  EXPECT_EQ(ficheiro_a_abrir, plat::caminho_de_bytes(nome));
  harness::lancador().limpar();
  ficheiro_a_abrir.clear();
  // With an empty name, abrir_no_editor returns without a launcher call and without a box.
  abrir_no_editor();
  EXPECT_TRUE(harness::lancador().chamadas.empty());
  EXPECT_TRUE(harness::caixas().empty());
}

// The editor starts on a regular file alone: a name that is gone, a dangling link, a folder
// or a pipe gets the box that says so, and no editor.
TEST(Editor, OnlyARegularFileGoesToTheEditor) {
  // Each case creates its obstacle, then expects an error box titled with the name and a reason
  // that tells a missing file, a folder and a non-regular file apart. A dangling link counts as
  // missing.
  const struct {
    const char *nome;
    std::function<bool()> criar;
    QString razao;
  } casos[] = {
      {"falta.txt", [] { return true; }, "Ficheiro inexistente"},
      {"ligacao.txt", [] { return QFile::link("nao-existe.txt", "ligacao.txt"); }, "Ficheiro inexistente"},
      {"pasta.txt", [] { return QDir().mkdir("pasta.txt"); }, "Existe uma pasta com este nome"},
      {"pipe.txt", [] { return ::mkfifo("pipe.txt", 0600) == 0; }, "Não é um ficheiro de texto normal"},
  };
  // metapad.exe is reported present, so any start would be recorded; the empty call list at the
  // end shows that the file check comes before any editor is tried.
  harness::lancador().programas_existentes = {"metapad.exe"};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(c.criar());
    harness::responder(plat::mb::RespOK);
    ficheiro_a_abrir = c.nome;
    abrir_no_editor();
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo, QString("Erro ao abrir ") + c.nome);
    EXPECT_TRUE(harness::caixas().back().texto.startsWith(QString("Não foi possível abrir o ficheiro \"") + c.nome +
                                                           "\".\r\r" + c.razao))
        << harness::caixas().back().texto.toStdString();
  }
  EXPECT_TRUE(harness::lancador().chamadas.empty());
}

// An editor that stands on PATH but cannot run is named in the box with why: the first of the
// three that stands there, and what stands in its way.
TEST(Editor, AnEditorThatCannotRunIsToldWithItsReason) {
  // These cases use the real launcher and a PATH holding only bin, so each reason carries the
  // system's own error for that kind of obstacle.
  harness::escrever_ficheiro("premios.log", "x\r\n");
  const QString bin = harness::pasta() + "/bin";
  const struct {
    const char *caso;
    std::function<bool()> criar;
    QString razao;
  } casos[] = {
      {"a folder", [] { return QDir().mkdir("bin/metapad.exe"); },
       bin + "/metapad.exe é uma pasta, não um programa (" + QString::fromLocal8Bit(std::strerror(EISDIR)) + ")."},
      {"a script whose interpreter is a folder",
       [&] {
         // A script whose #! line names the bin folder itself. It is made executable so that the
         // refusal comes from the interpreter being a folder, which is reported with EACCES.
         QFile f(bin + "/notepad.exe");
         if (!f.open(QIODevice::WriteOnly)) return false;
         f.write("#!" + QFile::encodeName(bin) + "\n");
         f.close();
         return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
       },
       bin + "/notepad.exe pede como interpretador " + bin + ", que é uma pasta, não um programa (" +
           QString::fromLocal8Bit(std::strerror(EACCES)) + ")."},
      {"a dangling link", [&] { return QFile::link(bin + "/falta.exe", bin + "/notepad.exe"); },
       bin + "/notepad.exe é uma ligação para " + bin + "/falta.exe, que não existe (" +
           QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
  };
  // PATH and the launcher are replaced for the whole loop and restored after it, with the saved
  // PATH put back byte for byte.
  const QByteArray antigo = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(bin));
  plat::Lancador real;
  plat::definir_lancador(&real);
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    // bin is rebuilt for each case so that one case's file cannot affect the next.
    QDir(bin).removeRecursively();
    ASSERT_TRUE(QDir().mkdir("bin"));
    ASSERT_TRUE(c.criar());
    ficheiro_a_abrir = "premios.log";
    const size_t antes = harness::caixas().size();
    harness::responder(plat::mb::RespOK);
    abrir_no_editor();
    ASSERT_EQ(harness::caixas().size(), antes + 1);
    EXPECT_EQ(harness::caixas().back().titulo, "Nenhum Notepad disponível??");
    // With a single PATH folder, the box names the one editor found there and the errno text of
    // its refusal.
    EXPECT_EQ(harness::caixas().back().texto, "Não tem nenhum Notepad disponível??\r\r" + c.razao);
  }
  plat::definir_lancador(&harness::lancador());
  qputenv("PATH", antigo);
}

// Every file of every editor's name on PATH is tried in turn: one that cannot start gives way to
// the next, whatever its name; the box comes only when none starts, naming the first refusal, and
// tells the relative PATH entries it skipped (an editor standing there is not overlooked).
TEST(Editor, AnEditorThatCannotStartGivesWayToOneThatCan) {
  const harness::SemPassarPermissoes sem_passar;  // a folder closed to its user is closed to root too
  harness::escrever_ficheiro("premios.log", "x\r\n");
  const QString casa = harness::pasta(), a = casa + "/a", b = casa + "/b";
  const QString marca = casa + "/editor.out", ficheiro = casa + "/premios.log";
  // Formats an errno as the bracketed system message and the full stop that end each reason.
  auto erro = [](int codigo) { return " (" + QString::fromLocal8Bit(std::strerror(codigo)) + ")."; };
  // Three ways to put a file on PATH that cannot start: a #! naming a missing interpreter, bytes
  // the system cannot execute, and half of a real program.
  auto sem_interpretador = [](const QString &c) { return harness::escrever_programa(c, "#!/nao/existe/sh\n"); };
  auto lixo = [](const QString &c) { return harness::escrever_programa(c, "\x01\x02\xFE lixo\n"); };
  auto cortado = [](const QString &c) {
    return harness::escrever_programa(c, harness::programa_cortado(harness::tamanho_do_programa_real() / 2));
  };
  // Puts a program at the given path that records what ran in marca, so the test learns which
  // editor actually started.
  auto marca_em = [&](const QString &c) { return harness::programa_que_marca(c, marca); };
  const QString nenhum = "Nenhum de metapad.exe, notepad.exe e wordpad.exe está numa pasta ";
  const struct {
    const char *caso;
    QString path;
    std::function<bool()> criar;
    QString iniciado;  // the editor that starts; "" when the box comes instead
    QString razao;     // what the box says below its question
  } casos[] = {
      {"a broken notepad.exe hides no working one further on", a + ":" + b,
       [&] { return lixo(a + "/notepad.exe") && marca_em(b + "/notepad.exe"); }, b + "/notepad.exe", ""},
      {"a broken metapad.exe stops no notepad.exe", a + ":" + b,
       [&] { return cortado(a + "/metapad.exe") && sem_interpretador(b + "/metapad.exe") && marca_em(b + "/notepad.exe"); },
       b + "/notepad.exe", ""},
      {"none starts: the first refusal is named", a + ":" + b,
       [&] {
         return QDir().mkdir(a + "/notepad.exe") && sem_interpretador(b + "/metapad.exe") && lixo(a + "/wordpad.exe");
       },
       "", b + "/metapad.exe pede como interpretador /nao/existe/sh, que não existe" + erro(ENOENT)},
      {"a PATH folder that may not be entered is named", a + ":" + b,
       [&] { return marca_em(a + "/metapad.exe") && QFile::setPermissions(a, {}); }, "",
       a + " é uma pasta do PATH sem permissão de entrada" + erro(EACCES)},
      {"relative entries are skipped, and said to be", ".:" + a + "::b:.",
       [&] { return marca_em(casa + "/notepad.exe") && marca_em(b + "/metapad.exe"); }, "",
       nenhum + "absoluta do PATH" + erro(ENOENT) + "\rForam saltadas de propósito as entradas relativas do PATH: \".\", \"\" e \"b\"."},
      {"a refusal with relative entries skipped", a + ":.", [&] { return lixo(a + "/wordpad.exe"); }, "",
       a + "/wordpad.exe não é um programa que este sistema saiba executar" + erro(ENOEXEC) +
           "\rForam saltadas de propósito as entradas relativas do PATH: \".\"."},
  };
  // Volta restores the permission on a, the fake launcher and PATH in its destructor, so they come
  // back even when an ASSERT ends the test early.
  struct Volta {
    QString a;
    QByteArray path = qgetenv("PATH");
    ~Volta() {
      QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      plat::definir_lancador(&harness::lancador());
      qputenv("PATH", path);
    }
  } volta{a};
  plat::Lancador real;
  plat::definir_lancador(&real);
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    // Permissions are restored before removal, because the case that closes a would otherwise keep
    // it from being emptied and recreated for the next case.
    for (const QString &pasta : {a, b}) {
      QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QDir(pasta).removeRecursively();
      ASSERT_TRUE(QDir().mkdir(pasta));
    }
    // Removes the notepad.exe that the relative-entries case puts in the working folder, so it
    // does not carry over into later cases.
    QFile::remove(casa + "/notepad.exe");
    ASSERT_TRUE(c.criar());
    qputenv("PATH", QFile::encodeName(c.path));
    ficheiro_a_abrir = "premios.log";
    const size_t antes = harness::caixas().size();
    // An answer is queued only when a box is expected; a case that starts an editor must show
    // none.
    if (c.iniciado.isEmpty()) harness::responder(plat::mb::RespOK);
    abrir_no_editor();
    if (c.iniciado.isEmpty()) {
      ASSERT_EQ(harness::caixas().size(), antes + 1);
      EXPECT_EQ(harness::caixas().back().titulo, "Nenhum Notepad disponível??");
      EXPECT_EQ(harness::caixas().back().texto, "Não tem nenhum Notepad disponível??\r\r" + c.razao);
    } else {
      EXPECT_EQ(harness::caixas().size(), antes);
      // The started program's record holds its own path and then the absolute path of the log,
      // each followed by '|'.
      EXPECT_EQ(harness::esperar_marca(marca), QFile::encodeName(c.iniciado + "|" + ficheiro + "|"));
      QFile::remove(marca);
    }
  }
  EXPECT_FALSE(QFile::exists(marca));  // what stood in the current folder never ran
}

// abrir_endereco keeps the address in endereco_a_abrir and passes it unchanged to the launcher's
// address list.
TEST(Links, AddressIsKeptAndHandedToTheBrowser) {
  abrir_endereco("https://www.lumevanta.pt/");
  EXPECT_EQ(endereco_a_abrir, "https://www.lumevanta.pt/");
  EXPECT_EQ(harness::lancador().enderecos, QStringList{"https://www.lumevanta.pt/"});
}

// The two header lines count toward the 32767-line cap, so 40000 file lines leave the list at
// exactly 32767 items. Reaching the cap shows one critical box, whose text adds the caller's extra
// line after a CR.
TEST(ReadIntoList, HeadersCountAndTheLimitStopsTheReading) {
  auto &j = JanelaLista::get();
  QByteArray b;
  for (int i = 0; i < 40000; ++i) b += "linha\r\n";
  harness::escrever_ficheiro("grande.txt", b);
  harness::responder(plat::mb::RespOK);
  EXPECT_TRUE(ler_linhas_ficheiro(j.List1, "grande.txt", {"", "cabeçalho"}, false, "segunda"));
  ASSERT_EQ(j.List1.list_count(), 32767);
  EXPECT_EQ(j.List1.item(1), "cabeçalho");
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "Atingido o limite das 32767 linhas na ListBox !\rsegunda");
  EXPECT_EQ(harness::caixas()[0].titulo, " Atingiu o limite máximo !");
  EXPECT_EQ(harness::caixas()[0].estilo, plat::mb::Critical);
}

// A chosen file that is gone or cannot be read is named in a box with the reason; the list
// keeps its headers. No path at all is no choice: nothing is said.
TEST(ReadIntoList, MissingFileKeepsTheHeadersAndIsNamedInABox) {
  // The old item goes, the headers are written first and stay when the read fails, and the failure
  // box's style, masked with 0xF0, must equal Critical.
  auto &j = JanelaLista::get();
  j.List1.add_item("velho");
  harness::responder(plat::mb::RespOK);
  EXPECT_FALSE(ler_linhas_ficheiro(j.List1, "nao-existe.txt", {"h1", "h2"}));
  EXPECT_EQ(j.List1.itens(), (std::vector<QString>{"h1", "h2"}));
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_TRUE(
      harness::caixas()[0].texto.startsWith(QStringLiteral("Não foi possível ler o ficheiro \"nao-existe.txt\".")));
  EXPECT_EQ(harness::caixas()[0].estilo & 0xF0, plat::mb::Critical);
  // An empty path returns false, leaves the list with no items and shows no box.
  EXPECT_FALSE(ler_linhas_ficheiro(j.List1, ""));
  EXPECT_EQ(j.List1.list_count(), 0);
  EXPECT_EQ(harness::caixas().size(), 1u);
}

// List2 holds its items sorted, so the lines come out ordered by text. CR LF and bare LF endings
// are both split, and a last line without an ending is kept.
TEST(ReadIntoList, SortedListsReceiveTheLinesInOrder) {
  auto &j = JanelaLista::get();
  harness::escrever_ficheiro("alertas.dat", "2016-01-02 - b\r\n2015-05-05 - a\nsem fim");
  EXPECT_TRUE(ler_linhas_ficheiro(j.List2, "alertas.dat"));
  EXPECT_EQ(j.List2.itens(), (std::vector<QString>{"2015-05-05 - a", "2016-01-02 - b", "sem fim"}));
}

// The working folder's files are listed afresh each time. Gone (removed from a shell while the
// program runs), the list is left empty and, when the caller asks, the box of a failed reading
// names the folder with "Pasta inexistente"; an action that needs the folder is told the same.
// Moved or renamed, even with a new folder made under its old name, it is still the folder
// listed and needed, with no box.
TEST(WorkingFolder, AFolderGoneIsToldAndAMovedOneIsStillTheOneListed) {
  // Each case builds pasta with two files, lists it from inside, then leaves it, removes it or
  // renames it, in one case with a new pasta in its place, before listing again.
  enum Destino { fica, removida, movida, movida_com_outra };
  const struct Caso {
    const char *nome;
    Destino destino;
    bool avisar;
  } casos[] = {
      {"there", fica, true},
      {"removed, told", removida, true},
      {"removed, listed without a word", removida, false},
      {"moved", movida, true},
      {"moved, another folder made under its old name", movida_com_outra, true},
  };
  const QString casa = harness::pasta();
  const QString caixa_titulo = QStringLiteral("Erro ao ler pasta");
  const QString caixa_inicio = QStringLiteral("Não foi possível ler a pasta \"pasta\".\r\rPasta inexistente (");
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // Volta returns to casa and removes both folder names even when an ASSERT ends the case early,
    // so every case starts from the same state.
    struct Volta {
      QString casa;
      ~Volta() {
        QDir::setCurrent(casa);
        for (const char *p : {"pasta", "movida"}) QDir(casa + QLatin1Char('/') + QLatin1String(p)).removeRecursively();
      }
    } volta{casa};
    ASSERT_TRUE(QDir(casa).mkdir(QStringLiteral("pasta")));
    ASSERT_TRUE(QDir::setCurrent(casa + QStringLiteral("/pasta")));
    harness::escrever_ficheiro("pasta/a.txt", "a\r\n");
    harness::escrever_ficheiro("pasta/b.txt", "b\r\n");
    auto &j = JanelaFicheiros::get();
    ASSERT_TRUE(listar_ficheiros(j.File1));
    ASSERT_EQ(j.File1.itens(), (std::vector<QString>{"a.txt", "b.txt"}));
    if (c.destino == removida) {
      ASSERT_TRUE(QDir(casa + QStringLiteral("/pasta")).removeRecursively());
    } else if (c.destino != fica) {
      ASSERT_TRUE(QDir(casa).rename(QStringLiteral("pasta"), QStringLiteral("movida")));
    }
    if (c.destino == movida_com_outra) {
      ASSERT_TRUE(QDir(casa).mkdir(QStringLiteral("pasta")));
      harness::escrever_ficheiro("pasta/outro.txt", "outro\r\n");
    }
    // Only a removed folder fails: a renamed one is still the current directory, so it lists the
    // same two files, and the new pasta's file is never seen.
    const bool ha = c.destino != removida;
    const size_t antes = harness::caixas().size();
    // A box from the listing when it is told, and one from the action that needs the folder.
    const size_t da_lista = !ha && c.avisar ? 1 : 0, da_acao = ha ? 0 : 1;
    for (size_t i = 0; i < da_lista + da_acao; ++i) harness::responder(plat::mb::RespOK);
    EXPECT_EQ(listar_ficheiros(j.File1, c.avisar), ha);
    EXPECT_EQ(j.File1.itens(), ha ? (std::vector<QString>{"a.txt", "b.txt"}) : std::vector<QString>{});
    EXPECT_EQ(harness::caixas().size() - antes, da_lista);
    EXPECT_EQ(pasta_ou_avisar(), ha);
    ASSERT_EQ(harness::caixas().size() - antes, da_lista + da_acao);
    for (size_t i = antes; i < harness::caixas().size(); ++i) {
      const plat::Caixa &caixa = harness::caixas()[i];
      EXPECT_EQ(caixa.titulo, caixa_titulo);
      EXPECT_TRUE(caixa.texto.startsWith(caixa_inicio)) << caixa.texto.toStdString();
      EXPECT_EQ(caixa.estilo & 0xF0, plat::mb::Critical);
    }
    // Every queued answer was used, so each expected box did appear.
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    j.unload();
  }
}

// On success gravar_ou_avisar returns true and the file holds only the new line. When a folder
// stands at the target path it returns false, shows a critical box naming the path, and the folder
// is still there.
TEST(SafeWrite, AFailedWriteSaysSoAndKeepsTheOldFile) {
  harness::escrever_ficheiro("premios.log", "antigo\r\n");
  QDir().mkdir("premios.log.d");
  plat::FicheiroTexto bom(plat::caminho_na_pasta("premios.log"));
  bom.escrever_linha("novo");
  EXPECT_TRUE(gravar_ou_avisar(bom));
  EXPECT_EQ(harness::ler_ficheiro("premios.log"), "novo\r\n");

  plat::FicheiroTexto mau(plat::caminho_na_pasta("premios.log.d"));  // a folder stands in the way
  mau.escrever_linha("x");
  harness::responder(plat::mb::RespOK);
  EXPECT_FALSE(gravar_ou_avisar(mau));
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].estilo, plat::mb::Critical);
  EXPECT_TRUE(harness::caixas()[0].texto.contains("premios.log.d"));
  EXPECT_TRUE(QFileInfo("premios.log.d").isDir());
}

// The share is count over total as a percentage with two decimals and a decimal comma, so 79 of
// 790 gives 10,00%.
TEST(CountLabel, CountAndShareOfTheHistory) {
  EXPECT_EQ(texto_contagem_chaves(790, 790), "790 (100,00%)");
  EXPECT_EQ(texto_contagem_chaves(79, 790), "79 (10,00%)");
  EXPECT_EQ(texto_contagem_chaves(0, 790), "0 (0,00%)");
}

// calcular_combinacoes reads the two doubles and shows its result in an information box. The cases
// cover k above n, n of 0 and a negative k, each with the exact text the box must show.
TEST(Combinations, TheCalculatorShowsItsResult) {
  struct Caso {
    double n, k;
    const char *resultado;
  };
  for (const Caso &c : {Caso{50, 5, "2118760"}, Caso{11, 2, "55"}, Caso{50, 0, "1"}, Caso{7, 7, "1"}, Caso{9, 1, "9"},
                        Caso{5, 6, "0"}, Caso{5, -2, "1"}, Caso{0, 5, "0"}}) {
    combinacoes_n = c.n;
    combinacoes_k = c.k;
    harness::responder(plat::mb::RespOK);
    calcular_combinacoes();
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().texto, QString("Combinações diferentes possíveis: ") + c.resultado)
        << c.n << " " << c.k;
    EXPECT_EQ(harness::caixas().back().titulo, "Calculadora de Cálculo Combinatório");
    EXPECT_EQ(harness::caixas().back().estilo, plat::mb::Information);
  }
}

}  // namespace
