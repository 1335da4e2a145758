// The repeat filter's reading of its keys and the two runs over them.
// Keys are what the window's list holds: the keys extrair_chave takes from the input's lines,
// and key lines with any characters (any UTF-16 unit) in place of some of theirs.
//  - ChavesRepetidos counts, for every pair of keys, exactly the pairs of number fields that
//    hold the same text (the reference rule, contar_iguais_texto), whether built at once or
//    key by key.
//  - The selection from a start key accepts a key exactly when its count with every key
//    accepted before lies in the range, and names the first accepted key outside it.
//  - The exclusion names, for each key, the first later key whose count lies in the range.
// Ranges are those of the choice list, and a few more ordered pairs.

#include <QStringList>
#include <vector>

#include "common/chaves.h"
#include "common/leitura.h"
#include "common/partilhados.h"
#include "fuzz_comum.h"
#include "repeat_group_filters/repetidos.h"
#include "support/iguais_texto.h"

namespace {

const char *const kModelos[] = {"16-29-32-36-41 + 07+09", "16 29 32 36 41 + 07 09", "01-02-03-04-05 + 06+07",
                                "46-47-48-49-50 + 10+11", "16-16-99-00-63 + 07+07"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho < 2) return 0;
  fuzz::Leitor r{dados, tamanho};
  const uint8_t escolha = r.byte();
  int minimo, maximo;
  if (escolha < 21 * 8) {
    minimo = tabela_intervalos[escolha % 21].minimo;
    maximo = tabela_intervalos[escolha % 21].maximo;
  } else {
    minimo = escolha % 4;
    maximo = minimo + r.byte() % 8;
  }
  const int inicio_pedido = r.byte();

  std::vector<QString> chaves;
  {
    std::vector<QString> linhas;
    dividir_linhas(QByteArray(reinterpret_cast<const char *>(r.p), static_cast<qsizetype>(r.resto)), linhas);
    extrair_chaves(linhas, chaves, 24);
  }
  // Key lines with characters overwritten: (position, two bytes of a UTF-16 unit) at a time.
  for (const char *m : kModelos) {
    QString l = QString::fromLatin1(m);
    for (int i = 0; i < 4 && r.resto >= 3; ++i) {
      const int pos = r.byte() % 22;
      l[pos] = QChar(r.valor<char16_t>());
    }
    chaves.push_back(l);
  }
  const int n = int(chaves.size());

  const ChavesRepetidos lidas(chaves);
  ChavesRepetidos uma_a_uma;
  for (const QString &c : chaves) uma_a_uma.acrescentar(c);
  EXIGIR(lidas.tamanho() == n && uma_a_uma.tamanho() == n, "%d keys read of %d", lidas.tamanho(), n);
  std::vector<int> conta(size_t(n * n));
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b) {
      const int c = harness::contar_iguais_texto(chaves[size_t(a)], chaves[size_t(b)]);
      conta[size_t(a * n + b)] = c;
      EXIGIR(lidas.iguais(a, b) == c && uma_a_uma.iguais(a, b) == c, "[%s] and [%s]: %d/%d, expected %d",
             fuzz::mostrar(chaves[size_t(a)]).constData(), fuzz::mostrar(chaves[size_t(b)]).constData(),
             lidas.iguais(a, b), uma_a_uma.iguais(a, b), c);
    }
  auto fora = [&](int c) { return c < minimo || c > maximo; };

  // The selection, as the window runs it.
  const int s = inicio_pedido % n;
  SelecaoInicial selecao(lidas, s, minimo, maximo);
  std::vector<int> aceites{s};
  for (int k = 0; k < n; ++k) {
    if (k == s) continue;
    int esperada = -1;
    for (size_t j = 0; j < aceites.size() && esperada < 0; ++j)
      if (fora(conta[size_t(k * n + aceites[j])])) esperada = int(j);
    int contagem = -1;
    const int falha = selecao.primeira_falha(k, contagem);
    EXIGIR(falha == esperada, "selection from %d, range %d-%d: key %d fails at %d, expected %d", s, minimo, maximo, k,
           falha, esperada);
    if (falha < 0) {
      selecao.aceitar(k);
      aceites.push_back(k);
    } else {
      EXIGIR(contagem == conta[size_t(k * n + aceites[size_t(falha)])], "selection: count %d", contagem);
    }
  }
  EXIGIR(selecao.aceites() == aceites, "accepted keys differ");

  // The exclusion.
  for (int i = 0; i + 1 < n; ++i) {
    int esperada = -1;
    for (int j = i + 1; j < n && esperada < 0; ++j)
      if (!fora(conta[size_t(i * n + j)])) esperada = j;
    int contagem = -1;
    const int posterior = primeira_dentro(lidas, i, minimo, maximo, contagem);
    EXIGIR(posterior == esperada, "exclusion, range %d-%d: key %d meets %d, expected %d", minimo, maximo, i, posterior,
           esperada);
    if (posterior >= 0) EXIGIR(contagem == conta[size_t(i * n + posterior)], "exclusion: count %d", contagem);
  }
  return 0;
}
