/*
 * Turns numbers and dates into the program's Portuguese texts, and reads numbers back from text.
 * formatar reads a pattern into counts of digits and literal text. digitos_arredondados then gives
 * the value, rounded and scaled by 10^decimals, as one string of digits. formatar splits that
 * string into whole and fraction parts, trims and pads them, and groups the whole part with
 * agrupar. val gathers a lenient number into plain text and converts it with std::from_chars.
 */
#include "platform/formatos.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace plat {

namespace {

// round(|x| * 10^decimais), half away from zero, as decimal digits; the rounding works on the
// value's first 15 significant digits, so 0.125 written as 0.12500000000000003 or
// 0.12499999999999999 rounds the same way.
std::string digitos_arredondados(double ax, int decimais) {
  if (ax == 0.0) return "0";
  char buf[64];
  // %.14e writes 15 significant digits and the exponent: 0.125 gives "1.25000000000000e-01".
  std::snprintf(buf, sizeof buf, "%.14e", ax);
  std::string d;
  d.reserve(15);
  const char *p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.push_back(*p);
  // p points at the 'e'; atoi reads the signed exponent after it.
  const int expoente = std::atoi(p + 1);
  // For 0.125 with 2 decimals, the exponent is -1, so manter is 2: the digits "12" are kept, and
  // the next '5' makes them "13".
  const int manter = expoente + decimais + 1;  // digits before the rounding point
  // With manter 0 the first digit alone decides: 0.006 with 2 decimals gives "1" (0,01). With
  // manter below 0 the value rounds to "0".
  if (manter <= 0) return (manter == 0 && d[0] >= '5') ? "1" : "0";
  std::string r;
  // All 15 digits lie before the rounding point, so zeros pad out the scale: 1e20 with 0 decimals
  // gives the digits and then six zeros.
  if (manter >= static_cast<int>(d.size())) {
    r = d;
    r.append(static_cast<size_t>(manter) - d.size(), '0');
    return r;
  }
  r = d.substr(0, static_cast<size_t>(manter));
  // Carry: "999" turns into "000", i reaches -1, and a leading '1' gives "1000".
  if (d[static_cast<size_t>(manter)] >= '5') {
    int i = static_cast<int>(r.size()) - 1;
    for (; i >= 0; --i) {
      if (r[static_cast<size_t>(i)] == '9') {
        r[static_cast<size_t>(i)] = '0';
      } else {
        ++r[static_cast<size_t>(i)];
        break;
      }
    }
    if (i < 0) r.insert(r.begin(), '1');
  }
  return r;
}

// Puts a point before each digit whose count of remaining digits is a multiple of 3: "1234567"
// gives "1.234.567".
std::string agrupar(const std::string &inteiro) {
  std::string out;
  const size_t n = inteiro.size();
  out.reserve(n + n / 3);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back('.');
    out.push_back(inteiro[i]);
  }
  return out;
}

}  // namespace

QString formatar(double v, const QString &padrao) {
  // Read the pattern: literal text before and after the number, the digits it asks for.
  QString antes, depois;
  int zeros_inteiros = 0, zeros_decimais = 0, opcionais_decimais = 0;
  bool tem_digitos = false, agrupa = false, na_fracao = false, percentagem = false;
  for (QChar c : padrao) {
    const char16_t u = c.unicode();
    if (u == '0' || u == '#') {
      tem_digitos = true;
      // Once literal text has followed the number, any further placeholder is literal text too.
      if (!depois.isEmpty()) {  // placeholders after literal text: keep it simple
        depois += c;
        continue;
      }
      if (na_fracao) {
        if (u == '0')
          ++zeros_decimais;
        else
          ++opcionais_decimais;
      } else if (u == '0') {
        ++zeros_inteiros;
      }
    } else if (u == ',' && tem_digitos && !na_fracao && depois.isEmpty()) {
      agrupa = true;
    } else if (u == '.' && tem_digitos && !na_fracao && depois.isEmpty()) {
      na_fracao = true;
    } else {
      // A '%' sets percentage whether it comes before or after the number.
      if (u == '%') percentagem = true;
      (tem_digitos ? depois : antes) += c;
    }
  }
  // A pattern with no placeholders, or a value that is infinite or NaN, falls back to the general
  // form.
  if (!tem_digitos) return numero_geral(v);
  if (!std::isfinite(v)) return numero_geral(v);

  const int decimais = zeros_decimais + opcionais_decimais;
  // A percentage shifts the digits two places instead of multiplying by 100, which would
  // overflow to infinity for the largest values.
  std::string d = digitos_arredondados(std::fabs(v), decimais + (percentagem ? 2 : 0));
  // Padding gives the whole part at least one digit: "5" with 2 decimals becomes "005", so the
  // whole part is "0" and the fraction "05".
  if (d.size() <= static_cast<size_t>(decimais)) d.insert(0, static_cast<size_t>(decimais) + 1 - d.size(), '0');
  std::string inteiro = d.substr(0, d.size() - static_cast<size_t>(decimais));
  std::string fracao = d.substr(d.size() - static_cast<size_t>(decimais));
  // Optional '#' decimals lose their trailing zeros, down to the count of '0' decimals: "0.0#"
  // with 1.50 gives "1,5".
  while (opcionais_decimais > 0 && !fracao.empty() && fracao.back() == '0' &&
         static_cast<int>(fracao.size()) > zeros_decimais) {
    fracao.pop_back();
  }
  // Leading zeros: as many as the pattern asks, none otherwise.
  size_t primeiro = inteiro.find_first_not_of('0');
  if (primeiro == std::string::npos) primeiro = inteiro.size();
  inteiro.erase(0, primeiro);
  // A value below one under "##,##0" keeps its single "0"; a pattern with no '0' in its whole part
  // writes nothing there.
  if (static_cast<int>(inteiro.size()) < zeros_inteiros)
    inteiro.insert(0, static_cast<size_t>(zeros_inteiros) - inteiro.size(), '0');
  if (agrupa) inteiro = agrupar(inteiro);

  // The sign follows the rounded digits: -0.001 with "0.00" gives "0,00", with no minus.
  const bool zero = d.find_first_not_of('0') == std::string::npos;
  QString out = antes;
  if (v < 0 && !zero) out += QLatin1Char('-');
  out += QString::fromLatin1(inteiro.data(), static_cast<qsizetype>(inteiro.size()));
  if (!fracao.empty()) {
    out += QLatin1Char(',');
    out += QString::fromLatin1(fracao.data(), static_cast<qsizetype>(fracao.size()));
  }
  out += depois;
  return out;
}

QString dois_digitos(int v) {
  // Most callers write key numbers: spare them the pattern's reading.
  if (v >= 0 && v < 100) {
    const QChar d[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
    return QString(d, 2);
  }
  return formatar(v, QStringLiteral("00"));
}

QString euros(double v) { return formatar(v, QStringLiteral("##,##0.00€")); }

QString formatar_data(const QDate &data, const QString &padrao) {
  QString out;
  for (qsizetype i = 0; i < padrao.size();) {
    const QStringView resto = QStringView(padrao).mid(i);
    // Fields are matched in any case, so "MM" is the month too; a lone 'y' or 'm' is copied as it
    // stands.
    if (resto.startsWith(u"yyyy", Qt::CaseInsensitive)) {
      out += QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
      i += 4;
    } else if (resto.startsWith(u"mm", Qt::CaseInsensitive)) {
      out += QStringLiteral("%1").arg(data.month(), 2, 10, QLatin1Char('0'));
      i += 2;
    } else if (resto.startsWith(u"dd", Qt::CaseInsensitive)) {
      out += QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0'));
      i += 2;
    } else {
      out += padrao[i];
      ++i;
    }
  }
  return out;
}

QString data_geral(const QDateTime &momento) {
  const QDate d = momento.date();
  const QTime t = momento.time();
  QString out = formatar_data(d, QStringLiteral("dd-mm-yyyy"));
  // Milliseconds are ignored when testing for midnight.
  if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return out;
  char buf[16];
  std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", t.hour(), t.minute(), t.second());
  return out + QLatin1String(buf);
}

QString numero_geral(double v) {
  // -0.0 also compares equal to zero and gives "0".
  if (v == 0.0) return QStringLiteral("0");
  char buf[64];
  // %.15G switches to exponent form for exponents below -4 or from 15 up, and drops trailing
  // zeros.
  std::snprintf(buf, sizeof buf, "%.15G", v);
  QString out = QString::fromLatin1(buf);
  out.replace(QLatin1Char('.'), QLatin1Char(','));
  return out;
}

double val(const QString &texto) {
  // Gather the characters of the leading number, skipping blanks, then convert.
  std::string n;
  n.reserve(32);
  const qsizetype tamanho = texto.size();
  qsizetype i = 0;
  // Blanks are skipped even between digits: "1 234" gives 1234.
  auto ignorado = [](char16_t c) { return c == ' ' || c == '\t' || c == '\n'; };
  auto digito = [](char16_t c) { return c >= '0' && c <= '9'; };
  auto saltar = [&] {
    while (i < tamanho && ignorado(texto[i].unicode())) ++i;
  };
  saltar();
  bool negativo = false;
  if (i < tamanho && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) {
    negativo = texto[i] == QLatin1Char('-');
    ++i;
  }
  bool ha_digitos = false, ponto = false;
  for (; i < tamanho; ++i) {
    const char16_t c = texto[i].unicode();
    if (ignorado(c)) continue;
    if (digito(c)) {
      n.push_back(static_cast<char>(c));
      ha_digitos = true;
    } else if (c == '.' && !ponto) {
      n.push_back('.');
      ponto = true;
    } else {
      break;
    }
  }
  // A text with a sign or point but no digits gives 0.
  if (!ha_digitos) return 0.0;
  if (i < tamanho) {
    const char16_t c = texto[i].unicode();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      std::string e = "e";
      qsizetype j = i + 1;
      while (j < tamanho && ignorado(texto[j].unicode())) ++j;
      if (j < tamanho && (texto[j] == QLatin1Char('-') || texto[j] == QLatin1Char('+'))) {
        e.push_back(static_cast<char>(texto[j].unicode()));
        ++j;
      }
      bool ha_exp = false;
      for (; j < tamanho; ++j) {
        const char16_t d = texto[j].unicode();
        if (ignorado(d)) continue;
        if (!digito(d)) break;
        e.push_back(static_cast<char>(d));
        ha_exp = true;
      }
      // The exponent is added only when it has digits: "12e" gives 12. A 'D' is read as 'e'.
      if (ha_exp) n += e;
    }
  }
  double r = 0.0;
  const auto res = std::from_chars(n.data(), n.data() + n.size(), r);
  // from_chars leaves r untouched when the value is out of range, so r is set here; an exponent of
  // "e-" means underflow. The sign is applied afterwards, so a large negative value gives minus
  // the largest double.
  if (res.ec == std::errc::result_out_of_range) {
    // Too large for a double: the largest one; too small: zero.
    r = (n.find("e-") != std::string::npos) ? 0.0 : std::numeric_limits<double>::max();
  }
  return negativo ? -r : r;
}

}  // namespace plat
