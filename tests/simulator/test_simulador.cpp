// The simulator's pure work: hits of a bet against a drawn key, random bets and keys, typed
// counts, alert questions and the progress text.
#include <gtest/gtest.h>

#include <set>

#include "platform/aleatorio.h"
#include "simulator/simulador.h"
#include "support/harness.h"

using namespace simulador;

namespace {

// acertos compares values, not positions. A value repeated in the bet counts once. Fields outside
// the ranges still match equal numbers: 99, 00 and 01 give 3, and 12 and 00 give 2. A text field
// matches only the same text, so ab/ba and xx/x1 miss, leaving 4+1.
TEST(SimuladorPuro, HitsCountEachValueOnceAndTextFieldsMatchOnlyTheSameText) {
  struct Caso {
    const char *aposta, *sorteada;
    Acertos esperado;
  };
  const Caso casos[] = {
      {"04-20-25-37-39 + 07+09", "04-20-25-37-39 + 07+09", {5, 2}},
      {"04-20-25-37-39 + 07+09", "04-20-25-41-44 + 09+11", {3, 1}},
      {"04-20-25-37-39 + 07+09", "01-02-03-04-05 + 01+02", {1, 0}},
      {"04 20 25 37 39 + 07 09", "39-37-25-20-04 + 09+07", {5, 2}},  // quick-play layout, any order
      {"07-07-07-07-07 + 05+05", "07-08-09-10-11 + 05+09", {1, 1}},  // repeats count once
      {"07-07-07-07-07 + 05+05", "07-07-07-07-07 + 05+05", {1, 1}},
      {"55-60-99-00-01 + 12+00", "99-00-01-02-03 + 00+12", {3, 2}},  // fields beyond the ranges
      {"10 11 12 13 14 + 00 00", "10-11-12-13-14 + 01+02", {5, 0}},
      {"", "04-20-25-37-39 + 07+09", {0, 0}},                        // an empty line hits nothing
      {"ab-20-25-37-39 + 07+xx", "ab-20-25-37-39 + 07+xx", {5, 2}},  // text fields: the same text
      {"ab-20-25-37-39 + 07+xx", "ba-20-25-37-39 + 07+x1", {4, 1}},
  };
  for (const Caso &c : casos) {
    const ChaveJogo a = ler_chave_jogo(c.aposta), s = ler_chave_jogo(c.sorteada);
    EXPECT_EQ(acertos(a, s), c.esperado) << c.aposta << " / " << c.sorteada;
  }
  // A key with every field in range is curta. A 55 drops curta and sets mascara instead, and an
  // empty line sets neither.
  EXPECT_TRUE(ler_chave_jogo("04-20-25-37-39 + 07+09").curta);
  EXPECT_FALSE(ler_chave_jogo("55-20-25-37-39 + 07+09").curta);
  EXPECT_TRUE(ler_chave_jogo("55-20-25-37-39 + 07+09").mascara);
  EXPECT_FALSE(ler_chave_jogo("").mascara);
  // The quick-play spaced layout comes back in the dashed layout.
  EXPECT_EQ(texto_chave_jogo(ler_chave_jogo("04 20 25 37 39 + 07 09")), "04-20-25-37-39 + 07+09");
}

// The five patterns that win nothing are the ones the prize table leaves out; the run counts
// them and the report lists them in ascending order.
TEST(SimuladorPuro, LossesAreThePatternsNoTierHoldsInAscendingOrder) {
  // Each pattern's count is 10·n+e+1, so a listed count names its pattern: 0+0 is 1, 0+2 is 3, 1+0
  // is 11 and 1+1 is 12.
  CorridaSimples c;
  for (int n = 0; n <= 5; ++n)
    for (int e = 0; e <= 2; ++e) c.por_padrao[size_t(indice_padrao({n, e}))] = 10 * n + e + 1;
  RelatorioSimples r;
  r.x = r.n = 1;
  for (int i = 0; i < 5; ++i) r.perdas[size_t(i)] = c.perda(i);
  const QStringList l = relatorio_simples(r).split(QChar('\r'));
  ASSERT_GE(l.size(), 28);
  const char *esperadas[] = {"0 números + 0 estrelas: 1 apostas", "0 números + 1 estrelas: 2 apostas",
                             "0 números + 2 estrelas: 3 apostas", "1 números + 0 estrelas: 11 apostas",
                             "1 números + 1 estrelas: 12 apostas"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(l[22 + i], QString::fromUtf8(esperadas[i]));
    // Each losing class has no tier (escalao_premio 0) and a game class past the 13 prize classes.
    EXPECT_EQ(escalao_premio(classes_perda[size_t(i)]), 0);
    EXPECT_GE(classe_jogo(classes_perda[size_t(i)]), 13);
  }
}

TEST(SimuladorPuro, RandomBetsAndKeysAreValid) {
  plat::Aleatorio g(3);
  std::set<int> numeros, estrelas;
  // Together, the 5000 bets must cover every number 1..50 and every star 1..11. acertos of a bet
  // with itself, and with its text read back, is 5+2 only if its packed sets hold its values.
  for (int i = 0; i < 5000; ++i) {
    const ChaveJogo a = aposta_aleatoria(g);
    std::set<int> n(a.numeros.begin(), a.numeros.end());
    ASSERT_EQ(n.size(), 5u);
    ASSERT_NE(a.estrelas[0], a.estrelas[1]);
    numeros.insert(n.begin(), n.end());
    estrelas.insert(a.estrelas.begin(), a.estrelas.end());
    // The packed sets agree with the values.
    EXPECT_EQ(acertos(a, a), (Acertos{5, 2}));
    EXPECT_EQ(acertos(a, ler_chave_jogo(texto_chave_jogo(a))), (Acertos{5, 2}));
  }
  ASSERT_EQ(numeros.size(), 50u);
  EXPECT_EQ(*numeros.begin(), 1);
  EXPECT_EQ(*numeros.rbegin(), 50);
  ASSERT_EQ(estrelas.size(), 11u);
  EXPECT_EQ(*estrelas.rbegin(), 11);
  // Random keys are strictly increasing within numbers and within stars, and a read followed by a
  // rewrite gives back the same text.
  for (int i = 0; i < 1000; ++i) {
    const QString k = criar_chave_aleatoria(g);
    CamposChave c;
    ASSERT_TRUE(ler_campos_chave(k, c));
    ASSERT_EQ(linha_chave(c), k);
    for (int j = 0; j < 4; ++j) ASSERT_LT(c.numeros[size_t(j)], c.numeros[size_t(j + 1)]);
    ASSERT_LT(c.estrelas[0], c.estrelas[1]);
  }
}

TEST(SimuladorPuro, TypedCountsAreWholeNumbersFromOneTo9999) {
  const std::pair<const char *, bool> casos[] = {{"1", true},    {"9999", true}, {"100", true},  {"12ab", true},
                                                 {"0", false},   {"", false},    {"x", false},   {"-1", false},
                                                 {"2.5", false}, {"1e4", false}, {"9e99", false}};
  // "12ab" passes while "2.5", "1e4" and "-1" fail.
  for (const auto &[t, ok] : casos) EXPECT_EQ(contagem_valida(t), ok) << t;
}

TEST(SimuladorPuro, AlertQuestionsComeInTheirOrder) {
  OpcoesAlerta o;
  o.qualquer = o.t1 = o.t2 = o.t3 = true;
  o.combo = 10;
  std::vector<int> ordem;
  for (const auto &p : perguntas_alerta(o)) ordem.push_back(p.opcao);
  // The questions come in this order: qualquer, then t3, t2, t1, then the combo's question. The
  // combo question carries opcao 20 for combo 10 and names the 13th prize 2+0.
  EXPECT_EQ(ordem, (std::vector<int>{0, 3, 2, 1, 20}));
  EXPECT_EQ(perguntas_alerta(o)[4].pergunta, "Quer continuar a ver os Alertas de 13º Prémio 2+0 ?");
  for (int k = 1; k <= 13; ++k) EXPECT_TRUE(alerta_ligado(o, k));
  // Switching off opcao 0 and 20 ends tier 13's alert, while tier 2's stays on.
  desligar(o, 0);
  desligar(o, 20);
  EXPECT_FALSE(alerta_ligado(o, 13));
  EXPECT_TRUE(alerta_ligado(o, 2));
  EXPECT_EQ(titulo_alerta_simples(1), "Alerta de 1º Prémio: Prémio 5+2");
  EXPECT_EQ(titulo_alerta_simples(13), "Alerta de 13º Prémio: 2+0");
  EXPECT_EQ(titulo_alerta_multipla(1), "Alerta de 1º Prémio: 5+2");
  // 3999 of 10000 is 39.99%, shown rounded as 40%.
  EXPECT_EQ(texto_progresso(3999, 10000), "40% processado. Aguarde, por favor... ");
}

}  // namespace
