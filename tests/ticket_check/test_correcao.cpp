// The checker's work over plain values: drawn key, scoring, trailer removal, summary,
// conversions and random bets.
#include <gtest/gtest.h>

#include <set>

#include "common/enderecos.h"
#include "common/rodape.h"
#include "platform/aleatorio.h"
#include "ticket_check/correcao.h"

namespace {

TEST(ChaveDigitada, FieldsArePaddedWhenTheyAreNumbers) {
  // Each numeric field is padded to two digits and the fields are joined as "NN-NN-NN-NN-NN +
  // NN+NN".
  EXPECT_EQ(chave_digitada({"01", "02", "03", "04", "05", "01", "02"}), "01-02-03-04-05 + 01+02");
  EXPECT_EQ(chave_digitada({"7", "02", "03", "04", "05", "01", "02"}), "07-02-03-04-05 + 01+02");
  // An empty field stays empty, leaving a leading dash that validation later rejects as a format
  // error.
  EXPECT_EQ(chave_digitada({"", "02", "03", "04", "05", "01", "02"}), "-02-03-04-05 + 01+02");
  EXPECT_EQ(formatar_campo_digitado("x"), "x");
  // Surrounding blanks are dropped before padding; "-1" and non-numbers are kept as typed.
  EXPECT_EQ(formatar_campo_digitado(" 9"), "09");
  EXPECT_EQ(formatar_campo_digitado("-1"), "-1");
}

TEST(ChaveSorteada, TextOfTheConfirmationItem) {
  // With true the key is taken from the end of a history entry; with false the text is returned
  // unchanged.
  EXPECT_EQ(texto_chave_sorteada("0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11", true),
            "02-24-30-34-39 + 08+11");
  EXPECT_EQ(texto_chave_sorteada("01-02-03-04-05 + 01+02", false), "01-02-03-04-05 + 01+02");
}

TEST(ChaveSorteada, OnlyFiveDifferentNumbersAndTwoDifferentStarsPass) {
  struct Caso {
    const char *chave;
    // The expected message fragment; for invalid keys the returned message must contain it.
    const char *erro;  // part of the message, or nullptr when valid
  } casos[] = {
      {"02-24-30-34-39 + 08+11", nullptr},
      {"01-02-03-04-50 + 01+11", nullptr},
      {"-02-03-04-05 + 01+02", "formato"},
      {"", "formato"},
      {"01 02 03 04 05 + 01 02", "formato"},
      {"0x-02-03-04-05 + 01+02", "formato"},
      {"00-02-03-04-05 + 01+02", "1º número (00) não está entre 1 e 50"},
      {"01-02-03-04-51 + 01+02", "5º número (51) não está entre 1 e 50"},
      {"07-02-07-04-05 + 01+02", "O número 07 está repetido"},
      {"01-02-03-04-05 + 12+02", "1ª estrela (12) não está entre 1 e 11"},
      {"01-02-03-04-05 + 01+00", "2ª estrela (00) não está entre 1 e 11"},
      {"01-02-03-04-05 + 05+05", "A estrela 05 está repetida"},
  };
  for (const auto &c : casos) {
    CamposChave campos;
    QString erro;
    // On success the parsed values fill campos, in the order written.
    const bool ok = validar_chave_sorteada(QString::fromUtf8(c.chave), campos, erro);
    EXPECT_EQ(ok, c.erro == nullptr) << c.chave;
    if (c.erro) {
      EXPECT_TRUE(erro.contains(QString::fromUtf8(c.erro))) << c.chave << " -> " << erro.toStdString();
    }
  }
  CamposChave campos;
  QString erro;
  ASSERT_TRUE(validar_chave_sorteada("02-24-30-34-39 + 08+11", campos, erro));
  EXPECT_EQ(campos.numeros, (std::array<int, 5>{2, 24, 30, 34, 39}));
  EXPECT_EQ(campos.estrelas, (std::array<int, 2>{8, 11}));
}

// Parses a key that must be valid, for use as the drawn key's fields.
CamposChave campos_de(const char *chave) {
  CamposChave c;
  QString erro;
  EXPECT_TRUE(validar_chave_sorteada(chave, c, erro));
  return c;
}

TEST(Pontuar, EveryAcceptedLineIsLabelledInItsOwnForm) {
  const QString chave = "02-24-30-34-39 + 08+11";
  std::vector<QString> linhas = {
      "",
      "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11",  // 5+2
      "02 24 30 34 39 + 08 01",                                 // quick-play, 5+1
      "02 24 30 34 39+01 03",                                   // with blanks, 5+0
      "02 24 30 34 39",                                         // numbers only: stars 00, 5+0
      "02-24-30-34-39",                                         // not a key
      "07-07-07-07-02 + 08+08",                                 // 1+1: no prize
      "02-24-30-01-03 + 11+08",                                 // 3+2
      "uma nota qualquer",
  };
  // Recognised: the history line, three space forms and the two dashed keys (6); the dashed line
  // without stars and the two text lines are not.
  const ContagemCorrecao c = pontuar_apostas(linhas, chave, campos_de("02-24-30-34-39 + 08+11"));
  EXPECT_EQ(c.reconhecidas, 6);
  // Five winners: 5+2 in tier 0, 5+1 in tier 1, two 5+0 in tier 2, and 3+2 in tier 6; stars match
  // in any order.
  EXPECT_EQ(c.premiadas, 5);
  EXPECT_EQ(c.por_escalao[0], 1);
  EXPECT_EQ(c.por_escalao[1], 1);
  EXPECT_EQ(c.por_escalao[2], 2);
  EXPECT_EQ(c.por_escalao[6], 1);
  // Each recognised line gets its label appended with the drawn key in parentheses; unrecognised
  // lines stay unchanged.
  EXPECT_EQ(linhas[1],
            "0790 - 2015/031 - 17-04-2015 - 02-24-30-34-39 + 08+11      **  01º Prémio - 5n + 2e  **   "
            "(02-24-30-34-39 + 08+11)");
  EXPECT_EQ(linhas[3], "02 24 30 34 39+01 03      **  03º Prémio - 5n + 0e  **   (02-24-30-34-39 + 08+11)");
  EXPECT_EQ(linhas[5], "02-24-30-34-39");
  // Repeated numbers still count as a recognised bet; 07..02 + 08+08 matches one number and one
  // star, which wins nothing.
  EXPECT_EQ(linhas[6], "07-07-07-07-02 + 08+08      **  Sem Prémio  **");
  EXPECT_EQ(linhas[8], "uma nota qualquer");
}

// Mirrors the five-line trailer: an empty line, the credit line, another empty line, the product
// page and the email.
std::vector<QString> rodape() { return {"", linha_credito(), "", enderecos::pagina_produto, enderecos::email}; }

TEST(RetirarRodape, TheTrailerGoesAndOneEmptyLineStays) {
  std::vector<QString> linhas = {"", "cabeçalho", "", "01-02-03-04-05 + 01+02x"};
  for (const QString &l : rodape()) linhas.push_back(l);
  // The first empty line of the trailer stays, so the lines end with exactly one empty line.
  retirar_rodape(linhas);
  EXPECT_EQ(linhas, (std::vector<QString>{"", "cabeçalho", "", "01-02-03-04-05 + 01+02x", ""}));
}

TEST(RetirarRodape, CreditLinesGoWhereverTheyStandInAnyCase) {
  std::vector<QString> linhas = {"a", "LUMEVANTA 5+2 em maiúsculas",        "", "", "b", "Lumevanta 5+2",
                                 "c", "WWW.LUMEVANTA.PT/EUROMILHOES/outra", "d"};
  // Credit lines are matched ignoring case wherever they stand, and the empty line right after one
  // is removed with it.
  retirar_rodape(linhas);
  // The empty line right after a credit line goes; the next empty line then follows "a".
  EXPECT_EQ(linhas, (std::vector<QString>{"a", "", "b", "c", "d"}));
  std::vector<QString> so_rodape = rodape();
  retirar_rodape(so_rodape);
  // A trailer alone shrinks to one empty line; an empty list stays empty.
  EXPECT_EQ(so_rodape, std::vector<QString>{""});
  std::vector<QString> vazio;
  retirar_rodape(vazio);
  EXPECT_TRUE(vazio.empty());
}

TEST(Resumo, CountsShareAndValues) {
  std::array<double, 13> premios{};
  premios[0] = 15000000.0;
  premios[12] = 4.35;
  ContagemCorrecao c;
  c.reconhecidas = 4;
  c.premiadas = 1;
  c.por_escalao[12] = 1;
  std::vector<QString> linhas = {"x"};
  acrescentar_resumo(linhas, c, premios, "2015/031 de 17-04-2015");
  // The summary adds 18 lines: an empty line, counts, a line, 13 tier lines, a line and the total.
  ASSERT_EQ(linhas.size(), 1u + 1 + 1 + 1 + 13 + 1 + 1);
  EXPECT_EQ(linhas[1], "");
  // 1 winner of 4 recognised: 25,0 %, with a decimal comma.
  EXPECT_EQ(linhas[2],
            "Apostas reconhecidas no ficheiro: 4 -> Prémios encontrados: 1 -> Percentagem de Prémios: 25,0 %");
  // The tier's value is listed even with no winners: 0 * 15.000.000,00 = 0,00.
  EXPECT_EQ(linhas[4], "01º Prémios (5n+2e) : 0 * 15.000.000,00 EUR = 0,00 EUR");
  EXPECT_EQ(linhas[16], "13º Prémios (2n+0e) : 1 * 4,35 EUR = 4,35 EUR");
  // The total sums count * value over the tiers: 1 * 4,35 = 4,35 EUR.
  EXPECT_EQ(linhas[18], "VALOR TOTAL DOS PRÉMIOS: 4,35 EUR  (tendo como referência o Concurso 2015/031 de 17-04-2015)");
  // No second empty line when the lines already end with one.
  std::vector<QString> outras = {"x", ""};
  acrescentar_resumo(outras, c, premios, "r");
  ASSERT_GE(outras.size(), 3u);
  // With a trailing empty line already present, the counts line follows it directly at index 2.
  EXPECT_EQ(outras[2].left(10), "Apostas re");
}

TEST(Conversao, QuickPlayAndPlainLines) {
  struct Caso {
    const char *origem, *rapido, *simples;
  } casos[] = {
      {"01 02 03 04 05 + 06 07", "01 02 03 04 05 + 06 07", "01-02-03-04-05 + 06+07"},
      {"01-02-03-04-05 + 06+07", "01 02 03 04 05 + 06 07", "01-02-03-04-05 + 06+07"},
      {"01 02 03 04 05+06 07", "01 02 03 04 05 + 06 07", "01-02-03-04-05 + 06+07"},
      {"01 02 03 04 05", "01 02 03 04 05 + 00 00", "01-02-03-04-05 + 00+00"},
      {"01-02-03-04-05", nullptr, nullptr},
      {"99 99 99 99 99 + 99 99", "99 99 99 99 99 + 99 99", "99-99-99-99-99 + 99+99"},
  };
  for (const auto &c : casos) {
    QString chave;
    const bool aceite = extrair_chave(c.origem, chave);
    ASSERT_EQ(aceite, c.rapido != nullptr) << c.origem;
    if (!aceite) continue;
    EXPECT_EQ(linha_jogo_rapido(chave), c.rapido);
    EXPECT_EQ(linha_formato_lumevanta(chave), c.simples);
  }
  const auto cab = cabecalho_jogo_rapido();
  ASSERT_EQ(cab.size(), 3u);
  EXPECT_TRUE(cab[1].endsWith(" -> Quer 'jogar rápido' no site Jogos Santa Casa? Selecione, copie e cole..."));
}

TEST(Boletim, CountFromTheBox) {
  struct Caso {
    const char *texto;
    int n;
  } casos[] = {{"10", 10},  {"1", 1},   {"1000", 1000}, {"0010", 10}, {"2.5", 2}, {"0", 0},
               {"1001", 0}, {"abc", 0}, {"", 0},        {"-5", 0},    {"0.5", 0}, {"1000.5", 0}};
  // Accepts integers 1..1000 and takes the integer part of "2.5"; "0.5" and "1000.5" give 0 like
  // any other invalid text.
  for (const auto &c : casos) EXPECT_EQ(contagem_boletim(c.texto), c.n) << c.texto;
}

TEST(Boletim, FirstFreeNameInAnyCase) {
  // Tries index 1 upward and takes the first name not taken, comparing names ignoring case; names
  // for other counts do not block.
  EXPECT_EQ(nome_boletim(10, {}), "10-chaves-1.txt");
  EXPECT_EQ(nome_boletim(10, {"10-chaves-1.txt", "10-chaves-2.txt"}), "10-chaves-3.txt");
  EXPECT_EQ(nome_boletim(10, {"10-chaves-2.txt"}), "10-chaves-1.txt");
  EXPECT_EQ(nome_boletim(10, {"10-CHAVES-1.TXT"}), "10-chaves-2.txt");
  EXPECT_EQ(nome_boletim(2, {"10-chaves-1.txt"}), "2-chaves-1.txt");
}

TEST(Boletim, RandomKeysAreValidSortedAndReachEveryValue) {
  // Fixed seed, so the 2000 keys are the same on every run.
  plat::Aleatorio g(12345);
  std::set<int> numeros, estrelas;
  for (int i = 0; i < 2000; ++i) {
    const QString k = chave_aleatoria(g);
    CamposChave c;
    QString erro;
    ASSERT_TRUE(validar_chave_sorteada(k, c, erro)) << k.toStdString();
    for (int j = 1; j < 5; ++j) ASSERT_LT(c.numeros[size_t(j - 1)], c.numeros[size_t(j)]);
    ASSERT_LT(c.estrelas[0], c.estrelas[1]);
    numeros.insert(c.numeros.begin(), c.numeros.end());
    estrelas.insert(c.estrelas.begin(), c.estrelas.end());
  }
  // All 50 numbers and all 11 stars occur, and each key is strictly ascending within its numbers
  // and its stars.
  EXPECT_EQ(numeros.size(), 50u);
  EXPECT_EQ(estrelas.size(), 11u);
}

TEST(Boletim, HeaderAndBox) {
  const auto cab = cabecalho_boletim("10", "10-chaves-3.txt");
  ASSERT_GE(cab.size(), 3u);
  EXPECT_EQ(cab[0], "Boletim original criado com 10 Apostas aleatórias.     Nome do ficheiro: 10-chaves-3.txt");
  // The header shows the count as typed in the box, while the file name carries the count in use.
  EXPECT_EQ(cabecalho_boletim("0010", "10-chaves-1.txt")[0],
            "Boletim original criado com 0010 Apostas aleatórias.     Nome do ficheiro: 10-chaves-1.txt");
  EXPECT_EQ(cab[2], "");
  EXPECT_EQ(titulo_boletim_criado("a.txt"), "-> O ficheiro a.txt foi criado com sucesso!");
  // The box text names the file and the number of keys, then breaks the line with CR characters.
  EXPECT_TRUE(
      texto_boletim_criado("a.txt", 7).startsWith("Foi criado o ficheiro a.txt com 7 chaves aleatórias...\r\r"));
}

}  // namespace
