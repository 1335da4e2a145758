// The key-file filter's range reading over any text, for every kind of condition.
//  - ler_intervalo never fails and gives finite, non-negative bounds: the minimum is the
//    lenient reading of the first characters of the box, the maximum that of the last ones
//    (whole for the sum and the balls), whatever stands between them.
//  - The exponent flag is exactly "a piece reads as a number followed by E or D and a digit"
//    (blanks dropped), and a range read with it is never accepted.
//  - An accepted range lies within the kind's span, minimum not above maximum; a range typed
//    as the box's pattern shows it ("015-240", "01-46") reads back as its two numbers.
//  - The refusal, confirmation and debug texts are made for any range and any key value, and
//    the debug text says "NÃO está" exactly when the value lies outside the range.

#include <QRegularExpression>
#include <cmath>
#include <cstdio>

#include "fuzz_comum.h"
#include "key_filter/filtragem.h"
#include "platform/cp1252.h"
#include "platform/formatos.h"

namespace {

using namespace filtragem;

bool expoente_modelo(const QString &peca) {
  QString s = peca;
  s.remove(QRegularExpression(QStringLiteral("[ \\t\\n]")));
  static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)[EeDd][+-]?\\d"));
  return re.match(s).hasMatch();
}

void verificar_texto(const QString &texto, int t, bool manter, int valor) {
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  const IntervaloLido r = ler_intervalo(texto, t);
  EXIGIR(std::isfinite(r.minimo) && std::isfinite(r.maximo) && r.minimo >= 0 && r.maximo >= 0,
         "kind %d, [%s]: %g-%g", t, fuzz::mostrar(texto).constData(), r.minimo, r.maximo);
  const QString esquerda = texto.left(k.digitos), direita = texto.right(k.digitos);
  EXIGIR(r.minimo == std::fabs(plat::val(esquerda)), "kind %d, [%s]: minimum %g", t, fuzz::mostrar(texto).constData(),
         r.minimo);
  const double maximo = std::fabs(plat::val(direita));
  EXIGIR(r.maximo == (k.maximo_inteiro ? std::nearbyint(maximo) : maximo), "kind %d, [%s]: maximum %g", t,
         fuzz::mostrar(texto).constData(), r.maximo);
  EXIGIR(r.expoente == (expoente_modelo(esquerda) || expoente_modelo(direita)), "kind %d, [%s]: exponent flag %d", t,
         fuzz::mostrar(texto).constData(), r.expoente);
  // What stands between the two pieces is not looked at.
  if (texto.size() >= k.digitos) {
    const IntervaloLido r2 = ler_intervalo(esquerda + QStringLiteral("x-1E9 ") + direita, t);
    EXIGIR(r2.minimo == r.minimo && r2.maximo == r.maximo && r2.expoente == r.expoente, "kind %d, [%s]: middle read", t,
           fuzz::mostrar(texto).constData());
  }
  const bool aceite = intervalo_aceite(r, t);
  if (aceite)
    EXIGIR(!r.expoente && r.minimo >= k.minimo_permitido && r.maximo <= k.maximo_permitido && r.minimo <= r.maximo,
           "kind %d, [%s]: accepted %g-%g", t, fuzz::mostrar(texto).constData(), r.minimo, r.maximo);
  const QString recusa = texto_recusa(r, t);
  const QString confirmacao = texto_confirmacao(r, t, manter);
  for (const QString *s : {&recusa, &confirmacao})
    EXIGIR(s->contains(numero_simples(r.minimo)) && s->contains(numero_simples(r.maximo)), "kind %d: texts", t);
  const QString explicacao = explicacao_condicao(t, valor, r, manter);
  EXIGIR(explicacao.contains(QStringLiteral("NÃO está")) == !no_intervalo(valor, r), "kind %d: explanation of %d", t,
         valor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  fuzz::Leitor r{dados, tamanho};
  const int t = r.byte() % kTiposCondicao;
  const bool manter = r.byte() & 1;
  const TipoCondicao &k = tipos_condicao()[size_t(t)];

  // A key of any two-digit fields, and its value for the kind.
  CamposChave c;
  for (int &n : c.numeros) n = r.byte() % 100;
  for (int &e : c.estrelas) e = r.byte() % 100;
  const int valor = valor_condicao(c, t);
  if (t == 0)
    EXIGIR(valor >= 0 && valor <= 495, "sum %d", valor);
  else
    EXIGIR(valor >= -99 && valor <= 99, "kind %d: value %d", t, valor);

  // The range as the box's pattern writes it.
  {
    const int a = r.byte(), b = r.valor<uint16_t>() % 1000;
    const int largura = k.digitos;
    const int ma = largura == 2 ? a % 100 : a, mb = largura == 2 ? b % 100 : b;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d-%0*d", largura, ma, largura, mb);
    const IntervaloLido lido = ler_intervalo(QString::fromLatin1(buf), t);
    EXIGIR(lido.minimo == ma && lido.maximo == mb && !lido.expoente, "kind %d, [%s] read %g-%g", t, buf, lido.minimo,
           lido.maximo);
    EXIGIR(intervalo_aceite(lido, t) == (ma >= k.minimo_permitido && mb <= k.maximo_permitido && ma <= mb),
           "kind %d, [%s] accepted %d", t, buf, intervalo_aceite(lido, t));
  }

  // The rest of the input as the box's text, both ways.
  verificar_texto(plat::de_cp1252(reinterpret_cast<const char *>(r.p), static_cast<qsizetype>(r.resto)), t, manter,
                  valor);
  verificar_texto(fuzz::utf16_de(r.p, r.resto), t, manter, valor);
  return 0;
}
