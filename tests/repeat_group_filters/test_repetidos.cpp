// The repeat filter's work over plain values: ranges, counts, both filters' decisions and
// the texts of its lines, explanations and report.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "common/partilhados.h"
#include "platform/processador.h"
#include "repeat_group_filters/grupos.h"
#include "repeat_group_filters/repetidos.h"
#include "support/copias.h"
#include "support/iguais_texto.h"
#include "support/nucleo.h"

namespace {

// Builds a key in the dash form with two-digit fields and stars 01 and 02 by default: {1, 2, 3, 4,
// 5} gives "01-02-03-04-05 + 01+02".
QString chave(std::array<int, 5> n, int e1 = 1, int e2 = 2) {
  auto d = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  return d(n[0]) + "-" + d(n[1]) + "-" + d(n[2]) + "-" + d(n[3]) + "-" + d(n[4]) + " + " + d(e1) + "+" + d(e2);
}

// The rules as the window's description states them, field by field, for comparison.
std::vector<int> selecao_referencia(const std::vector<QString> &k, int s, int mn, int mx) {
  // The start key s is accepted first; every other key, in file order, is accepted only if its
  // count of equal fields with each key already accepted lies in [mn, mx].
  std::vector<int> aceites = {s};
  for (int i = 0; i < int(k.size()); ++i) {
    if (i == s) continue;
    bool ok = true;
    for (int a : aceites) {
      const int c = harness::contar_iguais_texto(k[size_t(i)], k[size_t(a)]);
      // One accepted key out of range is enough to reject, so the loop stops there.
      if (c < mn || c > mx) {
        ok = false;
        break;
      }
    }
    if (ok) aceites.push_back(i);
  }
  return aceites;
}

}  // namespace

TEST(Intervalos, TheTwentyOneChoicesAndTheirBounds) {
  // Collects the distinct (min, max) pairs; 21 distinct pairs from 21 indexes means no two choices
  // share bounds, and there are 6·7/2 = 21 pairs with 0 ≤ min ≤ max ≤ 5.
  std::set<std::pair<int, int>> pares;
  for (int i = 0; i < 21; ++i) {
    // Starting at -7 shows that both fields were written.
    Limite l{-7, -7};
    definir_intervalo(i, l);
    EXPECT_LE(l.minimo, l.maximo);
    EXPECT_EQ(l.minimo, tabela_intervalos[size_t(i)].minimo);
    pares.insert({int(l.minimo), l.maximo});
  }
  EXPECT_EQ(pares.size(), 21u);  // every pair 0 <= min <= max <= 5 once
  struct Caso {
    int indice;
    const char *texto;
    int minimo, maximo;
  } casos[] = {{0, "Zero", 0, 0},  {2, "Entre 0 e 2", 0, 2},  {5, "Entre 0 e 5", 0, 5}, {6, "Um", 1, 1},
               {15, "Três", 3, 3}, {17, "Entre 3 e 5", 3, 5}, {20, "Cinco", 5, 5}};
  for (const Caso &c : casos) {
    Limite l;
    definir_intervalo(c.indice, l);
    EXPECT_EQ(tabela_intervalos[size_t(c.indice)].texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(l.minimo, c.minimo);
    EXPECT_EQ(l.maximo, c.maximo);
  }
  // Indexes outside 0..20 leave the Limite as it was, here 4 and 9.
  for (int fora : {-1, 21}) {
    Limite l{4, 9};
    definir_intervalo(fora, l);
    EXPECT_EQ(l.minimo, 4);
    EXPECT_EQ(l.maximo, 9);
  }
}

// Each of one key's five fields is compared with each of the other's, so repeats count per place:
// four 01s in one key against a key of all 01s would count 4×5; with two 01s against one 01 the
// count is 2, and all 01s on both sides give 25.
TEST(Repetidos, CountsFollowTheFieldByFieldRule) {
  struct Caso {
    const char *a, *b;
    int iguais;
  } casos[] = {
      {"01-02-03-04-05 + 01+02", "01-02-03-04-05 + 09+11", 5},  // stars never matter
      {"01-02-03-04-05 + 01+02", "06-07-08-09-10 + 01+02", 0},
      {"01-01-03-04-05 + 01+02", "01-20-30-40-50 + 01+02", 2},  // a repeated field counts per place
      {"01-01-01-01-01 + 01+02", "01-01-01-01-01 + 01+02", 25},
      {"02 24 30 34 39 + 08 11", "02-24-31-35-40 + 08+11", 2},  // quick-play blanks
      {"99-98-70-04-05 + 00 00", "70-99-11-12-13 + 00 00", 2},  // fields above 63
      {"00-02-03-04-05 + 00 00", "00-07-08-09-10 + 00 00", 1},
  };
  for (const Caso &c : casos) {
    // The counting class must agree with the text rule, including fields above 63 and 00.
    const ChavesRepetidos k({c.a, c.b});
    EXPECT_EQ(harness::contar_iguais_texto(c.a, c.b), c.iguais) << c.a << " / " << c.b;
    EXPECT_EQ(k.iguais(0, 1), c.iguais) << c.a << " / " << c.b;
  }
}

TEST(Repetidos, BothFiltersAgreeWithTheTextRule) {
  // Three sets: repeated fields mixed in (the field-by-field path), five different numbers
  // up to 50 (the bit sets), and up to 99 (both words of the sets); in every copy of the
  // loops the processor can run.
  for (const auto &copia : harness::copias_do_processador()) {
    SCOPED_TRACE(copia.nome);
    // Each copy switches off its own set of processor features before the run.
    plat::processador::desligar(copia.desligados);
    // A fixed seed gives the same 120 keys on every run.
    std::mt19937 r(7);
    for (int conjunto = 0; conjunto < 3; ++conjunto) {
      std::vector<QString> k;
      for (int i = 0; i < 120; ++i) {
        std::array<int, 5> n;
        if (conjunto == 0) {
          // Set 0 draws from 1..12, so fields repeat, with every seventh key drawn from 1..99.
          for (int &v : n) v = int(r() % (i % 7 == 0 ? 99u : 12u)) + 1;
        } else {
          // Sets 1 and 2 draw five different numbers from a shuffled pool of 1..12 or 1..99.
          std::vector<int> pool(conjunto == 1 ? 12 : 99);
          for (size_t j = 0; j < pool.size(); ++j) pool[j] = int(j) + (conjunto == 1 ? 1 : 1);
          std::shuffle(pool.begin(), pool.end(), r);
          for (size_t j = 0; j < 5; ++j) n[j] = pool[j];
        }
        k.push_back(chave(n));
      }
      const ChavesRepetidos chaves(k);
      // The fast path is expected only for sets 1 and 2, where all five fields differ.
      EXPECT_EQ(chaves.todas_rapidas(), conjunto != 0);
      for (int escolha : {0, 2, 5, 11, 17}) {
        const int mn = tabela_intervalos[size_t(escolha)].minimo, mx = tabela_intervalos[size_t(escolha)].maximo;
        // Start keys 0 and 60 check that acceptance does not depend on starting at the front.
        for (int s : {0, 60}) {
          SelecaoInicial sel(chaves, s, mn, mx);
          for (int i = 0; i < chaves.tamanho(); ++i) {
            if (i == s) continue;
            int c = -1;
            // A negative first failure means key i passed against every accepted key, so it is
            // accepted, just as in the reference loop.
            if (sel.primeira_falha(i, c) < 0) sel.aceitar(i);
          }
          EXPECT_EQ(sel.aceites(), selecao_referencia(k, s, mn, mx)) << conjunto << " " << escolha;
        }
        // Exclusion reference: the first later key whose count with key i is in range, or -1 if
        // none; primeira_dentro must return that index and set c to its count.
        for (int i = 0; i < chaves.tamanho(); ++i) {
          int esperado = -1;
          for (int n = i + 1; n < chaves.tamanho() && esperado < 0; ++n) {
            const int c = harness::contar_iguais_texto(k[size_t(i)], k[size_t(n)]);
            if (c >= mn && c <= mx) esperado = n;
          }
          int c = -1;
          ASSERT_EQ(primeira_dentro(chaves, i, mn, mx, c), esperado) << conjunto << " " << escolha << " key " << i;
          if (esperado >= 0) {
            EXPECT_EQ(c, harness::contar_iguais_texto(k[size_t(i)], k[size_t(esperado)]));
          }
        }
      }
    }
  }
  // Switches every processor feature back on for later tests.
  plat::processador::desligar(0);
}

TEST(Repetidos, ExclusionDropsAKeyForALaterKeyThatIsItselfDropped) {
  // A and B share 3 numbers, B and C share 3, A and C share 1; "Entre 3 e 5".
  const std::vector<QString> k = {chave({1, 2, 3, 4, 5}), chave({1, 2, 3, 10, 11}), chave({1, 10, 11, 20, 21})};
  const ChavesRepetidos chaves(k);
  int c = 0;
  // Key 0 is dropped for key 1 (shared 01, 02, 03) and key 1 for key 2 (shared 01, 10, 11); key 0
  // and key 2 share only 01.
  EXPECT_EQ(primeira_dentro(chaves, 0, 3, 5, c), 1);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(primeira_dentro(chaves, 1, 3, 5, c), 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(chaves.iguais(0, 2), 1);
}

TEST(Repetidos, RejectLinesAndBoxes) {
  const QString a = "01-02-03-04-05 + 01+02", b = "01-02-03-10-11 + 03+04";
  // Only the key part of the accepted line is named: a + "  resto" prints as a.
  EXPECT_EQ(linha_rejeitada_selecao(b, 3, a + "  resto"),
            b + "  REJEITAR ! -> TEM 3 NÚMEROS IGUAIS AOS DE OUTRA CHAVE JÁ ACEITE: " + a);
  EXPECT_EQ(linha_rejeitada_exclusao(a, 4, b), a + "  REJEITAR ! -> TEM 4 NÚMEROS IGUAIS AOS DA CHAVE " + b);
  const QStringList rej = caixa_rejeitar_selecao("P?", "Entre 0 e 2", 3, b, a, a).split('\r');
  ASSERT_EQ(rej.size(), 14);
  // The count, 3, goes into the upper-case reason.
  EXPECT_EQ(rej[3], "REJEITAR A CHAVE ABAIXO PORQUE TEM 3 NÚMEROS IGUAIS A OUTRA JÁ ACEITE ANTERIORMENTE!");
  EXPECT_EQ(rej[6], a + " -> esta chave já tinha sido aceite...");
  EXPECT_EQ(rej[12], QString(50, '-') + "> ?");
  const QStringList ace = caixa_aceitar_selecao("P?", "Três", b, a).split('\r');
  ASSERT_GE(ace.size(), 4);
  // The condition text "Três" is written in upper case into the accept sentence.
  EXPECT_EQ(ace[3], QString::fromUtf8("ESTA CHAVE TEM TRÊS NÚMEROS IGUAIS EM RELAÇÃO A QUALQUER OUTRA CHAVE, "
                                      "ENTRETANTO, JÁ ACEITE!"));
  const QStringList exc = caixa_rejeitar_exclusao("E!", "Entre 3 e 5", a, b, 3).split('\r');
  ASSERT_EQ(exc.size(), 12);
  EXPECT_EQ(exc[1], "-> (x) -> Entre 3 e 5 números iguais");
  EXPECT_EQ(exc[4], b + " -> Esta chave tem 3 números repetidos!");
  // The condition "Entre 3 e 5" is likewise written in upper case.
  EXPECT_EQ(exc[6], "-> PELO MENOS OUTRA CHAVE DO FICHEIRO TEM ENTRE 3 E 5 NÚMEROS IGUAIS A ESTA!");
  EXPECT_EQ(caixa_aceitar_exclusao("E!", "Zero", a).split('\r').size(), 11);
}

TEST(Repetidos, ExplanationsByCountOfAcceptedKeys) {
  struct Caso {
    int c;
    const char *l17, *l18;
  } casos[] = {
      {1, "-> Nenhuma (outra) chave cumpre a Condição definida...",
       "-> Nenhuma chave tem três números repetidos entre si."},
      {2, "-> Apenas outra chave cumpre a Condição definida...",
       "-> Ambas as chaves têm três números repetidos entre si."},
      {150, "-> 150 chaves cumprem a Condição definida...", "-> Todas as chaves têm três números repetidos entre si."},
  };
  for (const Caso &c : casos) {
    const QStringList l = explicacao_selecao("K", "f.txt", "P?", "Três", c.c).split('\r');
    ASSERT_EQ(l.size(), 21);
    EXPECT_EQ(l[0], "-> Selecionámos e INICIÁMOS com a chave K (*)");
    EXPECT_EQ(l[15], l[0]);
    EXPECT_EQ(l[16], QString::fromUtf8(c.l17));
    EXPECT_EQ(l[17], QString::fromUtf8(c.l18));
    EXPECT_EQ(l[18], QString(70, '_'));
  }
  const QString e = explicacao_exclusao("f.txt", "K1", "", "E!", "Entre 3 e 5");
  // The text ends in '\r', so splitting leaves a final empty item.
  EXPECT_TRUE(e.endsWith('\r'));
  const QStringList l = e.split('\r');
  ASSERT_GE(l.size(), 18);
  EXPECT_EQ(l[6], "-> Passámos à segunda chave:  (**)");
  EXPECT_EQ(l[4], "-> Se alguma tivesse entre 3 e 5 números iguais, esta (*) seria rejeitada!");
  EXPECT_EQ(l[17], "-> NENHUMA DAS CHAVES ACEITES TEM MENOS OU MAIS NÚMEROS IGUAIS DOS QUE O QUE VOCÊ PEDIU!");
}

TEST(Repetidos, ReportLinesByCode) {
  RelatorioRepetidos r;
  r.modo = kModoSelecao;
  r.ficheiro = "f.txt";
  r.condicao = "COND";
  r.ajuda = "http://x";
  r.linhas = {"K1", "K2"};
  // Seven header lines: a blank, the file name, the condition, a blank, the help sentence and
  // address, and a blank; the key lines follow.
  const std::vector<QString> cabecalho = {"",
                                          "Ficheiro Analisado: f.txt",
                                          "COND",
                                          "",
                                          "Visite o link abaixo para entender como é feita a filtragem neste Módulo:",
                                          "-> http://x",
                                          ""};
  std::vector<QString> esperado = cabecalho;
  esperado.insert(esperado.end(), {"K1", "K2"});
  EXPECT_EQ(linhas_relatorio_repetidos(r), esperado);

  r.interrompido = true;
  // An interrupted run adds a blank line and the warning after the keys.
  esperado.insert(esperado.end(), {"", "ATENÇÃO !!! Você INTERROMPEU antes de terminar a filtragem !!!"});
  EXPECT_EQ(linhas_relatorio_repetidos(r), esperado);

  r.modo = 0;  // no run yet: no condition line, lines 2 and 4 stay
  EXPECT_EQ(linhas_relatorio_repetidos(r)[2], "");

  r.so_relatorio = true;  // on request: no header lines, no interruption lines
  EXPECT_EQ(linhas_relatorio_repetidos(r), (std::vector<QString>{"", cabecalho[4], cabecalho[5], "", "K1", "K2"}));
}

// A file whose name holds line ends is named in "repetidos.log" and "grupos.log" as a file list
// draws it (its line ends draw as nothing): each report line stays one line.
TEST(Repetidos, ReportsNameAFileWithLineEndsInOneLine) {
  const struct {
    const char *nome, *na_linha;
  } casos[] = {{"x\ny.txt", "xy.txt"}, {"a\r\nb\u2029c\fd.txt", "abcd.txt"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.na_linha);
    RelatorioRepetidos r;
    r.modo = kModoSelecao;
    r.ficheiro = QString::fromUtf8(c.nome);
    const std::vector<QString> repetidos = linhas_relatorio_repetidos(r);
    const std::vector<QString> grupos = linhas_relatorio_grupos(QString::fromUtf8(c.nome), "http://x", {}, {"K1"});
    ASSERT_GT(repetidos.size(), 1u);
    ASSERT_GT(grupos.size(), 1u);
    EXPECT_EQ(repetidos[1], "Ficheiro Analisado: " + QString(c.na_linha));
    EXPECT_EQ(grupos[1], "Ficheiro filtrado por Grupos: " + QString(c.na_linha));
    // Every line of both reports is checked, not only the name line.
    for (const std::vector<QString> *l : {&repetidos, &grupos})
      for (const QString &linha : *l) EXPECT_FALSE(linha.contains('\n') || linha.contains('\r')) << linha.toStdString();
  }
}
