/*
 * Builds and reads the agenda's fixed-position reminder lines. Every reader relies on the layout
 * that construir_linha writes: the date in characters 0–9, " - " in 10–12 and the text from 13.
 * The date lists, the due test and the post-delete index all feed the reminder window, while the
 * hint table and the failed-save flag are lookups shared for the whole run.
 */
#include "agenda_links/agenda.h"

#include <QHash>

#include "platform/formatos.h"

namespace agenda {

namespace {
// Pads each number with zeros to the given width, so numeros(1, 12, 2) gives "01" .. "12"; a
// number wider than largura is kept whole.
QStringList numeros(int de, int ate, int largura) {
  QStringList l;
  for (int i = de; i <= ate; ++i) l << QStringLiteral("%1").arg(i, largura, 10, QChar('0'));
  return l;
}
}  // namespace

QStringList anos() { return numeros(2014, 2030, 4); }
QStringList meses() { return numeros(1, 12, 2); }
QStringList dias() { return numeros(1, 31, 2); }

QString sem_quebras(const QString &texto) {
  QString r;
  r.reserve(texto.size());
  // A CR followed by LF is consumed as one break, so "a\r\nb" becomes "a b", not "a  b"; a lone CR
  // also becomes one blank.
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == plat::CR) {
      if (i + 1 < texto.size() && texto[i + 1] == QChar('\n')) ++i;
      r += QChar(' ');
    } else if (c == QChar('\n') || c == QChar(0x0B) || c == QChar(0x0C) || c == QChar(0x85) || c == QChar(0x2028) ||
               c == QChar(0x2029)) {
      r += QChar(' ');
    } else {
      r += c;
    }
  }
  return r;
}

QString construir_linha(const QString &ano, const QString &mes, const QString &dia, const QString &texto) {
  // Breaks are removed before cutting, so the 500-character limit counts the final text. Empty
  // text still yields "yyyy-mm-dd - ".
  QString t = sem_quebras(texto).left(max_texto);
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  return ano + QChar('-') + mes + QChar('-') + dia + QStringLiteral(" - ") + t;
}

QString ano_de(const QString &linha) { return linha.left(4); }
QString mes_de(const QString &linha) { return linha.mid(5, 2); }
QString dia_de(const QString &linha) { return linha.mid(8, 2); }
// The text starts at 13, after the 10 date characters and the 3 characters of " - ".
QString texto_de(const QString &linha) { return linha.mid(13); }

bool datada(const QString &linha) {
  if (linha.size() < 10) return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (linha[i] < QChar('0') || linha[i] > QChar('9')) return false;
  if (linha[4] != QChar('-') || linha[7] != QChar('-')) return false;
  // Two digits give 0–99 here, so "00" or "13" as a month is rejected; day 31 passes for any
  // month.
  const int mes = linha.mid(5, 2).toInt();
  const int dia = linha.mid(8, 2).toInt();
  return mes >= 1 && mes <= 12 && dia >= 1 && dia <= 31;
}

bool devido(const QString &linha, const QDate &hoje) {
  if (!datada(linha)) return false;
  const QString hoje_texto = plat::formatar_data(hoje, QStringLiteral("yyyy-mm-dd"));
  // Zero-padded dates of equal length compare as text in date order: "2024-03-05" is not later
  // than "2024-03-10", so that reminder is due.
  return QString::compare(linha.left(10), hoje_texto, Qt::CaseSensitive) <= 0;
}

// For example, deleting index 2 of 5 leaves 4 and selects 2; deleting index 4 of 5 leaves 4 and
// selects 3; deleting the only line selects -1.
int indice_apos_apagar(int apagada, int restantes) {
  if (restantes > apagada) return apagada;
  if (restantes >= 1) return restantes - 1;
  return -1;
}

const QString dica_padrao = QStringLiteral(
    "Use o Módulo de Alertas e Lembretes para não se esquecer de nada. É simples. É prático. É eficaz...");

QString dica(const QString &controlo) {
  static const QHash<QString, QString> dicas = {
      {QStringLiteral("Label1"), QStringLiteral("Click para Adicionar um novo Alerta ou Lembrete...")},
      {QStringLiteral("Label2"), QStringLiteral("Click para modificar o Alerta ou Lembrete selecionado...")},
      {QStringLiteral("Label3"), QStringLiteral("Click para apagar o Alerta selecionado...")},
      {QStringLiteral("Label4"),
       QStringLiteral("Click para Abrir a Agenda do Google. Sabe que pode receber Alertas por email e por SMS?")},
      {QStringLiteral("Label5"),
       QStringLiteral("Click para apagar rapidamente o texto. O objetivo é escrever rapidamente um Alerta ou "
                      "Lembrete diferente...")},
      {QStringLiteral("Label6"),
       QStringLiteral("Click para Salvar os Alertas ou Lembretes exatamente como estão atualmente...")},
      {QStringLiteral("Label7"), QStringLiteral("Define aqui a data dos Alertas ou Lembretes...")},
      {QStringLiteral("Label8"),
       QStringLiteral("Click para obter Ajuda a este Módulo no nosso fórum. Saiba todos os truques. Faça "
                      "sugestões...")},
      {QStringLiteral("Label11"), QStringLiteral("Já terminou? Click para Fechar o Módulo de Alertas e Lembretes...")},
      {QStringLiteral("Text1"),
       QStringLiteral("Escreva aqui o Alerta ou Lembrete. Use um texto simples para entender no futuro...")},
  };
  // value() returns a null QString for a name not in the table.
  return dicas.value(controlo);
}

// One function-local flag serves the whole run; it is returned by reference so callers can set and
// clear it.
bool &gravacao_falhada() {
  static bool falhou = false;
  return falhou;
}

}  // namespace agenda
