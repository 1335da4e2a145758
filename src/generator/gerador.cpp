/*
 * Implements the generator's random draw and the text of its key file over plain values.
 * valor_dois_digitos turns a two-character text into 0..99 for sortear_chave_de. nome_sistema and
 * proximo_numero_sistema propose a free "sistema-NNNNN" name. linhas_abertura, linha_da_chave and
 * linhas_fecho build the file's lines in order, and renomear_linhas rewrites the opening and end
 * lines when the file must go under another name.
 */
#include "generator/gerador.h"

#include "common/aleatorio_texto.h"
#include "common/chaves.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"

namespace gerador {

int valor_dois_digitos() {
  const QString t = sortear_dois_digitos();
  // Any text not exactly two characters long yields 0; otherwise "07" gives 0·10 + 7 = 7.
  if (t.size() != 2) return 0;
  return (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
}

ChaveGerada sortear_chave_aleatoria() {
  return sortear_chave_de([] { return valor_dois_digitos(); });
}

QString nome_sistema(int numero) {
  return QStringLiteral("sistema-") + plat::formatar(numero, QStringLiteral("00000"));
}

int proximo_numero_sistema(const std::vector<QString> &nomes) {
  // With k names the first free number is at most k + 1, so larger numbers need no place in
  // the table: its size follows the count of names, never the largest number in them.
  const std::size_t teto = nomes.size() + 1;
  std::vector<char> usados(teto + 1, 0);
  for (const QString &s : nomes) {
    // Numbers already taken, whatever the letter case of the name.
    if (s.size() < 17 || !s.startsWith(QStringLiteral("sistema-"), Qt::CaseInsensitive) ||
        !s.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
      continue;
    // "sistema-" is 8 characters and ".txt" 4, so this takes what lies between; the size check
    // leaves at least 5 there, e.g. "00042" from "sistema-00042.txt".
    const QString meio = s.mid(8, s.size() - 12);
    bool ok = false;
    const int v = meio.toInt(&ok);
    // Only the zero-padded five-digit form counts: "sistema-000042.txt" gives 42, which formats as
    // "00042" and not "000042", so it is skipped.
    if (!ok || v < 1 || meio != plat::formatar(v, QStringLiteral("00000"))) continue;
    if (static_cast<std::size_t>(v) <= teto) usados[static_cast<std::size_t>(v)] = 1;
  }
  std::size_t n = 1;
  while (n <= teto && usados[n]) ++n;
  return static_cast<int>(n);
}

void renomear_linhas(std::vector<QString> &linhas, const QString &nome, const QString &caminho, const QString &novo,
                     const QString &novo_caminho) {
  // Matches the line linha_inicio_ficheiro writes; only the name is swapped and the text after it
  // is kept.
  const QString inicio = QStringLiteral(" -> ") + nome + QStringLiteral(".txt ");
  const QString fim = QStringLiteral("O ficheiro ") + plat::nome_numa_linha(caminho) + QStringLiteral(" foi ");
  if (!linhas.empty() && linhas.front().startsWith(inicio))
    linhas.front() = QStringLiteral(" -> ") + novo + QStringLiteral(".txt ") + linhas.front().mid(inicio.size());
  // Searching from the back rewrites only the last end line; the path goes through nome_numa_linha
  // as linhas_fecho does, so the prefix matches.
  for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
    if (it->startsWith(fim)) {
      *it = QStringLiteral("O ficheiro ") + plat::nome_numa_linha(novo_caminho) + QStringLiteral(" foi ") +
            it->mid(fim.size());
      break;
    }
}

QString aviso_nome_ocupado(const QString &nome, const QString &novo) {
  // The two leading CRs set the warning apart from the end message it is added to.
  return QString(plat::CR) + plat::CR + QStringLiteral("-> o nome ") + nome +
         QStringLiteral(".txt já estava ocupado por outro ficheiro: o sistema foi gravado como ") + novo +
         QStringLiteral(".txt.");
}

QString linha_inicio_ficheiro(const QString &nome, const QDateTime &inicio) {
  return QStringLiteral(" -> ") + nome + QStringLiteral(".txt iniciado em ") + plat::data_geral(inicio);
}

std::vector<QString> linhas_abertura(const QString &nome, const QDateTime &inicio, const std::vector<QString> &resumo) {
  std::vector<QString> v;
  // First line, empty line, summary, empty line: the summary size plus 3.
  v.reserve(resumo.size() + 3);
  v.push_back(linha_inicio_ficheiro(nome, inicio));
  v.push_back(QString());
  v.insert(v.end(), resumo.begin(), resumo.end());
  v.push_back(QString());
  return v;
}

QString linha_da_chave(const ChaveGerada &k) {
  // Reads the ascending arrays, so completar must have run; the draw order is not written.
  return linha_chave(k.numeros[0], k.numeros[1], k.numeros[2], k.numeros[3], k.numeros[4], k.estrelas[0],
                     k.estrelas[1]);
}

std::vector<QString> linhas_fecho(long long geradas, long long apuradas, long long rejeitadas, const QString &caminho,
                                  bool terminado) {
  // Six lines; terminado picks the end line's wording, whose "O ficheiro <path> foi " prefix
  // renomear_linhas later looks for.
  return {
      QString(),
      QStringLiteral("chaves geradas: ") + QString::number(geradas) + QStringLiteral("  chaves apuradas: ") +
          QString::number(apuradas) + QStringLiteral("  chaves rejeitadas: ") + QString::number(rejeitadas),
      QString(),
      // The path on one line, as a report names a file: a folder's name may hold a line feed.
      QStringLiteral("O ficheiro ") + plat::nome_numa_linha(caminho) +
          (terminado ? QStringLiteral(" foi finalizado normalmente.")
                     : QStringLiteral(" foi interrompido antes de finalizar normalmente!")),
      QString(),
      QString(),
  };
}

QString mensagem_fim(const QString &nome, const QString &caminho) {
  // The path goes on its own line under the name, made one line as in linhas_fecho.
  return QStringLiteral("-> o sistema vai ser gravado com o nome: ") + nome + QStringLiteral(".txt") + plat::CR +
         QStringLiteral("-> ") + plat::nome_numa_linha(caminho);
}

}  // namespace gerador
