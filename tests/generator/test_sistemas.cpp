// The generator window: defaults, name proposal, settings, start checks, runs, stop, files.
#include <gtest/gtest.h>

#include <QDir>
#include <QListView>
#include <QTest>
#include <algorithm>

#include "common/chaves.h"
#include "common/partilhados.h"
#include "generator/condicoes.h"
#include "generator/gerador.h"
#include "generator/sistemas.h"
#include "platform/paleta.h"
#include "support/harness.h"
#include "support/processos.h"

#include <fcntl.h>
#include <unistd.h>

using namespace gerador;
namespace mb = plat::mb;

namespace {

namespace cor = plat::cores;

// Drives the generator window through its controls and checks what it shows, what it asks and what
// it writes. Each test gets the window from sistemas::get and activates it through janela, which
// proposes a file name from the folder. The harness plays several parts: responder queues answers
// that message boxes take in order, caixas records each box shown, and the launcher records what
// gets opened. A callback given to ao_ceder is called on each pass of a run, so a test can inspect
// the window mid-run or stop it. Written files are read back with linhas_do_ficheiro and
// chaves_do_ficheiro, and cumpre checks each key against the window's conditions.
sistemas &janela() {
  auto &s = sistemas::get();
  s.Form_Activate();
  return s;
}

// Splits the bytes on '\n', drops one trailing '\r' from each piece so CRLF and LF files read
// alike, and decodes each piece as Latin-1. A final newline leaves an empty last piece, which is
// removed. For example, "a\r\nb\r\n" gives {"a","b"}, while "a\n\n" splits into {"a","",""} and
// keeps {"a",""}, because only the one empty piece after the final newline is removed.
std::vector<QString> linhas_do_ficheiro(const QString &nome) {
  const QByteArray b = harness::ler_ficheiro(nome);
  std::vector<QString> v;
  for (const QByteArray &l : b.split('\n')) v.push_back(QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l));
  if (!v.empty() && v.back().isEmpty() && b.endsWith('\n')) v.pop_back();
  return v;
}

// Every key line of the file, read back as a key.
std::vector<ChaveGerada> chaves_do_ficheiro(const std::vector<QString> &linhas) {
  std::vector<ChaveGerada> v;
  for (const QString &l : linhas) {
    CamposChave c;
    // Only a line exactly 22 characters long that ler_campos_chave can parse is taken as a key.
    // Every other line of the file is skipped without error.
    if (l.size() != 22 || !ler_campos_chave(l, c)) continue;
    ChaveGerada k;
    k.ordem = c.numeros;
    k.estrelas_ordem = c.estrelas;
    k.completar();
    v.push_back(k);
  }
  return v;
}

// Applies the generator's acceptance test again to a key read back from disk. The figure counts
// are rebuilt with contar_chave_gerada, and avaliar_chave then judges the key against c.
bool cumpre(const ChaveGerada &k, const Condicoes &c) {
  ContagemFiguras cf;
  contar_chave_gerada(k, cf);
  return avaliar_chave(k, cf, c).aceite();
}

// Every figure ticked, so that every key is accepted.
void aceitar_tudo(sistemas &s) { s.Label13_Click(); }

// Makes notepad.exe an existing program for the launcher, so the file written at the end of a run
// has an editor to be opened with.
void com_editor() { harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe")); }

}  // namespace

// Checks the state Form_Activate leaves in an empty folder. The list has 179 items with seven
// ticked, the fourteen combos hold their starting values, the count is 100, debug is off, fast
// mode is off, and the first free name is proposed.
TEST(Sistemas, FreshWindowDefaults) {
  auto &s = janela();
  std::vector<int> marcados;
  for (int i = 0; i < s.List1.list_count(); ++i)
    if (s.List1.selected(i)) marcados.push_back(i);
  EXPECT_EQ(s.List1.list_count(), 179);
  EXPECT_EQ(marcados, (std::vector<int>{1, 8, 15, 32, 38, 47, 53}));
  const std::vector<int> valores = {15, 240, 1, 50, 1, 50, 1, 50, 1, 50, 1, 50, 4, 49};
  // valor_combo takes a 1-based combo number, so valores[k-1] is combo k. Combo2 is the sum's
  // upper bound of 240, as its text confirms, and Combo13 is the span's lower bound of 4.
  for (int k = 1; k <= 14; ++k) EXPECT_EQ(s.valor_combo(k), valores[size_t(k - 1)]) << k;
  EXPECT_EQ(s.Combo2.text(), "Soma dos números menor ou igual a 240");
  EXPECT_EQ(s.Combo13.text(), "Amplitude da Chave (Bola 5 - Bola 1) maior ou igual a 4");
  EXPECT_EQ(s.Text8.text(), "100");
  EXPECT_TRUE(s.debug_off.checked());
  EXPECT_FALSE(s.debug_geradas.checked() || s.debug_apuradas.checked() || s.debug_rejeitadas.checked());
  EXPECT_FALSE(s.mais_rapido.checked());
  EXPECT_EQ(s.Check1.value(), 0);
  EXPECT_EQ(s.Label3.caption(), "0");
  EXPECT_EQ(s.Picture1.left(), 13920);
  EXPECT_EQ(s.Label17.fonte().nome, "Tahoma");
  EXPECT_EQ(s.Label17.fonte().tamanho, 9);
  EXPECT_EQ(s.Label7.caption(), "Começar!");
  EXPECT_EQ(s.Label7.back_color(), cor::verde_vivo);
  EXPECT_EQ(s.Label86.caption(), "Salvar como: sistema-00001");
  EXPECT_EQ(s.nome_proposto(), "sistema-00001");
}

TEST(Sistemas, NameProposalSkipsTakenNamesInAnyCase) {
  harness::escrever_ficheiro("sistema-00001.txt", "x");
  harness::escrever_ficheiro("sistema-00003.txt", "x");
  harness::escrever_ficheiro("Sistema-00002.TXT", "x");
  harness::escrever_ficheiro("sistema-00004.log", "x");
  auto &s = janela();
  // Numbers 1, 2 and 3 are taken, with 2 taken only in upper case, so the first free number is 4.
  // The .log file does not take 4, because only .txt names count.
  EXPECT_EQ(s.Label86.caption(), "Salvar como: sistema-00004");
  QFile::remove(QDir(harness::pasta()).filePath("Sistema-00002.TXT"));
  // Form_Activate reads the folder again. The gap left at 2 is proposed, so the lowest free number
  // wins, not one past the highest.
  s.Form_Activate();
  EXPECT_EQ(s.Label86.caption(), "Salvar como: sistema-00002");
}

TEST(Sistemas, MarkingButtonsAndIndexDisplay) {
  auto &s = janela();
  // Label14 unticks every item.
  s.Label14.click();
  for (int i = 0; i < 179; ++i) EXPECT_FALSE(s.List1.selected(i));
  s.List1.set_selected(60, true);
  // Label13 ticks every figure item and leaves the other items as they were. Item 60 was ticked by
  // hand and stays ticked, whether or not it is a figure.
  s.Label13.click();
  for (int i = 0; i < 179; ++i) EXPECT_EQ(s.List1.selected(i), item_e_figura(i) || i == 60) << i;
  // Clicking an item makes it current, and Label3 shows its index.
  s.List1.clicar_item(42);
  EXPECT_EQ(s.Label3.caption(), "42");
  // Label15 restores exactly the ticks in kItensPadrao and also resets the current item to 0.
  s.Label15.click();
  for (int i = 0; i < 179; ++i)
    EXPECT_EQ(s.List1.selected(i), std::find(kItensPadrao.begin(), kItensPadrao.end(), i) != kItensPadrao.end()) << i;
  EXPECT_EQ(s.List1.list_index(), 0);
  EXPECT_EQ(s.Label3.caption(), "0");
}

// The four debug entries act as one radio group. After any click exactly one is checked, and it is
// the clicked one, in every click order tried here.
TEST(Sistemas, DebugMenuAndFastMode) {
  auto &s = janela();
  for (plat::Menu *m : {&s.debug_apuradas, &s.debug_rejeitadas, &s.debug_geradas, &s.debug_off}) {
    m->click();
    int marcados = 0;
    for (plat::Menu *x : {&s.debug_off, &s.debug_geradas, &s.debug_apuradas, &s.debug_rejeitadas})
      marcados += x->checked();
    EXPECT_EQ(marcados, 1);
    EXPECT_TRUE(m->checked());
  }
  // The fast-mode menu entry and Check1 follow each other. In fast mode Label17 shows the module's
  // help text on light grey instead of the per-key analysis.
  s.mais_rapido.click();
  EXPECT_TRUE(s.mais_rapido.checked());
  EXPECT_EQ(s.Check1.value(), 1);
  EXPECT_TRUE(
      s.Label17.caption().startsWith("O Módulo 'Sistemas' permite-lhe criar sistemas com chaves aleatórias, tendo"));
  EXPECT_TRUE(s.Label17.caption().endsWith("\rVisite o fórum para entender este Módulo..."));
  EXPECT_EQ(s.Label17.back_color(), cor::cinzento_claro);
  // Clicking Check1 turns fast mode off, the menu entry follows, and Label17 goes back to its cyan
  // colours.
  s.Check1.click();
  EXPECT_FALSE(s.mais_rapido.checked());
  EXPECT_EQ(s.Label17.back_color(), cor::ciano_escuro);
  EXPECT_EQ(s.Label17.fore_color(), cor::ciano_vivo);
}

TEST(Sistemas, CountRefusals) {
  // The texts tried are empty, non-numeric, zero, above 30000 and 0.5. Each is refused with a
  // single critical box before a run starts. 0.5 is refused even though 2.5 is accepted further
  // down.
  for (const char *texto : {"", "abc", "0", "30001", "0.5"}) {
    auto &s = janela();
    s.Text8.set_text(QString::fromUtf8(texto));
    harness::responder(mb::RespOK);
    s.Label7.click();
    ASSERT_EQ(harness::caixas().size(), 1u) << texto;
    EXPECT_EQ(harness::caixas()[0].texto, "-> o número de chaves deve ser um valor entre 1 e 30000!");
    EXPECT_EQ(harness::caixas()[0].titulo, "-> Indique um número de chaves coerente, por favor!");
    EXPECT_EQ(harness::caixas()[0].estilo, mb::Critical);
    EXPECT_TRUE(s.debug_off.checked()) << "an invalid count leaves the debug mode alone";
    EXPECT_TRUE(s.List1.visible());
    EXPECT_EQ(s.Label7.back_color(), cor::verde_vivo);
    // Unloading the window and clearing the recorded boxes lets the next janela call start fresh,
    // so caixas()[0] belongs to the current case.
    s.unload();
    const_cast<std::vector<plat::Caixa> &>(harness::caixas()).clear();
  }
}

TEST(Sistemas, ChecklistRefusalsMoveTheCurrentItem) {
  struct Caso {
    std::vector<int> tirar, juntar;
    int atual;  // -1: the current item does not move
    QString mensagem;
  };
  // The cases, in order: no line figure left (item 1 unticked), all ten endings excluded (items 21
  // to 30), no high/low figure left (item 53 unticked), and three stars forced to always come out
  // (items 157 to 159).
  const std::vector<Caso> casos = {
      {{1}, {}, 1, "-> tem de escolher PELO MENOS UMA figura para as linhas!"},
      {{}, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 21, "-> pode exluír algumas terminações mas NÃO TODAS!"},
      {{53}, {}, 53, "-> tem de escolher PELO MENOS UMA figura para os altos e baixos!"},
      {{}, {157, 158, 159}, -1, "-> não pode haver 3 estrelas a SAIR SEMPRE! O máximo são duas!"},
  };
  for (const Caso &c : casos) {
    auto &s = janela();
    for (int i : c.tirar) s.List1.set_selected(i, false);
    for (int i : c.juntar) s.List1.set_selected(i, true);
    // The current item is set to 100 first. That way a refusal that does not move it can be told
    // apart from one that makes the offending item current.
    s.List1.set_list_index(100);
    harness::responder(mb::RespOK);
    s.Label7.click();
    ASSERT_EQ(harness::caixas().size(), 1u);
    EXPECT_EQ(harness::caixas()[0].texto, c.mensagem);
    EXPECT_EQ(harness::caixas()[0].titulo, "-> Corrija, por favor...");
    EXPECT_EQ(s.List1.list_index(), c.atual < 0 ? 100 : c.atual);
    EXPECT_EQ(s.Label3.caption(), QString::number(c.atual < 0 ? 100 : c.atual));
    // The count passes its check before the list is checked, so the debug switch has already
    // happened. The list refusal then leaves the inputs enabled and Label8 at 0 keys generated.
    EXPECT_TRUE(s.debug_geradas.checked()) << "a valid count switches the debug boxes on";
    EXPECT_TRUE(s.Combo1.enabled());
    EXPECT_EQ(s.Label8.caption(), "0");
    s.unload();
    const_cast<std::vector<plat::Caixa> &>(harness::caixas()).clear();
  }
}

// Runs 100 keys with the default conditions. The running layout is checked once, the file is read
// back and every key checked again, and then the idle layout and the next proposed name are
// checked.
TEST(Sistemas, DefaultRunWritesTheFileAndOpensIt) {
  com_editor();
  auto &s = janela();
  // The conditions are taken before the click, so the keys are judged against what the window held
  // at the start.
  const Condicoes cond = s.condicoes();
  bool visto = false;
  harness::ao_ceder([&] {
    // Only the first pass is inspected. At that point one key has been generated (Label8 is 1) and
    // ficheiro_a_abrir already holds the target path.
    if (visto) return;
    visto = true;
    // The running state.
    EXPECT_FALSE(s.List1.visible());
    EXPECT_TRUE(s.List4.visible());
    EXPECT_EQ(s.List4.list_count(), 17);
    EXPECT_EQ(s.List4.list_index(), 0);
    EXPECT_EQ(s.Picture1.left(), 6840);
    EXPECT_FALSE(s.Label2.enabled());
    EXPECT_FALSE(s.Label12.enabled());
    EXPECT_FALSE(s.Label87.enabled());
    EXPECT_EQ(s.Label2.back_color(), cor::cinzento_escuro);
    EXPECT_FALSE(s.Combo7.enabled());
    EXPECT_FALSE(s.Text8.enabled());
    EXPECT_FALSE(s.Label13.visible());
    EXPECT_FALSE(s.Label3.visible());
    EXPECT_EQ(s.Label7.caption(), "Interromper!");
    EXPECT_EQ(s.Label7.back_color(), cor::vermelho_vivo);
    EXPECT_EQ(s.Label8.caption(), "1");
    EXPECT_EQ(ficheiro_a_abrir, QDir(harness::pasta()).filePath("sistema-00001.txt"));
  });
  harness::responder({mb::RespNo, mb::RespOK});  // first key's debug box, then the end message
  s.Label7.click();
  ASSERT_TRUE(visto);
  // There are two boxes: the first key's debug box, answered No so no more debug boxes appear, and
  // the end message. The end message has the Critical style even on success.
  ASSERT_EQ(harness::caixas().size(), 2u);
  const QString caminho = QDir(harness::pasta()).filePath("sistema-00001.txt");
  EXPECT_EQ(harness::caixas()[1].titulo, "-> o sistema terminou com sucesso!");
  EXPECT_EQ(harness::caixas()[1].texto, "-> o sistema vai ser gravado com o nome: sistema-00001.txt\r-> " + caminho);
  EXPECT_EQ(harness::caixas()[1].estilo, mb::Critical);

  const auto linhas = linhas_do_ficheiro("sistema-00001.txt");
  // The file has 100 key lines plus 31 others, the same 31 that a run ending with no keys writes.
  // Indices 121 and 123 below rely on this layout.
  ASSERT_EQ(linhas.size(), 131u);
  EXPECT_EQ(linhas[0], " -> sistema-00001.txt iniciado em 18-04-2015 10:00:00");
  EXPECT_EQ(linhas[2], QString::fromUtf8("100 apostas aleatórias geradas sob as condições abaixo:"));
  const auto chaves = chaves_do_ficheiro(linhas);
  ASSERT_EQ(chaves.size(), 100u);
  for (const auto &k : chaves) EXPECT_TRUE(cumpre(k, cond)) << linha_da_chave(k).toStdString();
  // Every generated key is either accepted or rejected, so generated = 100 accepted + Label10
  // rejected.
  const long long geradas = s.Label8.caption().toLongLong();
  EXPECT_EQ(s.Label9.caption(), "100");
  EXPECT_EQ(geradas, 100 + s.Label10.caption().toLongLong());
  EXPECT_EQ(linhas[121], "chaves geradas: " + s.Label8.caption() +
                             "  chaves apuradas: 100  chaves rejeitadas: " + s.Label10.caption());
  EXPECT_EQ(linhas[123], "O ficheiro " + caminho + " foi finalizado normalmente.");

  // Opened in the editor; the window is ready again and proposes the next name.
  ASSERT_EQ(harness::lancador().iniciados().size(), 1u);
  EXPECT_EQ(harness::lancador().iniciados()[0].caminho, caminho);
  EXPECT_EQ(s.Label86.caption(), "Salvar como: sistema-00002");
  EXPECT_TRUE(s.List1.visible());
  EXPECT_FALSE(s.List4.visible());
  EXPECT_TRUE(s.Label3.visible());
  EXPECT_TRUE(s.Label13.visible());
  EXPECT_TRUE(s.Combo7.enabled());
  EXPECT_TRUE(s.Text8.enabled());
  EXPECT_TRUE(s.Label2.enabled());
  EXPECT_EQ(s.Label2.back_color(), cor::vermelho_medio);
  EXPECT_EQ(s.Label12.back_color(), cor::laranja);
  EXPECT_EQ(s.Label87.back_color(), cor::verde_medio);
  // Picture1 goes back from 6840, its place during the run, to 13920, its place when idle.
  EXPECT_EQ(s.Picture1.left(), 13920);
  EXPECT_EQ(s.Label7.back_color(), cor::verde_vivo);
  EXPECT_EQ(s.Label7.caption(), "Começar!");
  EXPECT_TRUE(s.debug_geradas.checked()) << "the end of a run switches the debug boxes back on";
  EXPECT_FALSE(s.em_execucao());
}

// Two runs in one session each write their own file, and the proposal moves past each name in
// turn, ending at 3.
TEST(Sistemas, SecondRunWritesTheNextFile) {
  com_editor();
  auto &s = janela();
  aceitar_tudo(s);
  s.Text8.set_text("2");
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  EXPECT_EQ(chaves_do_ficheiro(linhas_do_ficheiro("sistema-00001.txt")).size(), 2u);
  EXPECT_EQ(chaves_do_ficheiro(linhas_do_ficheiro("sistema-00002.txt")).size(), 2u);
  EXPECT_EQ(s.nome_proposto(), "sistema-00003");
}

// Leading zeros are read, so "007" gives 7 keys. "2.5" is echoed as "2,5" in the header, yet 3
// keys are made. A count of 1 uses the singular wording.
TEST(Sistemas, CountTextsReadTheLeadingNumber) {
  struct Caso {
    const char *texto;
    int chaves;
    const char *primeira;
  };
  for (const Caso &c : {Caso{"007", 7, "7 apostas aleatórias geradas sob as condições abaixo:"},
                        Caso{"2.5", 3, "2,5 apostas aleatórias geradas sob as condições abaixo:"},
                        Caso{"1", 1, "1 aposta aleatória gerada sob as condições abaixo:"}}) {
    com_editor();
    auto &s = janela();
    aceitar_tudo(s);
    s.Text8.set_text(c.texto);
    harness::responder({mb::RespNo, mb::RespOK});
    s.Label7.click();
    // Each case writes the next name, so sorting by name and taking the last entry finds the file
    // this case wrote.
    const QStringList ficheiros = QDir(harness::pasta()).entryList({"sistema-*.txt"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(ficheiros.isEmpty()) << c.texto;
    const auto linhas = linhas_do_ficheiro(ficheiros.last());
    ASSERT_GE(linhas.size(), 3u) << c.texto;
    EXPECT_EQ(linhas[2], QString::fromUtf8(c.primeira)) << c.texto;
    EXPECT_EQ(int(chaves_do_ficheiro(linhas).size()), c.chaves) << c.texto;
    s.unload();
  }
}

// The stop comes at pass 2000 of 30000. Label7 turns green at once, but List4 stays until the loop
// finishes its pass. The file then holds the keys accepted so far and says it was interrupted.
TEST(Sistemas, InterruptedRunWritesWhatItHas) {
  com_editor();
  auto &s = janela();
  s.Text8.set_text("30000");
  int passes = 0;
  harness::ao_ceder([&] {
    if (++passes == 2000) {
      s.Label7.click();
      EXPECT_EQ(s.Label7.back_color(), cor::verde_vivo);
      EXPECT_EQ(s.Label7.caption(), "Começar!");
      EXPECT_TRUE(s.List4.visible()) << "the summary stays until the loop has ended its pass";
    }
  });
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  // No pass follows the stop, so exactly 2000 keys were generated, and they split into Label9
  // accepted plus Label10 rejected.
  EXPECT_EQ(passes, 2000);
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "-> o sistema foi interrompido!");
  const auto linhas = linhas_do_ficheiro("sistema-00001.txt");
  const auto chaves = chaves_do_ficheiro(linhas);
  EXPECT_EQ(QString::number(chaves.size()), s.Label9.caption());
  EXPECT_EQ(s.Label8.caption(), "2000");
  EXPECT_EQ(s.Label8.caption().toInt(), s.Label9.caption().toInt() + s.Label10.caption().toInt());
  // The interruption line is eighth from the end, as the normal end line is in a full run (131 - 8
  // = 123). So the trailer after it has the same length in both cases.
  EXPECT_EQ(linhas[linhas.size() - 8], "O ficheiro " + QDir(harness::pasta()).filePath("sistema-00001.txt") +
                                           " foi interrompido antes de finalizar normalmente!");
  EXPECT_TRUE(s.List1.visible());
  EXPECT_TRUE(s.Label2.enabled());
  EXPECT_EQ(s.nome_proposto(), "sistema-00002");
}

TEST(Sistemas, ImpossibleConditionsRunUntilStoppedAndTheFileHasNoKeys) {
  com_editor();
  auto &s = janela();
  // Combo1's list starts at 15, so index 185 sets a lower sum bound of 200, and index 85 in Combo2
  // sets an upper bound of 100. No key can pass, so the run only ends when stopped at pass 500,
  // with all 500 keys rejected.
  s.Combo1.set_list_index(200 - 15);
  s.Combo2.set_list_index(100 - 15);
  int passes = 0;
  harness::ao_ceder([&] {
    if (++passes == 500) s.Label7.click();
  });
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  EXPECT_EQ(s.Label9.caption(), "0");
  EXPECT_EQ(s.Label10.caption(), "500");
  ASSERT_FALSE(harness::caixas().empty());
  // The first box is the rejected-key debug box from pass 1, and its text opens with the key's
  // sum.
  EXPECT_TRUE(harness::caixas()[0].texto.startsWith("-> a soma da chave é  "));
  const auto linhas = linhas_do_ficheiro("sistema-00001.txt");
  ASSERT_EQ(linhas.size(), 31u);
  // The sum condition is written as set, lower bound first, even though it can never be met.
  EXPECT_EQ(linhas[11], "Soma dos números entre 200 e 100");
  EXPECT_EQ(linhas[21], "chaves geradas: 500  chaves apuradas: 0  chaves rejeitadas: 500");
}

// With one key to make, the stop click lands in the pass that also completes the run. The run
// still ends once, as a success: one end box, one file, one launch, and the inputs unlocked a
// single time.
TEST(Sistemas, StopAskedInThePassOfTheLastKeyEndsTheRunOnce) {
  com_editor();
  auto &s = janela();
  aceitar_tudo(s);
  s.Text8.set_text("1");
  int cliques = 0;
  harness::ao_ceder([&] {
    // cliques counts every call, so only the first pass clicks.
    if (cliques++ == 0) s.Label7.click();
  });
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "-> o sistema terminou com sucesso!");
  EXPECT_EQ(harness::lancador().iniciados().size(), 1u);
  EXPECT_FALSE(QFile::exists(QDir(harness::pasta()).filePath("sistema-00002.txt")));
  EXPECT_EQ(chaves_do_ficheiro(linhas_do_ficheiro("sistema-00001.txt")).size(), 1u);
  EXPECT_TRUE(s.Combo1.enabled()) << "the input lock toggles back exactly once";
  EXPECT_EQ(s.Label7.back_color(), cor::verde_vivo);
  EXPECT_FALSE(s.em_execucao());
}

TEST(Sistemas, CloseRefusedDuringARun) {
  com_editor();
  auto &s = janela();
  s.Text8.set_text("30000");
  int passes = 0;
  harness::ao_ceder([&] {
    ++passes;
    if (passes == 10) {
      // An OK is queued for the refusal box before the close is attempted.
      harness::responder(mb::RespOK);
      s.fechar_pelo_utilizador();
      EXPECT_TRUE(plat::carregado<sistemas>());
      // A second start cannot begin while the run goes on.
      s.Label7.click();  // stop
      s.Label7.click();  // green again: must not start anything
    }
  });
  // Answers are taken in queue order. This No goes to the first key's debug box, the OK on the
  // next line goes to the close refusal at pass 10, and the OK queued inside the callback goes to
  // the end message.
  harness::responder({mb::RespNo});
  harness::responder(mb::RespOK);
  s.Label7.click();
  ASSERT_GE(harness::caixas().size(), 3u);
  EXPECT_EQ(harness::caixas()[1].texto,
            "-> termine PRIMEIRO a execução do sistema, por favor!\r-> click no botão INTERROMPER ou deixe o sistema "
            "chegar ao fim.");
  EXPECT_EQ(harness::caixas()[1].titulo, "-> você está a fazer um sistema neste momento...");
  // The green click after the stop started nothing, so passes stopped at 10 and no fourth box
  // appeared.
  EXPECT_EQ(passes, 10);
  EXPECT_EQ(harness::caixas().size(), 3u);
  // Once the run has ended, unload succeeds where the close during the run was refused.
  EXPECT_TRUE(s.unload());
}

// A 16-byte file size limit makes the write fail. The end box names the file and the system error,
// nothing is launched, no partial file remains, and the window is usable again.
TEST(Sistemas, FailedWriteShowsNoSuccessAndOpensNothing) {
  com_editor();
  auto &s = janela();
  EXPECT_EQ(s.nome_proposto(), "sistema-00001");
  aceitar_tudo(s);
  s.Text8.set_text("1");
  harness::responder({mb::RespNo, mb::RespOK});
  {
    harness::LimiteTamanhoFicheiros disco_cheio(16);  // a full disk, for root too
    s.Label7.click();
  }
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_TRUE(harness::caixas()[1].titulo.contains("sistema-00001.txt"));
  EXPECT_TRUE(harness::caixas()[1].texto.contains(QString::fromUtf8("Sem espaço")));
  // The style is masked with 0x70 before it is compared with Critical, so any other bits it
  // carries are ignored.
  EXPECT_EQ(harness::caixas()[1].estilo & 0x70, mb::Critical);
  EXPECT_TRUE(harness::lancador().chamadas.empty());
  EXPECT_FALSE(QFile::exists(QDir(harness::pasta()).filePath("sistema-00001.txt")));
  EXPECT_TRUE(s.Label2.enabled());
  EXPECT_TRUE(s.List1.visible());
}

// A name taken while the run went on (another copy of the program in the same folder) is left
// alone: the file goes under the next free name, which its lines and the end message give.
TEST(Sistemas, NameTakenDuringTheRunIsNotReplaced) {
  com_editor();
  auto &s = janela();
  aceitar_tudo(s);
  s.Text8.set_text("1");
  // Each pass creates sistema-00001.txt again if it is missing, so the name is already taken by
  // the time the run writes.
  harness::ao_ceder([] {
    if (!QFile::exists(QDir(harness::pasta()).filePath("sistema-00001.txt")))
      harness::escrever_ficheiro("sistema-00001.txt", "do outro programa\r\n");
  });
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  EXPECT_EQ(harness::ler_ficheiro("sistema-00001.txt"), "do outro programa\r\n");
  const QString caminho = QDir(harness::pasta()).filePath("sistema-00002.txt");
  const auto linhas = linhas_do_ficheiro("sistema-00002.txt");
  ASSERT_GT(linhas.size(), 10u);
  EXPECT_TRUE(linhas[0].startsWith(" -> sistema-00002.txt iniciado em ")) << linhas[0].toStdString();
  EXPECT_NE(std::find(linhas.begin(), linhas.end(), "O ficheiro " + caminho + " foi finalizado normalmente."),
            linhas.end());
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_TRUE(harness::caixas()[1].texto.startsWith("-> o sistema vai ser gravado com o nome: sistema-00002.txt\r-> " +
                                                    caminho));
  // The end message also reports that the first name was occupied.
  EXPECT_TRUE(harness::caixas()[1].texto.contains(QString::fromUtf8("sistema-00001.txt já estava ocupado")));
  EXPECT_EQ(ficheiro_a_abrir, caminho);
  EXPECT_EQ(s.nome_proposto(), "sistema-00003");
}

// Names are looked up in the folder itself: more ".txt" files than a list holds do not hide
// the taken names, and a huge number in a name costs nothing.
TEST(Sistemas, NameProposalSeesEveryFileAndHugeNumbers) {
  // File1 reports 32767 entries, but the proposal reads the folder and still sees
  // sistema-00001.txt, giving 2.
  harness::criar_ficheiros_vazios(32767);
  harness::escrever_ficheiro("sistema-00001.txt", "x");
  harness::escrever_ficheiro("sistema-2147483647.txt", "");
  auto &s = janela();
  EXPECT_EQ(s.File1.list_count(), 32767);
  EXPECT_EQ(s.nome_proposto(), "sistema-00002");

  // The huge-number cases run in a child process capped at 256 MiB of memory, so the lookup is
  // shown to stay within that limit. The return values 1 and 2 say which check failed.
  const int r = harness::em_processo_filho([] {
    harness::limitar_memoria(256ull << 20);
    // A lone huge number still leaves 1 free. With 1 and 2 taken (2 in upper case) the answer is
    // 3, whatever the huge name holds.
    if (proximo_numero_sistema({"sistema-2147483647.txt"}) != 1) return 1;
    if (proximo_numero_sistema({"sistema-00001.txt", "sistema-2147483647.txt", "SISTEMA-00002.TXT"}) != 3) return 2;
    return 0;
  });
  EXPECT_EQ(r, 0);
}

TEST(Sistemas, DebugBoxesFollowTheMenu) {
  com_editor();
  // Accepted keys only: every accepted key asks, Yes goes on.
  {
    auto &s = janela();
    aceitar_tudo(s);
    s.Text8.set_text("2");
    s.debug_apuradas.click();
    // Both accepted keys ask and get Yes, and the end message gets OK, which makes three boxes.
    harness::responder({mb::RespYes, mb::RespYes, mb::RespOK});
    s.Label7.click();
    ASSERT_EQ(harness::caixas().size(), 3u);
    EXPECT_EQ(
        harness::caixas()[0].texto,
        "-> esta chave cumpre todas as condições que você definiu!\r\rQuer continuar com o debug e a ver esta janela?");
    EXPECT_EQ(harness::caixas()[0].titulo, "-> esta chave cumpre as condições para o sistema!");
    EXPECT_EQ(harness::caixas()[0].estilo, mb::YesNo | mb::Information);
    EXPECT_TRUE(s.debug_apuradas.checked());
    s.unload();
  }
  // Rejected keys only: No on the first box ends the boxes for the run.
  {
    const_cast<std::vector<plat::Caixa> &>(harness::caixas()).clear();
    auto &s = janela();
    s.Text8.set_text("3");
    s.debug_rejeitadas.click();
    // No on the first rejected-key box stops the boxes, so only that box and the end message
    // appear for all three keys.
    harness::responder({mb::RespNo, mb::RespOK});
    s.Label7.click();
    ASSERT_EQ(harness::caixas().size(), 2u);
    EXPECT_EQ(harness::caixas()[0].titulo, "-> verifique as condições que marcou, por  favor...");
    EXPECT_EQ(harness::caixas()[0].estilo, mb::YesNo | mb::Critical);
    EXPECT_TRUE(harness::caixas()[0].texto.endsWith("\r\rQuer continuar com o debug e a ver esta janela?"));
    // After the run the menu is back on debug_geradas, not on the debug_rejeitadas chosen for it.
    EXPECT_TRUE(s.debug_geradas.checked());
  }
}

// On pass 1 Label17 holds the per-key analysis. Clicking Check1 there turns fast mode on, so
// passes 2 and 3 show the help text instead. On every pass the grid marks five numbers and two
// stars, including the cells named by Label79 and Label85.
TEST(Sistemas, AnalysisTextFollowsFastMode) {
  com_editor();
  auto &s = janela();
  aceitar_tudo(s);
  s.Text8.set_text("3");
  int passes = 0;
  harness::ao_ceder([&] {
    ++passes;
    if (passes == 1) {
      EXPECT_TRUE(s.Label17.caption().startsWith("Soma da chave: "));
      EXPECT_TRUE(s.Label17.caption().contains("Bola 1: " + s.Label79.caption() + " (entre 1 e 50) OK\r"));
      s.Check1.click();  // fast mode from the next key on
    } else {
      EXPECT_TRUE(s.Label17.caption().startsWith("O Módulo 'Sistemas'"));
    }
    // The display is the key on the grid.
    int amarelas = 0, vermelhas = 0;
    for (auto *l : s.grelha.numeros) amarelas += l->back_color() == cor_numero_marcado;
    for (auto *l : s.grelha.estrelas) vermelhas += l->back_color() == cor_estrela_marcada;
    EXPECT_EQ(amarelas, 5);
    EXPECT_EQ(vermelhas, 2);
    EXPECT_EQ(s.grelha.numero(s.Label79.caption().toInt())->back_color(), cor_numero_marcado);
    EXPECT_EQ(s.grelha.estrela(s.Label85.caption().toInt())->back_color(), cor_estrela_marcada);
    EXPECT_EQ(s.Text3.text(), s.Label81.caption());
    EXPECT_LT(s.Label79.caption(), s.Label80.caption());
  });
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  EXPECT_EQ(passes, 3);
  EXPECT_TRUE(s.mais_rapido.checked());
}

TEST(Sistemas, TicketCheckerDoorsAndLinks) {
  auto &s = sistemas::get();
  s.show_form();
  EXPECT_EQ(s.nome_proposto(), "sistema-00001");
  // On return from the checker the name is proposed again from the folder.
  harness::ao_abrir("Corrigir_Boletins", [](plat::Form &f) {
    harness::escrever_ficheiro("sistema-00001.txt", "x");
    f.unload();
  });
  // Label87 opens Corrigir_Boletins. The hook writes sistema-00001.txt and closes it, and on
  // return the name is proposed again from the folder, giving 2.
  s.Label87.click();
  EXPECT_EQ(s.nome_proposto(), "sistema-00002");
  s.Label12.click();
  EXPECT_EQ(harness::janelas_abertas(), (std::vector<QString>{"Corrigir_Boletins", "Corrigir_Boletins"}));
  // Label11 and Label89 each open one address, which makes two. Label2 then unloads the window.
  s.Label11.click();
  s.Label89.click();
  EXPECT_EQ(harness::lancador().enderecos.size(), 2);
  s.Label2.click();
  EXPECT_FALSE(plat::carregado<sistemas>());
}

namespace {

// Driven with real mouse and key events on the shown window.
TEST(Sistemas, TypingOverTheSelectedCountReplacesIt) {
  auto &s = janela();
  s.show_form();
  QWidget *w = s.Text8.widget();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(s.Text8.text(), "100");
  // Ctrl+A selects all of "100", so typing "20" replaces it.
  QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w, "20");
  EXPECT_EQ(s.Text8.text(), "20");
  s.Text8.set_text("12345");  // at the maximum length, a selection can still be typed over
  // A double-click near the left edge selects the number, so "7" replaces all five digits.
  QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(10, w->height() / 2));
  QTest::keyClicks(w, "7");
  EXPECT_EQ(s.Text8.text(), "7");
}

TEST(Sistemas, AClickOnAnItemsTextTicksItAndMakesItCurrent) {
  auto &s = janela();
  s.show_form();
  // Nothing is ticked, so each click on item 2, then 5, then 2 again toggles that item's tick.
  s.Label14.click();  // nothing ticked
  auto *v = qobject_cast<QListView *>(s.List1.widget());
  ASSERT_NE(v, nullptr);
  for (int i : {2, 5, 2}) {
    // The item is scrolled into view first, so visualRect gives a point inside the viewport.
    v->scrollTo(v->model()->index(i, 0));
    const QRect r = v->visualRect(v->model()->index(i, 0));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(r.left() + r.width() / 2, r.center().y()));
    EXPECT_EQ(s.List1.list_index(), i);
    EXPECT_EQ(s.Label3.caption(), QString::number(i));
  }
  EXPECT_FALSE(s.List1.selected(2)) << "clicked twice";
  EXPECT_TRUE(s.List1.selected(5));
}

// A second start during a run does nothing: neither the hidden start (Label1) nor a click
// on the start control after a stop was asked changes what the window shows.
TEST(Sistemas, ASecondStartDuringARunChangesNothing) {
  com_editor();
  auto &s = janela();
  aceitar_tudo(s);
  s.Text8.set_text("30000");
  int passes = 0;
  harness::ao_ceder([&] {
    ++passes;
    if (passes == 5) {
      // retrato captures what the window shows. The hidden start, Label1_Click, must leave that
      // unchanged while a run is going on.
      const QString antes = harness::retrato(s);
      s.Label1_Click();
      EXPECT_EQ(harness::retrato(s), antes);
    } else if (passes == 10) {
      // The stop at pass 10, then the second click, must leave the picture as it was after the
      // stop.
      s.Label7.click();  // stop
      const QString antes = harness::retrato(s);
      s.Label7.click();  // green again: must not start anything
      EXPECT_EQ(harness::retrato(s), antes);
    }
  });
  harness::responder({mb::RespNo, mb::RespOK});
  s.Label7.click();
  EXPECT_EQ(passes, 10);
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "-> o sistema foi interrompido!");
  // No second file appears, so the click after the stop began no run.
  EXPECT_FALSE(QFile::exists(QDir(harness::pasta()).filePath("sistema-00002.txt")));
  EXPECT_TRUE(s.Combo1.enabled()) << "the inputs are unlocked once";
}

}  // namespace

namespace {

// Without a mouse: Space on "Começar!" starts a run, and Space again, with the focus still on
// the control that now reads "Interromper!", stops it; the inputs stay locked meanwhile.
TEST(Sistemas, TheKeyboardStartsAndStopsARun) {
  com_editor();
  auto &s = janela();
  aceitar_tudo(s);
  s.Text8.set_text("30000");
  s.show_form();
  QWidget *comecar = s.Label7.widget();
  ASSERT_NE(comecar, nullptr);
  // The window has to be active for set_focus to put the focus on Label7.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
  s.Label7.set_focus();
  ASSERT_EQ(QApplication::focusWidget(), comecar);
  int passes = 0;
  bool bloqueado = false;
  harness::ao_ceder([&] {
    // On pass 10 the lock is recorded, and Space goes to whatever has focus, which must still be
    // the stop control.
    if (++passes != 10) return;
    bloqueado = !s.Text8.enabled() && s.Label7.caption() == "Interromper!";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  });
  harness::responder({mb::RespNo, mb::RespOK});
  // Space on the start control begins the run. The call returns only after the run has ended, so
  // the checks below see the final state.
  QTest::keyClick(comecar, Qt::Key_Space);
  EXPECT_TRUE(bloqueado);
  EXPECT_EQ(passes, 10) << "the run stopped at the key";
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "-> o sistema foi interrompido!");
  EXPECT_EQ(s.Label7.caption(), QString::fromUtf8("Começar!"));
  EXPECT_TRUE(s.Text8.enabled());
}

}  // namespace
