// The draw simulator's typed counts and its reading of key lines.
//  - contagem_valida: any text; true exactly when the lenient reading of the text is a whole
//    number from 1 to 9999, and the value it hands back is that reading.
//  - ler_chave_jogo over the keys of the input's lines (as the lists hold them) and over key
//    lines with any printable Windows-1252 characters in place of some of their characters:
//    a field of two digits reads as its value, any other keeps its text; the flags say whether
//    every field is two digits and whether the numbers fit below 52 and the stars below 12;
//    texto_chave_jogo gives the fields back in the key layout.
//  - acertos, for every pair of those keys, counts the field texts the two have in common,
//    numbers with numbers and stars with stars, each text once; acertos_multipla over the sets
//    of a key of two-digit fields gives the same.
//  - Any line at all (any length, any characters) is read without fault.

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/chaves.h"
#include "common/leitura.h"
#include "fuzz_comum.h"
#include "platform/cp1252.h"
#include "platform/formatos.h"
#include "simulator/simulador.h"

namespace {

using namespace simulador;

constexpr int kPosNumeros[5] = {1, 4, 7, 10, 13};
constexpr int kPosEstrelas[2] = {18, 21};

bool digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

void verificar_contagem(const QString &texto) {
  double v = -1;
  const bool ok = contagem_valida(texto, &v);
  const double lido = plat::val(texto);
  EXIGIR(v == lido, "[%s]: value %g, read %g", fuzz::mostrar(texto).constData(), v, lido);
  EXIGIR(ok == (lido >= 1 && lido <= 9999 && lido == std::trunc(lido)), "[%s]: %g valid %d",
         fuzz::mostrar(texto).constData(), lido, ok);
  EXIGIR(contagem_valida(texto) == ok, "without the value");
}

// A 22-character key line, read.
struct Lida {
  QString linha;
  ChaveJogo k;
};

void verificar_chave(const Lida &l) {
  const QString &s = l.linha;
  bool todos = true, curtos = true;
  for (int i = 0; i < 7; ++i) {
    const int p = i < 5 ? kPosNumeros[i] : kPosEstrelas[i - 5];
    const std::uint32_t c = i < 5 ? l.k.numeros[size_t(i)] : l.k.estrelas[size_t(i - 5)];
    const bool dd = digito(s[p - 1]) && digito(s[p]);
    todos &= dd;
    if (dd) {
      const std::uint32_t v = std::uint32_t(s.mid(p - 1, 2).toInt());
      EXIGIR(c == v, "[%s]: field %d reads %u", fuzz::mostrar(s).constData(), p, c);
      curtos &= v < (i < 5 ? 52u : 12u);
    } else {
      EXIGIR(c >= 100, "[%s]: field %d of text reads %u", fuzz::mostrar(s).constData(), p, c);
    }
  }
  EXIGIR(l.k.mascara == todos && l.k.curta == (todos && curtos), "[%s]: flags %d %d", fuzz::mostrar(s).constData(),
         l.k.mascara, l.k.curta);
  QString esperado = s;
  for (int p : {3, 6, 9, 12}) esperado[p - 1] = QLatin1Char('-');
  esperado.replace(14, 3, QStringLiteral(" + "));
  esperado[19] = QLatin1Char('+');
  EXIGIR(texto_chave_jogo(l.k) == esperado, "[%s]: key line [%s]", fuzz::mostrar(s).constData(),
         fuzz::mostrar(texto_chave_jogo(l.k)).constData());
}

int comuns(const QString &a, const QString &b, const int *pos, int n) {
  QStringList vistos;
  int c = 0;
  for (int i = 0; i < n; ++i) {
    const QString t = a.mid(pos[i] - 1, 2);
    if (vistos.contains(t)) continue;
    vistos << t;
    for (int j = 0; j < n; ++j)
      if (b.mid(pos[j] - 1, 2) == t) {
        ++c;
        break;
      }
  }
  return c;
}

const char *const kModelos[] = {"16-29-32-36-41 + 07+09", "16 29 32 36 41 + 07 09", "04-20-25-37-39 + 07+09",
                                "55-20-99-37-00 + 12+00"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  // The counts: the input as text both ways, and each line of it as a box would hold it.
  const QString texto = plat::de_cp1252(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
  verificar_contagem(texto);
  verificar_contagem(fuzz::utf16_de(dados, tamanho));

  std::vector<QString> linhas;
  dividir_linhas(QByteArray(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho)), linhas);
  std::vector<Lida> chaves;
  for (const QString &l : linhas) {
    if (l.size() <= 6) verificar_contagem(l);
    (void)ler_chave_jogo(l);  // any line at all
    QString k;
    if (extrair_chave(l, k) && chaves.size() < 12) chaves.push_back({k, ler_chave_jogo(k)});
  }
  // Key lines with characters overwritten: pairs of (position, byte).
  fuzz::Leitor r{dados, tamanho};
  for (const char *m : kModelos) {
    QString l = QString::fromLatin1(m);
    for (int i = 0; i < 4 && r.resto >= 2; ++i) {
      const int pos = r.byte() % 22;
      const uint8_t b = r.byte();
      const char c = static_cast<char>(b < 0x20 ? '0' + b % 10 : b);
      l[pos] = plat::de_cp1252(&c, 1)[0];
    }
    chaves.push_back({l, ler_chave_jogo(l)});
  }

  for (const Lida &a : chaves) verificar_chave(a);
  for (const Lida &a : chaves)
    for (const Lida &s : chaves) {
      const Acertos h = acertos(a.k, s.k);
      const int n = comuns(a.linha, s.linha, kPosNumeros, 5), e = comuns(a.linha, s.linha, kPosEstrelas, 2);
      EXIGIR(h.n == n && h.e == e, "[%s] against [%s]: %d+%d, expected %d+%d", fuzz::mostrar(a.linha).constData(),
             fuzz::mostrar(s.linha).constData(), h.n, h.e, n, e);
      if (a.k.mascara) {
        const Acertos m = acertos_multipla(a.k.mn, a.k.me, s.k);
        EXIGIR(m == h, "multiple [%s] against [%s]: %d+%d", fuzz::mostrar(a.linha).constData(),
               fuzz::mostrar(s.linha).constData(), m.n, m.e);
      }
    }
  return 0;
}
