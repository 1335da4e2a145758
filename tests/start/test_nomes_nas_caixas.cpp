// Names in message boxes. A file whose name holds a line feed ("zz1" LF "x.txt"), or a folder
// whose name holds one, is named in every box that names it as the file list draws it: without
// the line feed, so the box's line stays whole ("zz1x.txt").
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include "common/partilhados.h"
#include "common/servicos.h"
#include "generator/sistemas.h"
#include "platform/forms.h"
#include "platform/lancador.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "simulator/simular_sorteios.h"
#include "support/harness.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

const QString kNome = QStringLiteral("zz1\nx.txt");  // as listed
const QString kNaCaixa = QStringLiteral("zz1x.txt");  // as a box names it
const QByteArray kChaves = "01-02-03-04-05 + 01+02\r\n06-07-08-09-10 + 03+04\r\n";

void criar(const QString &nome, const QByteArray &bytes) {
  QFile f(nome);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The entry of a file list that stands for the file of that name.
int entrada(const plat::FileListBox &f, const QString &nome) {
  for (int i = 0; i < f.list_count(); ++i)
    if (f.item(i) == nome) return i;
  return -1;
}

// The checker with the file chosen.
Corrigir_Boletins &verificador_em(const QString &nome) {
  auto &j = Corrigir_Boletins::get();
  j.File1.clicar_item(entrada(j.File1, nome));
  return j;
}

// The repeat filter opened on the file, its load over.
Maximo_Repetidos &repetidos_em(const QString &nome) {
  auto &j = Maximo_Repetidos::get();
  j.Timer1.disparar();
  if (j.File1.file_name() != nome) j.File1.clicar_item(entrada(j.File1, nome));
  return j;
}

struct Pasta {
  QString casa = QDir::currentPath();
  ~Pasta() {
    QDir::setCurrent(casa);
    QDir(casa + QStringLiteral("/pa\nsta")).removeRecursively();
  }
  // Works in a folder whose name holds a line feed.
  void entrar() {
    ASSERT_TRUE(QDir(casa).mkdir(QStringLiteral("pa\nsta")));
    ASSERT_TRUE(QDir::setCurrent(casa + QStringLiteral("/pa\nsta")));
  }
};

// Every box that names a file with a line feed in its name, or a folder with one in its path:
// the name stands in it on one line, as the list draws it.
TEST(NomesNasCaixas, AFileIsNamedOnOneLineInEveryBox) {
  harness::lancador().programas_existentes = {"notepad.exe"};
  const struct Caso {
    const char *caso;
    QByteArray conteudo;          // of the file named with a line feed
    std::vector<int> respostas;   // to the boxes, in order
    std::function<void()> agir;
    QString onde;                 // the words, with the name, of one of its boxes (title or text)
  } casos[] = {
      {"repeat filter: the selection explained", kChaves, {plat::mb::RespOK},
       [] { repetidos_em(kNome).Label5.click(); },
       "-> Comparámos todas as chaves do ficheiro " + kNaCaixa + " com ela..."},
      {"repeat filter: the exclusion explained", kChaves, {plat::mb::RespOK},
       [] { repetidos_em(kNome).Label18.click(); }, "-> Abrimos o ficheiro " + kNaCaixa + "\r"},
      {"repeat filter: no valid keys", "x\r\n", {plat::mb::RespNo}, [] { repetidos_em(kNome); },
       "O ficheiro " + kNaCaixa + " não contém chaves válidas!"},
      {"group filter: no valid keys", "x\r\n", {plat::mb::RespNo},
       [] {
         auto &j = filtrar_por_grupos::get();
         j.Timer1.disparar();
         j.Combo6.escolher(entrada(j.File1, kNome));
         j.Timer1.disparar();
       },
       "O ficheiro " + kNaCaixa + " não contém chaves válidas!"},
      {"simulator: no valid keys", "x\r\n", {plat::mb::RespNo},
       [] {
         auto &j = simular_sorteios::get();
         j.File1.clicar_item(entrada(j.File1, kNome));
         j.Label13.click();
       },
       "O ficheiro " + kNaCaixa + " não contém chaves válidas!"},
      {"checker: no bets", "x\r\n", {plat::mb::RespOK}, [] { verificador_em(kNome).Label3.click(); },
       "Não foram reconhecidas apostas no ficheiro " + kNaCaixa + "..."},
      {"checker: a deletion asked", "x\r\n", {plat::mb::RespYes, plat::mb::RespYes},
       [] { verificador_em(kNome).Label19.click(); }, "CANCELAR APAGAR -> " + kNaCaixa + " ?"},
      {"checker: a deletion that fails", "x\r\n", {plat::mb::RespYes, plat::mb::RespNo, plat::mb::RespOK},
       [] {
         auto &j = verificador_em(kNome);
         ASSERT_TRUE(QFile::remove(kNome));
         j.Label19.click();
       },
       "Não foi possível apagar o ficheiro " + kNaCaixa + "."},
      {"a file gone when read", "x\r\n", {plat::mb::RespOK},
       [] {
         auto &j = verificador_em(kNome);
         ASSERT_TRUE(QFile::remove(kNome));
         j.Label3.click();
       },
       "Não foi possível ler o ficheiro \"" + kNaCaixa + "\"."},
      {"a file gone when opened in the editor", "x\r\n", {plat::mb::RespOK},
       [] {
         auto &j = verificador_em(kNome);
         ASSERT_TRUE(QFile::remove(kNome));
         j.Label8.click();
       },
       "Erro ao abrir " + kNaCaixa},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.caso);
    criar("a.txt", kChaves);
    criar(kNome, c.conteudo);
    const size_t antes = harness::caixas().size();
    for (int r : c.respostas) harness::responder(r);
    c.agir();
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    bool dito = false;
    for (size_t i = antes; i < harness::caixas().size(); ++i) {
      const plat::Caixa &cx = harness::caixas()[i];
      EXPECT_FALSE(cx.titulo.contains(kNome) || cx.texto.contains(kNome)) << cx.titulo.toStdString();
      dito = dito || cx.titulo.contains(c.onde) || cx.texto.contains(c.onde);
    }
    EXPECT_TRUE(dito) << c.onde.toStdString();
    plat::descarregar_todos();
    QFile::remove(kNome);
  }
}

// A folder whose name holds a line feed: named on one line when it is gone, and in the path the
// generator's end message gives.
TEST(NomesNasCaixas, AFolderIsNamedOnOneLineInEveryBox) {
  {
    Pasta p;
    p.entrar();
    Corrigir_Boletins::get();
    ASSERT_TRUE(QDir(p.casa + QStringLiteral("/pa\nsta")).removeRecursively());
    harness::responder(plat::mb::RespOK);
    Corrigir_Boletins::get().Label10.click();
    ASSERT_EQ(harness::caixas().size(), 1u);
    EXPECT_EQ(harness::caixas()[0].titulo, "Erro ao ler pasta");
    EXPECT_TRUE(harness::caixas()[0].texto.startsWith("Não foi possível ler a pasta \"pasta\".\r\r"))
        << harness::caixas()[0].texto.toStdString();
    Corrigir_Boletins::get().unload();
  }
  Pasta p;
  p.entrar();
  harness::lancador().programas_existentes = {"notepad.exe"};
  auto &s = sistemas::get();
  s.Form_Activate();
  s.Label13_Click();  // every condition met
  s.Text8.set_text("1");
  harness::responder({plat::mb::RespNo, plat::mb::RespOK});  // the first key's debug box, the end message
  s.Label7.click();
  ASSERT_EQ(harness::caixas().size(), 3u);
  EXPECT_EQ(harness::caixas()[2].texto, "-> o sistema vai ser gravado com o nome: sistema-00001.txt\r-> " +
                                            p.casa + "/pasta/sistema-00001.txt");
}

// The editor's box names each program, link and PATH entry on one line.
TEST(NomesNasCaixas, TheEditorsBoxNamesOnOneLine) {
  harness::escrever_ficheiro("premios.log", "x\r\n");
  const QString casa = harness::pasta();
  ASSERT_TRUE(QDir(casa).mkdir(QStringLiteral("b\nin")));
  ASSERT_TRUE(QFile::link(casa + "/falta\n.exe", casa + "/b\nin/metapad.exe"));
  struct Volta {
    QByteArray path = qgetenv("PATH");
    ~Volta() {
      plat::definir_lancador(&harness::lancador());
      qputenv("PATH", path);
    }
  } volta;
  qputenv("PATH", QFile::encodeName(casa + "/b\nin:x\ny"));
  plat::Lancador real;
  plat::definir_lancador(&real);
  ficheiro_a_abrir = "premios.log";
  harness::responder(plat::mb::RespOK);
  abrir_no_editor();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto,
            "Não tem nenhum Notepad disponível??\r\r" + casa + "/bin/metapad.exe é uma ligação para " + casa +
                "/falta.exe, que não existe (" + QString::fromLocal8Bit(std::strerror(ENOENT)) +
                ").\rForam saltadas de propósito as entradas relativas do PATH: \"xy\".");
}

}  // namespace
