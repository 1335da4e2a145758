#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>

#include "agenda_links/Alertas.h"
#include "agenda_links/agenda.h"
#include "platform/paleta.h"
#include "support/harness.h"
#include "support/processos.h"
#include "support/teclado.h"

namespace {

namespace cor = plat::cores;

using plat::mb::RespNo;
using plat::mb::RespOK;
using plat::mb::RespYes;

// Every line, the last included, ends with CR LF. This is the layout the save must reproduce byte
// for byte.
QByteArray linhas_crlf(std::initializer_list<const char *> linhas) {
  QByteArray b;
  for (const char *l : linhas) b += QByteArray(l) + "\r\n";
  return b;
}

// Loads the agenda and shows it as the start window would (activation selects line 0).
Alertas &abrir() {
  Alertas &a = Alertas::get();
  a.Form_Activate();
  return a;
}

void escolher_data(Alertas &a, const QString &ano, const QString &mes, const QString &dia) {
  // indexOf gives -1 for a text that is not in the list.
  a.Combo1.set_list_index(int(agenda::anos().indexOf(ano)));
  a.Combo2.set_list_index(int(agenda::meses().indexOf(mes)));
  a.Combo3.set_list_index(int(agenda::dias().indexOf(dia)));
}

void adicionar(Alertas &a, const QString &ano, const QString &mes, const QString &dia, const QString &texto) {
  escolher_data(a, ano, mes, dia);
  a.Text1.set_text(texto);
  // Label1 is the add button.
  a.Label1.click();
}

TEST(Alertas, WithoutFileOnlyTheDefaultReminderAndNothingWritten) {
  // Without alertas.dat only the default reminder is listed. Since nothing changed, unload closes
  // without a box and writes no file.
  const QString primeiro = Alertas::get().List1.item(0);  // as the start window reads it
  EXPECT_EQ(primeiro, agenda::alerta_padrao);
  EXPECT_EQ(Alertas::get().List1.list_count(), 1);
  EXPECT_FALSE(Alertas::get().alterado());
  EXPECT_TRUE(Alertas::get().unload());  // asks nothing
  EXPECT_FALSE(plat::carregado<Alertas>());
  EXPECT_FALSE(QFile::exists("alertas.dat"));
}

// The load sorts the lines as text.
TEST(Alertas, LoadSortsTheFileAndTheActivationShowsTheEarliest) {
  harness::escrever_ficheiro(
      "alertas.dat", linhas_crlf({"2016-01-02 - Renovar", "2015-03-06 - Comprar boletim", "2015-12-25 - Natal"}));
  Alertas &a = Alertas::get();
  EXPECT_EQ(a.List1.itens(),
            (std::vector<QString>{"2015-03-06 - Comprar boletim", "2015-12-25 - Natal", "2016-01-02 - Renovar"}));
  // Unseen load: today's date in the lists, the text box empty.
  EXPECT_EQ(a.Combo1.text(), "2015");
  EXPECT_EQ(a.Combo2.text(), "04");
  EXPECT_EQ(a.Combo3.text(), "18");
  EXPECT_EQ(a.Text1.text(), "");
  EXPECT_EQ(a.Text1.border_style(), plat::borda::nenhuma);
  EXPECT_TRUE(a.Label2.enabled());
  EXPECT_EQ(a.Label3.back_color(), cor::vermelho_vivo);
  // The activation then selects the earliest line and copies its date parts and its text, without
  // the date prefix, into the boxes.
  a.Form_Activate();
  EXPECT_EQ(a.List1.list_index(), 0);
  EXPECT_EQ(a.Combo2.text(), "03");
  EXPECT_EQ(a.Combo3.text(), "06");
  EXPECT_EQ(a.Text1.text(), "Comprar boletim");
  EXPECT_FALSE(a.alterado());
}

TEST(Alertas, FileFoundOnlyByItsExactName) {
  // A file whose name differs only in case is not read, and the default reminder takes its place.
  harness::escrever_ficheiro("Alertas.DAT", linhas_crlf({"2015-01-01 - Antigo"}));
  EXPECT_EQ(Alertas::get().List1.itens(), std::vector<QString>{agenda::alerta_padrao});
}

TEST(Alertas, LinesWithoutADateAreListedButNeverDue) {
  // Undated lines are kept and sorted with the rest, and the empty line comes first.
  harness::escrever_ficheiro("alertas.dat", linhas_crlf({"2016-01-02 - Renovar", "", "  nota solta", "Lembrar"}));
  const auto &itens = Alertas::get().List1.itens();
  ASSERT_EQ(itens.size(), 4u);
  EXPECT_EQ(itens[0], "");
  for (const QString &l : itens) EXPECT_FALSE(agenda::devido(l, harness::relogio().hoje())) << l.toStdString();
}

TEST(Alertas, DueTodayNotTomorrow) {
  for (auto [linha, devido] : {std::pair{"2015-04-18 - Hoje", true}, std::pair{"2015-04-19 - Amanhã", false}}) {
    harness::escrever_ficheiro("alertas.dat", linhas_crlf({"2030-01-01 - Longe", linha}));
    EXPECT_EQ(agenda::devido(Alertas::get().List1.item(0), harness::relogio().hoje()), devido) << linha;
    Alertas::get().unload();
  }
}

// Lines sort as text, date first. So an impossible 31st of February falls between the 28th and the
// 1st of March, and lines of the same day order by their text.
TEST(Alertas, AddPlacesTheLineByDateThenText) {
  Alertas &a = abrir();
  adicionar(a, "2015", "03", "06", "comprar boletim");
  adicionar(a, "2015", "03", "06", "apostar");
  adicionar(a, "2015", "02", "31", "fim de fevereiro");
  adicionar(a, "2015", "03", "01", "março");
  adicionar(a, "2015", "02", "28", "fevereiro");
  EXPECT_EQ(a.List1.itens(),
            (std::vector<QString>{"2015-02-28 - Fevereiro", "2015-02-31 - Fim de fevereiro", "2015-03-01 - Março",
                                  "2015-03-06 - Apostar", "2015-03-06 - Comprar boletim", agenda::alerta_padrao}));
  // Adding marks the agenda changed and turns on the save button, Label6, in its active colour.
  EXPECT_EQ(a.List1.list_index(), 0);  // the line just added is selected
  EXPECT_EQ(a.Text1.text(), "Fevereiro");
  EXPECT_TRUE(a.alterado());
  EXPECT_TRUE(a.Label6.enabled());
  EXPECT_EQ(a.Label6.back_color(), cor::laranja);
}

TEST(Alertas, AddWithoutTextRefusesAndChangesNothing) {
  Alertas &a = abrir();
  a.Text1.set_text("");
  // The refusal is a critical box, and the list and the changed flag stay as they were.
  harness::responder(RespOK);
  a.Label1.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "-> Escreva o Alerta na caixa de texto, por favor!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Não escreveu nada na caixa de texto!");
  EXPECT_EQ(harness::caixas()[0].estilo, plat::mb::Critical);
  EXPECT_EQ(a.List1.list_count(), 1);
  EXPECT_FALSE(a.alterado());
}

TEST(Alertas, LimitOf32000Reminders) {
  QByteArray b;
  // Filling the file to one below the limit leaves room for exactly one addition. The next
  // addition is refused with a box, and the count stays at the limit.
  for (int i = 0; i < agenda::limite_alertas - 1; ++i)
    b += QByteArray("2016-01-01 - N") + QByteArray::number(i) + "\r\n";
  harness::escrever_ficheiro("alertas.dat", b);
  Alertas &a = abrir();
  ASSERT_EQ(a.List1.list_count(), agenda::limite_alertas - 1);
  adicionar(a, "2015", "05", "01", "mais um");
  ASSERT_EQ(a.List1.list_count(), agenda::limite_alertas);
  EXPECT_EQ(a.List1.item(0), "2015-05-01 - Mais um");
  harness::responder(RespOK);
  adicionar(a, "2015", "05", "02", "um a mais");
  EXPECT_EQ(a.List1.list_count(), agenda::limite_alertas);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "Atingiu o limite de lembretes!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Não é possível adicionar mais lembretes!");
  EXPECT_TRUE(a.alterado());
}

TEST(Alertas, ModifyReplacesAndResorts) {
  harness::escrever_ficheiro("alertas.dat", linhas_crlf({"2015-01-01 - A", "2015-06-01 - B", "2015-09-01 - C"}));
  Alertas &a = abrir();
  // Modify, Label2, replaces the selected line, sorts again and keeps the changed line selected at
  // its new place.
  a.List1.clicar_item(0);
  escolher_data(a, "2015", "07", "01");
  a.Text1.set_text("mudado");
  a.Label2.click();
  EXPECT_EQ(a.List1.itens(), (std::vector<QString>{"2015-06-01 - B", "2015-07-01 - Mudado", "2015-09-01 - C"}));
  EXPECT_EQ(a.List1.list_index(), 1);
  EXPECT_TRUE(a.alterado());
}

TEST(Alertas, ModifyWithEmptyTextRestoresTheLine) {
  harness::escrever_ficheiro("alertas.dat", linhas_crlf({"2015-01-01 - A", "2015-06-01 - B"}));
  Alertas &a = abrir();
  a.List1.clicar_item(1);
  // Label5 only clears the text box. With the box empty, Modify puts the selected line's text back
  // and changes nothing.
  a.Label5.click();  // Limpar texto
  EXPECT_EQ(a.Text1.text(), "");
  a.Label2.click();
  EXPECT_EQ(a.Text1.text(), "B");
  EXPECT_EQ(a.List1.item(1), "2015-06-01 - B");
  EXPECT_FALSE(a.alterado());
}

TEST(Alertas, DeleteSelectsTheNextThenTheLastThenDisablesTheButtons) {
  harness::escrever_ficheiro("alertas.dat", linhas_crlf({"2015-01-01 - A", "2015-02-01 - B", "2015-03-01 - C"}));
  Alertas &a = abrir();
  a.List1.clicar_item(1);
  // Deleting a middle line selects the line that followed, which now has the same index. Deleting
  // the last line selects the new last one.
  a.Label3.click();
  EXPECT_EQ(a.List1.itens(), (std::vector<QString>{"2015-01-01 - A", "2015-03-01 - C"}));
  EXPECT_EQ(a.List1.list_index(), 1);
  EXPECT_TRUE(a.alterado());
  a.Label3.click();
  EXPECT_EQ(a.List1.list_index(), 0);
  EXPECT_EQ(a.Text1.text(), "A");
  // Deleting the only line empties the list and greys out Modify and Delete.
  a.Label3.click();
  EXPECT_EQ(a.List1.list_count(), 0);
  EXPECT_FALSE(a.Label2.enabled());
  EXPECT_FALSE(a.Label3.enabled());
  EXPECT_EQ(a.Label2.back_color(), cor::cinzento_escuro);
  EXPECT_EQ(a.Label3.back_color(), cor::cinzento_escuro);
  EXPECT_EQ(a.Text1.text(), "A");  // the text box keeps what it showed
  // Clicks on the greyed buttons change nothing.
  a.Label3.click();                // nothing left to delete
  a.Label2.click();
  EXPECT_EQ(a.List1.list_count(), 0);
}

TEST(Alertas, SaveAndReloadRoundTripByteForByte) {
  // Windows-1252 ("é" is 0xE9), CR LF, no trailer.
  const QByteArray original = linhas_crlf({"2015-01-01 - Caf\xE9", "2015-05-01 - Dia do trabalhador"});
  harness::escrever_ficheiro("alertas.dat", original);
  Alertas &a = abrir();
  // Reading decodes Windows-1252 into Unicode, and saving encodes it back.
  EXPECT_EQ(a.List1.item(0), QString::fromUtf8("2015-01-01 - Café"));
  EXPECT_FALSE(a.Label6.enabled());  // nothing to save yet
  // An add followed by a delete still marks the agenda changed, which turns on the save. The saved
  // bytes then match the original.
  adicionar(a, "2015", "04", "20", "passageiro");
  a.Label3.click();
  harness::responder(RespOK);
  a.Label6.click();
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"), original);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "O ficheiro de Alertas foi gravado com sucesso.");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> O ficheiro de Alertas foi salvo.");
  EXPECT_EQ(harness::caixas()[0].estilo, plat::mb::Information);
  EXPECT_FALSE(a.alterado());
  EXPECT_FALSE(a.Label6.enabled());
  EXPECT_TRUE(harness::lancador().chamadas.empty());  // not opened in the editor
}

TEST(Alertas, TheDefaultReminderIsSavedWithTheNewOnes) {
  Alertas &a = abrir();
  adicionar(a, "2015", "04", "18", "hoje");
  harness::responder(RespOK);
  a.Label6.click();
  // The default reminder is written like any other line once something is saved, so it stays in
  // the file from then on.
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"),
            QByteArray("2015-04-18 - Hoje\r\n") + agenda::alerta_padrao.toLatin1() + "\r\n");
  a.unload();
  // The next load finds it due.
  EXPECT_TRUE(agenda::devido(Alertas::get().List1.item(0), harness::relogio().hoje()));
}

TEST(Alertas, FailedSaveKeepsTheChangesAndTheCloseRefused) {
  ASSERT_TRUE(QDir().mkdir("alertas.dat"));  // a folder in the file's place cannot be replaced
  Alertas &a = abrir();
  adicionar(a, "2015", "04", "20", "pagar");
  harness::responder(RespOK);
  a.Label6.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].estilo & plat::mb::Critical, plat::mb::Critical);
  EXPECT_TRUE(harness::caixas()[0].texto.contains("alertas.dat"));
  EXPECT_TRUE(a.alterado());
  // Yes at the close tries again and fails again; the user may stay (No) with the changes.
  harness::responder({RespYes, RespOK, RespNo});
  // The boxes are the failed save, the close question, the second failure and then a warning that
  // nothing was saved. No at that warning keeps the window open.
  EXPECT_FALSE(a.unload());
  EXPECT_TRUE(plat::carregado<Alertas>());
  EXPECT_EQ(a.List1.item(0), "2015-04-20 - Pagar");
  ASSERT_EQ(harness::caixas().size(), 4u);
  EXPECT_TRUE(harness::caixas()[3].texto.startsWith(QString::fromUtf8("Os Alertas NÃO foram gravados.")));
  EXPECT_TRUE(QFileInfo("alertas.dat").isDir());
  EXPECT_TRUE(agenda::gravacao_falhada());
  // ... or leave all the same.
  harness::responder({RespYes, RespOK, RespYes});
  EXPECT_TRUE(a.unload());
  // The failure flag is shared state, so it is reset for the tests that follow.
  agenda::gravacao_falhada() = false;
}

// A list cut short by the limit is never saved over the file that holds more.
TEST(Alertas, AListThatHoldsLessThanTheFileIsNotSaved) {
  QByteArray b;
  for (int i = 0; i < 40000; ++i) b += "2016-01-01 - lembrete " + QByteArray::number(i) + "\r\n";
  harness::escrever_ficheiro("alertas.dat", b);
  // The over-limit load shows one box, so its answer is queued before abrir loads.
  harness::responder(RespOK);  // the limit message
  Alertas &a = abrir();
  // Only 32767 of the 40000 lines are kept in the list.
  EXPECT_EQ(a.List1.list_count(), 32767);
  a.Label3.click();  // Apagar Alerta
  harness::responder(RespOK);
  // A save is refused while the list holds fewer lines than the file, even after a delete has
  // marked the agenda changed. The file keeps its bytes.
  a.Label6.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "-> O ficheiro de Alertas não foi gravado!");
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"), b);
  EXPECT_TRUE(a.alterado());
  // Closing with Yes fails the same way, and the file is still untouched.
  harness::responder({RespYes, RespOK, RespYes});
  EXPECT_TRUE(a.unload());
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"), b);
  agenda::gravacao_falhada() = false;
}

// Another copy of the program saved the file since this agenda read it: asked first.
TEST(Alertas, AFileChangedSinceItWasReadIsNotReplacedUnasked) {
  harness::escrever_ficheiro("alertas.dat", "2016-01-01 - meu\r\n");
  Alertas &a = abrir();
  const QByteArray outro = "2016-01-01 - meu\r\n2016-02-02 - do outro programa\r\n";
  // The file is rewritten after the load, as another copy's save would do.
  harness::escrever_ficheiro("alertas.dat", outro);
  adicionar(a, "2015", "04", "20", "pagar");
  // No at the changed-file warning keeps the file and the pending changes.
  harness::responder(RespNo);
  a.Label6.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "-> O ficheiro de Alertas foi alterado!");
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"), outro);
  EXPECT_TRUE(a.alterado());
  // Yes overwrites the file with this agenda's list, so the line the other copy added is gone.
  harness::responder({RespYes, RespOK});
  a.Label6.click();
  EXPECT_EQ(harness::ler_ficheiro("alertas.dat"), "2015-04-20 - Pagar\r\n2016-01-01 - meu\r\n");
  // Its own save is no change by another program.
  adicionar(a, "2015", "04", "21", "outro");
  harness::responder(RespOK);
  a.Label6.click();
  EXPECT_EQ(harness::caixas().size(), 4u);
  EXPECT_FALSE(a.alterado());
}

// A pipe in the file's place cannot hold the agenda: it is reported and never saved over;
// a huge reminder is cut to what a typed one holds.
TEST(Alertas, SpecialAndHugeFiles) {
  // A FIFO takes the file's place.
  ASSERT_EQ(::mkfifo("alertas.dat", 0600), 0);
  harness::responder(RespOK);
  {
    Alertas &a = Alertas::get();
    ASSERT_EQ(harness::caixas().size(), 1u);
    EXPECT_EQ(harness::caixas()[0].titulo, "Erro ao ler alertas.dat");
    EXPECT_EQ(a.List1.list_count(), 0);  // no default reminder in place of what could not be read
    adicionar(a, "2015", "04", "20", "pagar");
    harness::responder(RespOK);
    a.Label6.click();
    EXPECT_EQ(harness::caixas().back().titulo, "-> O ficheiro de Alertas não foi gravado!");
    // The pipe stays in place; the save puts no regular file there.
    EXPECT_TRUE(QFileInfo("alertas.dat").isFile() == false);
    harness::responder({RespNo, RespYes});
    EXPECT_TRUE(a.unload());
  }
  QFile::remove("alertas.dat");
  // An 11 MiB reminder is cut to agenda::max_texto characters on load, and the line after it is
  // still read as its own line.
  harness::escrever_ficheiro("alertas.dat", "2016-01-01 - " + QByteArray(11 << 20, 'x') + "\r\n2016-01-02 - b\r\n");
  Alertas &a = Alertas::get();
  ASSERT_EQ(a.List1.list_count(), 2);
  EXPECT_EQ(a.List1.item(0), "2016-01-01 - " + QString(agenda::max_texto, QChar('x')));
  EXPECT_EQ(a.List1.item(1), "2016-01-02 - b");
  agenda::gravacao_falhada() = false;
}

// Reminders that cannot be read are told in a box, and the default reminder never stands in
// their place: the folder gone (removed, or moved to another disk, which removes the one held)
// says "Pasta inexistente" as every list and action does, a file the user may not read gives
// its reason. The list stays empty, and no save replaces the file with it, not even once the
// file can be read again. Root passes file modes, so it gives that up here.
TEST(Alertas, RemindersThatCannotBeReadAreToldAndNeverReplaced) {
  const harness::SemPassarPermissoes sem_passar;
  const QByteArray lembrete = "2015-04-01 - Pagar a renda\r\n";
  const QString casa = harness::pasta();
  // Restores the working folder and the file's modes and removes the test folder, even when an
  // ASSERT leaves the test early.
  struct Volta {
    QString casa;
    ~Volta() {
      QDir::setCurrent(casa);
      QFile::setPermissions(casa + "/pasta/alertas.dat", QFile::ReadOwner | QFile::WriteOwner);
      QDir(casa + "/pasta").removeRecursively();
    }
  } volta{casa};
  const struct {
    const char *caso;
    std::function<bool()> estragar;
    QString titulo, texto;  // the box of the opening, and how its text starts
    std::function<bool()> reparar;  // the file readable again, where it still is
  } casos[] = {
      {"the folder removed", [&] { return QDir(casa + "/pasta").removeRecursively(); }, "Erro ao ler pasta",
       "Não foi possível ler a pasta \"pasta\".\r\rPasta inexistente (", nullptr},
      {"the file unreadable",
       [] { return QFile::setPermissions("alertas.dat", {}); }, "Erro ao ler alertas.dat",
       "Não foi possível ler o ficheiro \"alertas.dat\".\r\r",
       [] { return QFile::setPermissions("alertas.dat", QFile::ReadOwner | QFile::WriteOwner); }},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_TRUE(QDir(casa).mkdir("pasta"));
    ASSERT_TRUE(QDir::setCurrent(casa + "/pasta"));
    harness::escrever_ficheiro("pasta/alertas.dat", lembrete);
    ASSERT_TRUE(c.estragar());
    const size_t antes = harness::caixas().size();
    harness::responder(RespOK);
    Alertas &a = abrir();
    ASSERT_EQ(harness::caixas().size(), antes + 1);
    EXPECT_EQ(harness::caixas().back().titulo, c.titulo);
    EXPECT_TRUE(harness::caixas().back().texto.startsWith(c.texto)) << harness::caixas().back().texto.toStdString();
    EXPECT_EQ(a.List1.list_count(), 0);
    EXPECT_FALSE(a.Label2.enabled());
    EXPECT_FALSE(a.Label3.enabled());
    EXPECT_FALSE(a.alterado());

    // The second case makes the file readable again before adding, to show that the empty list is
    // still not saved over it.
    if (c.reparar) {
      ASSERT_TRUE(c.reparar());
    }
    adicionar(a, "2015", "04", "20", "outro");
    EXPECT_EQ(a.List1.itens(), std::vector<QString>{"2015-04-20 - Outro"});
    harness::responder(RespOK);
    a.Label6.click();
    ASSERT_EQ(harness::caixas().size(), antes + 2);
    EXPECT_EQ(harness::caixas().back().titulo, "-> O ficheiro de Alertas não foi gravado!");
    if (c.reparar) {
      // The reminder written at the start is still the file's whole content.
      EXPECT_EQ(harness::ler_ficheiro("pasta/alertas.dat"), lembrete);
    }
    // Every queued answer was used, so no expected box was missing.
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    harness::responder({RespNo, RespYes});  // leaves without saving
    EXPECT_TRUE(a.unload());
    agenda::gravacao_falhada() = false;
    ASSERT_TRUE(QDir::setCurrent(casa));
    QDir(casa + "/pasta").removeRecursively();
  }
}

TEST(Alertas, CloseWithChangesAsksFirst) {
  // No then No keeps the window open. No then Yes leaves without saving. Yes saves, and its
  // success box takes the OK.
  struct Caso {
    std::vector<int> respostas;
    bool fecha, gravado;
  } casos[] = {
      {{RespNo, RespNo}, false, false},
      {{RespNo, RespYes}, true, false},
      {{RespYes, RespOK}, true, true},
  };
  for (const auto &c : casos) {
    QFile::remove("alertas.dat");
    Alertas &a = abrir();
    adicionar(a, "2015", "04", "20", "pagar");
    for (int r : c.respostas) harness::responder(r);
    const size_t antes = harness::caixas().size();
    a.fechar_pelo_utilizador();
    EXPECT_EQ(!plat::carregado<Alertas>(), c.fecha);
    EXPECT_EQ(QFile::exists("alertas.dat"), c.gravado);
    ASSERT_EQ(harness::caixas().size(), antes + c.respostas.size());
    EXPECT_EQ(harness::caixas()[antes].texto, "Quer gravar as alterações efetuadas?");
    EXPECT_EQ(harness::caixas()[antes].titulo, "-> Houve alterações ao ficheiro de Alertas!");
    // After No, a second box asks again before leaving without saving.
    if (c.respostas[0] == RespNo) {
      EXPECT_EQ(harness::caixas()[antes + 1].texto, "Tem a certeza? Quer mesmo SAIR SEM GRAVAR?");
    }
    // Unloads every form so each case loads afresh.
    plat::descarregar_todos();
  }
}

TEST(Alertas, TerminarClosesUnchangedWithoutAsking) {
  Alertas &a = abrir();
  // Label11 closes an unchanged agenda without asking.
  a.Label11.click();
  EXPECT_FALSE(plat::carregado<Alertas>());
}

TEST(Alertas, EnterIsRefusedAndPastedBreaksBecomeBlanks) {
  Alertas &a = abrir();
  a.Text1.set_text("");
  harness::responder(RespOK);
  // A typed carriage return is dropped and answered with a box that points to the buttons.
  a.Text1.escrever(QString("ab") + QChar(13) + "c");
  EXPECT_EQ(a.Text1.text(), "abc");
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "Click no botão Adicionar ou Modificar, por favor...");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> O que é que pretende fazer?");
  // CR LF and LF in a set text each become a single blank.
  a.Text1.set_text("linha um\r\nlinha dois\ntrês");
  EXPECT_EQ(a.Text1.text(), "linha um linha dois três");
  EXPECT_EQ(a.Text1.max_length(), 500);
}

// From the keyboard: Enter typed in the text is still refused (it adds nothing), and Tab
// leaves the text for the next control instead of typing a tab.
TEST(Alertas, EnterAndTabTypedInTheText) {
  Alertas &a = abrir();
  // The window has to be active for real key events to reach the text box.
  a.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
  a.Text1.set_text("");
  a.Text1.set_focus();
  const int antes = a.List1.list_count();
  harness::responder(RespOK);
  QTest::keyClicks(a.Text1.widget(), "ab");
  QTest::keyClick(a.Text1.widget(), Qt::Key_Return);
  EXPECT_EQ(a.Text1.text(), "ab");
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "Click no botão Adicionar ou Modificar, por favor...");
  EXPECT_EQ(a.List1.list_count(), antes);
  // Tab moves the focus on and types nothing into the text.
  QTest::keyClick(a.Text1.widget(), Qt::Key_Tab);
  EXPECT_EQ(a.Text1.text(), "ab");
  EXPECT_NE(QApplication::focusWidget(), a.Text1.widget());
}

TEST(Alertas, HintsAndLinks) {
  Alertas &a = abrir();
  a.Label1.mouse_move();
  EXPECT_EQ(a.Label9.caption(), "Click para Adicionar um novo Alerta ou Lembrete...");
  // List1 has no hint, so the status line keeps the last one shown. Moving over the form itself
  // brings back the default hint.
  a.List1.mouse_move();  // no hint: the status line stays
  EXPECT_EQ(a.Label9.caption(), "Click para Adicionar um novo Alerta ou Lembrete...");
  a.Text1.mouse_move();
  EXPECT_EQ(a.Label9.caption(), "Escreva aqui o Alerta ou Lembrete. Use um texto simples para entender no futuro...");
  a.mover_rato(10, 10);
  EXPECT_EQ(a.Label9.caption(), agenda::dica_padrao);
  // Label4 and Label8 each open a web address through the launcher, which the harness records.
  a.Label4.click();
  a.Label8.click();
  ASSERT_EQ(harness::lancador().enderecos.size(), 2);
  EXPECT_TRUE(harness::lancador().enderecos[0].startsWith("https://calendar.google.com"));
  EXPECT_TRUE(harness::lancador().enderecos[1].startsWith("https://forum."));
}

TEST(Alertas, ShownModalLoadsAfreshEachTime) {
  harness::escrever_ficheiro("alertas.dat", linhas_crlf({"2015-06-01 - B"}));
  // The callback runs while the modal window is open. It adds a line that is never saved, then
  // closes with No and then Yes.
  harness::ao_abrir("Alertas", [](plat::Form &) {
    Alertas &a = Alertas::get();
    EXPECT_EQ(a.Text1.text(), "B");  // the activation showed line 0
    adicionar(a, "2015", "07", "01", "não gravado");
    harness::responder({RespNo, RespYes});
    a.Label11.click();
  });
  Alertas::get().show_modal();
  EXPECT_FALSE(plat::carregado<Alertas>());
  // A fresh load afterwards lists only the file's line, so the unsaved addition is gone.
  EXPECT_EQ(Alertas::get().List1.itens(), std::vector<QString>{"2015-06-01 - B"});
}

// Tab brings the help a mouse move writes into the status line, and it is the description.
TEST(Alertas, TabShowsTheHelpOfEachStop) {
  Alertas &a = Alertas::get();
  a.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
  plat::Control *const casos[] = {&a.Text1, &a.Label1, &a.Label3, &a.Label11};
  for (plat::Control *c : casos) {
    const QString texto = agenda::dica(c->nome());
    ASSERT_FALSE(texto.isEmpty()) << c->nome().toStdString();
    // The mouse moves away first, so the status line can only change because of Tab. The same text
    // must also be the control's accessible description.
    a.mover_rato(5, 5);
    ASSERT_TRUE(harness::tab_ate(*c)) << c->nome().toStdString();
    EXPECT_EQ(a.Label9.caption(), texto) << c->nome().toStdString();
    EXPECT_EQ(harness::acessivel(*c)->text(QAccessible::Description), texto) << c->nome().toStdString();
  }
  a.unload();
}

}  // namespace
