// The key-file filter's work over plain values: ranges, key values, figures and debug texts.
// Texts with "Ã" are compared as QStringLiteral: Qt 6.4 compares some UTF-8 byte pairs of a
// plain char literal wrongly against a QString.
#include <gtest/gtest.h>

#include "common/figuras.h"
#include "key_filter/filtragem.h"
#include "support/consecutivos.h"
#include "support/nucleo.h"

using namespace filtragem;

namespace {

CamposChave campos(const char *chave) {
  CamposChave k;
  EXPECT_TRUE(ler_campos_chave(QString::fromLatin1(chave), k)) << chave;
  return k;
}

// The figure of every family, as positions within the family.
std::array<int, kFamilias> figuras_de(const char *chave) {
  const CamposChave k = campos(chave);
  const ContagemFiguras c = contar_chave(k.numeros);
  std::array<int, kFamilias> r{};
  for (int f = 0; f < kFamilias; ++f) r[size_t(f)] = indice_na_familia(k, c, f);
  return r;
}

}  // namespace

TEST(Filtragem, RangeReadingAndChecks) {
  const struct {
    int tipo;
    const char *texto;
    double minimo, maximo;
    bool aceite;
  } casos[] = {
      {0, "015-240", 15, 240, true},   {0, "014-240", 14, 240, false},
      {0, "015-241", 15, 241, false},  {0, "240-015", 240, 15, false},
      {0, "15-240", 15, 240, true},                             // "15-" reads 15
      {0, "100200", 100, 200, true},                            // no separator needed
      {0, "abc-def", 0, 0, false},                              // no number reads 0
      {0, "1E2-240", 100, 240, false},                          // an exponent is refused even within the span
      {0, "015-9E9", 15, 9e9, false},                           // far beyond the whole-number field: the refusal box
      {0, "015-2.5", 15, 2, false},                             // maximum rounded, halves to even
      {0, "015-3.5", 15, 4, false},    {1, "5-9", 5, 9, true},  // the minus sign of "-9" is dropped
      {1, "01x46", 1, 46, true},       {1, "-1-46", 1, 46, true},
      {1, ".5", 0.5, 0, false},                                    // a fraction never passes (the maximum rounds to 0)
      {1, "07-07", 7, 7, true},        {1, "1E-46", 1, 46, true},  // "1E" has no exponent digits: it reads 1
      {5, "05-50", 5, 50, true},       {5, "04-50", 4, 50, false},
      {5, "05-51", 5, 51, false},      {10, "04-49", 4, 49, true},
      {10, "03-49", 3, 49, false},     {10, "04-50", 4, 50, false},
      {6, "01-46", 1, 46, true},       {9, "00-46", 0, 46, false},
      {7, "01-47", 1, 47, false},      {8, "01-.5", 1, 0.5, false},  // the maximum of a distance is not rounded
  };
  for (const auto &c : casos) {
    const IntervaloLido r = ler_intervalo(QString::fromLatin1(c.texto), c.tipo);
    EXPECT_DOUBLE_EQ(r.minimo, c.minimo) << c.tipo << " " << c.texto;
    EXPECT_DOUBLE_EQ(r.maximo, c.maximo) << c.tipo << " " << c.texto;
    EXPECT_EQ(intervalo_aceite(r, c.tipo), c.aceite) << c.tipo << " " << c.texto;
  }
}

TEST(Filtragem, ConditionTexts) {
  const auto &t = tipos_condicao();
  EXPECT_EQ(t[0].item, "Soma");
  EXPECT_EQ(t[0].ajuda, "soma entre mínimo-máximo");
  EXPECT_EQ(t[10].item, "Bola 5 - Bola 1");
  EXPECT_EQ(t[10].padrao, "04-49");
  EXPECT_EQ(t[7].ajuda, "Bola 3 - Bola 2 entre mínimo-máximo");

  EXPECT_EQ(texto_recusa(ler_intervalo("014-240", 0), 0),
            "-> O valor mínimo da soma deve ser 15 (01+02+03+04+05)\r"
            "-> O valor máximo da soma deve ser 240 (46+47+48+49+50)\r"
            "-> O valor mínimo deve ser MENOR OU IGUAL ao valor máximo!\r\r"
            "Você indicou os seguintes valores:\r-> Soma entre 14 e 240");
  EXPECT_EQ(texto_recusa(ler_intervalo(".5", 8), 8),
            "-> O valor mínimo da Bola 4 - Bola 3 deve ser 1 (01+02+03+04+05)\r"
            "-> O valor máximo da Bola 4 - Bola 3 deve ser 46 (01+02+03+49+50)\r"
            "-> O valor mínimo tem de ser MENOR OU IGUAL ao valor máximo!\r\r"
            "Você indicou os seguintes valores:\r-> Bola 4 - Bola 3 entre 0,5 e 0,5");
  EXPECT_EQ(texto_confirmacao(ler_intervalo("015-240", 0), 0, true),
            "-> A soma da chave deve ser um valor entre 15 e 240...\rQuer começar a filtragem com estes valores?");
  EXPECT_EQ(
      texto_confirmacao(ler_intervalo("07-07", 1), 1, false),
      QStringLiteral("-> A Bola 1 NÃO deve ser um valor entre 7 e 7...\rQuer começar a filtragem com estes valores?"));
  EXPECT_EQ(explicacao_condicao(6, -10, ler_intervalo("01-46", 6), true),
            QStringLiteral("-> a distância da Bola 1 à Bola 2 NÃO está no intervalo definido: -10\r"
                           "-> a distância da Bola 1 à Bola 2 deve estar entre 1 e 46"));
  EXPECT_EQ(
      explicacao_condicao(0, 150, ler_intervalo("100-200", 0), false),
      QStringLiteral("-> a soma da chave está no intervalo definido: 150\r-> a soma NÃO deve estar entre 100 e 200"));
  EXPECT_EQ(texto_debug_condicao(true, "01-02-03-04-05 + 01+02", "X"),
            "ACEITAR A CHAVE -> 01-02-03-04-05 + 01+02\r\rX\r\rQuer continuar com o debug e a ver esta janela?");
}

TEST(Filtragem, ValuesOfAKeyInItsOwnOrder) {
  const CamposChave k = campos("30-10-45-20-05 + 01+02");
  const int esperado[kTiposCondicao] = {110, 30, 10, 45, 20, 5, -20, 35, -25, -15, -25};
  for (int t = 0; t < kTiposCondicao; ++t) EXPECT_EQ(valor_condicao(k, t), esperado[t]) << t;
}

TEST(Filtragem, FigureList) {
  const auto &l = lista_figuras();
  EXPECT_EQ(l[0], "Linhas 1-1-1-1-1 (5 linhas)");
  EXPECT_EQ(l[20], "Terminações 5-0 (1 terminação)");
  EXPECT_EQ(l[27], "Dezenas 5-0 (1 dezena)");
  EXPECT_EQ(l[30], "Consecutivos 2-2-1 (2 consecutivos + 2 consecutivos)");
  EXPECT_EQ(l[37], "Pares e ímpares 3-2");
  EXPECT_EQ(l[41], "Altos e baixos 5-0 ");
  EXPECT_EQ(l[46], "Altos e baixos 0-5");
  // Each family's items name its figures in order.
  for (int f = 0; f < kFamilias; ++f)
    for (int i = 0; i < itens_da_familia[size_t(f)]; ++i) {
      const FamiliaFiguras ff = f == ParesImpares  ? FamiliaFiguras::ParesImpares
                                : f == AltosBaixos ? FamiliaFiguras::AltosBaixos
                                                   : FamiliaFiguras::Linhas;
      const QString fig = figuras_da_familia(ff, EscritaCinco::CincoZero)[size_t(i)];
      EXPECT_TRUE(l[size_t(primeiro_item[size_t(f)] + i)].contains(QStringLiteral(" ") + fig)) << f << " " << i;
    }
}

// A key line's numbers in ascending order get the consecutive figure of their pattern of steps,
// as a position and as the figure its debug line writes.
TEST(Filtragem, EveryPatternOfConsecutiveNumbersGetsItsFigure) {
  for (const auto &p : harness::padroes_consecutivos())
    for (const int salto : {2, 9}) {
      const std::array<int, 5> n = harness::numeros_do_padrao(p.passos, 3, salto);
      QString linha;
      for (int x : n) linha += (linha.isEmpty() ? "" : "-") + QString::asprintf("%02d", x);
      linha += " + 01+02";
      SCOPED_TRACE(linha.toStdString());
      CamposChave k;
      ASSERT_TRUE(ler_campos_chave(linha, k));
      const ContagemFiguras c = contar_chave(k.numeros);
      EXPECT_EQ(indice_na_familia(k, c, Consecutivos), p.indice);
      EXPECT_EQ(figura_na_familia(k, c, Consecutivos),
                figuras_da_familia(FamiliaFiguras::Consecutivos, EscritaCinco::CincoZero)[size_t(p.indice)]);
    }
  EXPECT_EQ(figuras_de("01-02-10-20-21 + 01+02")[size_t(Consecutivos)], 2) << "two separate pairs: 2-2-1";
}

TEST(Filtragem, FiguresOfKeys) {
  // Linhas, Colunas, Terminações, Dezenas, Consecutivos as positions 0 "1-1-1-1-1" .. 6 "5-0";
  // Pares e ímpares and Altos e baixos as positions 0 "5-0" .. 5 "0-5".
  const struct {
    const char *chave;
    std::array<int, kFamilias> figuras;
  } casos[] = {
      {"01-02-03-04-05 + 01+02", {6, 0, 0, 6, 6, 3, 5}},
      {"01-02-03-10-11 + 01+02", {4, 0, 1, 5, 4, 3, 5}},
      {"05-06-20-21-40 + 01+02", {2, 0, 1, 1, 2, 2, 4}},
      {"03-08-19-27-44 + 01+02", {0, 2, 0, 1, 0, 3, 3}},
      {"25-26-27-28-29 + 01+02", {6, 0, 0, 6, 6, 3, 1}},  // 26 is high, 25 low
      {"05-04-03-02-01 + 01+02", {6, 0, 0, 6, 1, 3, 5}},  // in key order the tests give "2-1-1-1"
      {"07-07-20-30-40 + 01+02", {1, 1, 4, 1, 1, 2, 3}},  // a number twice counts twice
      // A number outside 01-50 makes the counted families match nothing; the others still do.
      {"00-12-23-34-45 + 00+00", {-1, -1, -1, -1, 0, 3, 3}},
      {"75-12-23-34-45 + 00+00", {-1, -1, -1, -1, 1, 3, 2}},
  };
  for (const auto &c : casos) EXPECT_EQ(figuras_de(c.chave), c.figuras) << c.chave;

  const CamposChave k = campos("00-12-23-34-45 + 00+00");
  const ContagemFiguras cont = contar_chave(k.numeros);
  EXPECT_EQ(figura_na_familia(k, cont, Linhas), "1-1-1-1");
  EXPECT_EQ(figura_na_familia(k, cont, ParesImpares), "2-3");
}

TEST(Filtragem, DecisionOnTheFirstTickedFigure) {
  const CamposChave k = campos("01-02-03-04-05 + 01+02");
  const ContagemFiguras c = contar_chave(k.numeros);
  MarcasFiguras m;
  EXPECT_EQ(familia_decisiva(k, c, m), -1);
  m.set(38);  // Pares e ímpares 2-3
  EXPECT_EQ(familia_decisiva(k, c, m), ParesImpares);
  m.set(6);  // Linhas 5-0 decides first
  EXPECT_EQ(familia_decisiva(k, c, m), Linhas);
  MarcasFiguras linhas;
  for (int i = 0; i < 7; ++i) linhas.set(size_t(i));
  for (const char *chave : {"03-08-19-27-44 + 01+02", "46-47-48-49-50 + 01+02", "50-01-25-26-13 + 00+00"}) {
    const CamposChave x = campos(chave);
    EXPECT_EQ(familia_decisiva(x, contar_chave(x.numeros), linhas), Linhas) << chave;
  }
}

TEST(Filtragem, FigureDebugBoxes) {
  const QString chave = "01-02-03-04-05 + 01+02";
  const CamposChave k = campos("01-02-03-04-05 + 01+02");
  const ContagemFiguras c = contar_chave(k.numeros);

  // Keep, decided on Linhas: only the rows line.
  CaixaFiguras cx = caixa_figuras(chave, k, c, Linhas, true);
  EXPECT_TRUE(cx.aceite);
  EXPECT_EQ(cx.titulo, "-> ACEITAR A CHAVE -> 01-02-03-04-05 + 01+02\r\r");
  EXPECT_EQ(cx.texto,
            "-> Manter chaves com as condições assinaladas.\r\r"
            "-> A chave CUMPRE PELO MENOS UMA das condições para mantê-la!\r"
            "-> figura das linhas: 5-0\r\r"
            "Quer continuar com o debug e a ver esta janela?");

  // Exclude, no match: the key stays and all seven lines are shown.
  cx = caixa_figuras(chave, k, c, -1, false);
  EXPECT_TRUE(cx.aceite);
  EXPECT_EQ(cx.texto, QStringLiteral("-> Excluír chaves com as condições assinaladas.\r\r"
                                     "-> A chave NÃO CUMPRE NENHUMA das condições para excluí-la!\r"
                                     "-> figura das linhas: 5-0\r-> figura das colunas: 1-1-1-1-1\r"
                                     "-> figura das terminações: 1-1-1-1-1\r-> figura das dezenas: 5-0\r"
                                     "-> figura dos consecutivos: 5-0\r-> figura dos pares e ímpares: 2-3\r"
                                     "-> figura dos altos e baixos: 0-5\r\r"
                                     "Quer continuar com o debug e a ver esta janela?"));

  // Exclude, decided on Consecutivos: rejected, five lines.
  cx = caixa_figuras(chave, k, c, Consecutivos, false);
  EXPECT_FALSE(cx.aceite);
  EXPECT_TRUE(cx.titulo.startsWith("-> REJEITAR A CHAVE -> "));
  EXPECT_TRUE(cx.texto.contains("-> A chave CUMPRE PELO MENOS UMA das condições para excluí-la!"));
  EXPECT_TRUE(cx.texto.contains("consecutivos: 5-0\r\rQuer"));
  EXPECT_FALSE(cx.texto.contains("pares"));

  // Keep, no match: rejected.
  cx = caixa_figuras(chave, k, c, -1, true);
  EXPECT_FALSE(cx.aceite);
  EXPECT_TRUE(cx.texto.contains(QStringLiteral("-> A chave NÃO CUMPRE NENHUMA das condições para mantê-la!")));
}
