// Files as the windows reach them. The five windows that list key files, each over a folder
// where two names read the same ("xç.txt" in UTF-8 and in Windows-1252 bytes): an entry whose
// file is removed after the listing is a missing file in every read, open and delete, never
// its twin; a name with a backslash is a name like any other. A working folder removed under
// the program takes no file, and a read-only file is kept by every writer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

#include "agenda_links/Alertas.h"
#include "agenda_links/agenda.h"
#include "common/partilhados.h"
#include "key_filter/Filtros.h"
#include "platform/ficheiros.h"
#include "probability/probabilidades.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "simulator/simular_sorteios.h"
#include "start/lumevanta_inicio.h"
#include "support/harness.h"
#include "support/processos.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

const QByteArray kUtf8 = "x\xC3\xA7.txt", kAntigo = "x\xE7.txt";
const QByteArray kChaves = "01-02-03-04-05 + 01+02\r\n";

void criar(const QByteArray &nome, const QByteArray &bytes) {
  const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
  ::close(fd);
}


// The entry of a file list, or of a box that lists its entries in its order, that stands for
// the file of those bytes.
int entrada(const plat::FileListBox &f, const QByteArray &bytes) {
  for (int i = 0; i < f.list_count(); ++i)
    if (plat::caminho_em_bytes(f.exact_name(i)) == bytes) return i;
  return -1;
}

// The last box, answered OK: its title and the start of its text.
void espera_caixa(size_t antes, const QString &titulo, const QString &inicio) {
  ASSERT_GT(harness::caixas().size(), antes);
  const plat::Caixa &c = harness::caixas().back();
  EXPECT_EQ(c.titulo, titulo);
  EXPECT_TRUE(c.texto.startsWith(inicio)) << c.texto.toStdString();
}

TEST(FicheirosListados, AnEntryWhoseFileIsGoneIsMissingInEveryWindow) {
  harness::lancador().programas_existentes = {"metapad.exe", "notepad.exe", "wordpad.exe"};
  const QString ler = QStringLiteral("Não foi possível ler o ficheiro \"xç.txt\".\r\rFicheiro inexistente");
  const QString abrir = QStringLiteral("Não foi possível abrir o ficheiro \"xç.txt\".\r\rFicheiro inexistente");
  const QString erro_ler = QStringLiteral("Erro ao ler xç.txt"), erro_abrir = QStringLiteral("Erro ao abrir xç.txt");
  // Each window: open it over the folder and pick the entry while its file is there; remove
  // the file, then open it in the editor and read it again (where picking reads, by picking
  // another entry and this one again).
  const struct Janela {
    const char *nome;
    std::function<const plat::FileListBox &()> abrir;
    std::function<void(int)> escolher;
    std::function<void()> ler;              // nullptr where picking reads
    std::function<void()> abrir_no_editor;  // nullptr where the window has none
    std::function<void()> fechar;
  } janelas[] = {
      {"checker", []() -> const plat::FileListBox & { return Corrigir_Boletins::get().File1; },
       [](int i) { Corrigir_Boletins::get().File1.clicar_item(i); }, [] { Corrigir_Boletins::get().Label3.click(); },
       [] { Corrigir_Boletins::get().Label8.click(); }, [] { Corrigir_Boletins::get().unload(); }},
      {"repeat filter",
       []() -> const plat::FileListBox & {
         Maximo_Repetidos::get().Timer1.disparar();
         return Maximo_Repetidos::get().File1;
       },
       [](int i) { Maximo_Repetidos::get().File1.clicar_item(i); }, nullptr,
       [] { Maximo_Repetidos::get().Label7.click(); }, [] { Maximo_Repetidos::get().unload(); }},
      {"group filter",
       []() -> const plat::FileListBox & {
         filtrar_por_grupos::get().Timer1.disparar();
         return filtrar_por_grupos::get().File1;
       },
       [](int i) {
         auto &j = filtrar_por_grupos::get();
         j.Combo6.escolher(i);
         j.Timer1.disparar();
       },
       nullptr, [] { filtrar_por_grupos::get().Label12.click(); }, [] { filtrar_por_grupos::get().unload(); }},
      {"key-file filter",
       []() -> const plat::FileListBox & {
         auto &j = Filtros::get();
         j.Form_Activate();
         j.Timer1.disparar();
         return j.File1;
       },
       [](int i) {
         auto &j = Filtros::get();
         j.Combo1.escolher(i);
         j.Timer1.disparar();
       },
       nullptr, nullptr, [] { Filtros::get().unload(); }},
      {"simulator", []() -> const plat::FileListBox & { return simular_sorteios::get().File1; },
       [](int i) { simular_sorteios::get().File1.clicar_item(i); }, [] { simular_sorteios::get().Label13.click(); },
       [] { simular_sorteios::get().Label31.click(); }, [] { simular_sorteios::get().unload(); }},
  };
  for (const Janela &w : janelas) {
    SCOPED_TRACE(w.nome);
    criar("chaves.txt", kChaves);
    criar(kUtf8, kChaves);
    criar(kAntigo, "11-12-13-14-15 + 05+06\r\n");
    const int i = entrada(w.abrir(), kUtf8);
    ASSERT_GE(i, 0);
    w.escolher(i);
    ASSERT_EQ(::unlink(kUtf8.constData()), 0);

    size_t antes = harness::caixas().size();
    if (w.abrir_no_editor) {
      harness::responder(plat::mb::RespOK);
      w.abrir_no_editor();
      espera_caixa(antes, erro_abrir, abrir);
    }
    antes = harness::caixas().size();
    harness::responder(plat::mb::RespOK);
    if (w.ler) {
      w.ler();
    } else {
      w.escolher(i == 0 ? 1 : 0);
      w.escolher(i);
    }
    espera_caixa(antes, erro_ler, ler);
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    EXPECT_TRUE(harness::lancador().chamadas.empty());
    EXPECT_EQ(harness::conteudo_por_bytes(kAntigo), "11-12-13-14-15 + 05+06\r\n");
    w.fechar();
  }

  // The checker's deletion: the entry's own file or none.
  criar(kUtf8, kChaves);
  auto &j = Corrigir_Boletins::get();
  const int i = entrada(j.File1, kUtf8);
  ASSERT_GE(i, 0);
  j.File1.clicar_item(i);
  ASSERT_EQ(::unlink(kUtf8.constData()), 0);
  harness::responder({plat::mb::RespYes, plat::mb::RespNo, plat::mb::RespOK});
  j.Label19.click();
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_EQ(harness::caixas().back().titulo, "-> O ficheiro xç.txt não foi apagado!");
  EXPECT_EQ(harness::conteudo_por_bytes(kAntigo), "11-12-13-14-15 + 05+06\r\n");
  j.unload();
}

TEST(FicheirosListados, ANameWithABackslashIsDeletedLikeAnyOther) {
  criar("back\\slash.txt", kChaves);
  auto &j = Corrigir_Boletins::get();
  const int i = entrada(j.File1, "back\\slash.txt");
  ASSERT_GE(i, 0);
  j.File1.clicar_item(i);
  harness::responder({plat::mb::RespYes, plat::mb::RespNo});
  j.Label19.click();
  EXPECT_EQ(harness::conteudo_por_bytes("back\\slash.txt"), "<missing>");
  EXPECT_EQ(entrada(j.File1, "back\\slash.txt"), -1);
  EXPECT_EQ(harness::caixas().size(), 2u);
  j.unload();
}

// What the agenda's "Salvar" and a probability run do: each write tried once, its box answered.
void salvar_agenda() {
  Alertas &a = Alertas::get();
  a.Form_Activate();
  a.Text1.set_text(QStringLiteral("pagar"));
  a.Label1.click();  // a reminder added: there is something to save
  a.Label6.click();
}
void correr_probabilidades() { probabilidades::get().Label1.click(); }

// Started in a folder that is then removed, beside its twin of the same reading: the agenda
// and a probability run fail with the missing folder named, and write nothing in the twin nor
// in a new folder of the removed one's name.
TEST(FicheirosListados, AWorkingFolderRemovedBesideItsTwinTakesNoFile) {
  ASSERT_EQ(::mkdir("pasta\xC3\xA7", 0755), 0);
  ASSERT_EQ(::mkdir("pasta\xE7", 0755), 0);
  ASSERT_EQ(::chdir("pasta\xC3\xA7"), 0);
  struct Volta {
    ~Volta() { QDir::setCurrent(harness::pasta()); }
  } volta;
  Alertas::get();
  probabilidades::get();
  // Removed, and another folder made under its name: neither is the working folder now.
  ASSERT_EQ(::rmdir((QFile::encodeName(harness::pasta()) + "/pasta\xC3\xA7").constData()), 0);
  ASSERT_EQ(::mkdir((QFile::encodeName(harness::pasta()) + "/pasta\xC3\xA7").constData(), 0755), 0);

  for (const auto &[nome, agir] : {std::pair<QString, void (*)()>{"alertas.dat", salvar_agenda},
                                   std::pair<QString, void (*)()>{"probabilidades.log", correr_probabilidades}}) {
    SCOPED_TRACE(nome.toStdString());
    const size_t antes = harness::caixas().size();
    harness::responder(plat::mb::RespOK);
    agir();
    espera_caixa(antes, "Erro ao gravar " + nome,
                 "Não foi possível gravar o ficheiro \"" + nome + "\".\r\rPasta inexistente");
  }
  EXPECT_EQ(harness::respostas_por_usar(), 0);
  EXPECT_EQ(QDir(harness::pasta() + "/pasta\u00E7").entryList(QDir::Files | QDir::Hidden), QStringList());
  EXPECT_EQ(harness::conteudo_por_bytes(QFile::encodeName(harness::pasta()) + "/pasta\xE7/alertas.dat"), "<missing>");
  EXPECT_EQ(harness::conteudo_por_bytes(QFile::encodeName(harness::pasta()) + "/pasta\xE7/probabilidades.log"), "<missing>");
  Alertas::get().Text1.set_text(QString());
  EXPECT_TRUE(probabilidades::get().unload());
}

// A file made read-only is kept by every writer, "chaves.txt" at the start and the log at the
// start of a run included: the write-failure box with the system's reason, the file as it was.
// Root passes file modes, so it gives that up here.
TEST(FicheirosListados, AReadOnlyFileIsKeptByEveryWriter) {
  const harness::SemPassarPermissoes sem_passar;
  harness::lancador().programas_existentes = {"notepad.exe"};
  const struct {
    const char *nome;
    std::function<void()> agir;
  } escritores[] = {
      {"chaves.txt", [] { lumevanta_inicio::get(); }},
      {"premios.log",
       [] {
         auto &j = Corrigir_Boletins::get();
         j.Label3.click();
         j.unload();
       }},
      {"alertas.dat", salvar_agenda},
      {"probabilidades.log", correr_probabilidades},
  };
  const QString negada = QString::fromLocal8Bit(std::strerror(EACCES));
  for (const auto &w : escritores) {
    SCOPED_TRACE(w.nome);
    const QByteArray antigo = "protegido\r\n";
    harness::escrever_ficheiro(w.nome, antigo);
    ASSERT_EQ(::chmod(w.nome, 0444), 0);
    const size_t antes = harness::caixas().size();
    // The checker writes "chaves.txt" as it opens: that one is let be.
    if (QByteArray(w.nome) == "premios.log") {
      harness::escrever_ficheiro("chaves.txt", kChaves);
      ASSERT_EQ(::chmod("chaves.txt", 0644), 0);
    }
    harness::responder(plat::mb::RespOK);
    w.agir();
    espera_caixa(antes, QString("Erro ao gravar ") + w.nome,
                 QString("Não foi possível gravar o ficheiro \"") + w.nome +
                     "\".\r\rO ficheiro está protegido contra a escrita (" + negada + ").");
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    EXPECT_EQ(harness::conteudo_por_bytes(w.nome), antigo);
    ASSERT_EQ(::chmod(w.nome, 0644), 0);
  }
  EXPECT_TRUE(harness::lancador().chamadas.empty());
  Alertas::get().Text1.set_text(QString());
  EXPECT_TRUE(probabilidades::get().unload());
}

}  // namespace

// Whether a box names a file without a name: "no ficheiro ...", "o ficheiro \"\"", a title that
// ends where the name should stand.
bool nomeia_ficheiro_em_branco(const plat::Caixa &c) {
  static const QRegularExpression vazio(QStringLiteral("ficheiro\\s*(\\.\\.\\.|\"\"|$)|ficheiro\\s\\s|ler\\s*$|gravar\\s*$|abrir\\s*$"));
  return vazio.match(c.titulo).hasMatch() || vazio.match(c.texto).hasMatch();
}

// A working folder gone (removed from a shell) while a window lists its files, or before one
// opens: every list of its files and every action that needs it says "Pasta inexistente" in the
// box of a failed reading (or of the failed write, where the action writes first), once, and no
// box names a blank file. Moved instead, it is still listed, with no box.
TEST(FicheirosListados, AWorkingFolderGoneIsToldByEveryListAndAction) {
  const QString pasta = QStringLiteral("Erro ao ler pasta");
  const QString gravar = QStringLiteral("Erro ao gravar chaves.txt");
  const struct Caso {
    const char *nome;
    std::function<void()> antes;  // with the folder there; nullptr: nothing is open yet
    std::function<void()> agir;   // once it is gone (or moved)
    std::vector<QString> caixas;  // the titles of the boxes the action gives
    std::function<void()> fechar;
    bool movida = false;
  } casos[] = {
      {"checker: Refresh ListBox", [] { Corrigir_Boletins::get(); },
       [] {
         Corrigir_Boletins::get().Label10.click();
         EXPECT_EQ(Corrigir_Boletins::get().File1.list_count(), 0);
       },
       {pasta}, [] { Corrigir_Boletins::get().unload(); }},
      {"checker: Corrigir apostas! with nothing listed", [] { Corrigir_Boletins::get(); },
       [] {
         Corrigir_Boletins::get().Label10.click();
         Corrigir_Boletins::get().Label3.click();
       },
       {pasta, pasta}, [] { Corrigir_Boletins::get().unload(); }},
      {"checker: Formato Lumevanta with nothing listed", [] { Corrigir_Boletins::get(); },
       [] {
         Corrigir_Boletins::get().Label10.click();
         Corrigir_Boletins::get().Label22.click();
       },
       {pasta, pasta}, [] { Corrigir_Boletins::get().unload(); }},
      {"checker: Abrir Ficheiro with nothing listed", [] { Corrigir_Boletins::get(); },
       [] {
         Corrigir_Boletins::get().Label10.click();
         Corrigir_Boletins::get().Label8.click();
       },
       {pasta, pasta}, [] { Corrigir_Boletins::get().unload(); }},
      {"checker: Apagar Ficheiro! asks nothing", [] { Corrigir_Boletins::get(); },
       [] { Corrigir_Boletins::get().Label19.click(); }, {pasta}, [] { Corrigir_Boletins::get().unload(); }},
      {"checker: a random bets file", [] { Corrigir_Boletins::get(); },
       [] { Corrigir_Boletins::get().Label15.click(); }, {QStringLiteral("Erro ao gravar 10-chaves-1.txt")},
       [] { Corrigir_Boletins::get().unload(); }},
      {"checker opened afterwards", nullptr,
       [] {
         Corrigir_Boletins::get();
         Corrigir_Boletins::get().Label3.click();
       },
       {gravar, pasta}, [] { Corrigir_Boletins::get().unload(); }},
      {"key filter opened afterwards", nullptr,
       [] {
         auto &j = Filtros::get();
         j.Form_Activate();
         j.Timer1.disparar();
         EXPECT_EQ(j.Combo1.list_count(), 0);
         j.Label62.click();
         j.Timer1.disparar();
       },
       {pasta, pasta}, [] { Filtros::get().unload(); }},
      {"repeat filter opened afterwards", nullptr,
       [] {
         Maximo_Repetidos::get().Timer1.disparar();
         EXPECT_EQ(Maximo_Repetidos::get().File1.list_count(), 0);
       },
       {pasta}, [] { Maximo_Repetidos::get().unload(); }},
      {"group filter opened afterwards", nullptr,
       [] {
         EXPECT_EQ(filtrar_por_grupos::get().Combo6.list_count(), 0);
         filtrar_por_grupos::get().Label12.click();
       },
       {pasta, pasta}, [] { filtrar_por_grupos::get().unload(); }},
      {"simulator opened afterwards", nullptr,
       [] {
         auto &j = simular_sorteios::get();
         j.Label13.click();
         j.Label31.click();
         j.Label32.click();
       },
       {gravar, pasta, pasta, pasta}, [] { simular_sorteios::get().unload(); }},
      {"checker: Refresh ListBox in a moved folder", [] { Corrigir_Boletins::get(); },
       [] {
         Corrigir_Boletins::get().Label10.click();
         EXPECT_GE(entrada(Corrigir_Boletins::get().File1, "apostas.txt"), 0);
       },
       {}, [] { Corrigir_Boletins::get().unload(); }, true},
      {"key filter opened in a moved folder", nullptr,
       [] {
         auto &j = Filtros::get();
         j.Form_Activate();
         j.Timer1.disparar();
         EXPECT_GE(entrada(j.File1, "apostas.txt"), 0);
         EXPECT_EQ(j.Combo1.list_count(), j.File1.list_count());
       },
       {}, [] { Filtros::get().unload(); }, true},
  };
  const QString casa = harness::pasta();
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(QDir(casa).mkdir(QStringLiteral("pasta")));
    ASSERT_TRUE(QDir::setCurrent(casa + QStringLiteral("/pasta")));
    struct Volta {
      QString casa;
      ~Volta() {
        QDir::setCurrent(casa);
        QDir(casa + QStringLiteral("/pasta")).removeRecursively();
        QDir(casa + QStringLiteral("/movida")).removeRecursively();
      }
    } volta{casa};
    criar("apostas.txt", kChaves);
    if (c.antes) c.antes();
    if (c.movida)
      ASSERT_TRUE(QDir(casa).rename(QStringLiteral("pasta"), QStringLiteral("movida")));
    else
      ASSERT_TRUE(QDir(casa + QStringLiteral("/pasta")).removeRecursively());

    const size_t antes = harness::caixas().size();
    for (size_t i = 0; i < c.caixas.size(); ++i) harness::responder(plat::mb::RespOK);
    c.agir();
    std::vector<QString> titulos;
    for (size_t i = antes; i < harness::caixas().size(); ++i) {
      const plat::Caixa &caixa = harness::caixas()[i];
      titulos.push_back(caixa.titulo);
      EXPECT_FALSE(nomeia_ficheiro_em_branco(caixa)) << caixa.titulo.toStdString() << ": " << caixa.texto.toStdString();
      if (caixa.titulo == pasta) {
        EXPECT_TRUE(caixa.texto.startsWith(QStringLiteral("Não foi possível ler a pasta \"pasta\".\r\rPasta inexistente (")))
            << caixa.texto.toStdString();
      } else if (caixa.titulo.startsWith(QStringLiteral("Erro ao gravar "))) {
        EXPECT_TRUE(caixa.texto.contains(QStringLiteral("\r\rPasta inexistente ("))) << caixa.texto.toStdString();
      }
    }
    EXPECT_EQ(titulos, c.caixas);
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    EXPECT_TRUE(harness::lancador().chamadas.empty());
    c.fechar();
  }
}
