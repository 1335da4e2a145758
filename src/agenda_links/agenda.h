#pragma once
// The agenda's reminder lines: "yyyy-mm-dd - text". Built here, read back by position.
#include <QDate>
#include <QString>
#include <QStringList>

namespace agenda {

// The file of the agenda, in the current folder, found by this exact name.
inline const QString nome_ficheiro = QStringLiteral("alertas.dat");

// The only reminder of an agenda without file or without lines.
inline const QString alerta_padrao = QStringLiteral(
    "2030-12-31 - Guarde aqui os Alertas e Lembretes que precisar. Cada Alerta ou Lembrete pode conter até "
    "500 caracteres. Tente simplificar colocando pequenos textos, fáceis de entender no futuro. É necessário "
    "ser apenas eficaz e não confuso.");

// Longest reminder text, and the number of reminders from which no more are added.
constexpr int max_texto = 500;
// The longest line the agenda builds (date, " - ", text); lines read from the file are cut to it.
constexpr int largura_linha = 13 + max_texto;
constexpr int limite_alertas = 32000;

// The items of the year, month and day lists.
QStringList anos();   // "2014" .. "2030"
QStringList meses();  // "01" .. "12"
QStringList dias();   // "01" .. "31"

// Every line break in the text (CR LF, CR, LF, and the Unicode line and paragraph
// separators) becomes one blank, so a reminder always stays on its dated line.
QString sem_quebras(const QString &texto);

// The reminder line for the chosen date parts and the typed text: the text without line
// breaks, cut to max_texto characters, its first character in upper case.
QString construir_linha(const QString &ano, const QString &mes, const QString &dia, const QString &texto);

// The parts of a line, by position ("" where the line is too short).
QString ano_de(const QString &linha);    // characters 1-4
QString mes_de(const QString &linha);    // characters 6-7
QString dia_de(const QString &linha);    // characters 9-10
QString texto_de(const QString &linha);  // from character 14

// Whether the line begins with a date "yyyy-mm-dd" as the agenda writes it: four digits,
// a month 01..12 and a day 01..31 (the day lists offer 31 days in every month).
bool datada(const QString &linha);

// Whether the reminder is due: it is dated and its first ten characters, compared as text,
// are not later than today written "yyyy-mm-dd". A line without a date (empty, or written
// by hand or by another program) is listed but never due, so it cannot block the exit.
bool devido(const QString &linha, const QDate &hoje);

// The line to select after deleting line `apagada`, the list now holding `restantes`
// lines: the one that followed it, else the new last one; -1 when the list is empty.
int indice_apos_apagar(int apagada, int restantes);

// The hint written into the status line for the control under the pointer; a null
// string for controls that leave the status line as it is.
QString dica(const QString &controlo);
// Whether the agenda's last save in this run failed (the file could not be written, or the
// window refused to write it); a save that works clears it. The start window then lets the
// user leave with a reminder due.
bool &gravacao_falhada();

// The status line's default text (the window's background).
extern const QString dica_padrao;

}  // namespace agenda
