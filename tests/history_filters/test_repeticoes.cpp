// The repetitions window, opened from the statistics window's "Repetições".
#include <gtest/gtest.h>

#include <functional>

#include "common/enderecos.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "history_filters/repeticoes.h"
#include "platform/paleta.h"
#include "statistics/EMform1.h"
#include "support/harness.h"
#include "support/teclado.h"

namespace {

namespace cor = plat::cores;

const QString ultima = "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11";
const QString penultima = "0789 - 2015/030 - 14-04-2015 - 24-32-34-35-49 + 01+02";

class Repeticoes : public ::testing::Test {
 protected:
  EMform1 &e = EMform1::get();
  // "Repetições" on the statistics window (its opening box answered), `script` run on the
  // open window.
  void abrir(std::function<void(repeticoes &)> script) {
    harness::ao_abrir("repetições", [script](plat::Form &w) { script(static_cast<repeticoes &>(w)); });
    harness::responder(plat::mb::RespOK);
    e.Label109.click();
    ASSERT_EQ(harness::janelas_abertas(), std::vector<QString>{"repetições"});
  }
};

TEST_F(Repeticoes, OpeningCountsTheEighteenClassesOfTheHistory) {
  e.List1.definir_itens({historico()[5], historico()[6]});  // a narrowed list: the history comes back first
  abrir([&](repeticoes &r) {
    const int esperadas[18] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 4, 20, 31, 13, 109, 178, 158, 272};
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(r.contador(i).caption(), QString::number(esperadas[i])) << i;
      EXPECT_EQ(r.contador(i).enabled(), esperadas[i] > 0) << i;
      EXPECT_EQ(r.legenda(i).enabled(), esperadas[i] > 0) << i;
      EXPECT_EQ(r.contador(i).back_color(), esperadas[i] > 0 ? cor::verde_medio : classes_repeticao()[size_t(i)].cor_base) << i;
    }
    EXPECT_EQ(r.legenda(0).caption(), "5n + 2e");
    EXPECT_EQ(r.legenda(17).caption(), "0n + 0e");
    EXPECT_EQ(r.Label38.caption(), "790");
    EXPECT_EQ(r.Label42.caption(),
              "517 em 790 chaves (65,44%) repetem pelo menos um número ou estrela do sorteio anterior!");
    // The lower list: every classed draw, the newest selected; the upper list: the draw it
    // was compared with.
    ASSERT_EQ(r.List1.list_count(), 789);
    EXPECT_EQ(r.List1.list_index(), 788);
    EXPECT_EQ(r.List1.item(788), ultima + " 2-0");
    ASSERT_EQ(r.List2.list_count(), 790);
    EXPECT_EQ(r.List2.item(0), historico()[0]);  // the first draw, never classed
    EXPECT_EQ(r.List2.list_index(), 788);
    EXPECT_EQ(r.List2.item(788), penultima + " 0-0");
  });
  // The opening box, once.
  ASSERT_EQ(harness::caixas().size(), 1u);
  const auto &c = harness::caixas()[0];
  EXPECT_EQ(c.titulo, "-> Analisando as repetições nas chaves sorteadas...");
  EXPECT_EQ(c.estilo, plat::mb::OK | plat::mb::Information);
  EXPECT_TRUE(c.texto.contains("\r\rSorteio: " + ultima + "\rSorteio: " + penultima + "\r\r"));
  EXPECT_TRUE(c.texto.endsWith("Último Sorteio -> números e estrelas repetidas: 2n + 0e"));
  // The statistics window keeps the whole history it reloaded.
  EXPECT_EQ(e.List1.list_count(), 790);
}

// A counter reads as its class and the count the eye sees beside it; the caption stays the count.
TEST_F(Repeticoes, CountersAreNamedByClassAndCount) {
  abrir([&](repeticoes &r) {
    const std::pair<int, QString> casos[] = {
        {0, "5n + 2e: 0"}, {12, "2n + 0e: 31"}, {14, "1n + 1e: 109"}, {17, "0n + 0e: 272"}};
    for (const auto &[linha, nome] : casos) {
      EXPECT_EQ(harness::acessivel(r.contador(linha))->text(QAccessible::Name), nome) << linha;
      EXPECT_EQ(r.contador(linha).caption(), nome.section(QStringLiteral(": "), 1)) << linha;
    }
  });
}

TEST_F(Repeticoes, ClassListsAndThePreviousDraw) {
  abrir([&](repeticoes &r) {
    // "2n + 2e" (or its counter): the single draw 0171, beside draw 0170.
    for (plat::Label *l : {&r.legenda(7), &r.contador(7)}) {
      r.Label39.click();
      l->click();
      ASSERT_EQ(r.List1.list_count(), 1);
      EXPECT_EQ(r.List1.item(0), "0171 - 2007/020 - 18-05-2007 - 26-34-37-39-49 + 02+06 2-2");
      EXPECT_EQ(r.List1.list_index(), 0);
      EXPECT_EQ(r.List2.list_index(), 169);
      EXPECT_TRUE(r.List2.item(169).startsWith("0170 - 2007/019 - 11-05-2007 - 07-12-26-29-49 + 02+06"));
    }
    // A larger class: its draws in history order, the first selected.
    r.contador(12).click();  // 2-0
    ASSERT_EQ(r.List1.list_count(), 31);
    for (const QString &l : r.List1.itens()) EXPECT_TRUE(l.endsWith(" 2-0"));
    EXPECT_EQ(r.List2.list_index(), numero_do_sorteio(r.List1.item(0)) - 2);
    // Picking a draw shows the one before it.
    r.List1.clicar_item(5);
    EXPECT_EQ(r.List2.list_index(), numero_do_sorteio(r.List1.item(5)) - 2);
    // A class without draws does not react.
    r.legenda(0).click();
    r.contador(0).click();
    EXPECT_EQ(r.List1.list_count(), 31);
    // "Ver todas!": every classed draw again, the newest selected.
    r.Label39.click();
    EXPECT_EQ(r.List1.list_count(), 789);
    EXPECT_EQ(r.List1.list_index(), 788);
    EXPECT_EQ(r.List2.list_index(), 788);
    // The forum topic, then "Fechar".
    r.Label40.click();
    ASSERT_EQ(harness::lancador().enderecos.size(), 1u);
    EXPECT_EQ(harness::lancador().enderecos[0], enderecos::forum_repeticoes);
    r.Label41.click();
    EXPECT_FALSE(plat::carregado<repeticoes>());
  });
}

TEST_F(Repeticoes, ShortOrOddListsOpenWithoutFailing) {
  struct Caso {
    std::vector<QString> linhas;
    int classificadas;
  };
  const std::vector<QString> h = historico();
  ASSERT_GE(h.size(), 790u);
  const Caso casos[] = {
      {{}, 0},
      {{h[0]}, 0},
      {{h[0], h[1]}, 1},
      // Running numbers that point before the list or past its end select nothing above.
      {{h[789], h[0]}, 1},
      {{h[0], h[789]}, 1},
  };
  for (const Caso &c : casos) {
    e.List1.definir_itens(c.linhas);
    harness::ao_abrir("repetições", [&](plat::Form &w) {
      auto &r = static_cast<repeticoes &>(w);
      EXPECT_EQ(r.List1.list_count(), c.classificadas);
      EXPECT_EQ(r.List2.itens().size(), c.linhas.size());
      EXPECT_EQ(r.Label38.caption(), QString::number(c.linhas.size()));
      for (int i = 0; i < 18 && c.classificadas == 0; ++i) EXPECT_FALSE(r.contador(i).enabled());
      r.Label39.click();
      r.legenda(17).click();
    });
    abrir_repeticoes(e.ligacao_filtros());
  }
  // A list too short to hold two classed draws shows no opening box.
  EXPECT_TRUE(harness::caixas().empty());
}

}  // namespace
