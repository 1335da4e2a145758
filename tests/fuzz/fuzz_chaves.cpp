// Key extraction over the lines of any file.
//  - A line is accepted exactly when a direct reading of the layout rules accepts it, and the
//    key is the one those rules give; a refused line leaves the output untouched.
//  - Every key is 22 characters with digits at positions 1, 2, 4, 5, 7, 8, 10, 11, 13, 14,
//    18, 19, 21 and 22, passes extraction again unchanged, and its fields read back by
//    position; a key with "-" separators is exactly the key line of its fields.
//  - extrair_chaves gives the keys of the lines in order, stopping at its maximum, for both
//    list kinds.
// Lines come from the input read as a file, from the input read as UTF-16 text, and from
// real key lines of each layout with a few characters overwritten by the input.

#include <QStringList>
#include <optional>
#include <vector>

#include "common/chaves.h"
#include "common/leitura.h"
#include "fuzz_comum.h"

namespace {

bool digito(const QString &s, int pos) {
  const char16_t c = s[pos - 1].unicode();
  return c >= u'0' && c <= u'9';
}
bool e(const QString &s, int pos, char16_t c) { return s[pos - 1].unicode() == c; }

bool regra_22(const QString &k) {
  for (int p : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 18, 19, 21, 22})
    if (!digito(k, p)) return false;
  if (!e(k, 15, u' ') || !e(k, 16, u'+') || !e(k, 17, u' ')) return false;
  if (e(k, 3, u' ')) return true;
  return e(k, 3, u'-') && e(k, 6, u'-') && e(k, 9, u'-') && e(k, 12, u'-') && e(k, 20, u'+');
}

std::optional<QString> modelo(const QString &l) {
  switch (l.size()) {
    case 53: {
      const QString k = l.mid(31);
      return regra_22(k) ? std::optional(k) : std::nullopt;
    }
    case 22: return regra_22(l) ? std::optional(l) : std::nullopt;
    case 20: {
      for (int p : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20})
        if (!digito(l, p)) return std::nullopt;
      for (int p : {3, 6, 9, 12, 18})
        if (!e(l, p, u' ')) return std::nullopt;
      if (!e(l, 15, u'+')) return std::nullopt;
      return l.mid(0, 2) + "-" + l.mid(3, 2) + "-" + l.mid(6, 2) + "-" + l.mid(9, 2) + "-" + l.mid(12, 2) + " + " +
             l.mid(15, 2) + "+" + l.mid(18, 2);
    }
    case 14: {
      const QString k = l + QStringLiteral(" + 00 00");
      return regra_22(k) ? std::optional(k) : std::nullopt;
    }
    default: return std::nullopt;
  }
}

const QString kSentinela = QStringLiteral("intocada");

void verificar_linha(const QString &linha, std::vector<QString> &aceites) {
  QString chave = kSentinela;
  const bool ok = extrair_chave(linha, chave);
  const std::optional<QString> esperada = modelo(linha);
  EXIGIR(ok == esperada.has_value(), "accepted %d: [%s]", ok, fuzz::mostrar(linha).constData());
  if (!ok) {
    EXIGIR(chave == kSentinela, "refused line changed the key: [%s]", fuzz::mostrar(linha).constData());
    return;
  }
  EXIGIR(chave == *esperada, "[%s] gave [%s], expected [%s]", fuzz::mostrar(linha).constData(),
         fuzz::mostrar(chave).constData(), fuzz::mostrar(*esperada).constData());
  EXIGIR(chave.size() == 22, "key of %d characters", static_cast<int>(chave.size()));
  for (int p : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 18, 19, 21, 22})
    EXIGIR(digito(chave, p), "no digit at %d: [%s]", p, fuzz::mostrar(chave).constData());
  QString outra;
  EXIGIR(extrair_chave(chave, outra) && outra == chave, "not idempotent: [%s]", fuzz::mostrar(chave).constData());
  CamposChave campos;
  EXIGIR(ler_campos_chave(chave, campos), "fields of [%s]", fuzz::mostrar(chave).constData());
  const int posicoes[] = {1, 4, 7, 10, 13, 18, 21};
  const int valores[] = {campos.numeros[0], campos.numeros[1],  campos.numeros[2], campos.numeros[3],
                         campos.numeros[4], campos.estrelas[0], campos.estrelas[1]};
  for (int i = 0; i < 7; ++i) {
    EXIGIR(valores[i] >= 0 && valores[i] <= 99 && campo_chave(chave, posicoes[i]).toInt() == valores[i],
           "field %d of [%s]", posicoes[i], fuzz::mostrar(chave).constData());
  }
  if (e(chave, 3, u'-')) EXIGIR(linha_chave(campos) == chave, "key line of [%s]", fuzz::mostrar(chave).constData());
  aceites.push_back(chave);
}

const char *const kModelos[] = {
    "0001 - 2004/001 - 13-02-2004 - 16-29-32-36-41 + 07+09",
    "16-29-32-36-41 + 07+09",
    "16 29 32 36 41 + 07 09",
    "16 29 32 36 41+07 09",
    "16 29 32 36 41",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const size_t maximo = dados[0] % 8;

  std::vector<QString> linhas;
  dividir_linhas(QByteArray(reinterpret_cast<const char *>(dados + 1), static_cast<qsizetype>(tamanho - 1)), linhas);
  for (const QString &l : fuzz::utf16_de(dados + 1, tamanho - 1).split(QChar(u'\n'))) linhas.push_back(l);

  // A real line of each layout with characters overwritten: pairs of (position, byte).
  fuzz::Leitor r{dados + 1, tamanho - 1};
  for (const char *m : kModelos) {
    QString l = QString::fromLatin1(m);
    for (int i = 0; i < 3 && r.resto >= 2; ++i) {
      const int pos = r.byte() % l.size();
      const uint8_t b = r.byte();
      l[pos] = QChar(b >= 0xF0 ? static_cast<char16_t>(0xFF10 + b % 10) : static_cast<char16_t>(b));
    }
    linhas.push_back(l);
  }

  std::vector<QString> aceites;
  for (const QString &l : linhas) verificar_linha(l, aceites);

  std::vector<QString> chaves{QStringLiteral("anterior")};
  QStringList lista_chaves{QStringLiteral("anterior")};
  const QStringList lista(linhas.begin(), linhas.end());
  const size_t n = extrair_chaves(linhas, chaves, maximo);
  const size_t nq = extrair_chaves(lista, lista_chaves, maximo);
  const size_t esperadas = std::min(maximo, aceites.size());
  EXIGIR(n == esperadas && nq == esperadas, "extrair_chaves gave %zu/%zu, expected %zu", n, nq, esperadas);
  EXIGIR(chaves.size() == esperadas + 1 && static_cast<size_t>(lista_chaves.size()) == esperadas + 1 &&
             chaves[0] == QStringLiteral("anterior") && lista_chaves[0] == chaves[0],
         "extrair_chaves list size");
  for (size_t i = 0; i < esperadas; ++i)
    EXIGIR(chaves[i + 1] == aceites[i] && lista_chaves[static_cast<qsizetype>(i + 1)] == aceites[i], "key %zu", i);
  std::vector<QString> todas;
  EXIGIR(extrair_chaves(linhas, todas) == aceites.size() && todas == aceites, "extrair_chaves without maximum");
  return 0;
}
