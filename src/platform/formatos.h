#pragma once
// Number and date formats, and the line break of the program's texts. Numbers are always
// written the Portuguese way, whatever the locale: decimal comma, thousands point
// ("100.848.157", "15.000.000,00€", "25,0 %").

#include <QDate>
#include <QDateTime>
#include <QString>

namespace plat {

// The line break of captions and message texts: they show it as a new line.
inline constexpr QChar CR = u'\r';

// Formats v with one of the program's patterns:
//   "0", "00", "000", "00000"            whole number with at least that many digits
//   "###,###,##0", "##,##0"              whole number with thousands points
//   "0.00%", "0.0 %", "0.00 %"           v times 100 with that many decimals and the sign
//   "##,##0.00€", "##,##0.00 EUR"        money, thousands points, two decimals, the suffix
// Rounds half away from zero (on the value's 15 significant digits). An unknown pattern
// gives numero_geral(v).
QString formatar(double v, const QString &padrao);

// A whole number in at least two digits, as formatar(v, "00") writes it: "07", "50", "123",
// "-05".
QString dois_digitos(int v);

// An amount of money as the windows and reports show it: formatar(v, "##,##0.00€"),
// "15.000.000,00€".
QString euros(double v);

// Formats a date with a pattern of "yyyy", "mm" and "dd" fields, other characters as they
// stand ("yyyy-mm-dd" gives "2015-04-17").
QString formatar_data(const QDate &data, const QString &padrao);

// The general date form: "dd-mm-yyyy hh:mm:ss"; at exactly midnight the date alone.
QString data_geral(const QDateTime &momento);

// A number written without a pattern: whole numbers in plain digits, fractions with a
// decimal comma, at most 15 significant digits, no trailing zeros; from 1E+15 up and below
// 0,0001 in exponent form ("1,23456789012346E+20", "1E-05").
QString numero_geral(double v);

// The leading number of a text, read the lenient way: blanks, tabs and line feeds are
// skipped anywhere in the number, an optional sign, digits, "." as the decimal point, an
// optional exponent (E or D); reading stops at the first other character; 0 when the text
// holds no number ("12abc" gives 12, "abc" gives 0).
double val(const QString &texto);

// The order of a sorted list's items: by text, case ignored (below 0, 0 or above 0 as a
// comes before, with or after b).
inline int comparar_itens_lista(const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive); }

}  // namespace plat
