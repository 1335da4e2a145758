/*
 * Recognises the line layouts of key files, turns each accepted line into a 22-character key text,
 * and reads or builds key texts by field. extrair_chave chooses a rule by line length and rewrites
 * the 20-character and numbers-only lines into 22-character layouts. Every reader afterwards uses
 * the fixed field positions, so the dashed and blank layouts read alike.
 */
#include "common/chaves.h"

#include <cstdio>

namespace {

inline bool digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
inline bool e(QChar c, char16_t x) { return c.unicode() == x; }

// The 22-character rule; position 3 decides between "-" separators and the quick-play layout.
bool regra_22(const QChar *k) {
  static constexpr int kDigitos[] = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 18, 19, 21, 22};
  for (int p : kDigitos)
    if (!digito(k[p - 1])) return false;
  if (!e(k[14], u' ') || !e(k[15], u'+') || !e(k[16], u' ')) return false;
  if (e(k[2], u'-')) return e(k[5], u'-') && e(k[8], u'-') && e(k[11], u'-') && e(k[19], u'+');
  return e(k[2], u' ');
}

// The 20-character rule.
bool regra_20(const QChar *k) {
  static constexpr int kDigitos[] = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20};
  for (int p : kDigitos)
    if (!digito(k[p - 1])) return false;
  static constexpr int kBrancos[] = {3, 6, 9, 12, 18};
  for (int p : kBrancos)
    if (!e(k[p - 1], u' ')) return false;
  return e(k[14], u'+');
}

}  // namespace

bool extrair_chave(const QString &linha, QString &chave) {
  const QChar *l = linha.constData();
  switch (linha.size()) {
    case 53:
      // Only characters 32 to 53 are checked and kept; the first 31 may hold anything.
      if (!regra_22(l + 31)) return false;
      chave = linha.right(22);
      return true;
    case 22:
      if (!regra_22(l)) return false;
      chave = linha;
      return true;
    case 20: {
      if (!regra_20(l)) return false;
      // The digits move to their dashed positions, so "04 20 25 37 39+07 09" becomes
      // "04-20-25-37-39 + 07+09".
      QString k(22, Qt::Uninitialized);
      QChar *d = k.data();
      const int origem[] = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20};
      const int destino[] = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 18, 19, 21, 22};
      for (int i = 0; i < 14; ++i) d[destino[i] - 1] = l[origem[i] - 1];
      d[2] = d[5] = d[8] = d[11] = QChar(u'-');
      d[14] = d[16] = QChar(u' ');
      d[15] = d[19] = QChar(u'+');
      chave = k;
      return true;
    }
    case 14: {
      // Numbers alone get the stars "00 00" and pass only when blanks separate them: a dashed line
      // would need '+' at position 20, where the suffix has a blank.
      const QString k = linha + QStringLiteral(" + 00 00");
      if (!regra_22(k.constData())) return false;
      chave = k;
      return true;
    }
    default: return false;
  }
}

namespace {
template <typename Lista>
std::size_t extrair_para(const Lista &linhas, Lista &chaves, std::size_t maximo) {
  std::size_t n = 0;
  QString chave;
  for (const QString &linha : linhas) {
    // The limit is tested before each line, so maximo 0 appends nothing.
    if (n >= maximo) break;
    if (extrair_chave(linha, chave)) {
      chaves.push_back(chave);
      ++n;
    }
  }
  return n;
}
}  // namespace

std::size_t extrair_chaves(const std::vector<QString> &linhas, std::vector<QString> &chaves, std::size_t maximo) {
  return extrair_para(linhas, chaves, maximo);
}

std::size_t extrair_chaves(const QStringList &linhas, QStringList &chaves, std::size_t maximo) {
  return extrair_para(linhas, chaves, maximo);
}

bool ler_campos_chave(const QString &chave, CamposChave &campos) {
  if (chave.size() < 22) return false;
  auto campo = [&](int posicao, int &valor) {
    // posicao is 1-based: the field is that character and the next.
    const QChar a = chave[posicao - 1], b = chave[posicao];
    if (!digito(a) || !digito(b)) return false;
    valor = (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
    return true;
  };
  static constexpr int kNumeros[] = {1, 4, 7, 10, 13};
  // Filling a local copy leaves campos as it was when any field fails; the separators are not
  // checked.
  CamposChave c;
  for (int i = 0; i < 5; ++i)
    if (!campo(kNumeros[i], c.numeros[static_cast<size_t>(i)])) return false;
  if (!campo(18, c.estrelas[0]) || !campo(21, c.estrelas[1])) return false;
  campos = c;
  return true;
}

QString linha_chave(int n1, int n2, int n3, int n4, int n5, int e1, int e2) {
  char buf[64];
  // %02d pads each value to two digits, so values 0..99 give exactly 22 characters.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d + %02d+%02d", n1, n2, n3, n4, n5, e1, e2);
  return QString::fromLatin1(buf);
}

QString linha_chave(const CamposChave &c) {
  return linha_chave(c.numeros[0], c.numeros[1], c.numeros[2], c.numeros[3], c.numeros[4], c.estrelas[0],
                     c.estrelas[1]);
}

QString linha_chave(const std::array<QString, 7> &campos, QChar entre_numeros, QChar entre_estrelas) {
  QString s;
  s.reserve(22);
  for (size_t i = 0; i < 5; ++i) {
    if (i > 0) s += entre_numeros;
    s += campos[i];
  }
  s += QStringLiteral(" + ");
  s += campos[5];
  s += entre_estrelas;
  s += campos[6];
  return s;
}

QString linha_jogo_rapido(const QString &chave) {
  // The fields are read by position, so a dashed or a blank key text gives the same line.
  const ChaveTexto k = campos_texto_chave(chave);
  return linha_chave({k.numero1, k.numero2, k.numero3, k.numero4, k.numero5, k.estrela1, k.estrela2}, u' ', u' ');
}

ChaveTexto campos_texto_chave(const QString &chave) {
  ChaveTexto k;
  k.numero1 = campo_chave(chave, 1);
  k.numero2 = campo_chave(chave, 4);
  k.numero3 = campo_chave(chave, 7);
  k.numero4 = campo_chave(chave, 10);
  k.numero5 = campo_chave(chave, 13);
  k.estrela1 = campo_chave(chave, 18);
  k.estrela2 = campo_chave(chave, 21);
  return k;
}

Chave chave_de(const CamposChave &campos) {
  Chave k;
  k.campos = campos;
  for (int n : campos.numeros) k.numeros.marcar(n);
  for (int e : campos.estrelas) k.estrelas.marcar(e);
  // A repeated field sets the same bit only once, so 04-04-… counts four numbers and is not
  // distinta.
  k.distinta = k.numeros.contagem() == 5 && k.estrelas.contagem() == 2;
  return k;
}
