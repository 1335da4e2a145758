// The repeat filter window: opening and loading, both filters with their lines, boxes and
// stop control, "Remover Rejeitadas" and the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QWindow>
#include <algorithm>
#include <vector>
// The user's clicks go through Qt's window-system queue (a private interface of Qt Gui).
#include <qpa/qwindowsysteminterface.h>

#include "common/partilhados.h"
#include "platform/controlos.h"
#include "platform/cp1252.h"
#include "platform/paleta.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/enderecos_filtros.h"
#include "support/caixa_real.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

namespace cor = plat::cores;

QString chave(std::array<int, 5> n, int e1 = 1, int e2 = 2) {
  auto d = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  return d(n[0]) + "-" + d(n[1]) + "-" + d(n[2]) + "-" + d(n[3]) + "-" + d(n[4]) + " + " + d(e1) + "+" + d(e2);
}

// Keys that share nothing: key i holds 5i+1..5i+5 (i < 10).
QString disjunta(int i) { return chave({5 * i + 1, 5 * i + 2, 5 * i + 3, 5 * i + 4, 5 * i + 5}); }

class MaximoRepetidos : public ::testing::Test {
 protected:
  void SetUp() override { harness::lancador().programas_existentes.insert("notepad.exe"); }
  static void escrever(const QString &nome, const QStringList &l) { harness::escrever_linhas(nome, l); }
  static QStringList linhas(const QString &nome) { return harness::ler_linhas(nome); }
  // Opens the window and lets its timer read the first file.
  static Maximo_Repetidos &abrir() {
    auto &j = Maximo_Repetidos::get();
    j.Timer1.disparar();
    return j;
  }
  static QStringList lista(const plat::ListBox &l) { return QStringList(l.itens().begin(), l.itens().end()); }
};

// The window the repeat filter opens from (the systems menu).
class Menu : public plat::Form {
 public:
  Menu() : plat::Form("Menu") { definir_tamanho(4000, 3000); }
  static Menu &get() { return plat::instancia<Menu>(); }
};

// The user's click on line i of a shown list, through the window system, as a mouse gives it: a
// window that a modal box blocks does not take it.
void clicar_linha(plat::ListBox &l, int i) {
  auto *v = qobject_cast<QListView *>(l.widget());
  QWidget *janela = v->window();
  const QPoint no_item = v->visualRect(v->model()->index(i, 0)).center() + QPoint(20, 0);
  const QPointF p(v->viewport()->mapTo(janela, no_item));
  using S = QWindowSystemInterface;
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    S::handleMouseEvent<S::SynchronousDelivery>(janela->windowHandle(), p, janela->mapToGlobal(p),
                                                t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                Qt::LeftButton, t, Qt::NoModifier, Qt::MouseEventNotSynthesized);
}

// The next real message box, answered by its button `botao` from inside its own loop: its text and
// the window it stands over (the one the window manager keeps it above) are noted.
TEST_F(MaximoRepetidos, OpensLockedThenLoadsTheSecondFileByName) {
  escrever("a.txt", {disjunta(0)});
  escrever("b.txt", {"cabeçalho", "", disjunta(1), disjunta(2), "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09",
                     "01 02 03 04 05", "01-02-03-04-05"});
  auto &j = Maximo_Repetidos::get();
  // Shown before anything is read: the list and the buttons are locked and the window cannot close.
  EXPECT_FALSE(j.File1.enabled());
  EXPECT_FALSE(j.Label5.enabled());
  EXPECT_FALSE(j.unload());
  EXPECT_EQ(j.Combo1.text(), "Entre 0 e 2");
  EXPECT_EQ(j.Combo2.text(), "Entre 3 e 5");
  ASSERT_EQ(j.Combo2.list_count(), 21);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(j.Combo2.item(i), j.Combo1.item(i));
  EXPECT_TRUE(j.no_Debug.checked());
  EXPECT_TRUE(j.aceites_e_rejeitadas_ficheiro_resultados.checked());

  j.Timer1.disparar();
  EXPECT_EQ(j.File1.file_name(), "b.txt");
  EXPECT_EQ(j.List2.list_count(), 7);
  EXPECT_EQ(lista(j.List1),
            (QStringList{disjunta(1), disjunta(2), "16-29-32-36-41 + 07+09", "01 02 03 04 05 + 00 00"}));
  EXPECT_EQ(j.List1.list_index(), 0);
  EXPECT_EQ(j.Label6.caption(), "4");
  EXPECT_EQ(j.Label11.caption(), "7");
  EXPECT_TRUE(j.Label5.enabled() && j.Label18.enabled() && j.Label7.enabled() && j.Label8.enabled());
  EXPECT_TRUE(j.unload());
}

// Two files whose names read the same ("dé.txt", in UTF-8 and in Windows-1252 bytes) are two
// entries, and each loads its own keys.
TEST_F(MaximoRepetidos, TwoNamesThatReadTheSameLoadTheirOwnKeys) {
  harness::escrever_nomes_gemeos({disjunta(0), disjunta(1)}, {disjunta(2)});
  auto &j = abrir();  // loads the second entry
  ASSERT_EQ(j.File1.list_count(), 2);
  EXPECT_EQ(j.File1.item(0), "dé.txt");
  EXPECT_EQ(j.File1.item(1), "dé.txt");
  std::vector<QStringList> lidas{lista(j.List1)};
  j.File1.set_list_index(0);
  lidas.push_back(lista(j.List1));
  std::sort(lidas.begin(), lidas.end());
  EXPECT_EQ(lidas, (std::vector<QStringList>{{disjunta(0), disjunta(1)}, {disjunta(2)}}));
  EXPECT_TRUE(harness::caixas().empty());
}

TEST_F(MaximoRepetidos, FewerThanTwoFilesLoadTheOnlyOneOrNone) {
  auto &vazia = abrir();
  EXPECT_EQ(vazia.List1.list_count(), 0);
  EXPECT_FALSE(vazia.Label5.enabled());
  EXPECT_FALSE(vazia.Label18.enabled());
  EXPECT_TRUE(vazia.File1.enabled());
  EXPECT_TRUE(vazia.unload());

  escrever("so.txt", {disjunta(3)});
  auto &j = abrir();
  EXPECT_EQ(j.File1.file_name(), "so.txt");
  EXPECT_EQ(lista(j.List1), QStringList{disjunta(3)});
}

// A bets file made by the checker ("10-chaves-1.txt") is listed before the marker file
// "allmsgboxoff.txt", which then is the second file: the window opens on it and asks about its
// keys. The box comes from the opening's timer, before the window manager has made the new
// window active; it stands over the repeat filter all the same, never behind it, and once it is
// answered a click on a file chooses that file.
TEST_F(MaximoRepetidos, TheBoxOfTheOpeningStandsOverTheWindowAndTheNextClickChoosesItsFile) {
  harness::caixas_reais();
  harness::parar_tempo();  // a quick machine: the opening's read ends before a yield is due
  escrever("10-chaves-1.txt", {disjunta(5)});
  escrever("allmsgboxoff.txt", {});
  escrever("chaves.txt", {disjunta(0), disjunta(1)});
  escrever("msgboxoff.txt", {});
  auto &menu = Menu::get();
  menu.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
  plat::do_events_ja();  // the last yield: the next is due only when the clock moves
  auto &j = Maximo_Repetidos::get();
  bool visto = false;
  harness::ao_abrir("Maximo_Repetidos", [&](plat::Form &) {
    visto = true;
    ASSERT_EQ(QApplication::activeWindow(), &menu) << "shown, not yet made active";
    QString texto;
    QWindow *sobre = nullptr;
    harness::responder_na_caixa(QString::fromUtf8("Não"), &sobre, &texto);
    j.Timer1.disparar();
    EXPECT_EQ(texto, QString::fromUtf8("O ficheiro allmsgboxoff.txt não contém chaves válidas!\n"
                                             "Quer abrir o ficheiro para verificar?"));
    EXPECT_EQ(sobre, j.windowHandle()) << "the box may fall behind the window and block its clicks";
    EXPECT_EQ(j.File1.file_name(), "allmsgboxoff.txt");
    clicar_linha(j.File1, 2);
    EXPECT_EQ(j.File1.file_name(), "chaves.txt");
    EXPECT_EQ(lista(j.List1), (QStringList{disjunta(0), disjunta(1)}));
    EXPECT_TRUE(j.Label5.enabled());
  });
  j.show_modal();
  EXPECT_TRUE(visto);
}

TEST_F(MaximoRepetidos, AFileWithoutKeysOffersToOpenIt) {
  escrever("a.txt", {"nada", "", "01-02-03-04-05"});
  harness::responder(plat::mb::RespYes);
  auto &j = abrir();
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "Ops!! Não encontro chaves válidas no ficheiro!");
  EXPECT_EQ(harness::caixas()[0].texto,
            QString::fromUtf8("O ficheiro a.txt não contém chaves válidas!\rQuer abrir o ficheiro para verificar?"));
  EXPECT_EQ(harness::lancador().chamadas.back().caminho, QDir(harness::pasta()).filePath("a.txt"));
  EXPECT_EQ(j.Label6.caption(), "0");
  EXPECT_EQ(j.Label11.caption(), "3");
  EXPECT_FALSE(j.Label5.enabled());
  EXPECT_FALSE(j.Label18.enabled());
}

TEST_F(MaximoRepetidos, SelectionFromAStartKeyWithRejectLinesReportAndRemoval) {
  const QString a = chave({1, 2, 3, 4, 5}), b = chave({1, 2, 3, 10, 11}, 3, 4), c = chave({20, 21, 22, 23, 24}),
                d = chave({1, 2, 30, 31, 32}), e = chave({1, 2, 3, 4, 5}, 9, 10);
  escrever("a.txt", {"x"});
  escrever("b.txt", {b, a, c, d, e});
  auto &j = abrir();
  j.List1.set_list_index(1);  // start key a
  texto_auxiliar = "formato lumevanta";
  std::vector<bool> porta_fechada;
  harness::ao_ceder([&] { porta_fechada.push_back(!j.Label14.enabled() && !j.File1.enabled()); });
  harness::responder(plat::mb::RespOK);
  j.Label5.click();
  const QString rej = QString::fromUtf8("  REJEITAR ! -> TEM 3 NÚMEROS IGUAIS AOS DE OUTRA CHAVE JÁ ACEITE: ");
  const QString rej5 = QString::fromUtf8("  REJEITAR ! -> TEM 5 NÚMEROS IGUAIS AOS DE OUTRA CHAVE JÁ ACEITE: ");
  // "Entre 0 e 2": b shares 3 with a; c none; d shares 2 with a and 0 with c; e has a's numbers.
  EXPECT_EQ(lista(j.List2), (QStringList{a, b + rej + a, c, d, e + rej5 + a}));
  EXPECT_EQ(porta_fechada, std::vector<bool>(5, true));
  EXPECT_EQ(j.List1.list_index(), 1);
  EXPECT_EQ(contador_partilhado, 3.0);
  EXPECT_EQ(j.modo_execucao(), kModoSelecao);
  EXPECT_EQ(texto_auxiliar, "formato lumevanta");  // the marker lives in the window
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_EQ(harness::caixas()[0].titulo, "-> Como é que fizemos esta filtragem?");
  EXPECT_TRUE(harness::caixas()[0].texto.contains("-> 3 chaves cumprem a Condição definida..."));
  EXPECT_TRUE(j.Label15.visible());
  EXPECT_TRUE(j.Combo1.enabled());
  EXPECT_TRUE(j.Label14.enabled());
  EXPECT_EQ(j.List2.back_color(), cor::amarelo_vivo);
  EXPECT_EQ(j.Label11.caption(), "5");

  const QStringList r = linhas("repetidos.log");
  ASSERT_EQ(r.size(), 7 + 5 + 5);
  EXPECT_EQ(r[1], "Ficheiro Analisado: b.txt");
  EXPECT_EQ(r[2], QString::fromUtf8("(*) Quantos números iguais DEVE HAVER entre quaisquer 2 chaves? Entre 0 e 2  -> "
                                    "chave inicial -> ") +
                      a);
  EXPECT_EQ(r[5], "-> " + enderecos_filtros::repetidos);
  EXPECT_EQ(r.mid(7, 5), lista(j.List2));
  EXPECT_TRUE(r[13].startsWith("Lumevanta 5+2"));
  EXPECT_TRUE(harness::lancador().chamadas.back().caminho.endsWith("/repetidos.log"));

  j.Label15.click();
  EXPECT_EQ(lista(j.List2), (QStringList{a, c, d}));
  EXPECT_FALSE(j.Label15.visible());
  EXPECT_EQ(j.Label11.caption(), "3");
  // The report on request lists what the list now holds, with no header but with the trailer.
  j.Label8.click();
  const QStringList r2 = linhas("repetidos.log");
  EXPECT_EQ(r2.mid(0, 7), (QStringList{"", r[4], r[5], "", a, c, d}));
  EXPECT_EQ(r2.size(), 12);
}

TEST_F(MaximoRepetidos, DebugBoxesAndANoThatTurnsThemOff) {
  escrever("a.txt", {"x"});
  escrever("b.txt", {disjunta(0), chave({1, 2, 3, 9, 10}), disjunta(2), disjunta(3)});
  auto &j = abrir();
  j.show_allways.click();
  j.aceites_e_rejeitadas_ficheiro_resultados.click();  // no reject lines
  harness::responder({plat::mb::RespYes, plat::mb::RespNo, plat::mb::RespOK});
  j.Label5.click();
  const auto &cx = harness::caixas();
  ASSERT_EQ(cx.size(), 3u);
  EXPECT_EQ(cx[0].titulo, QString::fromUtf8(" -> REJEITAR esta chave porque não cumpre a condição definida!"));
  EXPECT_EQ(cx[0].estilo, plat::mb::YesNo | plat::mb::Critical);
  EXPECT_TRUE(cx[0].texto.contains(chave({1, 2, 3, 9, 10}) + " -> REJEITAR!"));
  EXPECT_EQ(cx[1].titulo, " -> ACEITAR esta chave porque cumpre a condição definida!");
  EXPECT_TRUE(j.no_Debug.checked());
  EXPECT_FALSE(j.show_allways.checked());
  EXPECT_EQ(lista(j.List2), (QStringList{disjunta(0), disjunta(2), disjunta(3)}));
  EXPECT_FALSE(j.Label15.visible());
}

TEST_F(MaximoRepetidos, ExclusionAgainstLaterKeys) {
  // A-B share 3, B-C 3, A-C 1: A falls to B and B to C although C drops nobody after it.
  const QString a = chave({1, 2, 3, 4, 5}), b = chave({1, 2, 3, 10, 11}), c = chave({1, 10, 11, 20, 21}),
                d = chave({40, 41, 42, 43, 44});
  escrever("a.txt", {"x"});
  escrever("b.txt", {a, b, d, c});
  auto &j = abrir();
  harness::responder(plat::mb::RespOK);
  j.Label18.click();
  const QString rej = QString::fromUtf8("  REJEITAR ! -> TEM 3 NÚMEROS IGUAIS AOS DA CHAVE ");
  EXPECT_EQ(lista(j.List2), (QStringList{a + rej + b, b + rej + c, d, c}));
  EXPECT_EQ(j.modo_execucao(), kModoExclusao);
  EXPECT_EQ(j.List1.list_index(), 0);
  EXPECT_TRUE(j.Label15.visible());
  EXPECT_TRUE(j.Combo2.enabled());
  const QStringList r = linhas("repetidos.log");
  ASSERT_GE(r.size(), 3);
  EXPECT_EQ(r[2], QString::fromUtf8("Excluír todas chaves com (x) números iguais! Entre 3 e 5"));
  ASSERT_EQ(harness::caixas().size(), 1u);
  EXPECT_TRUE(harness::caixas()[0].texto.startsWith("-> Abrimos o ficheiro b.txt\r"));

  // "Entre 0 e 5" with the toggle off: only the last key stays.
  j.aceites_e_rejeitadas_ficheiro_resultados.click();
  j.Combo2.set_list_index(5);
  harness::responder(plat::mb::RespOK);
  j.Label18.click();
  EXPECT_EQ(lista(j.List2), QStringList{c});
  EXPECT_FALSE(j.Label15.visible());
}

// Whatever box a run shows, the window behind it shows what the box speaks of: the key under
// examination selected in List1 (the start key for the selection's interruption and
// explanation, the first key for the exclusion's explanation), List2 with every line decided so
// far and Label11 with its count, however seldom the run repainted in between.
TEST_F(MaximoRepetidos, EveryBoxOfARunMatchesTheListsBehindIt) {
  const QString rejeitar = QString::fromUtf8(" -> REJEITAR esta chave porque não cumpre a condição definida!");
  const QString aceitar = QString::fromUtf8(" -> ACEITAR esta chave porque cumpre a condição definida!");
  const QString interrompida = QString::fromUtf8("-> Operação INTERROMPIDA antes do final!");
  const QString explicacao = QString::fromUtf8("-> Como é que fizemos esta filtragem?");
  // Six keys: the third shares three numbers with the first, the fifth three with the second.
  const QStringList seis = {disjunta(0), disjunta(1), chave({1, 2, 3, 40, 41}), disjunta(2), chave({6, 7, 8, 42, 43}),
                            disjunta(3)};
  QStringList mil;
  for (int i = 0; i < 1000; ++i) mil << disjunta(i % 10);
  struct Esperada {
    const QString *titulo;
    int selecionada;  // List1's selected line
    int linhas;       // List2's lines
  };
  const struct {
    const char *nome;
    bool exclusao;
    plat::Menu Maximo_Repetidos::*debug;
    const QStringList *chaves;
    int inicio;
    int parar_na_cedencia;  // 0: no stop
    std::vector<Esperada> caixas;
  } casos[] = {
      {"selection, rejected keys",
       false,
       &Maximo_Repetidos::chave_not_ok,
       &seis,
       0,
       0,
       {{&rejeitar, 2, 2}, {&rejeitar, 4, 4}, {&explicacao, 0, 6}}},
      {"selection, accepted keys",
       false,
       &Maximo_Repetidos::chave_ok,
       &seis,
       1,
       0,
       {{&aceitar, 0, 2}, {&aceitar, 3, 4}, {&aceitar, 5, 6}, {&explicacao, 1, 6}}},
      {"exclusion, every key",
       true,
       &Maximo_Repetidos::show_allways,
       &seis,
       0,
       0,
       {{&rejeitar, 0, 1},
        {&rejeitar, 1, 2},
        {&aceitar, 2, 3},
        {&aceitar, 3, 4},
        {&aceitar, 4, 5},
        {&explicacao, 0, 6}}},
      // Stopped at the 20th key: 9 kept and 9 reject lines behind the start key.
      {"selection, stopped", false, &Maximo_Repetidos::no_Debug, &mil, 0, 20, {{&interrompida, 0, 19}}},
      // Stopped at the 20th key: 19 reject lines; the last key follows the stop.
      {"exclusion, stopped",
       true,
       &Maximo_Repetidos::no_Debug,
       &mil,
       0,
       20,
       {{&interrompida, 19, 19}, {&explicacao, 0, 20}}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    escrever("a.txt", {"x"});
    escrever("b.txt", *c.chaves);
    auto &j = abrir();
    ASSERT_EQ(j.List1.list_count(), c.chaves->size());
    (j.*c.debug).click();
    j.List1.set_list_index(c.inicio);
    struct Vista {
      QString titulo, texto;
      int selecionada;
      QStringList lista2;
      QString label11;
    };
    std::vector<Vista> vistas;
    harness::ao_mostrar_caixa([&](const plat::Caixa &cx) {
      vistas.push_back({cx.titulo, cx.texto, j.List1.list_index(), lista(j.List2), j.Label11.caption()});
    });
    int cedencias = 0;
    harness::ao_ceder([&] {
      if (++cedencias == c.parar_na_cedencia) j.Label3.click();
    });
    for (const Esperada &e : c.caixas)
      harness::responder(e.titulo == &rejeitar || e.titulo == &aceitar ? plat::mb::RespYes : plat::mb::RespOK);
    (c.exclusao ? j.Label18 : j.Label5).click();
    harness::ao_ceder(nullptr);
    harness::ao_mostrar_caixa(nullptr);

    const QStringList final = lista(j.List2);
    ASSERT_EQ(vistas.size(), c.caixas.size());
    for (size_t b = 0; b < vistas.size(); ++b) {
      SCOPED_TRACE(b);
      const Vista &v = vistas[b];
      const Esperada &e = c.caixas[b];
      EXPECT_EQ(v.titulo, *e.titulo);
      EXPECT_EQ(v.selecionada, e.selecionada);
      EXPECT_EQ(v.lista2, final.mid(0, e.linhas));
      EXPECT_EQ(v.label11, QString::number(v.lista2.size()));
      if (e.titulo == &rejeitar || e.titulo == &aceitar) {
        ASSERT_GE(v.selecionada, 0);
        const QString veredicto =
            e.titulo == &rejeitar ? QStringLiteral(" -> REJEITAR!") : QStringLiteral(" -> ACEITAR!");
        EXPECT_TRUE(v.texto.contains(j.List1.item(v.selecionada) + veredicto)) << v.texto.toStdString();
      }
    }
    ASSERT_TRUE(j.unload());
  }
}

// Runs an exclusion over copies of one key (every key but the last is dropped) and clicks
// the close label at the 20th yield; returns the caption it had then.
QString correr_e_clicar_fechar(int chaves) {
  QStringList k;
  for (int i = 0; i < chaves; ++i) k << disjunta(i % 10);
  harness::escrever_ficheiro("a.txt", "x\r\n");
  harness::escrever_ficheiro("b.txt", plat::para_cp1252(k.join("\r\n")));
  auto &j = Maximo_Repetidos::get();
  j.Timer1.disparar();
  int cedencias = 0;
  QString rotulo;
  harness::ao_ceder([&] {
    if (++cedencias != 20) return;
    rotulo = j.Label3.caption();
    j.Label3.click();  // "Fechar" during a run is refused, "Parar!" asks the run to stop
  });
  j.Label18.click();
  harness::ao_ceder(nullptr);
  return rotulo;
}

TEST_F(MaximoRepetidos, PararStopsARunOfAThousandKeys) {
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  EXPECT_EQ(correr_e_clicar_fechar(1000), "Parar!");
  auto &j = Maximo_Repetidos::get();
  EXPECT_EQ(j.Label3.caption(), "Fechar");
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[0].titulo, QString::fromUtf8("-> Operação INTERROMPIDA antes do final!"));
  EXPECT_EQ(harness::caixas()[1].titulo, QString::fromUtf8("-> Como é que fizemos esta filtragem?"));
  // 19 keys decided before the stop, the key under examination left out, the last key added.
  EXPECT_EQ(j.List2.list_count(), 20);
  const QString interrompeu = QString::fromUtf8("ATENÇÃO !!! Você INTERROMPEU antes de terminar a filtragem !!!");
  const QStringList r = linhas("repetidos.log");
  ASSERT_EQ(r.size(), 7 + 20 + 2 + 5);
  EXPECT_EQ(r[28], interrompeu);
  EXPECT_TRUE(j.Label15.visible());
  // The report on request after a stop has no interruption lines but keeps the trailer.
  j.Label8.click();
  EXPECT_EQ(linhas("repetidos.log").size(), 4 + 20 + 5);
}

TEST_F(MaximoRepetidos, BelowAThousandKeysARunCannotBeStoppedNorClosed) {
  harness::responder(plat::mb::RespOK);
  EXPECT_EQ(correr_e_clicar_fechar(999), "Fechar");
  ASSERT_TRUE(plat::carregado<Maximo_Repetidos>());
  EXPECT_EQ(Maximo_Repetidos::get().List2.list_count(), 999);
  EXPECT_EQ(harness::caixas().size(), 1u);
}

TEST_F(MaximoRepetidos, AReportThatCannotBeWrittenSaysSoAndTheEndStepsRun) {
  escrever("a.txt", {"x"});
  escrever("b.txt", {disjunta(0), disjunta(0)});
  QDir(harness::pasta()).mkdir("repetidos.log");
  auto &j = abrir();
  harness::responder({plat::mb::RespOK, plat::mb::RespOK});
  j.Label5.click();
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(harness::caixas()[1].titulo, "Erro ao gravar repetidos.log");
  EXPECT_TRUE(harness::lancador().chamadas.empty());
  EXPECT_TRUE(j.Label15.visible());
  EXPECT_TRUE(j.Combo1.enabled());
  EXPECT_FALSE(j.em_execucao());
  EXPECT_TRUE(j.unload());
}

TEST_F(MaximoRepetidos, HintsAndSmallButtons) {
  escrever("a.txt", {"x"});
  escrever("b.txt", {disjunta(4)});
  auto &j = abrir();
  j.List1.mouse_move();
  EXPECT_EQ(j.Label16.caption(),
            QString::fromUtf8("A chave selecionada na ListBox Amarela é ") + disjunta(4) + ". Confirma?...");
  j.mover_rato(10, 10);
  EXPECT_EQ(j.Label16.caption(),
            QString::fromUtf8("Click no botão  | Sobre este Módulo? |  ou utilize o 'Debug' se precisa de ajuda..."));
  j.Label7.click();
  EXPECT_EQ(harness::lancador().chamadas.back().caminho, QDir(harness::pasta()).filePath("b.txt"));
  j.Label10.click();
  EXPECT_EQ(harness::lancador().enderecos.back(), enderecos_filtros::repetidos);
  j.Label14.click();
  EXPECT_EQ(harness::janelas_abertas().back(), "Corrigir_Boletins");
}

// Tab brings the help of the key a mouse move writes, lighting the bar under the status line
// as the mouse does, and that help is the control's description.
TEST_F(MaximoRepetidos, TabShowsTheHelpOfTheKeyAndLightsTheBar) {
  escrever("a.txt", {"x"});
  escrever("b.txt", {disjunta(3), disjunta(4)});
  auto &j = abrir();
  j.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
  const struct {
    plat::Control *c;
    int chave;
  } casos[] = {{&j.List1, 0}, {&j.Label5, 0}, {&j.List1, 1}, {&j.Label5, 1}};
  for (const auto &caso : casos) {
    const std::string nome = caso.c->nome().toStdString();
    j.List1.set_list_index(caso.chave);
    const QString texto =
        QString::fromUtf8("A chave selecionada na ListBox Amarela é ") + disjunta(3 + caso.chave) + ". Confirma?...";
    j.mover_rato(5, 5);
    ASSERT_EQ(j.Shape1.fill_color(), cor::vermelho_escuro) << nome;
    ASSERT_TRUE(harness::tab_ate(*caso.c)) << nome;
    EXPECT_EQ(j.Label16.caption(), texto) << nome;
    EXPECT_EQ(j.Shape1.fill_color(), cor::vermelho_vivo) << nome;
    EXPECT_EQ(harness::acessivel(*caso.c)->text(QAccessible::Description), texto) << nome;
  }
  EXPECT_TRUE(j.unload());
}

}  // namespace
