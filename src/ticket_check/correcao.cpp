/*
 * Formats and checks the drawn key, scores each key line of a bets file against it, strips the
 * trailer lines the program itself wrote, and appends a summary of counts and prize values.
 * validar_chave_sorteada produces the CamposChave that pontuar_apostas scores with. The
 * ContagemCorrecao that pontuar_apostas returns is what acrescentar_resumo turns into lines, so a
 * check runs in that order. The file also builds the plain key lines and the header of the
 * conversion layout, and the names, keys and messages of random-bets files. Key fields are always
 * read at the fixed 1-based positions in kPosNumeros and kPosEstrelas.
 */
#include "ticket_check/correcao.h"

#include <algorithm>

#include "common/enderecos.h"
#include "common/premios.h"
#include "common/rodape.h"
#include "platform/aleatorio.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"

namespace {

using plat::CR;

// Only the ASCII characters 0 to 9 count as digits. Unlike QChar::isDigit, this leaves a field of
// full-width or other Unicode digits exactly as typed.
inline bool digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Field positions (1-based) of a key text.
constexpr int kPosNumeros[5] = {1, 4, 7, 10, 13};
// In "01-02-03-04-05 + 06+07" the numbers start at 1, 4, 7, 10 and 13, and the stars at 18 and 21.
// The " + " fills 15 to 17 and the second "+" sits at 20.
constexpr int kPosEstrelas[2] = {18, 21};

}  // namespace

// ---- The drawn key ----------------------------------------------------------------------

QString formatar_campo_digitado(const QString &texto) {
  // Blanks are trimmed only for the test. A rejected text is returned as given, blanks included.
  const QString t = texto.trimmed();
  if (t.isEmpty() || !std::all_of(t.begin(), t.end(), digito)) return texto;
  // Leading zeros are stripped down to two characters, then the text is left-padded to two. So
  // "007" gives "07", "5" gives "05", "0" gives "00", and "123" stays "123".
  QString s = t;
  while (s.size() > 2 && s.front() == u'0') s.remove(0, 1);
  while (s.size() < 2) s.prepend(u'0');
  return s;
}

QString chave_digitada(const std::array<QString, 7> &t) {
  std::array<QString, 7> campos;
  // Each box is normalised before the join, so " 7" and "07" give the same key text.
  for (size_t i = 0; i < 7; ++i) campos[i] = formatar_campo_digitado(t[i]);
  return linha_chave(campos);
}

// Only the last 22 characters are taken, the exact length of a key text. QString::right returns a
// shorter line whole.
QString texto_chave_sorteada(const QString &item, bool e_sorteio) { return e_sorteio ? item.right(22) : item; }

bool validar_chave_sorteada(const QString &chave, CamposChave &campos, QString &erro) {
  // erro is cleared first, so a success never leaves an earlier message behind.
  erro.clear();
  // The 0-based separators are fixed: dashes at 2, 5, 8 and 11, " + " at 14 to 16 and "+" at 19.
  // Because the length test comes first, "1-2-3-4-5 + 6+7" fails before any index is read.
  const bool forma = chave.size() == 22 && chave.mid(14, 3) == QStringLiteral(" + ") && chave[2] == u'-' &&
                     chave[5] == u'-' && chave[8] == u'-' && chave[11] == u'-' && chave[19] == u'+';
  // The key is parsed into a local, so the caller's campos is written only when every check below
  // passes.
  CamposChave c;
  // A bad shape and an unreadable field give the same single message, and no per-field messages
  // follow it.
  if (!forma || !ler_campos_chave(chave, c)) {
    erro = QStringLiteral(
        "A chave sorteada deve ter 5 números e 2 estrelas, cada um com 2 algarismos, "
        "neste formato: 01-02-03-04-05 + 06+07");
    return false;
  }
  // Range and repeat faults are all gathered, so one call reports every bad field at once, each
  // quoted as it stands in the text.
  QStringList faltas;
  for (int i = 0; i < 5; ++i) {
    // A number outside 1 to 50 is reported only as out of range. The repeat search runs only for
    // in-range values and looks back at earlier fields. With three fives, the second and the third
    // each add one repeat line.
    const int v = c.numeros[size_t(i)];
    if (v < 1 || v > 50)
      faltas << QStringLiteral("O ") + QString::number(i + 1) + QStringLiteral("º número (") +
                    campo_chave(chave, kPosNumeros[i]) + QStringLiteral(") não está entre 1 e 50.");
    else
      for (int j = 0; j < i; ++j)
        if (c.numeros[size_t(j)] == v) {
          // The break stops at the first earlier match, so each field adds at most one repeat
          // line.
          faltas << QStringLiteral("O número ") + campo_chave(chave, kPosNumeros[i]) +
                        QStringLiteral(" está repetido: os 5 números devem ser diferentes.");
          break;
        }
  }
  for (int i = 0; i < 2; ++i) {
    const int v = c.estrelas[size_t(i)];
    // Stars follow the same rules in the range 1 to 11. With only two stars, the repeat test is
    // just the second against the first.
    if (v < 1 || v > 11)
      faltas << QStringLiteral("A ") + QString::number(i + 1) + QStringLiteral("ª estrela (") +
                    campo_chave(chave, kPosEstrelas[i]) + QStringLiteral(") não está entre 1 e 11.");
    else if (i == 1 && c.estrelas[0] == v)
      faltas << QStringLiteral("A estrela ") + campo_chave(chave, kPosEstrelas[i]) +
                    QStringLiteral(" está repetida: as 2 estrelas devem ser diferentes.");
  }
  // The faults are joined by plat::CR into one multi-line message.
  if (!faltas.isEmpty()) {
    erro = faltas.join(CR);
    return false;
  }
  // Only a key that passed every check reaches the caller.
  campos = c;
  return true;
}

// ---- The check --------------------------------------------------------------------------

std::vector<QString> cabecalho_correcao(const QString &momento, const QString &nome_ficheiro,
                                        const QString &item_chave) {
  // The key item is shown exactly as the caller passes it.
  return {QString(), QStringLiteral("Correção de Apostas efetuada em ") + momento,
          QStringLiteral("Ficheiro de Apostas: ") + plat::nome_numa_linha(nome_ficheiro) +
              QStringLiteral(" - Chave sorteada: ") + item_chave,
          QString()};
}

ContagemCorrecao pontuar_apostas(std::vector<QString> &linhas, const QString &chave_texto,
                                 const CamposChave &sorteada) {
  ContagemCorrecao r;
  // The drawn numbers and stars become masks once, outside the loop, so each bet is compared
  // through comuns rather than field by field.
  const MascaraValores numeros_sorteados = mascara_de(sorteada.numeros);
  const MascaraValores estrelas_sorteadas = mascara_de(sorteada.estrelas);
  // The 13 tier labels are built once. Index k-1 holds the label of tier k, so tier 1 is at index
  // 0.
  std::array<QString, 13> rotulos;
  for (int k = 1; k <= 13; ++k)
    rotulos[size_t(k - 1)] = rotulo_chave_premio(k) + QStringLiteral("   (") + chave_texto + QLatin1Char(')');
  const QString sem_premio = rotulo_sem_premio();
  QString chave;
  CamposChave bet;
  for (QString &linha : linhas) {
    const auto n = linha.size();
    // Only lines of 53, 22, 20 or 14 characters are tried. Lines of any other length, the empty
    // line included, stay unlabelled and uncounted.
    if (n != 53 && n != 22 && n != 20 && n != 14) continue;
    // A line whose key cannot be extracted or read is skipped silently and adds nothing to
    // reconhecidas.
    if (!extrair_chave(linha, chave) || !ler_campos_chave(chave, bet)) continue;
    const Acertos a{mascara_de(bet.numeros).comuns(numeros_sorteados),
                    mascara_de(bet.estrelas).comuns(estrelas_sorteadas)};
    // The label lookup and the counters rely on escalao_premio returning 0 for no prize and 1 to
    // 13 for a tier.
    const int k = escalao_premio(a);
    const QString &rotulo = k > 0 ? rotulos[size_t(k - 1)] : sem_premio;
    // The labelled line is built in a reserved buffer and moved back, so the bet line itself gains
    // the label in place.
    QString nova;
    nova.reserve(linha.size() + rotulo.size());
    nova += linha;
    nova += rotulo;
    linha = std::move(nova);
    if (k > 0) {
      ++r.por_escalao[size_t(k - 1)];
      ++r.premiadas;
    }
    // Every scored line counts here, prize or not. This makes reconhecidas the denominator of the
    // percentage in acrescentar_resumo.
    ++r.reconhecidas;
  }
  return r;
}

bool linha_de_credito(const QString &linha) {
  // A line whose first 13 characters match the fixed credit text, in any case, counts at once.
  if (linha.left(13).compare(QStringLiteral("lumevanta 5+2"), Qt::CaseInsensitive) == 0) return true;
  // The credit line as the trailer writes it: everything before its date and time.
  static const QString prefixo = [] {
    const QString l = linha_credito();
    return l.left(l.lastIndexOf(QStringLiteral(", ")) + 2);
  }();
  // The prefix test ignores case, like the first test.
  return linha.startsWith(prefixo, Qt::CaseInsensitive);
}

void retirar_rodape(std::vector<QString> &linhas) {
  // Walks the places from the last to the first. Places before the current one are untouched;
  // what stands after it is kept, in reverse, in `resto`, so a removal at the current place
  // brings the next kept line up into it, as removing from a list would.
  std::vector<QString> resto;
  resto.reserve(linhas.size());
  const QString &pagina = enderecos::pagina_produto;
  const QString &email = enderecos::email;
  // The condition i-- > 0 walks i from the last index down to 0 and never underflows, even on an
  // empty vector.
  for (std::size_t i = linhas.size(); i-- > 0;) {
    bool proprio = true;  // place i still holds its own line
    // Gives the line now standing at place i: its own line while proprio holds, else the nearest
    // kept line after it, or none when nothing follows.
    auto atual = [&]() -> const QString * {
      if (proprio) return &linhas[i];
      return resto.empty() ? nullptr : &resto.back();
    };
    // Removing first drops place i's own line, then each kept line that has slid up. This lets the
    // four checks below each remove a different line in one step.
    auto remover = [&] {
      if (proprio)
        proprio = false;
      else
        resto.pop_back();
    };
    const QString *l = atual();
    // Order matters. After a line goes, the line that slides into place i is the one tested next,
    // so a credit line, a page line and an address line in a row all go.
    if (l && linha_de_credito(*l)) remover();
    l = atual();
    // An empty line counts as trailer only when the line just before it is a credit line. linhas[i
    // - 1] is still the original line, because places below i are not visited yet.
    if (l && i > 0 && l->isEmpty() && linha_de_credito(linhas[i - 1])) remover();
    l = atual();
    if (l && l->startsWith(pagina, Qt::CaseInsensitive)) remover();
    l = atual();
    if (l && l->startsWith(email, Qt::CaseInsensitive)) remover();
    // A surviving own line is moved into resto. Removed lines are simply never copied.
    if (proprio) resto.push_back(std::move(linhas[i]));
  }
  // resto holds the kept lines last first, so reading it backwards restores their order.
  linhas.assign(std::make_move_iterator(resto.rbegin()), std::make_move_iterator(resto.rend()));
}

void acrescentar_resumo(std::vector<QString> &linhas, const ContagemCorrecao &c, const std::array<double, 13> &premios,
                        const QString &sorteio) {
  // Exactly one blank separates the bets from the summary. A blank is added only when the lines
  // are empty or do not already end with one.
  if (linhas.empty() || !linhas.back().isEmpty()) linhas.emplace_back();
  // Zero recognised bets gives 0 instead of a division by zero. For example, 3 prizes in 120 bets
  // give the fraction 0.025, which the percent pattern formats.
  const double parte = c.reconhecidas > 0 ? double(c.premiadas) / double(c.reconhecidas) : 0.0;
  linhas.push_back(QStringLiteral("Apostas reconhecidas no ficheiro: ") + QString::number(c.reconhecidas) +
                   QStringLiteral(" -> Prémios encontrados: ") + QString::number(c.premiadas) +
                   QStringLiteral(" -> Percentagem de Prémios: ") + plat::formatar(parte, QStringLiteral("0.0 %")));
  linhas.emplace_back();
  const QString eur = QStringLiteral("##,##0.00 EUR");
  // The total adds count times prize for each tier. For example, 2 bets in a tier worth 10.5 add
  // 21.0.
  double total = 0.0;
  for (int k = 0; k < 13; ++k) {
    const int n = c.por_escalao[size_t(k)];
    const double premio = premios[size_t(k)];
    total += n * premio;
    linhas.push_back(rotulo_resumo_premio(k + 1) + QString::number(n) + QStringLiteral(" * ") +
                     plat::formatar(premio, eur) + QStringLiteral(" = ") + plat::formatar(n * premio, eur));
  }
  linhas.emplace_back();
  // sorteio names the draw whose prize values were used.
  linhas.push_back(QStringLiteral("VALOR TOTAL DOS PRÉMIOS: ") + plat::formatar(total, eur) +
                   QStringLiteral("  (tendo como referência o Concurso ") + sorteio + QLatin1Char(')'));
}

QString titulo_sem_apostas(const QString &nome_ficheiro) {
  return QStringLiteral("Não foram reconhecidas apostas no ficheiro ") + plat::nome_numa_linha(nome_ficheiro) +
         QStringLiteral("...");
}

// The lines are joined by plat::CR, as in the other message texts here.
QString texto_sem_apostas() {
  return QStringList{
      QStringLiteral("Opsss!! Não há apostas no ficheiro selecionado?"),
      QString(),
      QStringLiteral("A fim de detetar o que poderá estar mal, verifique..."),
      QStringLiteral("1º Se selecionou o ficheiro correto;"),
      QStringLiteral("2º Se a formatação das apostas está bem feita;"),
      QStringLiteral("3º Se chaves estão neste formato: 01-02-03-04-05 + 06+07;"),
      QStringLiteral("   (a seguir ao 05 deve estar ESPAÇO, +, ESPAÇO, 06+07);"),
      QStringLiteral("4º Se o ficheiro boletim.txt está criado;"),
      QStringLiteral("5º Edite o ficheiro e coloque lá as suas apostas;"),
      QString(),
      QStringLiteral("Caso continue com problemas, pergunte no fórum, por favor."),
  }
      .join(CR);
}

// ---- Conversion to "chaves.log" ---------------------------------------------------------

const QString endereco_jogos_santa_casa = QStringLiteral("https://www.jogossantacasa.pt");

namespace {
// Reads the seven two-character fields at their fixed positions and rejoins them with the
// separators given.
QString juntar_campos(const QString &chave, QChar entre_numeros, QChar entre_estrelas) {
  std::array<QString, 7> campos;
  for (size_t i = 0; i < 5; ++i) campos[i] = campo_chave(chave, kPosNumeros[i]);
  for (size_t i = 0; i < 2; ++i) campos[5 + i] = campo_chave(chave, kPosEstrelas[i]);
  return linha_chave(campos, entre_numeros, entre_estrelas);
}
}  // namespace

// Numbers are joined by '-' and stars by '+'.
QString linha_formato_lumevanta(const QString &chave) { return juntar_campos(chave, u'-', u'+'); }

// Three lines: empty, the operator's site address with a prompt, and empty.
std::vector<QString> cabecalho_jogo_rapido() {
  return {QString(),
          endereco_jogos_santa_casa +
              QStringLiteral(" -> Quer 'jogar rápido' no site Jogos Santa Casa? Selecione, copie e cole..."),
          QString()};
}

// ---- Random bets files ------------------------------------------------------------------

int contagem_boletim(const QString &texto) {
  // The negated range test also sends NaN to 0, since every comparison with NaN is false.
  const double v = plat::val(texto);
  if (!(v >= 1.0 && v <= 1000.0)) return 0;
  // int() truncates, so "2.5" gives 2. A value such as 1000.9 was already rejected above.
  return int(v);
}

// Tries k = 1, 2 and so on until a name is free. With "10-chaves-1.txt" and "10-chaves-2.txt"
// taken, it gives "10-chaves-3.txt".
QString nome_boletim(int contagem, const QStringList &existentes) {
  for (int k = 1;; ++k) {
    const QString nome =
        QString::number(contagem) + QStringLiteral("-chaves-") + QString::number(k) + QStringLiteral(".txt");
    if (!existentes.contains(nome, Qt::CaseInsensitive)) return nome;
  }
}

QString chave_aleatoria(plat::Aleatorio &g) {
  std::array<int, 5> n{};
  for (;;) {
    // While rnd() stays below 1, scaling by 50, truncating and adding 1 gives 1 to 50.
    for (int &v : n) v = int(g.rnd() * 50.0) + 1;
    // When any two of the five values match, all five are drawn again rather than just one, until
    // five distinct values come out.
    bool distintos = true;
    for (int i = 0; i < 5 && distintos; ++i)
      for (int j = 0; j < i; ++j)
        if (n[size_t(i)] == n[size_t(j)]) {
          distintos = false;
          break;
        }
    if (distintos) break;
  }
  std::array<int, 2> e{};
  // The stars are drawn the same way: both are redrawn until they differ, each from 1 to 11.
  do {
    e[0] = int(g.rnd() * 11.0) + 1;
    e[1] = int(g.rnd() * 11.0) + 1;
  } while (e[0] == e[1]);
  // Numbers and stars are sorted separately, after the distinctness tests.
  std::sort(n.begin(), n.end());
  std::sort(e.begin(), e.end());
  return linha_chave(n[0], n[1], n[2], n[3], n[4], e[0], e[1]);
}

// The count appears here as the user wrote it, while the name already carries the count in use.
std::vector<QString> cabecalho_boletim(const QString &contagem_escrita, const QString &nome) {
  return {QStringLiteral("Boletim original criado com ") + contagem_escrita +
              QStringLiteral(" Apostas aleatórias.     Nome do ficheiro: ") + nome,
          QStringLiteral("Pode alterar, renomear ou apagar este ficheiro. Manter SEMPRE a formatação das chaves!"),
          QString()};
}

QString titulo_boletim_criado(const QString &nome) {
  return QStringLiteral("-> O ficheiro ") + nome + QStringLiteral(" foi criado com sucesso!");
}

// Lines are separated by plat::CR, with blank lines between the paragraphs.
QString texto_boletim_criado(const QString &nome, int contagem) {
  return QStringLiteral("Foi criado o ficheiro ") + nome + QStringLiteral(" com ") + QString::number(contagem) +
         QStringLiteral(" chaves aleatórias...") + CR + CR +
         QStringLiteral("Pode alterar, renomear ou apagar este ficheiro;") + CR +
         QStringLiteral("Deve manter SEMPRE a formatação das chaves!") + CR + CR +
         QStringLiteral("Para guardar as suas apostas faça assim:") + CR +
         QStringLiteral("Click em ABRIR FICHEIRO e altere as apostas.") + CR +
         QStringLiteral("Guarde as alterações efetuadas!") + CR;
}
