// What a screen reader receives from whole windows: opening a window and the long runs send the
// events of what the user ends up with, not one per step, so the reader keeps up; hidden or
// parked controls send none, and a running count is told a few times a second at most.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <functional>

#include "generator/sistemas.h"
#include "history_filters/filtro_avancado.h"
#include "platform/eventos.h"
#include "probability/probabilidades.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "ticket_check/Brincar.h"
#include "simulator/simular_sorteios.h"
#include "statistics/EMform1.h"
#include "support/contador_acessivel.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

namespace mb = plat::mb;

// Events at most when each window opens (measured: 105, 64, 66 and 158).
constexpr int TETO_BRINCAR = 160, TETO_REPETIDOS = 100, TETO_GRUPOS = 100, TETO_EST = 240;

// The step of the clock at each read during a measure: a run that reads it once a pass yields
// every 240 passes.
constexpr long long kPassoUs = 50;

struct Medida {
  int ate_a_caixa = -1;  // events sent before the run's end box (or window) came up
  int total = 0;         // events of the whole action
  int modelo = 0;        // of them, changes of a list's lines
  QString resumo;
};

// Runs `acao` with a reader connected; `marca` (called by the action's own box or window)
// notes how many events came before it. The clock of the yields moves by a fixed step at each
// read, so that a run yields and repaints every so many passes, however busy the machine.
Medida medir(const std::function<void(harness::ContadorAcessivel &, Medida &)> &acao) {
  harness::parar_tempo(kPassoUs);
  Medida m;
  harness::ContadorAcessivel c;
  EXPECT_TRUE(c.ativo());
  acao(c, m);
  QApplication::processEvents();
  m.total = c.total();
  m.modelo = c.de(QAccessible::TableModelChanged);
  m.resumo = c.resumo();
  // A count of nothing bounds nothing: every action measured here shows or changes something.
  EXPECT_GT(m.total, 0) << "the reader heard nothing";
  return m;
}

// A test that measures a window's opening shows another one first.
void acordar_interface() { harness::acordar_interface(Maximo_Repetidos::get()); }

void marcar_na_caixa(harness::ContadorAcessivel &c, Medida &m) {
  harness::ao_mostrar_caixa([&c, &m](const plat::Caixa &) {
    if (m.ate_a_caixa < 0) m.ate_a_caixa = c.total();
  });
}

void relatar(const char *janela, const Medida &m) {
  std::printf("[eventos acessiveis] %s: ate a caixa %d, total %s\n", janela, m.ate_a_caixa,
              m.resumo.toUtf8().constData());
}

// The generator on view, ready to run (its end opens the key file in the editor).
sistemas &gerador_pronto() {
  harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
  auto &s = sistemas::get();
  s.show_form();
  s.Form_Activate();
  QApplication::processEvents();
  return s;
}

TEST(LeitorDeEcra, OpeningTheGenerator) {
  acordar_interface();
  const Medida m = medir([](harness::ContadorAcessivel &, Medida &) {
    auto &s = sistemas::get();
    s.show_form();
  });
  relatar("sistemas (abrir)", m);
  // Its 14 combo boxes tell of their lists once each, not item by item (70.000 events once),
  // and its lists of their lines in one change each, not one per line (560 events once).
  EXPECT_LT(m.total, 400) << m.resumo.toStdString();
  EXPECT_LT(m.modelo, 100) << m.resumo.toStdString();
}

// The windows a reader waited for: opening one tells the focus once, on the control the
// window opens on (no list whose line is chosen from code says it took the focus), and a
// bounded number of events in all.
TEST(LeitorDeEcra, OpeningAWindowTellsTheFocusOnceAndFewEvents) {
  const struct {
    const char *janela;
    std::function<plat::Form &()> abrir;
    int teto;  // events at most
  } casos[] = {
      {"Brincar", []() -> plat::Form & { return Brincar::get(); }, TETO_BRINCAR},
      {"Maximo_Repetidos", []() -> plat::Form & { return Maximo_Repetidos::get(); }, TETO_REPETIDOS},
      {"filtrar_por_grupos", []() -> plat::Form & { return filtrar_por_grupos::get(); }, TETO_GRUPOS},
      {"EMform1", []() -> plat::Form & { return EMform1::get(); }, TETO_EST},
  };
  acordar_interface();
  for (const auto &c : casos) {
    SCOPED_TRACE(c.janela);
    plat::descarregar_todos();
    int focos = -1;
    QString quem;
    const Medida m = medir([&](harness::ContadorAcessivel &leitor, Medida &) {
      plat::Form &f = c.abrir();
      f.show_form();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
      // The repeat filter reads its first file once shown, from its timer, at once: its focus
      // waits on its file list for that read to end.
      if (auto *r = dynamic_cast<Maximo_Repetidos *>(&f)) r->Timer1.disparar();
      QApplication::processEvents();
      focos = leitor.de(QAccessible::Focus);
      for (const auto &e : leitor.eventos())
        if (e.tipo == QAccessible::Focus) quem += e.objeto + "/" + QString::number(e.filho) + " ";
    });
    relatar(c.janela, m);
    // Once: a reader says a focus told twice twice.
    EXPECT_EQ(focos, 1) << quem.toStdString();
    EXPECT_LE(m.total, c.teto) << m.resumo.toStdString();
  }
  plat::descarregar_todos();
}

TEST(LeitorDeEcra, AShortGeneratorRun) {
  auto &s = gerador_pronto();
  const Medida m = medir([&](harness::ContadorAcessivel &c, Medida &md) {
    marcar_na_caixa(c, md);
    harness::responder({mb::RespNo, mb::RespOK});  // the first key's debug box, the end message
    s.Label7.click();
  });
  EXPECT_EQ(harness::caixas().size(), 2u);
  relatar("sistemas (corrida)", m);
  // The hidden text boxes the run rewrites tell nothing; the counts a few times a second.
  EXPECT_LT(m.ate_a_caixa, 400) << m.resumo.toStdString();
}

// A generator run to its end: its grid lights each key as it is drawn, a hundred keys a second.
// The lights that pass tell nothing and the counts are told about once a second, so the end box
// comes after the few hundred events of the window's start and end of a run, however long it ran
// (a run of 30.000 keys told 13.850 turns of grid lights, 14.700 events in 13 s).
TEST(LeitorDeEcra, AGeneratorRunToItsEnd) {
  auto &s = gerador_pronto();
  s.Text8.set_text(QStringLiteral("1000"));
  int marcas = 0;
  const Medida m = medir([&](harness::ContadorAcessivel &c, Medida &md) {
    harness::ao_mostrar_caixa([&](const plat::Caixa &) {
      if (harness::caixas().size() == 1) return;  // the first key's debug box
      md.ate_a_caixa = c.total();
      marcas = c.marcas();
    });
    harness::responder({mb::RespNo, mb::RespOK});  // the first key's debug box, the end message
    s.Label7.click();
  });
  ASSERT_EQ(harness::caixas().size(), 2u);
  EXPECT_EQ(s.Label9.caption(), "1000");
  relatar("sistemas (1000 chaves)", m);
  // The grid's lights are told once the run has ended, not before its end box.
  EXPECT_EQ(marcas, 0) << m.resumo.toStdString();
  EXPECT_LT(m.ate_a_caixa, 600) << m.resumo.toStdString();
}

TEST(LeitorDeEcra, JointFrequenciesOfEveryDraw) {
  auto &e = EMform1::get();
  e.show_form();
  QApplication::processEvents();
  const Medida m = medir([&](harness::ContadorAcessivel &c, Medida &md) {
    harness::ao_abrir("SaidasConjuntas", [&c, &md](plat::Form &) { md.ate_a_caixa = c.total(); });
    e.Label106.click();
  });
  EXPECT_EQ(harness::janelas_abertas(), std::vector<QString>{"SaidasConjuntas"});
  relatar("EMform1 Individuais -> SaidasConjuntas", m);
  // The scan selects the 790 draws one by one: the list on view follows it at the yields, not
  // at every draw (3.170 events once, four per draw; some 50 now, with room for a slow machine,
  // whose longer run yields more often).
  EXPECT_LT(m.ate_a_caixa, 800) << m.resumo.toStdString();
}

TEST(LeitorDeEcra, TheAdvancedFilterRun) {
  auto &e = EMform1::get();
  e.show_form();
  QApplication::processEvents();
  Medida m;
  harness::ao_abrir("filtro_avançado", [&](plat::Form &w) {
    auto &f = static_cast<filtro_avancado &>(w);
    QApplication::processEvents();
    m = medir([&](harness::ContadorAcessivel &c, Medida &md) {
      marcar_na_caixa(c, md);
      harness::responder(mb::RespOK);
      f.Label1.click();
    });
  });
  e.Label105.click();
  EXPECT_EQ(harness::caixas().size(), 1u);
  relatar("filtro_avancado (corrida)", m);
  // Likewise the filter's pass over the 790 lines of the statistics window's list (3.160 once).
  EXPECT_LT(m.ate_a_caixa, 800) << m.resumo.toStdString();
}

TEST(LeitorDeEcra, TheDrawSimulatorRun) {
  harness::ceder_sempre();
  harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
  auto &j = simular_sorteios::get();
  j.show_form();
  QApplication::processEvents();
  const Medida m = medir([&](harness::ContadorAcessivel &, Medida &) {
    j.Label3.click();
    j.Label23.click();
    j.Timer1.disparar();
  });
  relatar("simular_sorteios (corrida)", m);
  // 100 drawn keys against 100 bets: some 100 events, most of them the controls the run locks
  // and frees, none per draw or per bet (twice that is room for a slow machine).
  EXPECT_LT(m.total, 200) << m.resumo.toStdString();
}

TEST(LeitorDeEcra, TheProbabilityRun) {
  harness::ceder_sempre();
  harness::lancador().programas_existentes.insert(QStringLiteral("notepad.exe"));
  auto &p = probabilidades::get();
  p.show_form();
  QApplication::processEvents();
  int cedencias = 0;
  harness::ao_ceder([&] {
    if (++cedencias == 2000 && p.Label1.caption() == "Parar") p.Label1.click();
  });
  const Medida m = medir([&](harness::ContadorAcessivel &c, Medida &md) {
    marcar_na_caixa(c, md);
    harness::responder(mb::RespOK);
    p.Label1.click();
  });
  EXPECT_EQ(harness::caixas().size(), 1u);
  relatar("probabilidades (corrida)", m);
  // 2000 draws counted on view: told as the window repaints, not once per draw.
  EXPECT_LT(m.ate_a_caixa, 400) << m.resumo.toStdString();
}

}  // namespace

namespace {

// The statistics window's number grid: a number is a push button that jumps to the first draw
// holding it, checked (and said "Na chave selecionada") while the program lights it; Space on it
// tells a reader the draw it landed on, each time, and the focus stays on the number.
TEST(LeitorDeEcra, TheStatisticsGridTellsTheDrawANumberJumpsTo) {
  auto &e = EMform1::get();
  e.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  harness::ContadorAcessivel leitor;
  plat::Label &tres = *e.grelha.numero(3);
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(tres.widget());
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_FALSE(a->state().checked);
  EXPECT_EQ(a->text(QAccessible::Description), "");
  ASSERT_TRUE(harness::tab_ate(tres));
  QTest::keyClick(tres.widget(), Qt::Key_Space);
  const QString sorteio = e.List1.item(e.List1.list_index());
  EXPECT_TRUE(sorteio.mid(31, 14).contains("03")) << sorteio.toStdString();
  EXPECT_TRUE(a->state().checked);
  EXPECT_EQ(a->text(QAccessible::Description), "Na chave selecionada");
  EXPECT_EQ(leitor.anuncios(), std::make_pair(sorteio, 1));
  QTest::keyClick(tres.widget(), Qt::Key_Space);
  EXPECT_EQ(leitor.anuncios(), std::make_pair(sorteio, 2));
  EXPECT_EQ(QApplication::focusWidget(), tres.widget());
  plat::descarregar_todos();
}

// The look-back game: moving through the draws, each line says the class it gives, the one the
// yellow cell lights for it.
TEST(LeitorDeEcra, EachLookBackDrawSaysTheClassItGives) {
  auto &b = Brincar::get();
  b.show_form();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  harness::ContadorAcessivel leitor;
  ASSERT_TRUE(harness::tab_ate(b.List1));
  QAccessibleInterface *lista = QAccessible::queryAccessibleInterface(b.List1.widget());
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(b.List1.widget(), Qt::Key_Up);
    QAccessibleInterface *linha = lista->focusChild();
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->text(QAccessible::Name), b.List1.item(b.List1.list_index()));
    int acesa = -1;
    for (int r = 0; r < 18; ++r)
      if (b.brancas[size_t(r)]->back_color() == plat::cores::amarelo_vivo) acesa = r;
    ASSERT_GE(acesa, 0);
    EXPECT_EQ(linha->text(QAccessible::Description), b.legendas[size_t(acesa)]->caption()) << i;
  }
  plat::descarregar_todos();
}

}  // namespace
