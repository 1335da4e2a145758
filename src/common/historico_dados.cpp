/*
 * Turns the built-in draw lines and the reference prize texts into values the program can use.
 * historico_sorteios converts each Latin-1 draw line to a QString, historico builds that list once
 * and hands back the same vector afterwards, and valores_premios_referencia reads each prize text
 * through normalizar_premio and plat::val.
 */
#include "common/historico_dados.h"

#include "platform/formatos.h"

const std::array<QString, 13> textos_premios_referencia = {
    QStringLiteral("€ 15.000.000,00 "), QStringLiteral("€ 495.368,14  "), QStringLiteral("€ 165.122,71  "),
    QStringLiteral("€ 7.076,68  "),     QStringLiteral("€ 292,47  "),     QStringLiteral("€ 134,36  "),
    QStringLiteral("€ 88,91  "),        QStringLiteral("€ 26,36  "),      QStringLiteral("€ 18,04  "),
    QStringLiteral("€ 14,00  "),        QStringLiteral("€ 13,55  "),      QStringLiteral("€ 9,28  "),
    QStringLiteral("€ 4,28  "),
};

QStringList historico_sorteios() {
  QStringList r;
  r.reserve(kTotalSorteios);
  for (const char *l : linhas_historico) r << QString::fromLatin1(l);
  return r;
}

const std::vector<QString> &historico() {
  // A function-local static, so the list is converted on the first call only and that one vector
  // is shared by every later caller.
  static const std::vector<QString> linhas = [] {
    const QStringList l = historico_sorteios();
    return std::vector<QString>(l.begin(), l.end());
  }();
  return linhas;
}

QString normalizar_premio(const QString &texto) {
  QString digitos;
  for (QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digitos += c;
  // Padding to three digits leaves at least one digit before the point: "€ 4,28  " gives "4.28",
  // "5" gives "0.05" and a text with no digits gives "0.00".
  if (digitos.size() < 3) digitos = QString(3 - digitos.size(), QLatin1Char('0')) + digitos;
  return digitos.left(digitos.size() - 2) + QLatin1Char('.') + digitos.right(2);
}

std::array<double, 13> valores_premios_referencia() {
  std::array<double, 13> v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = plat::val(normalizar_premio(textos_premios_referencia[i]));
  return v;
}
