/*
 * Tests with GoogleTest the agenda's pure helpers and the link tables: how a reminder line is
 * built from the date boxes and a text and read back by position, and when a line falls due
 * against a given date. They also cover the item selected after a delete, the date choice lists,
 * the exit window's hot rectangles, and the addresses and captions of the link tables. Every
 * expectation is on a returned value; no window is opened and no file is touched.
 */
#include <gtest/gtest.h>

#include "agenda_links/agenda.h"
#include "agenda_links/ligacoes.h"
#include "agenda_links/saida.h"
#include "platform/lancador.h"

namespace {

// Only the first letter of the text is raised to upper case, accented ones included. Characters
// that are not letters stay, and the rest of the text is kept.
TEST(LinhaAlerta, BuiltFromTheDatePartsAndTheText) {
  struct Caso {
    QString texto, esperado;
  } casos[] = {
      {"comprar boletim", "2015-03-06 - Comprar boletim"},
      {"ágora", "2015-03-06 - Ágora"},
      {"x", "2015-03-06 - X"},
      {"1.º prémio", "2015-03-06 - 1.º prémio"},
      // Line breaks pasted into the text become blanks: the line never loses its date.
      {"a\r\nb\nc\rd", "2015-03-06 - A b c d"},
      {QString("a") + QChar(0x2029) + "b", "2015-03-06 - A b"},
  };
  for (const auto &c : casos)
    EXPECT_EQ(agenda::construir_linha("2015", "03", "06", c.texto), c.esperado) << c.texto.toStdString();
  // A 700-character text comes back cut to agenda::max_texto.
  const QString longo(700, QChar('z'));
  EXPECT_EQ(agenda::texto_de(agenda::construir_linha("2015", "03", "06", longo)).size(), agenda::max_texto);
}

TEST(LinhaAlerta, PartsReadByPosition) {
  const QString l = "2015-02-31 - Pagar";
  EXPECT_EQ(agenda::ano_de(l), "2015");
  EXPECT_EQ(agenda::mes_de(l), "02");
  EXPECT_EQ(agenda::dia_de(l), "31");
  EXPECT_EQ(agenda::texto_de(l), "Pagar");
  // Lines too short to hold a text or a month give empty strings rather than failing.
  EXPECT_EQ(agenda::texto_de("curta"), "");
  EXPECT_EQ(agenda::mes_de("20"), "");
}

// A line is due when its date text is not later than today's. Only ASCII digits at the exact
// positions make a date, so leading blanks, slashes, short fields, months or days out of range,
// and full-width digits all give false.
TEST(LinhaAlerta, DueWhenNotLaterThanToday) {
  const QDate hoje(2015, 4, 18);
  struct Caso {
    const char *linha;
    bool devido;
  } casos[] = {
      {"2015-04-18 - hoje", true},
      {"2015-04-19 - amanhã", false},
      {"2015-04-17 - ontem", true},
      {"2015-02-31 - 31 de fevereiro", true},
      {"2030-12-31 - padrão", false},
      // Lines without a date "yyyy-mm-dd" are never due.
      {"", false},
      {"lixo sem data", false},
      {"2015-04", false},
      {" 2015-04-17 - recuado", false},
      {"2015/04/17 - barras", false},
      {"2015-00-17 - mês 0", false},
      {"2015-13-01 - mês 13", false},
      {"2015-04-00 - dia 0", false},
      {"2015-04-32 - dia 32", false},
      {"2015-4-17 - curta", false},
      {"１２３４-04-17 - largos", false},
  };
  for (const auto &c : casos) EXPECT_EQ(agenda::devido(c.linha, hoje), c.devido) << c.linha;
  // The default reminder falls due exactly on its own date and not the day before.
  EXPECT_FALSE(agenda::devido(agenda::alerta_padrao, QDate(2030, 12, 30)));
  EXPECT_TRUE(agenda::devido(agenda::alerta_padrao, QDate(2030, 12, 31)));
  // 31 February falls due on 1 March, the first day whose date text is not earlier.
  EXPECT_FALSE(agenda::devido("2015-02-31 - x", QDate(2015, 2, 28)));
  EXPECT_TRUE(agenda::devido("2015-02-31 - x", QDate(2015, 3, 1)));
}

TEST(LinhaAlerta, SelectionAfterDeleting) {
  EXPECT_EQ(agenda::indice_apos_apagar(1, 3), 1);  // the one that followed
  EXPECT_EQ(agenda::indice_apos_apagar(3, 3), 2);  // the deleted one was the last
  EXPECT_EQ(agenda::indice_apos_apagar(0, 0), -1);
}

TEST(LinhaAlerta, DateLists) {
  // The day list always has 31 entries whatever the month, which is how a 31st of February can be
  // chosen and stored.
  ASSERT_EQ(agenda::anos().size(), 17);
  EXPECT_EQ(agenda::anos().front(), "2014");
  EXPECT_EQ(agenda::anos().back(), "2030");
  EXPECT_EQ(agenda::meses().back(), "12");
  EXPECT_EQ(agenda::dias().front(), "01");
  EXPECT_EQ(agenda::dias().size(), 31);
}

// The cases one unit inside and one unit outside each edge check both ends of each zone. A
// fraction just past an edge still falls outside.
TEST(Saida, HotRectanglesWithExclusiveBounds) {
  struct Caso {
    double x, y;
    const char *zona;
  } casos[] = {
      {4000, 3200, "teamviewer"},
      {2000, 3900, "meu-facebook"},
      {4000, 3500, ""},
      {3359, 3200, ""},
      {5131, 3200, ""},
      {3360, 3200, "teamviewer"},
      {5130, 3330, "teamviewer"},
      {4000, 3058, ""},
      {4000, 3331, ""},
      {2000, 3839, ""},
      {2000, 4066, ""},
      {1170, 3840, "meu-facebook"},
      {5940, 4065, "meu-facebook"},
      {1169, 3900, ""},
      {5941, 3900, ""},
      {3359.0001, 3200, ""},  // a single-precision X rounds onto the bound
      {0, 0, ""},
  };
  for (const auto &c : casos) EXPECT_EQ(saida::zona(c.x, c.y), c.zona) << c.x << "," << c.y;
}

// All three link tables are checked with the launcher's own acceptance test, and every link needs
// a caption.
TEST(Ligacoes, EveryAddressIsAWebOrMailAddress) {
  for (const auto *t : {&ligacoes_menus_internet(), &ligacoes_labels_internet(), &ligacoes_sociedades()})
    for (const Ligacao &l : *t) {
      EXPECT_TRUE(plat::Lancador::endereco_aceite(l.endereco)) << l.nome << " " << l.endereco.toStdString();
      EXPECT_FALSE(l.caption.isEmpty()) << l.nome;
    }
}

}  // namespace
