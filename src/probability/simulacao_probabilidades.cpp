/*
 * Turns keys into bit sets, works out the odds of each prize tier, checks the fixed key typed into
 * the seven boxes and builds every text the two probability simulators show, log or report. The
 * odds come from counting keys per hit pattern taken from padrao_escalao, and the fixed key passes
 * through valor_caixa and then verificar_chave_fixa. The other functions only join strings with
 * CR, format counts with the "###,###,##0" pattern and format money with euros. The file holds no
 * state of its own, so the functions can be called in any order.
 */
#include "probability/simulacao_probabilidades.h"

#include <cmath>

#include "common/chaves.h"
#include "platform/formatos.h"

namespace simulacao_probabilidades {

namespace {

using plat::CR;

using plat::dois_digitos;

// Both overloads use the same grouping pattern. The 64-bit overload goes through double, so counts
// above 2^53 are shown only as exactly as a double holds them.
QString contagem(double v) { return plat::formatar(v, QStringLiteral("###,###,##0")); }
QString contagem(std::uint64_t v) { return contagem(static_cast<double>(v)); }
using plat::euros;

}  // namespace

// Only values 0..63 set a number bit and only 0..31 set a star bit. A value outside those ranges
// stays in numeros or estrelas but never counts as a hit in numeros_comuns or estrelas_comuns.
// valores stays all zero.
ChaveSorteada chave_de(const std::array<int, 5> &numeros, const std::array<int, 2> &estrelas) {
  ChaveSorteada k;
  k.numeros = numeros;
  k.estrelas = estrelas;
  for (int x : numeros)
    if (x >= 0 && x < 64) k.bits_numeros |= std::uint64_t(1) << x;
  for (int e : estrelas)
    if (e >= 0 && e < 32) k.bits_estrelas |= std::uint32_t(1) << e;
  return k;
}

QString linha_da_chave(const ChaveSorteada &k) {
  return linha_chave(k.numeros[0], k.numeros[1], k.numeros[2], k.numeros[3], k.numeros[4], k.estrelas[0],
                     k.estrelas[1]);
}

// Hitting n numbers and e stars means choosing the n hit numbers from the fixed key's 5 and the
// rest from the other 45, and the stars likewise from 2 and 9. For 5+2 that is 1·1·1·1 = 1 key,
// and for 5+1 it is 1·1·2·9 = 18 keys. Tiers outside 1..13 give 0.
double chaves_do_escalao(int t) {
  if (t < 1 || t > 13) return 0.0;
  const Acertos a = padrao_escalao(t);
  return double(binomio(5, a.n) * binomio(45, 5 - a.n) * binomio(2, a.e) * binomio(9, 2 - a.e));
}

// All keys number C(50,5)·C(11,2) = 2.118.760·55 = 116.531.800. For 5+1 that is 116.531.800 / 18 =
// 6.473.988,9, which rounds to "1 em 6.473.989". A tier outside 1..13 gives an empty string.
QString texto_odds(int t) {
  const double k = chaves_do_escalao(t);
  if (k <= 0.0) return QString();
  return QStringLiteral("1 em ") + contagem(std::round(double(binomio(50, 5) * binomio(11, 2)) / k));
}

// Blanks and tabs before the number are skipped. Only "&H" or "&O" gets the base reading here, and
// any other text, including "&" followed by another letter, goes to plat::val.
double valor_caixa(const QString &texto) {
  qsizetype i = 0;
  const qsizetype tamanho = texto.size();
  auto saltar = [&] {
    while (i < tamanho && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char('\t'))) ++i;
  };
  saltar();
  // The check i + 1 < tamanho makes sure a letter follows the '&' before it is read.
  if (i + 1 < tamanho && texto[i] == QLatin1Char('&')) {
    const QChar p = texto[i + 1].toUpper();
    const int base = p == QLatin1Char('H') ? 16 : p == QLatin1Char('O') ? 8 : 0;
    if (base != 0) {
      i += 2;
      double v = 0.0;
      // Blanks and tabs between digits are passed over. Reading stops at the first character that
      // is not a digit of the base, so "&H1F" gives 31, "&O19" gives 1 and "&H" alone gives 0.
      for (; i < tamanho; ++i) {
        const QChar ch = texto[i];
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')) continue;
        // A character that is neither a digit nor A..F gets 99, which is never below the base, so
        // the loop ends on it. The letters give 10..15, which also end an octal reading.
        const int d = ch.isDigit() ? ch.unicode() - u'0'
                      : (ch.toUpper() >= QLatin1Char('A') && ch.toUpper() <= QLatin1Char('F'))
                          ? ch.toUpper().unicode() - u'A' + 10
                          : 99;
        if (d >= base) break;
        v = v * base + d;
      }
      return v;
    }
  }
  return plat::val(texto);
}

// The checks run in a fixed order: number ranges, star ranges, repeated numbers, repeated stars.
// The first fault returns with numeros and estrelas still zero, so callers must test mensagem
// before using them.
ChaveFixa verificar_chave_fixa(const std::array<QString, 7> &caixas) {
  ChaveFixa r;
  // A value below 1 is refused; above, the value counts as it rounds (halves up), so 50.4 is
  // 50 and passes while 50.6 is 51 and does not.
  std::array<double, 7> v{};
  for (size_t i = 0; i < 7; ++i) v[i] = valor_caixa(caixas[i]);
  // floor(x + 0.5) rounds halves up, so 10.5 becomes 11 and 10.4 becomes 10.
  auto arredondado = [](double x) { return std::floor(x + 0.5); };
  for (size_t i = 0; i < 5; ++i)
    if (!(v[i] >= 1.0 && arredondado(v[i]) <= 50.0)) {
      r.mensagem = QStringLiteral("Há um número menor que 1 ou maior que 50!");
      return r;
    }
  for (size_t i = 5; i < 7; ++i)
    if (!(v[i] >= 1.0 && arredondado(v[i]) <= 11.0)) {
      r.mensagem = QStringLiteral("Há uma estrela menor que 1 ou maior que 11!");
      return r;
    }
  std::array<int, 7> inteiros{};
  for (size_t i = 0; i < 7; ++i) {
    inteiros[i] = static_cast<int>(arredondado(v[i]));
    r.textos[i] = dois_digitos(inteiros[i]);
  }
  // Repeats are compared on the two-digit texts of the rounded values, so 7 and 7.3 both become
  // "07" and count as a repeat.
  for (size_t i = 0; i < 5; ++i)
    for (size_t j = i + 1; j < 5; ++j)
      if (r.textos[i] == r.textos[j]) {
        r.mensagem = QStringLiteral("Há números repetidos!");
        return r;
      }
  if (r.textos[5] == r.textos[6]) {
    r.mensagem = QStringLiteral("Há estrelas repetidas!");
    return r;
  }
  for (size_t i = 0; i < 5; ++i) r.numeros[i] = inteiros[i];
  r.estrelas = {inteiros[5], inteiros[6]};
  return r;
}

// The tier name comes from tabela_premios. A tier outside 1..13 leaves the name empty but the line
// is still built, in the shape "Prémio  : …".
QString linha_premio_referencia(int t, double premio, const QString &sorteio) {
  return QStringLiteral("Prémio ") + (t >= 1 && t <= 13 ? tabela_premios[size_t(t - 1)] : QString()) +
         QStringLiteral(" : ") + euros(premio) + QStringLiteral(" (") + sorteio + QStringLiteral(")");
}

// 104 draws a year are two draws a week over 52 weeks. For example, 3750 draws / 104 = 36,06,
// which shows as about 36 years.
QString texto_anos(std::uint64_t sorteios) {
  return QStringLiteral("cerca de ") + contagem(static_cast<double>(sorteios) / 104.0) + QStringLiteral(" anos");
}

// An empty title for a tier out of range means texto_alerta_premio then begins with the two CRs.
QString titulo_alerta(int t) {
  if (t < 1 || t > 13) return QString();
  return QStringLiteral("Alerta de ") + QString::number(t) + QStringLiteral("º Prémio - ") +
         tabela_premios[size_t(t - 1)];
}

// The fixed key comes first and the drawn key after it, each on its own line between blank lines.
QString texto_alerta_premio(int t, const QString &chave_fixa, const QString &chave_sorteada) {
  return titulo_alerta(t) + CR + CR + chave_fixa + CR + chave_sorteada + CR + CR +
         QStringLiteral("Quer continuar a ser alertado?");
}

// A heading followed by an empty line that separates it from the first hit's group.
std::vector<QString> abertura_registo() {
  return {QStringLiteral("Registo Automático dos 5+0 ; 5+1 e 5+2"), QString()};
}

QString linha_aposta(int t, std::uint64_t sorteio) {
  return (t >= 1 && t <= 13 ? tabela_premios[size_t(t - 1)] : QString()) + QStringLiteral("  -  Aposta nº ") +
         contagem(sorteio);
}

// Each hit adds five lines: fixed key, drawn key, tier with draw number, time, and an empty line
// that separates it from the next group.
std::vector<QString> linhas_acerto(int t, std::uint64_t sorteio, const QString &chave_fixa,
                                   const QString &chave_sorteada, const QDateTime &momento) {
  return {chave_fixa, chave_sorteada, linha_aposta(t, sorteio), plat::data_geral(momento), QString()};
}

QString texto_fim_probabilidades(bool todos) {
  return (todos ? QStringLiteral("Já viu como foi difícil acertar nos primeiros prémios? Agora,")
                : QStringLiteral("Ops! Você terminou a Simulação antes do tempo! Ainda assim,")) +
         CR + QStringLiteral("verifique se o resultado 'bateu' certo com as probabilidades...");
}

QString texto_ajuda() {
  const QString d = QString(CR) + CR;
  return QStringLiteral("1º A 'Chave fixa' é a sua aposta! Você joga com ela em todos os sorteios...") + d +
         QStringLiteral("-> Os 'Sorteios simulados' são os sorteios de terça e sexta-feira.") + d +
         QStringLiteral(
             "-> O 'Tempo necessário' são os anos que você precisaria para jogar estes sorteios simulados e "
             "conseguir estes resultados.") +
         d +
         QStringLiteral(
             "Por exemplo: 3750 Sorteios simulados. Significa que você precisaria de cerca de 36 anos "
             "(3750/104) para jogar essa 'Chave fixa' todas as terças e todas as sextas-feiras.") +
         d + d + QStringLiteral("2º A 'Chave fixa' é a chave sorteada num determinado sorteio...") + d +
         QStringLiteral(
             "-> Os 'Sorteios simulados' são as apostas que TODOS os jogadores JUNTOS apostam nesse sorteio.") +
         d +
         QStringLiteral(
             "-> Você deve ignorar o 'Tempo necessário' porque está a fazer a simulação de um único sorteio!") +
         d +
         QStringLiteral(
             "Por exemplo: 33.750.300 Sorteios simulados. Significa que TODOS OS APOSTADORES JUNTOS teriam de "
             "jogar esse número de apostas para conseguir esses resultados.");
}

QString linha_padrao(int n, int e, std::uint64_t passe) {
  return QString::number(n) + QLatin1Char('-') + QString::number(e) + QStringLiteral("  -  Aposta nº ") +
         contagem(passe);
}

// Same five-line shape as linhas_acerto, but with the drawn key first and the pattern written as
// "n-e" instead of the tier's name.
std::vector<QString> grupo_acerto(const QString &sorteada, const QString &aposta, int n, int e, std::uint64_t passe,
                                  const QDateTime &momento) {
  return {sorteada, aposta, linha_padrao(n, e, passe), plat::data_geral(momento), QString()};
}

QString texto_corrida_invalida(const QString &legenda_check2, const QString &legenda_check10) {
  return QStringLiteral("Não pode jogar sempre com a mesma chave sorteada e") + CR +
         QStringLiteral("sempre a mesma aposta em todos os sorteios!") + CR + CR + legenda_check2 +
         QStringLiteral(" -> FALSO") + CR + legenda_check10 + QStringLiteral(" -> FALSO");
}

QString texto_passo(const QString &sorteada, const QString &aposta, int n, int e, const QString &contagem_passes) {
  return sorteada + CR + CR + aposta + CR + CR + QStringLiteral("Conferência: ") + QString::number(n) +
         QStringLiteral(" + ") + QString::number(e) + CR + CR + QStringLiteral("Apostas simuladas: ") +
         contagem_passes + CR + CR + QStringLiteral("Quer continuar a ver esta janela?");
}

QString titulo_uau(int n, int e) {
  return QStringLiteral("-> Uau! Conseguiu um ") + QString::number(n) + QLatin1Char('-') + QString::number(e);
}

// The cost is preco × passes and the years are passes / 104, both worked out in double. x formats
// the pass count once for its two uses.
QString texto_uau(int n, int e, const QString &sorteada, const QString &aposta, const QString &sorteio_ref,
                  const QString &premio, std::uint64_t passes, int preco) {
  const QString x = contagem(passes);
  return titulo_uau(n, e) + CR + CR + sorteada + CR + aposta + CR + CR + QStringLiteral("Pelos valores do Concurso ") +
         sorteio_ref + CR + QStringLiteral("ganharia ") + premio + QStringLiteral(" com este prémio.") + CR + CR +
         QStringLiteral("Já simulou ") + x + QStringLiteral(" apostas. A jogar 2 apostas por semana,") + CR +
         QStringLiteral("precisaria de cerca de ") + contagem(static_cast<double>(passes) / 104.0) +
         QStringLiteral(" anos...") + CR + CR + QStringLiteral("-> Jogar ") + x + QStringLiteral(" apostas custaria ") +
         euros(static_cast<double>(preco) * static_cast<double>(passes)) + CR + CR;
}

// Uses the same years and cost figures as texto_uau, followed by a rule of 64 underscores before
// the closing advice.
QString texto_fim_light(std::uint64_t passes, int preco) {
  const QString x = contagem(passes);
  return QStringLiteral("A simulação terminou!").toUpper() + QStringLiteral(" As minhas conclusões...") + CR + CR +
         QStringLiteral("-> Jogando 2 apostas por semana, jogaria 104 apostas por ano.") + CR + CR +
         QStringLiteral("-> Estes prémios foram obtidos à custa de uma simulação com") + CR + x +
         QStringLiteral(" apostas.") + CR + CR +
         QStringLiteral("-> Uma situação idêntica, na realidade, seria conseguida em") + CR +
         QStringLiteral("cerca de ") + contagem(static_cast<double>(passes) / 104.0) + QStringLiteral(" anos!") + CR +
         CR + QStringLiteral("-> Jogar ") + x + QStringLiteral(" apostas custaria ") +
         euros(static_cast<double>(preco) * static_cast<double>(passes)) + CR + CR + QString(64, QLatin1Char('_')) +
         CR + CR +
         QStringLiteral(
             "Ainda que tenha que partilhar os prémios com outras pessoas, considere a possibilidade de jogar "
             "em Sociedade, para jogar") +
         CR + QStringLiteral("mais apostas e, assim, conseguir aumentar as possibilidades") + CR +
         QStringLiteral("de ganhar um bom prémio...") + CR + CR +
         QStringLiteral("Já pensou em jogar na nossa Sociedade Online?");
}

// fim_da_corrida picks the advice. At the end of a light run the prizes stay listed so the report
// can be saved later. Otherwise the user is told to wait and click again.
QString texto_registo_ocupado(bool fim_da_corrida) {
  QString t = QStringLiteral(
      "O ficheiro \"probabilidades.log\" está a ser usado pela simulação de Probabilidades que "
      "está em curso, por isso o relatório não foi gravado.");
  t += CR;
  t += CR;
  t += fim_da_corrida ? QStringLiteral(
                            "Os prémios continuam na lista: quando essa simulação terminar, click em "
                            "'Abrir Relatório' para gravar e abrir o relatório.")
                      : QStringLiteral("Deixe terminar essa simulação e click de novo em 'Abrir Relatório'.");
  return t;
}

}  // namespace simulacao_probabilidades
