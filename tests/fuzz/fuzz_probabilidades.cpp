// The probability window's fixed key and calculator values.
//  - valor_caixa: any text; "&H" and "&O" (any case, after blanks) read the hexadecimal or
//    octal digits that follow, blanks and tabs skipped, up to the first other character;
//    any other text reads as the lenient number reading.
//  - verificar_chave_fixa: seven boxes of any text, whole (pasted) or cut to the boxes' two
//    characters. It says the first fault in the window's order, and on success gives each
//    box's value rounded (halves up) in two digits: five different numbers 1..50, two
//    different stars 1..11.
//  - The calculator: with the boxes' two characters every result is finite and is the
//    product the rule says (K 0 gives 1, K above a non-negative N gives 0); any longer text
//    still gives a result in bounded time.

#include <QStringList>
#include <array>
#include <cmath>

#include "common/aleatorio_texto.h"
#include "fuzz_comum.h"
#include "platform/cp1252.h"
#include "platform/formatos.h"
#include "probability/simulacao_probabilidades.h"

namespace {

using namespace simulacao_probabilidades;

double modelo_caixa(const QString &texto) {
  QString s = texto;
  qsizetype i = 0;
  while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t'))) ++i;
  if (i + 1 < s.size() && s[i] == QLatin1Char('&')) {
    const char16_t p = s[i + 1].unicode();
    const int base = (p == u'H' || p == u'h') ? 16 : (p == u'O' || p == u'o') ? 8 : 0;
    if (base) {
      double v = 0;
      for (i += 2; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u' ' || c == u'\t') continue;
        int d = 99;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        if (d >= base) break;
        v = v * base + d;
      }
      return v;
    }
  }
  return plat::val(texto);
}

const QStringList kMensagens = {
    QStringLiteral("Há um número menor que 1 ou maior que 50!"), QStringLiteral("Há uma estrela menor que 1 ou maior que 11!"),
    QStringLiteral("Há números repetidos!"), QStringLiteral("Há estrelas repetidas!")};

void verificar_chave(const std::array<QString, 7> &caixas) {
  std::array<double, 7> v{};
  for (size_t i = 0; i < 7; ++i) {
    v[i] = valor_caixa(caixas[i]);
    const double m = modelo_caixa(caixas[i]);
    EXIGIR(v[i] == m, "box [%s] reads %g, expected %g", fuzz::mostrar(caixas[i]).constData(), v[i], m);
  }
  // The numbers are checked before the stars.
  int esperada = -1;
  std::array<long long, 7> inteiros{};
  for (size_t i = 0; i < 5 && esperada < 0; ++i)
    if (!(v[i] >= 1 && std::floor(v[i] + 0.5) <= 50)) esperada = 0;
  for (size_t i = 5; i < 7 && esperada < 0; ++i)
    if (!(v[i] >= 1 && std::floor(v[i] + 0.5) <= 11)) esperada = 1;
  if (esperada < 0) {
    for (size_t i = 0; i < 7; ++i) inteiros[i] = static_cast<long long>(std::floor(v[i] + 0.5));
    for (size_t i = 0; i < 5 && esperada < 0; ++i)
      for (size_t j = i + 1; j < 5; ++j)
        if (inteiros[i] == inteiros[j]) esperada = 2;
    if (esperada < 0 && inteiros[5] == inteiros[6]) esperada = 3;
  }
  const ChaveFixa r = verificar_chave_fixa(caixas);
  if (esperada >= 0) {
    EXIGIR(r.mensagem == kMensagens[esperada], "message [%s], expected [%s]", fuzz::mostrar(r.mensagem).constData(),
           fuzz::mostrar(kMensagens[esperada]).constData());
    return;
  }
  EXIGIR(r.mensagem.isEmpty(), "refused: [%s]", fuzz::mostrar(r.mensagem).constData());
  for (size_t i = 0; i < 7; ++i) {
    const int valor = i < 5 ? r.numeros[i] : r.estrelas[i - 5];
    EXIGIR(valor == inteiros[i], "box %zu: %d, expected %lld", i, valor, inteiros[i]);
    EXIGIR(r.textos[i] == QString::asprintf("%02d", valor), "box %zu: text [%s]", i,
           fuzz::mostrar(r.textos[i]).constData());
  }
}

// N!/(N-K)!/K! as the rule computes it, in long double, for the values two characters give.
long double modelo_combinacoes(double n, double k) {
  const double a = std::nearbyint(n - k) + 1.0;
  long double p1 = 1;
  for (double i = a; i <= n; i += 1.0) p1 *= i;
  long double p2 = 1;
  for (double i = 2; i <= k; i += 1.0) p2 *= i;
  return p1 / p2;
}

void verificar_calculadora(const QString &tn, const QString &tk) {
  const double n = plat::val(tn), k = plat::val(tk);
  const double r = combinacoes(n, k);
  (void)plat::numero_geral(r);
  if (tn.size() > 2 || tk.size() > 2) return;
  EXIGIR(std::isfinite(r), "C(%g, %g) = %g", n, k, r);
  const long double m = modelo_combinacoes(n, k);
  EXIGIR(std::fabs(static_cast<long double>(r) - m) <= std::fabs(m) * 1e-12L, "C(%g, %g) = %.17g, expected %.17Lg", n,
         k, r, m);
  if (k == 0) EXIGIR(r == 1, "C(%g, 0) = %g", n, r);
  if (n >= 0 && n == std::trunc(n) && k == std::trunc(k) && k > n) EXIGIR(r == 0, "C(%g, %g) = %g", n, k, r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  // The input as text, both ways, cut at LF into the boxes: seven key boxes, then N and K.
  const QString textos[] = {
      plat::de_cp1252(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho)),
      fuzz::utf16_de(dados, tamanho)};
  for (const QString &t : textos) {
    const QStringList partes = t.split(QLatin1Char('\n'));
    std::array<QString, 7> inteiras, curtas;
    for (size_t i = 0; i < 7; ++i) {
      inteiras[i] = i < size_t(partes.size()) ? partes[qsizetype(i)] : QString();
      curtas[i] = inteiras[i].left(2);
    }
    verificar_chave(inteiras);
    verificar_chave(curtas);
    const QString n = partes.size() > 7 ? partes[7] : t, k = partes.size() > 8 ? partes[8] : QString();
    verificar_calculadora(n, k);
    verificar_calculadora(n.left(2), k.left(2));
  }
  return 0;
}
