/*
 * Builds the group filter's values and texts from plain strings. A key's five two-digit fields and
 * a group's numbers each become a MascaraValores set, and contar_no_grupo takes their common
 * count. The debug box is assembled from a key line, the blocks from bloco_grupo and a closing
 * question, joined with plat::CR. The report lines of grupos.log are built separately from the
 * defined groups and the kept keys.
 */
#include "repeat_group_filters/grupos.h"

#include <QStringList>

#include "platform/ficheiros.h"
#include "platform/formatos.h"

namespace {
bool digito(QChar c) { return c >= u'0' && c <= u'9'; }
// Returns the two-digit number at p, or -1 when fewer than two characters remain there or either
// one is not a digit; "7 " or a lone "1" at the end of the text both give -1.
int valor(const QString &t, int p) {
  if (p + 1 >= t.size() || !digito(t.at(p)) || !digito(t.at(p + 1))) return -1;
  return (t.at(p).unicode() - u'0') * 10 + (t.at(p + 1).unicode() - u'0');
}
}  // namespace

MascaraValores numeros_da_chave(const QString &chave) {
  MascaraValores m;
  // Fields start three characters apart: "03 07 15 22 41" yields 3, 7, 15, 22 and 41.
  for (int p : {0, 3, 6, 9, 12}) m.marcar(valor(chave, p));
  return m;
}

MascaraValores numeros_do_grupo(const std::vector<QString> &numeros) {
  MascaraValores m;
  // Only entries of exactly two characters are read, so "7" or "007" add nothing to the set.
  for (const QString &n : numeros)
    if (n.size() == 2) m.marcar(valor(n, 0));
  return m;
}

QString descricao_grupo(int k, const std::vector<QString> &numeros) {
  QString d = QStringLiteral("Grupo ") + QString::number(k) + QStringLiteral(": ");
  for (const QString &n : numeros) d += n + QLatin1Char(' ');
  return d;
}

std::vector<QString> bloco_grupo(int k, int contagem, const QString &escolha, const QString &descricao, bool falha) {
  // A count of 1 takes the singular "número". The empty fourth line comes only with a pass, so a
  // failing block runs straight into whatever follows it.
  std::vector<QString> b = {
      QStringLiteral("-> ") + QString::number(contagem) +
          (contagem == 1 ? QStringLiteral(" número ") : QStringLiteral(" números ")) + QStringLiteral("no Grupo ") +
          QString::number(k),
      QStringLiteral("-> Condição: ") + escolha + (falha ? QStringLiteral(" ( NÃO CUMPRE! )") : QString()),
      QStringLiteral("-> ") + descricao};
  if (!falha) b.emplace_back();
  return b;
}

QString caixa_grupos(const QString &chave, const std::vector<QString> &blocos, bool rejeitar) {
  QStringList l = {QStringLiteral("-> Chave: ") + chave, QString()};
  for (const QString &b : blocos) l << b;
  // A rejecting box gets one more empty line before the closing dashes, standing in for the empty
  // line a failing block leaves out.
  if (rejeitar) l << QString();
  l << QString(50, u'-') + QStringLiteral("> ?") << QStringLiteral("Quer continuar a ver as MsgBoxes do Debug?");
  return l.join(plat::CR);
}

std::vector<QString> linhas_relatorio_grupos(const QString &ficheiro, const QString &ajuda,
                                             const std::vector<GrupoRelatorio> &grupos,
                                             const std::vector<QString> &mantidas) {
  std::vector<QString> l = {QString(),
                            QStringLiteral("Ficheiro filtrado por Grupos: ") + plat::nome_numa_linha(ficheiro),
                            QString(),
                            QStringLiteral("Visite o link abaixo para entender como é feita a Filtragem por Grupos:"),
                            QStringLiteral("-> ") + ajuda,
                            QString()};
  for (const GrupoRelatorio &g : grupos) {
    l.push_back(g.descricao);
    // Only the range text "Um" takes the singular wording; every other choice reads "números".
    l.push_back(QStringLiteral("Condição: ") + g.escolha +
                (g.escolha == QStringLiteral("Um") ? QStringLiteral(" número no Grupo ")
                                                   : QStringLiteral(" números no Grupo ")) +
                QString::number(g.k));
    l.emplace_back();
  }
  l.push_back(QStringLiteral("------------- Resultado -> ") + QString::number(mantidas.size()) +
              QStringLiteral(" chaves"));
  l.emplace_back();
  l.insert(l.end(), mantidas.begin(), mantidas.end());
  // When no key was kept, hint lines about the groups and conditions follow the result line.
  if (mantidas.empty())
    for (const char *t : {"", "-> Verifique os Grupos que definiu...", "-> Verifique as Condições que impôs...",
                          "-> Talvez tenha sido demasiado exigente!", ""})
      l.push_back(QString::fromUtf8(t));
  return l;
}
