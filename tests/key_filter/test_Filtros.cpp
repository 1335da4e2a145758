// The key-file filter window: opening and loading, counts and status, the condition and
// figure runs, their refusals and debug boxes, key selection, the close guard.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

#include "common/partilhados.h"
#include "key_filter/Filtros.h"
#include "key_filter/enderecos_filtros.h"
#include "key_filter/filtragem.h"
#include "platform/paleta.h"
#include "support/harness.h"

namespace mb = plat::mb;

namespace {

namespace cor = plat::cores;

const QString kDescanso =
    QStringLiteral("Selecione o ficheiro desejado e filtre as chaves de acordo com os Critérios definidos por si...");
const QString kFiltrado = QStringLiteral(
    "Atenção! O ficheiro já foi filtrado! Pode continuar a filtrar ou recomeçar de novo em -> visualizar chaves");
const QString kEspere =
    QStringLiteral("ESPERE MAIS UM POUCO, POR FAVOR. EXCLUINDO TODAS AS LINHAS QUE NÃO SÃO CHAVES...");

QByteArray crlf(std::initializer_list<const char *> linhas) {
  QByteArray b;
  for (const char *l : linhas) b += QByteArray(l) + "\r\n";
  return b;
}

// The window opened over the test's folder, its file read and its keys extracted.
Filtros &abrir() {
  auto &j = Filtros::get();
  j.Form_Activate();
  j.Timer1.disparar();
  return j;
}

// "visualizar chaves" and the extraction that follows it.
void recarregar(Filtros &j) {
  j.Label62.click();
  j.Timer1.disparar();
}

std::vector<QString> chaves(const Filtros &j) { return j.List3.itens(); }

void condicao(Filtros &j, int tipo, const QString &texto) {
  j.Combo2.escolher(tipo);
  j.Text1.set_text(texto);
}

// The state of the six action labels and five inputs.
void espera_livre(const Filtros &j) {
  for (const plat::Control *c :
       {static_cast<const plat::Control *>(&j.List3), static_cast<const plat::Control *>(&j.Combo1),
        static_cast<const plat::Control *>(&j.Combo2), static_cast<const plat::Control *>(&j.Text1),
        static_cast<const plat::Control *>(&j.List2)})
    EXPECT_TRUE(c->enabled()) << c->nome().toStdString();
  const std::pair<const plat::Label *, plat::Cor> cores[] = {{&j.Label66, cor::verde_medio},   {&j.Label71, cor::vermelho_vivo},
                                                             {&j.Label70, cor::verde_medio},   {&j.Label68, cor::vermelho_vivo},
                                                             {&j.Label62, cor::laranja}, {&j.Label100, cor::vermelho_medio}};
  for (const auto &[l, cor] : cores) {
    EXPECT_TRUE(l->enabled()) << l->nome().toStdString();
    EXPECT_EQ(l->back_color(), cor) << l->nome().toStdString();
  }
  EXPECT_FALSE(j.ocupado());
}

void espera_ocupado(const Filtros &j) {
  for (const plat::Control *c :
       {static_cast<const plat::Control *>(&j.List3), static_cast<const plat::Control *>(&j.Combo1),
        static_cast<const plat::Control *>(&j.Combo2), static_cast<const plat::Control *>(&j.Text1),
        static_cast<const plat::Control *>(&j.List2)})
    EXPECT_FALSE(c->enabled()) << c->nome().toStdString();
  for (const plat::Label *l : {&j.Label66, &j.Label71, &j.Label70, &j.Label68, &j.Label62, &j.Label100}) {
    EXPECT_FALSE(l->enabled()) << l->nome().toStdString();
    EXPECT_EQ(l->back_color(), cor::cinzento_claro) << l->nome().toStdString();
  }
  EXPECT_TRUE(j.ocupado());
}

// Five keys: unsorted, quick-play, sums 15, 147, 147, 240 and 98.
const QByteArray kCinco = crlf({
    "01-02-03-04-05 + 01+02",
    "07-20-30-40-50 + 03+04",
    "50-40-30-20-07 + 05+06",
    "46-47-48-49-50 + 01+02",
    "07 11 19 28 33 + 02 05",
});
const std::vector<QString> kChavesCinco = {"01-02-03-04-05 + 01+02", "07-20-30-40-50 + 03+04", "50-40-30-20-07 + 05+06",
                                           "46-47-48-49-50 + 01+02", "07 11 19 28 33 + 02 05"};

std::vector<QString> escolher(const std::vector<QString> &v, std::initializer_list<int> indices) {
  std::vector<QString> r;
  for (int i : indices) r.push_back(v[size_t(i)]);
  return r;
}

}  // namespace

TEST(Filtros, OpeningChoosesTheDrawsFileInAnyCase) {
  const struct {
    std::vector<const char *> ficheiros;
    const char *escolhido;
  } casos[] = {
      {{"a.txt", "CHAVES.TXT", "z.txt"}, "CHAVES.TXT"},
      {{"Chaves.Txt", "b.txt"}, "Chaves.Txt"},
      {{"b.txt", "a.txt", "notas.log"}, "a.txt"},
  };
  for (const auto &c : casos) {
    for (const QString &f : QDir(harness::pasta()).entryList(QDir::Files))
      QFile::remove(QDir(harness::pasta()).filePath(f));
    for (const char *f : c.ficheiros) harness::escrever_ficheiro(f, kCinco);
    auto &j = abrir();
    EXPECT_EQ(j.Combo1.text(), c.escolhido);
    EXPECT_EQ(chaves(j), kChavesCinco) << c.escolhido;
    int txt = 0;
    for (const char *f : c.ficheiros) txt += QString::fromLatin1(f).endsWith(".txt", Qt::CaseInsensitive);
    EXPECT_EQ(j.Combo1.list_count(), txt);
    j.Label100.click();
    EXPECT_FALSE(plat::carregado<Filtros>());
  }

  // The fresh window's other settings.
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = abrir();
  EXPECT_EQ(j.caption(), "Lumevanta 5+2 -> Módulo Filtragem de Chaves");
  ASSERT_EQ(j.List2.list_count(), 47);
  EXPECT_EQ(j.List2.item(37), "Pares e ímpares 3-2");
  EXPECT_EQ(j.Combo2.list_count(), 11);
  EXPECT_EQ(j.Combo2.text(), "Soma");
  EXPECT_EQ(j.Text1.text(), "015-240");
  EXPECT_EQ(j.Text1.max_length(), 7);
  EXPECT_EQ(j.Label67.caption(), "soma entre mínimo-máximo");
  EXPECT_EQ(j.Label72.caption(), "Label72 - Manter ou Excluír?");
  EXPECT_TRUE(j.debug_off.checked());
  EXPECT_EQ(j.Combo1.back_color(), cor::amarelo_vivo);
  espera_livre(j);
  EXPECT_TRUE(harness::caixas().empty());
}

TEST(Filtros, OpeningReadsOnceAndTheExtractionWaitsForTheRead) {
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = Filtros::get();
  // Loading the window chooses the file but reads nothing yet.
  EXPECT_EQ(j.List1.list_count(), 0);
  EXPECT_FALSE(j.ocupado());

  int cedencias = 0;
  harness::ao_ceder([&] {
    if (cedencias++ > 0) return;
    // In the middle of the read: the waiting status, everything locked.
    EXPECT_EQ(j.Label108.caption(), "AGUARDE, POR FAVOR! ESTOU A CARREGAR O FICHEIRO CHAVES.TXT");
    EXPECT_EQ(j.Shape1.back_color(), cor::vermelho_vivo);
    espera_ocupado(j);
    // No filter starts, and a tick that came now would wait for the read.
    j.aplicar_condicao();
    j.filtrar_figuras();
    j.Timer1.set_enabled(true);
    j.Timer1.disparar();
    EXPECT_TRUE(j.Timer1.enabled());
    EXPECT_EQ(j.List3.list_count(), 0);
    // Closing is refused.
    harness::responder(mb::RespOK);
    j.fechar_pelo_utilizador();
  });
  j.Form_Activate();
  harness::ao_ceder(nullptr);
  const int numa_leitura = cedencias;
  EXPECT_GT(numa_leitura, 0);
  ASSERT_TRUE(plat::carregado<Filtros>());
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "-> Deixe terminar a tarefa que está em curso!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Aguarde um momento, por favor...");
  EXPECT_EQ(harness::caixas()[0].estilo, mb::Critical);

  // Read done, extraction pending: still busy, and a close is still refused.
  EXPECT_EQ(j.Label108.caption(), kEspere);
  EXPECT_EQ(j.Shape1.back_color(), cor::vermelho_medio);
  EXPECT_TRUE(j.Timer1.enabled());
  espera_ocupado(j);
  j.Label100.click();  // disabled
  harness::responder(mb::RespOK);
  j.fechar_pelo_utilizador();
  ASSERT_TRUE(plat::carregado<Filtros>());
  EXPECT_EQ(harness::caixas().size(), 2u);

  // A later activation reads nothing again.
  j.Form_Activate();
  EXPECT_EQ(cedencias, numa_leitura);

  j.Timer1.disparar();
  EXPECT_FALSE(j.Timer1.enabled());
  EXPECT_EQ(chaves(j), kChavesCinco);
  espera_livre(j);
  j.Label100.click();
  EXPECT_FALSE(plat::carregado<Filtros>());
}

TEST(Filtros, EveryKeyLayoutIsListedAndCounted) {
  QByteArray b = crlf({
      "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09",  // a draw line: its key
      "04-20-25-37-39 + 07+09",
      "04 20 25 37 39 + 07 09",  // quick-play, kept as it is
      "01 02 03 04 05+06 07",    // blanks, rewritten as a key line
      "10 20 30 40 50",          // numbers alone, stars 00 added
      "10-20-30-40-50",          // numbers alone with "-": not a key
      "04-20-25-37-39 + 07+09",  // twice in the file, twice in the list
      "",
      "Lumevanta 5+2 - 17-04-2015 10:00:00",
      "04-20-25-37-39 + 07+0",
  });
  b += "11-12-13-14-15 + 01+02\n";  // a line feed alone
  b += "21-22-23-24-25 + 03+04";    // the last line, without a line end
  harness::escrever_ficheiro("chaves.txt", b);
  auto &j = abrir();
  const std::vector<QString> esperadas = {
      "16-29-32-36-41 + 07+09", "04-20-25-37-39 + 07+09", "04 20 25 37 39 + 07 09", "01-02-03-04-05 + 06+07",
      "10 20 30 40 50 + 00 00", "04-20-25-37-39 + 07+09", "11-12-13-14-15 + 01+02", "21-22-23-24-25 + 03+04",
  };
  EXPECT_EQ(chaves(j), esperadas);
  EXPECT_EQ(j.Label110.caption(), "8 chaves de 8");
  EXPECT_EQ(j.Label110.back_color(), cor::cinzento_escuro);
  EXPECT_EQ(valores_aleatorios[0], "8");
  EXPECT_EQ(j.Label108.caption(), kDescanso);
  EXPECT_EQ(j.Shape1.back_color(), cor::preto);
  EXPECT_EQ(j.List3.list_index(), 0);
  EXPECT_EQ(chave_atual.numero1, "16");

  // Thousands are grouped with a point.
  QByteArray muitas;
  for (int i = 0; i < 1234; ++i) muitas += "01-02-03-04-05 + 01+02\r\n";
  harness::escrever_ficheiro("chaves.txt", muitas);
  recarregar(j);
  EXPECT_EQ(j.Label110.caption(), "1.234 chaves de 1.234");

  // A file without keys: nothing listed, nothing selected, no message.
  harness::escrever_ficheiro("chaves.txt", crlf({"nada", "de chaves"}));
  recarregar(j);
  EXPECT_EQ(j.Label110.caption(), "0 chaves de 0");
  EXPECT_EQ(j.Label110.back_color(), cor::cinzento_escuro);
  EXPECT_EQ(j.List3.list_index(), -1);
  EXPECT_TRUE(harness::caixas().empty());
}

TEST(Filtros, AFileThatCannotBeReadIsNamedAndEmptiesTheList) {
  harness::escrever_ficheiro("chaves.txt", kCinco);
  harness::escrever_ficheiro("outro.txt", kCinco);
  auto &j = abrir();
  ASSERT_EQ(j.List3.list_count(), 5);
  QFile::remove(QDir(harness::pasta()).filePath("outro.txt"));

  harness::responder(mb::RespOK);
  j.Combo1.escolher(1);
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].estilo, mb::Critical);
  EXPECT_TRUE(harness::caixas()[0].texto.contains("\"outro.txt\""));
  EXPECT_TRUE(harness::caixas()[0].titulo.contains("outro.txt"));
  // The keys of the file before are gone at once, not only after the extraction.
  EXPECT_EQ(j.List3.list_count(), 0);
  j.Timer1.disparar();
  EXPECT_EQ(j.Label110.caption(), "0 chaves de 0");
  espera_livre(j);

  // Back on the readable file.
  j.Combo1.escolher(0);
  j.Timer1.disparar();
  EXPECT_EQ(chaves(j), kChavesCinco);
  EXPECT_EQ(harness::caixas().size(), 1u);
}

TEST(Filtros, AFolderWithoutKeyFiles) {
  auto &j = abrir();
  EXPECT_EQ(j.Combo1.list_count(), 0);
  EXPECT_TRUE(j.Combo1.enabled());
  EXPECT_EQ(j.Label110.caption(), "0 chaves de 0");
  EXPECT_TRUE(harness::caixas().empty());
}

TEST(Filtros, ConditionRunsKeepAndExclude) {
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = abrir();
  const struct {
    int tipo;
    const char *intervalo;
    std::vector<QString> manter, excluir;
  } casos[] = {
      {0, "100-200", escolher(kChavesCinco, {1, 2}), escolher(kChavesCinco, {0, 3, 4})},
      {0, "015-240", kChavesCinco, {}},
      {1, "07-07", escolher(kChavesCinco, {1, 4}), escolher(kChavesCinco, {0, 2, 3})},
      {5, "05-05", escolher(kChavesCinco, {0}), escolher(kChavesCinco, {1, 2, 3, 4})},
      // Distances of an unsorted key are negative: never within a range.
      {6, "01-46", escolher(kChavesCinco, {0, 1, 3, 4}), escolher(kChavesCinco, {2})},
      {10, "04-49", escolher(kChavesCinco, {0, 1, 3, 4}), escolher(kChavesCinco, {2})},
      {9, "10-10", escolher(kChavesCinco, {1}), escolher(kChavesCinco, {0, 2, 3, 4})},
  };
  for (const auto &c : casos)
    for (const bool manter : {true, false}) {
      recarregar(j);
      condicao(j, c.tipo, c.intervalo);
      harness::responder(mb::RespYes);
      (manter ? j.Label66 : j.Label71).click();
      const std::vector<QString> &esperado = manter ? c.manter : c.excluir;
      EXPECT_EQ(chaves(j), esperado) << c.tipo << " " << c.intervalo << " " << manter;
      const int n = int(esperado.size());
      EXPECT_EQ(j.Label110.caption(), QString::number(n) + " chaves de 5");
      EXPECT_EQ(j.Label110.back_color(), n < 5 ? cor::vermelho_vivo : cor::cinzento_escuro);
      EXPECT_EQ(j.Label108.caption(), n < 5 ? kFiltrado : kDescanso);
      EXPECT_EQ(j.List3.list_index(), n > 0 ? 0 : -1);
      EXPECT_EQ(j.Label72.caption(), "");
      EXPECT_EQ(j.Label65.back_color(), cor::preto);
      EXPECT_EQ(j.Label65.caption(), "Excluír/Manter chaves com estas condições!");
      espera_livre(j);
    }
  // Every run asked first; the last was an exclusion.
  ASSERT_EQ(harness::caixas().size(), 14u);
  EXPECT_EQ(harness::caixas().back().texto,
            QStringLiteral("-> A Bola 5 - Bola 4 NÃO deve ser um valor entre 10 e 10...\r"
                           "Quer começar a filtragem com estes valores?"));
  EXPECT_EQ(harness::caixas().back().estilo, mb::YesNo | mb::Information);
  EXPECT_EQ(harness::caixas().back().titulo, "-> Confirme, por favor...");

  // Runs apply to what the one before left; "visualizar chaves" brings every key back.
  recarregar(j);
  condicao(j, 0, "100-200");
  harness::responder(mb::RespYes);
  j.Label66.click();
  EXPECT_EQ(limites_condicoes.soma.minimo, 100.0);
  EXPECT_EQ(limites_condicoes.soma.maximo, 200);
  condicao(j, 1, "07-07");
  harness::responder(mb::RespYes);
  j.Label66.click();
  EXPECT_EQ(chaves(j), escolher(kChavesCinco, {1}));
  EXPECT_EQ(limites_condicoes.bola1.maximo, 7);
  EXPECT_EQ(j.Label110.caption(), "1 chaves de 5");
  recarregar(j);
  EXPECT_EQ(chaves(j), kChavesCinco);
  EXPECT_EQ(j.Label110.caption(), "5 chaves de 5");
  EXPECT_EQ(j.Label110.back_color(), cor::cinzento_escuro);
  EXPECT_EQ(j.Label108.caption(), kDescanso);
}

TEST(Filtros, ConditionRefusalsAndCancel) {
  harness::escrever_ficheiro("vazio.txt", crlf({"sem chaves"}));
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = abrir();

  // Values out of the span, in the wrong order or with an exponent: the refusal box.
  for (const auto &[tipo, texto] : std::vector<std::pair<int, QString>>{{0, "014-240"},
                                                                        {0, "015-241"},
                                                                        {0, "240-015"},
                                                                        {0, "1E2-240"},
                                                                        {0, "015-9E9"},
                                                                        {1, ".5"},
                                                                        {5, "04-50"},
                                                                        {10, "03-49"},
                                                                        {7, "00-46"},
                                                                        {8, "01-47"}}) {
    condicao(j, tipo, texto);
    harness::responder(mb::RespOK);
    (tipo % 2 ? j.Label71 : j.Label66).click();
    const auto r = filtragem::ler_intervalo(texto, tipo);
    ASSERT_FALSE(harness::caixas().empty());
    EXPECT_EQ(harness::caixas().back().texto, filtragem::texto_recusa(r, tipo)) << texto.toStdString();
    EXPECT_EQ(harness::caixas().back().titulo, "-> Por favor, verifique e corrija os seus valores...");
    EXPECT_EQ(harness::caixas().back().estilo, mb::Critical);
    EXPECT_EQ(j.Label72.caption(), "");
    EXPECT_EQ(chaves(j), kChavesCinco);
    espera_livre(j);
  }
  ASSERT_EQ(harness::caixas().size(), 10u);
  EXPECT_TRUE(harness::caixas()[4].texto.endsWith("-> Soma entre 15 e 9000000000"));
  // The pair of the sum keeps what was read, refused or not.
  EXPECT_EQ(limites_condicoes.soma.minimo, 15.0);

  // No answered No: nothing changes, the typed text stays.
  condicao(j, 0, "100-200");
  harness::responder(mb::RespNo);
  j.Label71.click();
  EXPECT_EQ(harness::caixas().back().titulo, "-> Confirme, por favor...");
  EXPECT_EQ(chaves(j), kChavesCinco);
  EXPECT_EQ(j.Text1.text(), "100-200");
  EXPECT_EQ(j.Label72.caption(), "");
  EXPECT_EQ(j.Label110.caption(), "5 chaves de 5");

  // After an exclusion was refused or cancelled, "Manter!" keeps.
  harness::responder(mb::RespYes);
  j.Label66.click();
  EXPECT_FALSE(harness::caixas().back().texto.contains(QStringLiteral("NÃO")));
  EXPECT_EQ(chaves(j), escolher(kChavesCinco, {1, 2}));

  // Another kind puts its own default back.
  j.Text1.set_text("12-34");
  j.Combo2.escolher(10);
  EXPECT_EQ(j.Text1.text(), "04-49");
  EXPECT_EQ(j.Text1.max_length(), 5);
  EXPECT_EQ(j.Label67.caption(), "Bola 5 - Bola 1 entre mínimo-máximo");

  // No key listed: that box comes whatever the range says.
  j.Combo1.escolher(1);
  j.Timer1.disparar();
  ASSERT_EQ(j.Combo1.text(), "vazio.txt");
  const size_t antes = harness::caixas().size();
  condicao(j, 0, "999");
  harness::responder(mb::RespOK);
  j.Label71.click();
  ASSERT_EQ(harness::caixas().size(), antes + 1);
  EXPECT_EQ(harness::caixas().back().titulo,
            "-> Ops, OCORREU UM ERRO! Não há nenhuma chave na Listbox para filtrar...");
  EXPECT_EQ(harness::caixas().back().texto, filtragem::texto_lista_vazia);
  EXPECT_EQ(j.Label72.caption(), "");
}

TEST(Filtros, FigureRuns) {
  const QByteArray b = crlf({
      "01-02-03-04-05 + 01+02",  // 2 even
      "02-04-06-11-13 + 01+02",  // 3 even
      "10-20-30-41-43 + 01+02",  // 3 even
      "46-47-48-49-50 + 01+02",  // 3 even
      "00 12 23 34 45",          // a number 00: no row figure
  });
  harness::escrever_ficheiro("chaves.txt", b);
  auto &j = abrir();
  const std::vector<QString> todas = chaves(j);

  // Keep with the seven Linhas ticked: every key whose numbers lie in 01-50.
  for (int i = 0; i < 7; ++i) j.List2.set_selected(i, true);
  int vistas = 0;
  harness::ao_ceder([&] {
    if (vistas++ > 0) return;
    // During the run: the ticked figures cover the list, the heading says keep, all locked,
    // and nothing else can start.
    EXPECT_TRUE(j.List5.visible());
    EXPECT_EQ(j.List5.left(), 6240);
    EXPECT_EQ(j.List5.itens(), std::vector<QString>(j.List2.itens().begin(), j.List2.itens().begin() + 7));
    EXPECT_EQ(j.Label63.back_color(), cor::verde_medio);
    EXPECT_EQ(j.Label63.caption(), "Manter chaves com estas figuras!");
    EXPECT_EQ(j.Label72.caption(), "manter");
    espera_ocupado(j);
    j.Label70_Click();
    j.Label68_Click();
    j.aplicar_condicao();
    j.Label62_Click();
    EXPECT_EQ(j.Label72.caption(), "manter");
    // The grid follows the key being tested.
    EXPECT_EQ(j.List3.list_index(), 0);
    EXPECT_EQ(j.grelha.numero(1)->back_color(), cor::amarelo_vivo);
  });
  j.Label70.click();
  harness::ao_ceder(nullptr);
  EXPECT_EQ(vistas, 5);
  EXPECT_EQ(chaves(j), escolher(todas, {0, 1, 2, 3}));
  EXPECT_EQ(j.Label110.caption(), "4 chaves de 5");
  EXPECT_FALSE(j.List5.visible());
  EXPECT_EQ(j.Label72.caption(), "Label72 - Manter ou Excluír?");
  EXPECT_EQ(j.Label63.back_color(), cor::preto);
  EXPECT_EQ(j.Label63.caption(), "Excluír/Manter chaves com estas figuras!");
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(j.List2.selected(i));
  espera_livre(j);

  // The same ticks excluding: the list empties.
  j.Label68.click();
  EXPECT_TRUE(chaves(j).empty());
  EXPECT_EQ(j.Label110.caption(), "0 chaves de 5");
  EXPECT_EQ(j.Label110.back_color(), cor::vermelho_vivo);

  // From the whole file, exclusion keeps only the key with no row figure.
  recarregar(j);
  j.Label68.click();
  EXPECT_EQ(chaves(j), escolher(todas, {4}));

  // Only "Pares e ímpares 3-2": the keys with three even numbers.
  recarregar(j);
  for (int i = 0; i < 47; ++i) j.List2.set_selected(i, i == 37);
  j.Label70.click();
  EXPECT_EQ(chaves(j), escolher(todas, {1, 2, 3}));
  EXPECT_TRUE(harness::caixas().empty());
}

// One ticked figure of each family, kept and excluded: every family is looked at, the last
// one included. The five keys' figures: Linhas 5-0, 1-1-1-1-1, 1-1-1-1-1, 3-2, 2-1-1-1;
// Colunas 1-1-1-1-1, 2-1-1-1, 2-1-1-1, 1-1-1-1-1, 2-1-1-1; Terminações 1-1-1-1-1, 4-1, 4-1,
// 1-1-1-1-1, 1-1-1-1-1; Dezenas 5-0, 1-1-1-1-1, 1-1-1-1-1, 5-0, 2-1-1-1; Consecutivos in key
// order 5-0, 1-1-1-1-1, 2-1-1-1, 5-0, 1-1-1-1-1; evens 2, 4, 4, 3, 1; highs 0, 3, 3, 5, 2.
TEST(Filtros, EachFigureFamilyDecidesKeepAndExclude) {
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = abrir();
  const struct {
    const char *figura;
    std::vector<int> com_figura;
  } casos[] = {
      {"Linhas 5-0 (1 linhas)", {0}},
      {"Colunas 1-1-1-1-1 (5 colunas)", {0, 3}},
      {"Terminações 1-1-1-1-1 (5 terminações)", {0, 3, 4}},
      {"Dezenas 2-1-1-1 (4 dezenas)", {4}},
      {"Consecutivos 5-0 (5 consecutivos)", {0, 3}},
      {"Pares e ímpares 3-2", {3}},
      {"Altos e baixos 3-2", {1, 2}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.figura);
    const auto &itens = j.List2.itens();
    const auto it = std::find(itens.begin(), itens.end(), QString::fromUtf8(c.figura));
    ASSERT_NE(it, itens.end());
    const int item = int(it - itens.begin());
    std::vector<int> sem_figura;
    for (int i = 0; i < 5; ++i)
      if (std::find(c.com_figura.begin(), c.com_figura.end(), i) == c.com_figura.end()) sem_figura.push_back(i);
    for (const bool manter : {true, false}) {
      recarregar(j);
      for (int i = 0; i < 47; ++i) j.List2.set_selected(i, i == item);
      (manter ? j.Label70 : j.Label68).click();
      std::vector<QString> esperadas;
      for (int i : manter ? c.com_figura : sem_figura) esperadas.push_back(kChavesCinco[size_t(i)]);
      EXPECT_EQ(chaves(j), esperadas) << (manter ? "keep" : "exclude");
    }
  }
  EXPECT_TRUE(harness::caixas().empty());
}

TEST(Filtros, FigureRefusalsComeInOrder) {
  harness::escrever_ficheiro("chaves.txt", crlf({"sem chaves"}));
  auto &j = abrir();
  // Nothing ticked and nothing listed: the missing figure is told first.
  harness::responder(mb::RespOK);
  j.Label68.click();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].texto, "-> Selecione pelo menos uma figura para excluír ou manter!");
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Não indicou nenhuma figura para excluír ou manter...");
  EXPECT_EQ(harness::caixas()[0].estilo, mb::Critical);
  EXPECT_EQ(j.Label72.caption(), "");
  j.List2.set_selected(3, true);
  harness::responder(mb::RespOK);
  j.Label70.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "-> Ops, OCORREU UM ERRO! Não há nenhuma chave na Listbox para filtrar...");
  EXPECT_EQ(j.Label72.caption(), "");
  EXPECT_FALSE(j.List5.visible());
  espera_livre(j);
}

TEST(Filtros, DebugBoxesExplainEachKeyUntilNo) {
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = abrir();

  // The menu is one radio group; the ticked item stays ticked when clicked again.
  for (plat::Menu *m : {&j.analisar_aceites, &j.analisar_rejeitadas, &j.analisar_rejeitadas, &j.analisar_tudo}) {
    m->click();
    EXPECT_TRUE(m->checked());
    int marcados = 0;
    for (plat::Menu *x : {&j.debug_off, &j.analisar_tudo, &j.analisar_aceites, &j.analisar_rejeitadas})
      marcados += x->checked();
    EXPECT_EQ(marcados, 1);
  }

  // Every key: the second box is answered No, and no further box comes.
  condicao(j, 0, "100-200");
  harness::responder({mb::RespYes, mb::RespYes, mb::RespNo});
  j.Label66.click();
  ASSERT_EQ(harness::caixas().size(), 3u);
  const plat::Caixa &primeira = harness::caixas()[1];
  EXPECT_EQ(primeira.titulo, QStringLiteral("-> A chave NÃO CUMPRE as condições dos filtros!"));
  EXPECT_EQ(primeira.estilo, mb::YesNo | mb::Critical);
  EXPECT_EQ(primeira.texto, QStringLiteral("REJEITAR A CHAVE -> 01-02-03-04-05 + 01+02\r\r"
                                           "-> a soma da chave NÃO está no intervalo definido: 15\r"
                                           "-> a soma deve estar entre 100 e 200\r\r"
                                           "Quer continuar com o debug e a ver esta janela?"));
  EXPECT_EQ(harness::caixas()[2].titulo, "-> A chave CUMPRE as condições dos filtros!");
  EXPECT_EQ(harness::caixas()[2].estilo, mb::YesNo | mb::Information);
  EXPECT_TRUE(j.debug_off.checked());
  EXPECT_EQ(chaves(j), escolher(kChavesCinco, {1, 2}));

  // Figures, rejected keys only: exclusion of "Pares e ímpares 2-3" drops one key.
  recarregar(j);
  j.analisar_rejeitadas.click();
  j.List2.set_selected(38, true);
  harness::responder(mb::RespYes);
  j.Label68.click();
  ASSERT_EQ(harness::caixas().size(), 4u);
  EXPECT_EQ(harness::caixas()[3].titulo, "-> REJEITAR A CHAVE -> 01-02-03-04-05 + 01+02\r\r");
  EXPECT_TRUE(harness::caixas()[3].texto.endsWith(
      QStringLiteral("-> figura dos pares e ímpares: 2-3\r\rQuer continuar com o debug e a ver esta janela?")));
  EXPECT_EQ(chaves(j), escolher(kChavesCinco, {1, 2, 3, 4}));
  EXPECT_TRUE(j.analisar_rejeitadas.checked());

  // A new window starts with the debug off.
  j.Label100.click();
  EXPECT_TRUE(abrir().debug_off.checked());
}

TEST(Filtros, KeySelectionPaintsTheGridAndCounts) {
  harness::escrever_ficheiro("chaves.txt", crlf({
                                               "04-20-25-37-39 + 07+09",
                                               "04 20 25 37 39 + 07 09",
                                               "10 20 30 40 50",
                                               "75-07-07-12-00 + 03+04",
                                           }));
  auto &j = abrir();
  auto marcados = [&] {
    std::vector<int> numeros, estrelas;
    for (int n = 1; n <= 50; ++n) {
      const plat::Cor c = j.grelha.numero(n)->back_color();
      if (c == cor::amarelo_vivo)
        numeros.push_back(n);
      else
        EXPECT_EQ(c, cor::branco) << n;
    }
    for (int s = 1; s <= 11; ++s) {
      const plat::Cor c = j.grelha.estrela(s)->back_color();
      if (c == cor::vermelho_vivo)
        estrelas.push_back(s);
      else
        EXPECT_EQ(c, cor::branco) << s;
    }
    return std::make_pair(numeros, estrelas);
  };
  for (int linha : {0, 1}) {
    j.List3.clicar_item(linha);
    EXPECT_EQ(marcados(), std::make_pair(std::vector<int>{4, 20, 25, 37, 39}, std::vector<int>{7, 9})) << linha;
    EXPECT_EQ(contagem_figuras.linhas[1], 1);
    EXPECT_EQ(contagem_figuras.linhas[4], 1);
    EXPECT_EQ(contagem_figuras.linhas[5], 1);
    EXPECT_EQ(contagem_figuras.linhas[7], 2);
    EXPECT_EQ(contagem_figuras.baixos, 3);
    EXPECT_EQ(contagem_figuras.pares, 2);
    EXPECT_EQ(chave_atual.numero3, "25");
    EXPECT_EQ(chave_atual_valores.numero3, 25);
    EXPECT_EQ(chave_atual.estrela2, "09");
    EXPECT_EQ(chave_atual_valores.estrela2, 9);
  }
  // Stars "00": none painted, values 0.
  j.List3.clicar_item(2);
  EXPECT_EQ(marcados(), std::make_pair(std::vector<int>{10, 20, 30, 40, 50}, std::vector<int>{}));
  EXPECT_EQ(chave_atual_valores.estrela1, 0);
  EXPECT_EQ(chave_atual_valores.estrela2, 0);
  // 75 and 00 are kept but neither painted nor counted; 07 twice is painted once, counted twice.
  j.List3.clicar_item(3);
  EXPECT_EQ(marcados(), std::make_pair(std::vector<int>{7, 12}, std::vector<int>{3, 4}));
  EXPECT_EQ(chave_atual.numero1, "75");
  EXPECT_EQ(chave_atual_valores.numero1, 75);
  EXPECT_EQ(chave_atual_valores.numero5, 0);
  EXPECT_EQ(contagem_figuras.linhas[2], 3);
  int total = 0;
  for (int r = 1; r <= 9; ++r) total += contagem_figuras.linhas[size_t(r)];
  EXPECT_EQ(total, 3);
}

TEST(Filtros, StatusBarLightsOnTheButtonsOfAFilteredList) {
  harness::escrever_ficheiro("chaves.txt", kCinco);
  auto &j = abrir();
  // Nothing filtered: the bar stays black.
  j.Label66.mouse_move();
  EXPECT_EQ(j.Shape1.back_color(), cor::preto);

  condicao(j, 0, "100-200");
  harness::responder(mb::RespYes);
  j.Label66.click();
  for (plat::Label *l : {&j.Label66, &j.Label71, &j.Label70, &j.Label68}) {
    l->mouse_move();
    EXPECT_EQ(j.Shape1.back_color(), cor::vermelho_vivo) << l->nome().toStdString();
    j.mover_rato(100, 100);
    EXPECT_EQ(j.Shape1.back_color(), cor::preto);
  }

  // While busy the bar keeps its colour.
  j.Label62.click();
  EXPECT_EQ(j.Shape1.back_color(), cor::vermelho_medio);
  j.Label66.mouse_move();
  j.mover_rato(100, 100);
  EXPECT_EQ(j.Shape1.back_color(), cor::vermelho_medio);
  j.Timer1.disparar();
  EXPECT_EQ(j.Shape1.back_color(), cor::preto);
}

TEST(Filtros, Links) {
  auto &j = abrir();
  j.Label64.click();
  j.Label89.click();
  EXPECT_EQ(harness::lancador().enderecos, (QStringList{enderecos_filtros::figuras, enderecos_filtros::modulo}));
}

namespace {
// Two files whose names read the same ("dé.txt", in UTF-8 and in Windows-1252 bytes) are two
// entries of the box, and each reads its own keys.
TEST(Filtros, TwoNamesThatReadTheSameReadTheirOwnKeys) {
  harness::escrever_nomes_gemeos({"01-02-03-04-05 + 01+02", "06-07-08-09-10 + 03+04"}, {"11-12-13-14-15 + 05+06"});
  auto &j = abrir();
  ASSERT_EQ(j.Combo1.list_count(), 2);
  std::vector<int> contagens;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(j.Combo1.item(i), "dé.txt");
    j.Combo1.escolher(i);
    j.Timer1.disparar();
    contagens.push_back(j.List3.list_count());
  }
  std::sort(contagens.begin(), contagens.end());
  EXPECT_EQ(contagens, (std::vector<int>{1, 2}));
  EXPECT_TRUE(harness::caixas().empty());
}
}  // namespace
