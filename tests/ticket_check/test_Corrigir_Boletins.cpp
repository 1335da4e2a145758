// The bets checker window: load, drawn key, check and report, conversions, random bets
// files and deletion.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "platform/cp1252.h"
#include "platform/ficheiros.h"
#include "support/harness.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

// The latest history entry exactly as the window's combo shows it, with the drawn key at its end;
// the report and combo checks build their expected lines from it.
const QString kUltimo = "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11";

// Each test gets a fresh fixture; the window itself is reached through Corrigir_Boletins::get(),
// so tests that loop over cases call unload() so the next janela() loads again from the files just
// written.
class CorrigirBoletins : public ::testing::Test {
 protected:
  // Registers "notepad.exe" with the harness launcher so that opening a file records a call, which
  // ultimo_aberto and the checks on lancador().chamadas then read.
  void SetUp() override { harness::lancador().programas_existentes.insert("notepad.exe"); }
  static Corrigir_Boletins &janela() { return Corrigir_Boletins::get(); }
  static QStringList linhas(const QString &nome) { return harness::ler_linhas(nome); }
  static bool existe(const QString &nome) { return QFile::exists(QDir(harness::pasta()).filePath(nome)); }
  // Path of the most recent launcher call, or an empty string when nothing has been opened yet.
  static QString ultimo_aberto() {
    const auto &c = harness::lancador().chamadas;
    return c.empty() ? QString() : c.back().caminho;
  }
  static void escrever_linhas(const QString &nome, const QStringList &l) { harness::escrever_linhas(nome, l); }
  // First index whose line starts with the given prefix, or -1; used to find the counts line,
  // whose position depends on how many bets a file holds.
  static int indice_de(const QStringList &l, const QString &inicio) {
    for (int i = 0; i < l.size(); ++i)
      if (l[i].startsWith(inicio)) return i;
    return -1;
  }
};

TEST_F(CorrigirBoletins, LoadCopiesTheHistoryRewritesChavesTxtAndOffersTheLatestDraw) {
  // Stale content, so the counts below show the load rewrote chaves.txt rather than keeping what
  // was there.
  harness::escrever_ficheiro("chaves.txt", "velho");
  auto &j = janela();
  // The history holds 790 draws; the last one, at index 789, starts selected.
  ASSERT_EQ(j.List1.list_count(), 790);
  EXPECT_EQ(j.List1.list_index(), 789);
  // Two entries: item 0 is the chosen history draw and item 1 is the typed key, which starts as
  // the default "01-02-03-04-05 + 01+02".
  ASSERT_EQ(j.Combo1.list_count(), 2);
  EXPECT_EQ(j.Combo1.item(0), kUltimo);
  EXPECT_EQ(j.Combo1.item(1), "01-02-03-04-05 + 01+02");
  EXPECT_EQ(j.Combo1.list_index(), 0);
  // 795 = the 790 history keys plus five trailer lines, replacing the single line written above.
  EXPECT_EQ(linhas("chaves.txt").size(), 795);
  EXPECT_EQ(j.File1.file_name(), "chaves.txt");
  EXPECT_EQ(j.Label17.caption(), "Corrija as suas Apostas num abrir e fechar de olhos! Boa sorte...");
  EXPECT_EQ(j.Text8.border_style(), plat::borda::nenhuma);
}

// Only the exact lowercase name "as-minhas-apostas.txt" is preselected; the same name in another
// case, or any other files, leave "chaves.txt" selected.
TEST_F(CorrigirBoletins, PreselectionPrefersTheUsersOwnFileNamedExactly) {
  struct Caso {
    std::vector<const char *> ficheiros;
    const char *escolhido;
  } casos[] = {
      {{"as-minhas-apostas.txt", "a.txt"}, "as-minhas-apostas.txt"},
      {{"As-Minhas-Apostas.txt"}, "chaves.txt"},
      {{"b.chv", "x.log"}, "chaves.txt"},
  };
  for (const auto &c : casos) {
    for (const char *f : c.ficheiros) harness::escrever_ficheiro(f, "");
    EXPECT_EQ(janela().File1.file_name(), c.escolhido);
    // Unloading makes the next case's janela() run the preselection again over that case's files;
    // the case's files are then removed so they do not leak into the next case.
    janela().unload();
    for (const char *f : c.ficheiros) QFile::remove(QDir(harness::pasta()).filePath(f));
  }
}

TEST_F(CorrigirBoletins, TypingMakesTheTypedKeyTheDrawnKeyAndAClickOnADrawTakesItBack) {
  auto &j = janela();
  // Text1 holds the first number of the typed key; clearing it first means the single typed "7" is
  // the whole field.
  j.Text1.set_text("");
  j.Text1.escrever("7");
  // "7" is padded to "07" and the typed entry becomes the selected drawn key.
  EXPECT_EQ(j.Combo1.item(1), "07-02-03-04-05 + 01+02");
  EXPECT_EQ(j.Combo1.list_index(), 1);
  // Clicking a history draw replaces item 0 with that draw and selects it again.
  j.List1.clicar_item(3);
  ASSERT_GT(historico().size(), 3u);
  EXPECT_EQ(j.Combo1.item(0), historico()[3]);
  EXPECT_EQ(j.Combo1.list_index(), 0);
  // Label4 switches back to the typed key in item 1.
  j.Label4.click();
  EXPECT_EQ(j.Combo1.list_index(), 1);
}

TEST_F(CorrigirBoletins, CheckingTheHistoryAgainstTheLatestDraw) {
  auto &j = janela();
  // Label3 is "Corrigir apostas!": it checks the selected file (chaves.txt here) against the
  // selected drawn key and writes premios.log.
  j.Label3.click();
  EXPECT_EQ(j.Label17.caption(), "Correção efetuada!");
  const QStringList r = linhas("premios.log");
  // Report layout: 4 header lines (r[0]..r[3]), 790 labelled keys (r[4]..r[793]), the empty line
  // left by the stripped trailer (r[794]), counts r[795], a line r[796], 13 prize lines
  // r[797]..r[809], a line r[810], total r[811], then a five-line trailer: 812 + 5 = 817.
  ASSERT_EQ(r.size(), 812 + 5);
  EXPECT_EQ(r[0], "");
  EXPECT_EQ(r[1], "Correção de Apostas efetuada em 18-04-2015 10:00:00");
  EXPECT_EQ(r[2], "Ficheiro de Apostas: chaves.txt - Chave sorteada: " + kUltimo);
  EXPECT_EQ(r[3], "");
  ASSERT_FALSE(historico().empty());
  // The first history draw shares no winning tier with the latest draw.
  EXPECT_EQ(r[4], historico()[0] + "      **  Sem Prémio  **");
  // The latest draw matches itself fully: 5 numbers and 2 stars give the 1st prize, and the drawn
  // key is appended in parentheses.
  EXPECT_EQ(r[793], kUltimo + "      **  01º Prémio - 5n + 2e  **   (02-24-30-34-39 + 08+11)");
  // The trailer of "chaves.txt" is gone: exactly one empty line before the counts.
  EXPECT_EQ(r[794], "");
  EXPECT_TRUE(r[795].startsWith("Apostas reconhecidas no ficheiro: 790 -> Prémios encontrados: "))
      << r[795].toStdString();
  // Exactly one bet reached the 1st prize: 1 * 15.000.000,00 = 15.000.000,00 EUR.
  EXPECT_EQ(r[797], "01º Prémios (5n+2e) : 1 * 15.000.000,00 EUR = 15.000.000,00 EUR");
  EXPECT_TRUE(r[811].startsWith("VALOR TOTAL DOS PRÉMIOS: "));
  EXPECT_TRUE(r[811].endsWith("  (tendo como referência o Concurso 2015/031 de 17-04-2015)"));
  // The finished report is opened, and the global ficheiro_a_abrir ends up holding the same path.
  EXPECT_EQ(ultimo_aberto(), QDir(harness::pasta()).filePath("premios.log"));
  EXPECT_EQ(ficheiro_a_abrir, ultimo_aberto());
}

TEST_F(CorrigirBoletins, FourBetsOneWinnerAndAFileWithoutTrailer) {
  // A header line, three dashed keys and one numbers-only line written with spaces; the file has
  // no trailer.
  escrever_linhas("as-minhas-apostas.txt", {"As minhas apostas:", "02-24-30-01-03 + 08+11", "01-03-05-06-07 + 01+02",
                                            "40-41-42-43-44 + 05+06", "10 11 12 13 14"});
  auto &j = janela();
  j.Label3.click();
  const QStringList r = linhas("premios.log");
  ASSERT_GT(r.size(), 10);
  // The header is copied unchanged; unrecognised lines are never labelled.
  EXPECT_EQ(r[4], "As minhas apostas:");
  // Against the drawn key 02-24-30-34-39 + 08+11 this bet matches 02, 24, 30 and both stars: 3n +
  // 2e, the 7th prize.
  EXPECT_EQ(r[5], "02-24-30-01-03 + 08+11      **  07º Prémio - 3n + 2e  **   (02-24-30-34-39 + 08+11)");
  // Numbers separated by spaces with no stars are still a bet (its stars count as 00), but 10..14
  // match nothing.
  EXPECT_EQ(r[8], "10 11 12 13 14      **  Sem Prémio  **");
  // The summary adds this empty line because the file, having no trailer, did not end with one.
  EXPECT_EQ(r[9], "");
  // 4 bets recognised (header excluded), 1 winner: 1/4 = 25,0 %.
  EXPECT_EQ(r[10], "Apostas reconhecidas no ficheiro: 4 -> Prémios encontrados: 1 -> Percentagem de Prémios: 25,0 %");
}

TEST_F(CorrigirBoletins, LinesEndedByALineFeedAloneAreReadWhole) {
  // Lines ended by LF alone, with no CR, must still split into two whole bets.
  harness::escrever_ficheiro("as-minhas-apostas.txt", "02-24-30-34-39 + 08+11\n01 02 03 04 05\n");
  janela().Label3.click();
  const QStringList r = linhas("premios.log");
  ASSERT_GT(r.size(), 5);
  EXPECT_EQ(r[4], "02-24-30-34-39 + 08+11      **  01º Prémio - 5n + 2e  **   (02-24-30-34-39 + 08+11)");
  EXPECT_EQ(r[5], "01 02 03 04 05      **  Sem Prémio  **");
}

// A bets file whose name another program wrote in Windows-1252 bytes is listed by that
// name and checked.
TEST_F(CorrigirBoletins, AFileNamedInWindows1252IsListedAndChecked) {
  // Created with raw bytes through POSIX calls so the name on disk is not re-encoded; O_EXCL fails
  // if a file of that name already exists.
  const int fd = ::open("\xE7\xE3o.txt", O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(fd, 0);
  const char aposta[] = "02-24-30-34-39 + 08+11\r\n";
  // Writes the bet without its terminating NUL, hence sizeof - 1.
  ASSERT_EQ(::write(fd, aposta, sizeof aposta - 1), ssize_t(sizeof aposta - 1));
  ::close(fd);
  auto &j = janela();
  for (int i = 0; i < j.File1.list_count(); ++i)
    if (j.File1.item(i) == "ção.txt") j.File1.set_list_index(i);
  // The raw name must round-trip to the same displayed name for the check to use the right file.
  ASSERT_EQ(j.File1.file_name(), "ção.txt");
  j.Label3.click();
  const QStringList r = linhas("premios.log");
  ASSERT_GT(r.size(), 4);
  // The report header names the file the way the list displays it.
  EXPECT_EQ(r[2], "Ficheiro de Apostas: ção.txt - Chave sorteada: " + kUltimo);
  EXPECT_EQ(r[4], "02-24-30-34-39 + 08+11      **  01º Prémio - 5n + 2e  **   (02-24-30-34-39 + 08+11)");
}

// A bets file whose name holds a line end is named in the report's line as the list draws it
// (its line ends draw as nothing): every line of "premios.log" ends in CR LF, and only there.
TEST_F(CorrigirBoletins, ANameWithALineEndKeepsTheReportLineWhole) {
  const struct {
    const char *bytes, *na_linha;
  } casos[] = {{"x\ny.txt", "xy.txt"}, {"a\rb.txt", "ab.txt"}, {"c\r\nd\u2028e.txt", "cde.txt"}};
  for (const auto &c : casos) {
    // O_EXCL keeps each case's file separate; the 24 bytes written are the bet and its CR LF.
    const int fd = ::open(c.bytes, O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "02-24-30-34-39 + 08+11\r\n", 24), 24);
    ::close(fd);
  }
  auto &j = janela();
  for (const auto &c : casos) {
    SCOPED_TRACE(c.na_linha);
    // Clearing the selection first means a name that never matches leaves nothing selected, so the
    // assert below fails instead of checking the previous case's file.
    j.File1.set_list_index(-1);
    for (int i = 0; i < j.File1.list_count(); ++i)
      if (j.File1.item(i) == QString::fromUtf8(c.bytes)) j.File1.set_list_index(i);
    ASSERT_EQ(j.File1.file_name(), QString::fromUtf8(c.bytes));
    j.Label3.click();
    QFile f(QDir(harness::pasta()).filePath("premios.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Every LF belongs to a CR LF pair and every CR does too, so no line end taken from the file
    // name splits a report line.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    const QStringList r = linhas("premios.log");
    ASSERT_GT(r.size(), 4);
    EXPECT_EQ(r[2], "Ficheiro de Apostas: " + QString(c.na_linha) + " - Chave sorteada: " + kUltimo);
    EXPECT_EQ(r[4], "02-24-30-34-39 + 08+11      **  01º Prémio - 5n + 2e  **   (02-24-30-34-39 + 08+11)");
  }
}

TEST_F(CorrigirBoletins, AnInvalidTypedKeyIsRefusedAndNothingIsWritten) {
  // Each case sets only the first field; with the rest of the default key, "" leaves a leading
  // dash (format error), "51" is out of 1..50, and "02" repeats the second number.
  const char *casos[][2] = {{"", "formato"}, {"51", "não está entre 1 e 50"}, {"02", "está repetido"}};
  for (const auto &c : casos) {
    auto &j = janela();
    j.Text1.set_text(c[0]);
    // Queues the answer for the critical box the refusal shows.
    harness::responder(plat::mb::RespOK);
    j.Label3.click();
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().estilo & plat::mb::Critical, plat::mb::Critical);
    EXPECT_TRUE(harness::caixas().back().texto.contains(QString::fromUtf8(c[1]))) << c[0];
    // A refused key stops before any report is written or any file opened.
    EXPECT_FALSE(existe("premios.log"));
    EXPECT_TRUE(harness::lancador().chamadas.empty());
    // Unload so the next case starts from the default typed key again.
    j.unload();
  }
}

TEST_F(CorrigirBoletins, AFileWithoutBetsGetsTheNoticeAndNoReport) {
  // No line is a bet: plain text, dashed numbers without stars, stars joined by "-" instead of
  // "+", and a credit-like line; the second file is empty.
  escrever_linhas("notas.txt", {"nada aqui", "01-02-03-04-05", "01-02-03-04-05 + 06-07", "Lumevanta 5+2"});
  harness::escrever_ficheiro("vazio.chv", "");
  for (const char *nome : {"notas.txt", "vazio.chv"}) {
    auto &j = janela();
    // Selects the file through the list's own click handler, at the index where the name appears
    // in the items.
    j.File1.clicar_item(int(std::find(j.File1.itens().begin(), j.File1.itens().end(), nome) - j.File1.itens().begin()));
    harness::responder(plat::mb::RespOK);
    j.Label3.click();
    const QString titulo = QString("Não foram reconhecidas apostas no ficheiro ") + nome + "...";
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo, titulo);
    // The notice uses CR characters as its line breaks.
    EXPECT_TRUE(harness::caixas().back().texto.startsWith("Opsss!! Não há apostas no ficheiro selecionado?\r\r"));
    // The window's hint line repeats the box title.
    EXPECT_EQ(j.Label17.caption(), titulo);
    EXPECT_FALSE(existe("premios.log"));
    j.unload();
  }
}

TEST_F(CorrigirBoletins, AFullFileGetsItsFullReport) {
  QByteArray b;
  // 32763 copies of the drawn key, each a 1st prize.
  for (int i = 0; i < 32763; ++i) b += "02-24-30-34-39 + 08+11\r\n";
  harness::escrever_ficheiro("grande.txt", b);
  auto &j = janela();
  j.File1.clicar_item(
      int(std::find(j.File1.itens().begin(), j.File1.itens().end(), "grande.txt") - j.File1.itens().begin()));
  // The 4 header lines plus 32763 bets make 32767 lines, so the list shows its limit box, which
  // this answer closes.
  harness::responder(plat::mb::RespOK);  // the list's limit is reached
  j.Label3.click();
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_EQ(harness::caixas().back().texto, "Atingido o limite das 32767 linhas na ListBox !");
  const QStringList r = linhas("premios.log");
  // 4 header lines, 32763 bets, the summary's added empty line, counts, a line, 13 prize lines, a
  // line, total, then the five-line trailer: the report is still complete after the limit box.
  ASSERT_EQ(r.size(), 4 + 32763 + 1 + 1 + 1 + 13 + 1 + 1 + 5);
  const int i = indice_de(r, "Apostas reconhecidas");
  ASSERT_GE(i, 0);
  ASSERT_GT(r.size(), i + 2);
  EXPECT_EQ(r[i],
            "Apostas reconhecidas no ficheiro: 32763 -> Prémios encontrados: 32763 -> Percentagem de Prémios: 100,0 %");
  EXPECT_EQ(r[i + 2], "01º Prémios (5n+2e) : 32763 * 15.000.000,00 EUR = 491.445.000.000,00 EUR");
}

TEST_F(CorrigirBoletins, AFailedWriteIsToldAndOpensNothing) {
  // A directory with the report's name makes writing premios.log fail.
  QDir(harness::pasta()).mkdir("premios.log");
  auto &j = janela();
  harness::responder(plat::mb::RespOK);
  j.Label3.click();
  // A single box, which must name the file that could not be written; no success caption and
  // nothing launched.
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_TRUE(harness::caixas()[0].texto.contains("premios.log"));
  EXPECT_NE(j.Label17.caption(), "Correção efetuada!");
  EXPECT_TRUE(harness::lancador().chamadas.empty());
}

TEST_F(CorrigirBoletins, ConversionsOfTheHistory) {
  auto &j = janela();
  // Label23 converts the selected file (chaves.txt) to the quick-play form and writes chaves.log.
  j.Label23.click();
  QStringList r = linhas("chaves.log");
  // 3 header lines, the 790 keys rewritten with spaces, then the five-line trailer: 798.
  ASSERT_EQ(r.size(), 3 + 790 + 5);
  EXPECT_EQ(r[0], "");
  EXPECT_TRUE(r[1].endsWith(" -> Quer 'jogar rápido' no site Jogos Santa Casa? Selecione, copie e cole..."));
  // The first history key in the space-separated form.
  EXPECT_EQ(r[3], "16 29 32 36 41 + 07 09");
  EXPECT_EQ(r[792], "02 24 30 34 39 + 08 11");
  EXPECT_EQ(ultimo_aberto(), QDir(harness::pasta()).filePath("chaves.log"));
  // Label22 converts to the dashed "NN-NN-NN-NN-NN + NN+NN" form: 790 lines, no header and no
  // trailer.
  j.Label22.click();
  r = linhas("chaves.log");
  ASSERT_EQ(r.size(), 790);
  EXPECT_EQ(r[0], "16-29-32-36-41 + 07+09");
  // The shared texto_auxiliar is left empty once a conversion ends.
  EXPECT_EQ(texto_auxiliar, "");
  // The source is still chaves.txt, not the chaves.log just written, so the quick-play result is
  // again 3 + 790 + 5 = 798 lines.
  j.Label23.click();
  EXPECT_EQ(linhas("chaves.log").size(), 798);
}

TEST_F(CorrigirBoletins, ConversionOfAFileWithoutKeysKeepsChavesLogAndShowsTheFile) {
  // Existing chaves.log content that a failed conversion must leave byte for byte.
  harness::escrever_ficheiro("chaves.log", "antes\r\n");
  escrever_linhas("as-minhas-apostas.txt", {"cabeçalho", "01-02-03-04-05"});
  auto &j = janela();
  harness::responder(plat::mb::RespOK);
  // The preselected as-minhas-apostas.txt has no key, so the conversion shows the no-bets notice,
  // keeps chaves.log and opens the selected file instead.
  j.Label22.click();
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_EQ(harness::caixas().back().titulo, "Não foram reconhecidas apostas no ficheiro as-minhas-apostas.txt...");
  EXPECT_EQ(harness::ler_ficheiro("chaves.log"), "antes\r\n");
  EXPECT_EQ(ultimo_aberto(), QDir(harness::pasta()).filePath("as-minhas-apostas.txt"));
  EXPECT_EQ(texto_auxiliar, "");
}

TEST_F(CorrigirBoletins, RandomBetsFiles) {
  struct Caso {
    const char *contagem;
    std::vector<const char *> existentes;
    const char *nome;
    int chaves;
    const char *caixa_depois;
  } casos[] = {
      {"10", {"10-chaves-1.txt", "10-chaves-2.txt"}, "10-chaves-3.txt", 10, "10"},
      {"10", {"10-chaves-2.txt"}, "10-chaves-1.txt", 10, "10"},
      {"10", {"10-CHAVES-1.TXT"}, "10-chaves-2.txt", 10, "10"},
      {"1", {}, "1-chaves-1.txt", 1, "1"},
      {"1000", {}, "1000-chaves-1.txt", 1000, "1000"},
      {"0010", {}, "10-chaves-1.txt", 10, "0010"},
      {"2.5", {}, "2-chaves-1.txt", 2, "2.5"},
      {"abc", {}, "10-chaves-1.txt", 10, "10"},
      {"", {}, "10-chaves-1.txt", 10, "10"},
      {"1001", {}, "10-chaves-1.txt", 10, "10"},
  };
  for (const auto &c : casos) {
    // Pre-existing files whose names the generated file must avoid.
    for (const char *f : c.existentes) harness::escrever_ficheiro(f, "x");
    auto &j = janela();
    j.Text8.set_text(c.contagem);
    harness::responder(plat::mb::RespOK);
    // Label15 creates the random bets file and shows a success box, which the queued OK closes.
    j.Label15.click();
    EXPECT_EQ(j.Text8.text(), c.caixa_depois);
    ASSERT_TRUE(existe(c.nome)) << c.nome;
    const QStringList r = linhas(c.nome);
    // The file holds the generated keys plus eight other lines.
    ASSERT_EQ(r.size(), c.chaves + 8) << c.nome;
    // The header shows the count as it stands in the box; the name carries the count in use.
    EXPECT_EQ(r[0], QString("Boletim original criado com %1 Apostas aleatórias.     Nome do ficheiro: %2")
                        .arg(c.caixa_depois)
                        .arg(c.nome));
    // The new file becomes the selected one and is opened.
    EXPECT_EQ(j.File1.file_name(), c.nome);
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo, QString("-> O ficheiro ") + c.nome + " foi criado com sucesso!");
    EXPECT_EQ(ultimo_aberto(), QDir(harness::pasta()).filePath(c.nome));
    // Checking it recognises exactly its bets.
    j.Label3.click();
    const QStringList p = linhas("premios.log");
    EXPECT_TRUE(p[indice_de(p, "Apostas reconhecidas")].startsWith(
        QString("Apostas reconhecidas no ficheiro: %1 -> ").arg(c.chaves)));
    // Unload and remove every file so the next case's name numbering starts from an empty folder.
    j.unload();
    for (const QString &f : QDir(harness::pasta()).entryList(QDir::Files))
      QFile::remove(QDir(harness::pasta()).filePath(f));
  }
}

TEST_F(CorrigirBoletins, DeletionAsksTwiceAndOnlyYesThenNoDeletes) {
  struct Caso {
    std::vector<int> respostas;
    bool apagado;
  } casos[] = {{{plat::mb::RespNo}, false},
               {{plat::mb::RespYes, plat::mb::RespYes}, false},
               {{plat::mb::RespYes, plat::mb::RespNo}, true}};
  for (const auto &c : casos) {
    harness::escrever_ficheiro("a.chv", "x");
    auto &j = janela();
    // Index 0 is "a.chv", which sorts before "chaves.txt".
    j.File1.clicar_item(0);
    ASSERT_EQ(j.File1.file_name(), "a.chv");
    for (int r : c.respostas) harness::responder(r);
    j.Label19.click();
    // Every queued answer was consumed, so the first case saw one box and the others two.
    EXPECT_EQ(harness::respostas_por_usar(), 0);
    EXPECT_EQ(existe("a.chv"), !c.apagado);
    // ficheiro_a_abrir is set to the chosen file's path whether or not it is deleted.
    EXPECT_EQ(ficheiro_a_abrir, QDir(harness::pasta()).filePath("a.chv"));
    // After a deletion the selection falls back to "chaves.txt".
    EXPECT_EQ(j.File1.file_name(), c.apagado ? "chaves.txt" : "a.chv");
    j.unload();
  }
  // Boxes in order: case 1 shows box 0; case 2 shows boxes 1 and 2, so cx[2] is the second
  // confirmation.
  const auto &cx = harness::caixas();
  ASSERT_GE(cx.size(), 3u);
  EXPECT_EQ(cx[0].titulo, "-> Quer Apagar a.chv ?");
  EXPECT_EQ(cx[0].estilo, plat::mb::YesNo | plat::mb::Critical);
  EXPECT_EQ(cx[2].titulo, "CANCELAR APAGAR -> a.chv ?");
  EXPECT_EQ(cx[2].estilo, plat::mb::YesNo | plat::mb::Exclamation);
}

// A check or a conversion with no file chosen says so, titled by the action: never the notice
// of a file without bets under an empty name. Nothing is written or opened.
TEST_F(CorrigirBoletins, ACheckOrConversionWithNothingSelectedSaysSo) {
  const struct {
    const char *acao;
    // Pointer to the member label, so one loop clicks the check button and both conversion
    // buttons.
    plat::Label Corrigir_Boletins::*botao;
    const char *titulo;
  } casos[] = {{"check", &Corrigir_Boletins::Label3, "-> Corrigir apostas!"},
               {"Jogos Santa Casa", &Corrigir_Boletins::Label23, "-> Converter apostas!"},
               {"Formato Lumevanta", &Corrigir_Boletins::Label22, "-> Converter apostas!"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.acao);
    auto &j = janela();
    // Index -1 leaves no file selected.
    j.File1.set_list_index(-1);
    const size_t antes = harness::caixas().size();
    harness::responder(plat::mb::RespOK);
    (j.*c.botao).click();
    // Exactly one new box, titled by the action rather than by a file.
    ASSERT_EQ(harness::caixas().size(), antes + 1);
    EXPECT_EQ(harness::caixas().back().titulo, c.titulo);
    EXPECT_EQ(harness::caixas().back().texto,
              "Não há nenhum ficheiro selecionado.\rSelecione na lista o ficheiro das suas apostas.");
    EXPECT_EQ(j.Label17.caption(), "Não há nenhum ficheiro selecionado...");
    EXPECT_FALSE(existe("premios.log"));
    EXPECT_FALSE(existe("chaves.log"));
    EXPECT_TRUE(harness::lancador().chamadas.empty());
    j.unload();
  }
}

TEST_F(CorrigirBoletins, DeletionWithNothingSelectedOrAFileAlreadyGoneIsRefused) {
  auto &j = janela();
  // With no selection the deletion is refused at once; one box, and chaves.txt stays.
  j.File1.set_list_index(-1);
  harness::responder(plat::mb::RespOK);
  j.Label19.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_TRUE(harness::caixas()[0].texto.startsWith("Não há nenhum ficheiro selecionado."));
  EXPECT_TRUE(existe("chaves.txt"));

  // Refreshing the list brings back the default selection of chaves.txt.
  j.Label10_Click();
  ASSERT_EQ(j.File1.file_name(), "chaves.txt");
  // The file disappears behind the list, so the deletion confirmed by Yes then No fails; OK closes
  // the failure box.
  QFile::remove(QDir(harness::pasta()).filePath("chaves.txt"));
  harness::responder({plat::mb::RespYes, plat::mb::RespNo, plat::mb::RespOK});
  j.Label19.click();
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_TRUE(harness::caixas().back().texto.startsWith("Não foi possível apagar o ficheiro chaves.txt."));
  // After the failure the list is read again and the removed file is gone from it.
  EXPECT_EQ(j.File1.list_count(), 0);
}

// Only a regular file is deleted: a link listed among the bets files is left, and what it
// points to with it.
TEST_F(CorrigirBoletins, DeletionLeavesALinkAndItsTarget) {
  harness::escrever_ficheiro("alvo.dat", "x");
  // A symbolic link named like a bets file, pointing at a data file.
  ASSERT_TRUE(QFile::link("alvo.dat", QDir(harness::pasta()).filePath("ligacao.chv")));
  auto &j = janela();
  for (int i = 0; i < j.File1.list_count(); ++i)
    if (j.File1.item(i) == "ligacao.chv") j.File1.set_list_index(i);
  ASSERT_EQ(j.File1.file_name(), "ligacao.chv");
  harness::responder({plat::mb::RespYes, plat::mb::RespNo, plat::mb::RespOK});
  // Yes then No would delete a regular file, but a link is refused with the failure box.
  j.Label19.click();
  ASSERT_FALSE(harness::caixas().empty());
  EXPECT_TRUE(harness::caixas().back().texto.startsWith("Não foi possível apagar o ficheiro ligacao.chv."));
  EXPECT_TRUE(QFileInfo(QDir(harness::pasta()).filePath("ligacao.chv")).isSymLink());
  EXPECT_TRUE(existe("alvo.dat"));
}

TEST_F(CorrigirBoletins, HintsFollowTheSelectedFile) {
  harness::escrever_ficheiro("a.txt", "");
  auto &j = janela();
  // Index 0 is "a.txt", before "chaves.txt".
  j.File1.clicar_item(0);
  // Hovering the delete and open buttons puts hints naming the selected file in Label17.
  j.Label19.mouse_move();
  EXPECT_EQ(j.Label17.caption(), "Permite APAGAR o ficheiro a.txt. Por favor, tenha cuidado a usar este comando...");
  j.Label8.mouse_move();
  EXPECT_EQ(j.Label17.caption(), "Permite Visualizar, Editar, Alterar, Renomer, Apagar o ficheiro a.txt");
  // Moving over the form itself restores the default hint.
  j.mover_rato(10, 10);
  EXPECT_EQ(j.Label17.caption(), "Corrija as suas Apostas num abrir e fechar de olhos! Boa sorte...");
}

// The step-3 panel starts below "Abrir Ficheiro"; its number's box (which runs on below it) and
// its dark strip start within it: no edge of them pokes out above it.
TEST_F(CorrigirBoletins, StepThreesPanelStartsBelowAbrirFicheiroAndItsNumberWithinIt) {
  auto &j = janela();
  // Shape4 is the step-3 panel; it must start at or below the bottom edge of Label8 ("Abrir
  // Ficheiro").
  const int topo = j.Shape4.top();
  EXPECT_GE(topo, j.Label8.top() + j.Label8.height());
  const plat::Control *dentro[] = {&j.Label16, &j.Shape5};
  // Label16 and Shape5 must each start at or below the panel's top, before its bottom, and not
  // left of its left edge.
  for (const plat::Control *c : dentro) {
    SCOPED_TRACE(c->nome().toStdString());
    EXPECT_GE(c->top(), topo);
    EXPECT_LT(c->top(), topo + j.Shape4.height());
    EXPECT_GE(c->left(), j.Shape4.left());
  }
}

TEST_F(CorrigirBoletins, OpensTheLookBackGameAndClosesItself) {
  auto &j = janela();
  // Label21 opens the "Brincar" window and Label1 unloads this one.
  j.Label21.click();
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"Brincar"});
  j.Label1.click();
  EXPECT_FALSE(plat::carregado<Corrigir_Boletins>());
}

}  // namespace

namespace {

// A bets file that cannot be read (a dangling link, a pipe) gets the box naming it, not the
// "no bets" box, and no report; a pipe does not hold the window.
TEST_F(CorrigirBoletins, UnreadableBetsFileIsReportedByName) {
  // A link to a file that does not exist, listed as the preselected name but not readable.
  ASSERT_TRUE(QFile::link("nao-existe.txt", QDir(harness::pasta()).filePath("as-minhas-apostas.txt")));
  // A FIFO with no writer; the check must report it without waiting for data.
  ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(harness::pasta()).filePath("pipe.chv")).constData(), 0600), 0);
  auto &j = janela();
  for (const char *nome : {"as-minhas-apostas.txt", "pipe.chv"}) {
    for (int i = 0; i < j.File1.list_count(); ++i)
      if (j.File1.item(i) == nome) j.File1.set_list_index(i);
    ASSERT_EQ(j.File1.file_name(), nome);
    const size_t antes = harness::caixas().size();
    harness::responder(plat::mb::RespOK);
    j.Label3.click();
    // One box per file, titled with the file's name and quoting it, instead of the no-bets notice.
    ASSERT_EQ(harness::caixas().size(), antes + 1);
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().titulo, QString("Erro ao ler ") + nome);
    EXPECT_TRUE(harness::caixas().back().texto.contains(QString("\"") + nome + "\"")) << nome;
    EXPECT_FALSE(existe("premios.log"));
  }
  EXPECT_TRUE(harness::lancador().chamadas.empty());
}

// A double click on "Corrigir apostas!" runs one check and opens one editor.
TEST_F(CorrigirBoletins, DoubleClickChecksOnce) {
  auto &j = janela();
  // Showing the form gives Label3 a real widget to receive mouse events.
  j.show_form();
  QWidget *w = j.Label3.widget();
  ASSERT_NE(w, nullptr);
  const QPointF p(5, 5);
  // Sends one synthetic left-button mouse event at a fixed point inside the label.
  auto enviar = [&](QEvent::Type tipo, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  // What the window system delivers for a double click.
  enviar(QEvent::MouseButtonPress, Qt::LeftButton);
  enviar(QEvent::MouseButtonRelease, Qt::NoButton);
  // The double-click event after a full press and release must not run a second check, so the
  // launcher records a single start.
  enviar(QEvent::MouseButtonDblClick, Qt::LeftButton);
  enviar(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(harness::lancador().iniciados().size(), 1u);
  // A later single click checks again.
  enviar(QEvent::MouseButtonPress, Qt::LeftButton);
  enviar(QEvent::MouseButtonRelease, Qt::NoButton);
  // A fresh press and release counts as a new click and checks again.
  EXPECT_EQ(harness::lancador().iniciados().size(), 2u);
}

}  // namespace

// Started in a folder named in Windows-1252 bytes beside its UTF-8 twin, with two files that
// both read "dé.txt": the history goes to its own folder, the list shows both names, and each
// entry is checked, opened (button and double click) and deleted as its own file.
TEST_F(CorrigirBoletins, EachEntryIsItsOwnFileInAFolderNamedInWindows1252) {
  auto criar = [](const char *nome, const QByteArray &bytes) {
    // O_TRUNC lets a file be rewritten; names are raw bytes, relative to the current directory.
    const int fd = ::open(nome, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << nome;
    ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
  };
  auto conteudo = [](const char *nome) {
    const int fd = ::open(nome, O_RDONLY);
    // "<missing>" marks a file that could not be opened, so a deleted file can be compared as a
    // value.
    if (fd < 0) return QByteArray("<missing>");
    QByteArray r;
    char b[4096];
    for (ssize_t n; (n = ::read(fd, b, sizeof b)) > 0;) r.append(b, qsizetype(n));
    ::close(fd);
    return r;
  };
  // Works from the harness folder with raw byte paths so the two folder names below stay exactly
  // as written.
  ASSERT_EQ(::chdir(QFile::encodeName(harness::pasta()).constData()), 0);
  ASSERT_EQ(::mkdir("pasta\xE7", 0755), 0);
  ASSERT_EQ(::mkdir("pasta\xC3\xA7", 0755), 0);
  // Decoy files in the twin folder, which nothing here may read, rewrite or delete.
  criar("pasta\xC3\xA7/chaves.txt", "do outro\r\n");
  criar("pasta\xC3\xA7/d\xE9.txt", "do outro\r\n");
  // Two files in the working folder whose names both display as "dé.txt": this one holds two bets,
  // the next one holds one.
  criar("pasta\xE7/d\xC3\xA9.txt", "01-02-03-04-05 + 01+02\r\n06-07-08-09-10 + 03+04\r\n");
  criar("pasta\xE7/d\xE9.txt", "11-12-13-14-15 + 05+06\r\n");
  ASSERT_EQ(::chdir("pasta\xE7"), 0);
  // The destructor unloads the window and restores the current directory even when an ASSERT ends
  // the test early.
  struct Volta {
    ~Volta() {
      Corrigir_Boletins::get().unload();
      QDir::setCurrent(harness::pasta());
    }
  } volta;

  auto &j = janela();
  // Loading writes chaves.txt (795 lines) into the working folder, and the twin's chaves.txt is
  // left alone.
  EXPECT_EQ(conteudo("chaves.txt").count('\n'), 795);
  EXPECT_EQ(conteudo("../pasta\xC3\xA7/chaves.txt"), "do outro\r\n");
  // chaves.txt and the two "dé.txt" entries, the latter at indices 1 and 2.
  ASSERT_EQ(j.File1.list_count(), 3);
  int antigo = -1;
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(j.File1.item(i), "dé.txt");
    // Tells the two entries apart by the raw bytes of their exact names.
    if (plat::caminho_em_bytes(j.File1.exact_name(i)) == "d\xE9.txt") antigo = i;
  }
  ASSERT_GE(antigo, 1);
  // The entries are 1 and 2, so the other one is 3 - antigo.
  const int utf8 = 3 - antigo;

  const struct Caso {
    int entrada;
    QByteArray bytes;
    int apostas;
  } casos[] = {{antigo, "d\xE9.txt", 1}, {utf8, "d\xC3\xA9.txt", 2}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    j.File1.clicar_item(c.entrada);
    j.Label3.click();
    // The report is decoded from Windows-1252 bytes and split on CR LF to check its lines.
    const QStringList p = plat::de_cp1252(conteudo("premios.log")).split("\r\n");
    EXPECT_TRUE(p.value(2).startsWith("Ficheiro de Apostas: dé.txt - ")) << p.value(2).toStdString();
    // Each entry is checked as its own file: one bet in one, two in the other.
    EXPECT_TRUE(p.value(indice_de(p, "Apostas reconhecidas"))
                    .startsWith(QString("Apostas reconhecidas no ficheiro: %1 -> ").arg(c.apostas)));
    // Label8 opens the file, and the launched path must hold the entry's exact bytes.
    j.Label8.click();
    EXPECT_EQ(plat::caminho_em_bytes(ultimo_aberto()), QFile::encodeName(harness::pasta()) + "/pasta\xE7/" + c.bytes);
    // Clears the launcher's record so the double-click check reads its own call.
    harness::lancador().limpar();
    j.File1.on_dbl_click();
    EXPECT_EQ(plat::caminho_em_bytes(ultimo_aberto()), QFile::encodeName(harness::pasta()) + "/pasta\xE7/" + c.bytes);
  }

  j.File1.clicar_item(antigo);
  // Yes then No deletes the entry selected above.
  harness::responder({plat::mb::RespYes, plat::mb::RespNo});
  j.Label19.click();
  // Only the Windows-1252 named file is gone; its two-bet namesake and the twin's file remain, and
  // no report was written in the twin folder.
  EXPECT_EQ(conteudo("d\xE9.txt"), "<missing>");
  EXPECT_EQ(conteudo("d\xC3\xA9.txt").count('\n'), 2);
  EXPECT_EQ(conteudo("../pasta\xC3\xA7/d\xE9.txt"), "do outro\r\n");
  EXPECT_EQ(j.File1.list_count(), 2);
  EXPECT_EQ(conteudo("../pasta\xC3\xA7/premios.log"), "<missing>");
}

// Opened in a folder that is then moved away, with a new folder made under its old name holding
// files of its own: the list shows the files of the folder the program works in, under the
// name it has now, and opening and deleting an entry reach the very file that was listed.
TEST_F(CorrigirBoletins, AMovedWorkingFolderIsTheOneListedOpenedAndDeleted) {
  const QString casa = harness::pasta();
  ASSERT_TRUE(QDir(casa).mkdir("pasta"));
  harness::escrever_ficheiro("pasta/apostas.txt", "01-02-03-04-05 + 01+02\r\n");
  ASSERT_TRUE(QDir::setCurrent(casa + "/pasta"));
  auto &j = janela();
  // The folder is moved after the window loaded from it, and a new folder with its old name gets
  // other files.
  ASSERT_EQ(::rename("../pasta", "../movida"), 0);
  ASSERT_TRUE(QDir(casa).mkdir("pasta"));
  harness::escrever_ficheiro("pasta/apostas.txt", "do impostor\r\n");
  harness::escrever_ficheiro("pasta/impostor.txt", "do impostor\r\n");

  j.Label10.click();  // "Refresh ListBox"
  // The refreshed list shows the moved folder's files, including the chaves.txt written at load,
  // not the new folder's.
  EXPECT_EQ(j.File1.itens(), (std::vector<QString>{"apostas.txt", "chaves.txt"}));
  j.File1.clicar_item(0);
  ASSERT_EQ(j.File1.file_name(), "apostas.txt");
  j.Label8.click();  // "Abrir Ficheiro"
  EXPECT_TRUE(harness::caixas().empty());
  // Opening resolves to the moved folder under its new name, with no error box.
  EXPECT_EQ(ultimo_aberto(), casa + "/movida/apostas.txt");
  harness::responder({plat::mb::RespYes, plat::mb::RespNo});
  // Deletion with Yes then No removes the listed file in the moved folder; the new folder's files
  // stay, and the list keeps only chaves.txt.
  j.Label19.click();  // "Apagar Ficheiro!"
  EXPECT_EQ(harness::respostas_por_usar(), 0);
  EXPECT_EQ(harness::caixas().size(), 2u);
  EXPECT_FALSE(QFile::exists(casa + "/movida/apostas.txt"));
  EXPECT_EQ(harness::ler_ficheiro("pasta/apostas.txt"), "do impostor\r\n");
  EXPECT_TRUE(QFile::exists(casa + "/pasta/impostor.txt"));
  EXPECT_EQ(j.File1.itens(), (std::vector<QString>{"chaves.txt"}));
}
