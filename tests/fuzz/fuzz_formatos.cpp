// Lenient number reading and the number and date formats.
//  - val: never crashes and always gives a finite number; it is the number a plain reading
//    of the text gives (blanks, tabs and LFs dropped, sign, digits, one ".", an E or D
//    exponent, converted by strtod; too large gives the largest double, too small 0); a
//    number written with "." and "e" reads back as itself; leading blanks and trailing
//    text do not change it.
//  - formatar: any double and any pattern is safe; with one of the program's patterns per
//    input, any finite value is written with the pattern's layout (sign, thousands points
//    every three digits, at least the pattern's digits, exactly its decimals, its suffix)
//    and the digits, read back through "." and ",", are the value (times 100 for a
//    percentage) rounded to those decimals, on 15 significant digits.
//  - numero_geral: reads back to the value within 15 significant digits; data_geral and
//    formatar_data write the date's own fields.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz_comum.h"
#include "platform/cp1252.h"
#include "platform/formatos.h"

namespace {

bool ignorado(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool digito(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number a text says, or `abaixo` true when strtod underflowed (val then may give 0 or
// the denormal).
double modelo_val(const QString &texto, bool &abaixo) {
  abaixo = false;
  std::u16string s;
  for (QChar c : texto)
    if (!ignorado(c.unicode())) s.push_back(c.unicode());
  size_t i = 0;
  std::string n;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) n.push_back(static_cast<char>(s[i++]));
  bool ha = false, ponto = false;
  for (; i < s.size(); ++i) {
    if (digito(s[i])) {
      ha = true;
      n.push_back(static_cast<char>(s[i]));
    } else if (s[i] == u'.' && !ponto) {
      ponto = true;
      n.push_back('.');
    } else {
      break;
    }
  }
  if (!ha) return 0.0;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e' || s[i] == u'D' || s[i] == u'd')) {
    std::string e = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) e.push_back(static_cast<char>(s[j++]));
    bool ha_exp = false;
    for (; j < s.size() && digito(s[j]); ++j) {
      e.push_back(static_cast<char>(s[j]));
      ha_exp = true;
    }
    if (ha_exp) n += e;
  }
  errno = 0;
  double r = std::strtod(n.c_str(), nullptr);
  if (std::isinf(r)) r = std::copysign(std::numeric_limits<double>::max(), r);
  if (errno == ERANGE && std::fabs(r) < std::numeric_limits<double>::min()) abaixo = true;
  return r;
}

void verificar_val(const QString &texto) {
  const double v = plat::val(texto);
  EXIGIR(std::isfinite(v), "val not finite: [%s]", fuzz::mostrar(texto).constData());
  bool abaixo = false;
  const double m = modelo_val(texto, abaixo);
  EXIGIR(v == m || (abaixo && (v == 0.0 || std::fabs(v) < std::numeric_limits<double>::min())),
         "val [%s] = %.17g, expected %.17g", fuzz::mostrar(texto).constData(), v, m);
  const double com_resto = plat::val(QStringLiteral(" \t\n") + texto + QStringLiteral("x1"));
  EXIGIR(std::memcmp(&com_resto, &v, sizeof v) == 0, "blanks before / text after changed val [%s]",
         fuzz::mostrar(texto).constData());
}

struct Padrao {
  const char *texto;
  int minimo_inteiros, decimais;
  bool agrupa, percentagem;
  const char *sufixo;
};

const Padrao kPadroes[] = {
    {"0", 1, 0, false, false, ""},
    {"00", 2, 0, false, false, ""},
    {"000", 3, 0, false, false, ""},
    {"00000", 5, 0, false, false, ""},
    {"###,###,##0", 1, 0, true, false, ""},
    {"##,##0", 1, 0, true, false, ""},
    {"0.00%", 1, 2, false, true, "%"},
    {"0.0 %", 1, 1, false, true, " %"},
    {"0.00 %", 1, 2, false, true, " %"},
    {"##,##0.00€", 1, 2, true, false, "€"},
    {"##,##0.00 EUR", 1, 2, true, false, " EUR"},
};

// Checks the layout of `s` and gives the value its digits say.
long double ler_formatado(const QString &s, const Padrao &p) {
  const QString sufixo = QString::fromUtf8(p.sufixo);
  EXIGIR(s.endsWith(sufixo), "[%s] lacks its suffix (%s)", fuzz::mostrar(s).constData(), p.texto);
  QString corpo = s.left(s.size() - sufixo.size());
  bool negativo = corpo.startsWith(QLatin1Char('-'));
  if (negativo) corpo.remove(0, 1);
  const qsizetype virgula = corpo.indexOf(QLatin1Char(','));
  QString inteiro = virgula < 0 ? corpo : corpo.left(virgula);
  const QString fracao = virgula < 0 ? QString() : corpo.mid(virgula + 1);
  EXIGIR(fracao.size() == p.decimais && (p.decimais > 0) == (virgula >= 0), "[%s]: decimals (%s)",
         fuzz::mostrar(s).constData(), p.texto);
  if (p.agrupa) {
    const QStringList grupos = inteiro.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < grupos.size(); ++i)
      EXIGIR(i == 0 ? (grupos[i].size() >= 1 && grupos[i].size() <= 3) : grupos[i].size() == 3,
             "[%s]: thousands groups (%s)", fuzz::mostrar(s).constData(), p.texto);
    inteiro = grupos.join(QString());
  }
  EXIGIR(inteiro.size() >= p.minimo_inteiros, "[%s]: too few digits (%s)", fuzz::mostrar(s).constData(), p.texto);
  EXIGIR(inteiro.size() == p.minimo_inteiros || inteiro[0] != QLatin1Char('0'), "[%s]: leading zeros (%s)",
         fuzz::mostrar(s).constData(), p.texto);
  std::string n;
  for (QChar c : inteiro + fracao) {
    EXIGIR(digito(c.unicode()), "[%s]: not a digit (%s)", fuzz::mostrar(s).constData(), p.texto);
    n.push_back(static_cast<char>(c.unicode()));
  }
  long double r = std::strtold(n.c_str(), nullptr) / std::pow(10.0L, p.decimais);
  EXIGIR(!negativo || r != 0, "[%s]: minus zero (%s)", fuzz::mostrar(s).constData(), p.texto);
  return negativo ? -r : r;
}

void verificar_formatar(double v, const Padrao &p) {
  {
    const QString s = plat::formatar(v, QString::fromUtf8(p.texto));
    if (!std::isfinite(v)) {
      EXIGIR(s == plat::numero_geral(v), "formatar(%g, %s) = [%s]", v, p.texto, fuzz::mostrar(s).constData());
      return;
    }
    const long double escalado = static_cast<long double>(v) * (p.percentagem ? 100 : 1);
    const long double lido = ler_formatado(s, p);
    // Half a unit of the last decimal, plus the rounding to 15 significant digits.
    const long double margem = 0.5L * std::pow(10.0L, -p.decimais) * (1 + 1e-9L) + std::fabs(escalado) * 1e-14L;
    EXIGIR(std::fabs(lido - escalado) <= margem, "formatar(%.17g, %s) = [%s], value %.17Lg", v, p.texto,
           fuzz::mostrar(s).constData(), escalado);
    EXIGIR(lido == 0 || (lido < 0) == (v < 0), "formatar(%.17g, %s) = [%s]: sign", v, p.texto,
           fuzz::mostrar(s).constData());
  }
}

void verificar_numero_geral(double v) {
  const QString s = plat::numero_geral(v);
  if (!std::isfinite(v)) return;
  EXIGIR(!s.contains(QLatin1Char('.')) && s.count(QLatin1Char(',')) <= 1, "numero_geral(%.17g) = [%s]", v,
         fuzz::mostrar(s).constData());
  QString t = s;
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  // Read back in long double: 15 digits of the largest doubles round up past the range.
  const long double lido = std::strtold(t.toLatin1().constData(), nullptr);
  EXIGIR(std::fabs(lido - v) <= std::fabs(static_cast<long double>(v)) * 5.1e-15L, "numero_geral(%.17g) = [%s]", v,
         fuzz::mostrar(s).constData());
}

void verificar_datas(fuzz::Leitor &r) {
  const int ano = 1 + r.valor<uint16_t>() % 9999, mes = 1 + r.byte() % 12, dia = 1 + r.byte() % 31;
  const int h = r.byte() % 24, m = r.byte() % 60, seg = r.byte() % 60;
  const QDate d(ano, mes, dia);
  if (!d.isValid()) return;
  const QString s = plat::data_geral(QDateTime(d, QTime(h, m, seg)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", dia, mes, ano);
  QString esperado = QString::fromLatin1(buf);
  if (h || m || seg) {
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", h, m, seg);
    esperado += QString::fromLatin1(buf);
  }
  EXIGIR(s == esperado, "data_geral gave [%s], expected [%s]", fuzz::mostrar(s).constData(),
         esperado.toLatin1().constData());
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", ano, mes, dia);
  EXIGIR(plat::formatar_data(d, QStringLiteral("yyyy/mm/dd")) == QString::fromLatin1(buf), "formatar_data");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  fuzz::Leitor r{dados, tamanho};
  const double v = r.valor<double>();
  const double pequeno = static_cast<double>(r.valor<int64_t>() % 1000000000000000LL) /
                         std::pow(10.0, r.byte() % 20);  // below 1e15, few digits
  const Padrao &padrao = kPadroes[r.byte() % std::size(kPadroes)];
  verificar_formatar(v, padrao);
  verificar_formatar(pequeno, padrao);
  verificar_formatar(-pequeno, padrao);
  verificar_numero_geral(v);
  verificar_numero_geral(pequeno);
  verificar_datas(r);

  // The rest of the input as text, both ways: for val and as a pattern.
  const QString texto = plat::de_cp1252(reinterpret_cast<const char *>(r.p), static_cast<qsizetype>(r.resto));
  const QString texto16 = fuzz::utf16_de(r.p, r.resto);
  verificar_val(texto);
  verificar_val(texto16);
  for (double x : {v, pequeno}) {
    const double de_volta = plat::val(QString::number(x, 'g', 17));
    EXIGIR(!std::isfinite(x) || de_volta == x || (std::fabs(x) < std::numeric_limits<double>::min() && de_volta == 0),
           "val(%.17g) = %.17g", x, de_volta);
  }
  for (const QString &padrao : {texto, texto16}) {
    const QString s = plat::formatar(v, padrao);
    const QString s2 = plat::formatar(pequeno, padrao);
    bool tem_digitos = false;
    for (QChar c : padrao) tem_digitos |= c == QLatin1Char('0') || c == QLatin1Char('#');
    if (!tem_digitos) EXIGIR(s == plat::numero_geral(v) && s2 == plat::numero_geral(pequeno), "pattern without digits");
    (void)plat::formatar_data(QDate(2004, 2, 13), padrao);
  }
  return 0;
}
