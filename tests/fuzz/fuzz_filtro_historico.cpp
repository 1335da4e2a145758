// The history filters over any text: the advanced filter's condition rows and the
// repetitions window's reading of list lines.
//  - numero_do_sorteio: any line gives a draw number from 0 to 9999 (0 when the first four
//    characters say none a list can hold); four leading digits read as themselves.
//  - verificar_condicao for every row, with any texts in the boxes: the ball row accepts
//    exactly the ranges inside its ball's span (minimum not above maximum), the other
//    bounded rows ask to swap exactly a reversed pair, and after the swap they never ask
//    again; the figure row is always accepted. The row's texts, mode word and report are
//    made for any input.
//  - passa_teste of an accepted row, over keys of any fields and any figure texts: the ball,
//    distance and sum rows pass exactly when the key's value lies in the range read from the
//    boxes; the count and figure rows read their figure text without fault.
//  - classificar_repeticoes over any lines: each line but the first is classed by the numbers
//    and stars it shares with the line before, the counts add up, and the box text is made.

#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

#include "common/leitura.h"
#include "fuzz_comum.h"
#include "history_filters/classes_repeticao.h"
#include "history_filters/condicoes_filtro.h"
#include "platform/cp1252.h"
#include "platform/formatos.h"

namespace {

bool digito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

void verificar_numero(const QString &linha) {
  const int n = numero_do_sorteio(linha);
  EXIGIR(n >= 0 && n <= 9999, "[%s]: draw %d", fuzz::mostrar(linha).constData(), n);
  if (linha.size() >= 4 && digito(linha[0]) && digito(linha[1]) && digito(linha[2]) && digito(linha[3]))
    EXIGIR(n == linha.left(4).toInt(), "[%s]: draw %d", fuzz::mostrar(linha).constData(), n);
}

const QStringList &itens_da_linha(LinhaFiltro l) {
  static const QStringList soma{QStringLiteral("Soma dos números da chave entre")};
  switch (l) {
    case LinhaFiltro::Bola: return itens_bola();
    case LinhaFiltro::Distancia: return itens_distancia();
    case LinhaFiltro::Soma: return soma;
    case LinhaFiltro::Contagem: return itens_contagem();
    case LinhaFiltro::Figura: return itens_familia();
  }
  return soma;
}

void verificar_condicao_e_teste(const CondicaoFiltro &c, const ChaveTexto &chave,
                                const std::array<QString, 14> &figuras) {
  const double mn = plat::val(c.texto_min), mx = plat::val(c.texto_max);
  const Verificacao v = verificar_condicao(c);
  (void)texto_condicao(c);
  for (int n : {0, 1, 790}) (void)texto_relatorio(c, n);
  const QString modo = modo_da_condicao(c);
  EXIGIR(modo == QStringLiteral("opt1") || (modo.startsWith(QStringLiteral("opt3")) && modo.size() == 5),
         "mode [%s]", fuzz::mostrar(modo).constData());
  switch (c.linha) {
    case LinhaFiltro::Bola: {
      int k = 0;
      for (int b = 1; b <= 5; ++b)
        if (c.texto_item.startsWith(QStringLiteral("Bola %1").arg(b))) k = b;
      const bool aceite = k > 0 && mn <= mx && mn >= k && mx <= 45 + k;
      EXIGIR((v.veredicto == Veredicto::Aceite) == aceite && v.veredicto != Veredicto::Troca,
             "ball row [%s] %g-%g: verdict %d", fuzz::mostrar(c.texto_item).constData(), mn, mx, int(v.veredicto));
      break;
    }
    case LinhaFiltro::Distancia:
    case LinhaFiltro::Soma:
    case LinhaFiltro::Contagem: {
      EXIGIR((v.veredicto == Veredicto::Troca) == (mn > mx), "row %d %g-%g: verdict %d", int(c.linha), mn, mx,
             int(v.veredicto));
      if (v.veredicto == Veredicto::Troca) {
        CondicaoFiltro trocada = c;
        std::swap(trocada.texto_min, trocada.texto_max);
        EXIGIR(verificar_condicao(trocada).veredicto != Veredicto::Troca, "row %d: swapped twice", int(c.linha));
      }
      if (c.linha == LinhaFiltro::Contagem) EXIGIR(v.veredicto != Veredicto::Erro, "count row refused");
      break;
    }
    case LinhaFiltro::Figura: EXIGIR(v.veredicto == Veredicto::Aceite, "figure row refused"); break;
  }
  if (v.veredicto != Veredicto::Aceite) return;

  const TesteFiltro t = preparar_teste(c);
  const bool passa = passa_teste(t, chave, figuras);
  const double b[5] = {plat::val(chave.numero1), plat::val(chave.numero2), plat::val(chave.numero3),
                       plat::val(chave.numero4), plat::val(chave.numero5)};
  auto dentro = [&](double x) { return x >= mn && x <= mx; };
  const int item = c.item < 0 ? 0 : c.item;
  switch (c.linha) {
    case LinhaFiltro::Bola: {
      const int k = c.texto_item.mid(5, 1).toInt();
      EXIGIR(passa == dentro(b[k - 1]), "ball %d row: %d", k, passa);
      break;
    }
    case LinhaFiltro::Distancia: {
      const int d = std::min(item, 4);
      const double x = d == 4 ? b[4] - b[0] : b[d + 1] - b[d];
      EXIGIR(passa == dentro(x), "distance %d row: %d", d, passa);
      break;
    }
    case LinhaFiltro::Soma: EXIGIR(passa == dentro(b[0] + b[1] + b[2] + b[3] + b[4]), "sum row: %d", passa); break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho < 4) return 0;
  const LinhaFiltro linha = static_cast<LinhaFiltro>(dados[0] % 5);
  const int escolha = dados[1];
  const int figura = dados[2] % 7;
  const bool item_livre = dados[3] & 1;

  std::vector<QString> linhas;
  dividir_linhas(QByteArray(reinterpret_cast<const char *>(dados + 4), static_cast<qsizetype>(tamanho - 4)), linhas);
  for (const QString &l : fuzz::utf16_de(dados + 4, tamanho - 4).split(QLatin1Char('\n'))) linhas.push_back(l);
  for (const QString &l : linhas) verificar_numero(l);

  // The boxes and the key: the first lines; the figure texts: the next fourteen.
  auto parte = [&](size_t i) { return i < linhas.size() ? linhas[i] : QString(); };
  const QStringList &itens = itens_da_linha(linha);
  CondicaoFiltro c;
  c.linha = linha;
  c.item = escolha % (itens.size() + 2) - 1;  // one before the list and one past it too
  c.texto_item = item_livre ? parte(0) : itens[qBound(0, c.item, int(itens.size() - 1))];
  c.texto_min = parte(1);
  c.texto_max = parte(2);
  c.figura = itens_figura()[figura];
  ChaveTexto chave;
  const QString k = parte(3);
  QString *campos[7] = {&chave.numero1, &chave.numero2, &chave.numero3, &chave.numero4,
                        &chave.numero5, &chave.estrela1, &chave.estrela2};
  for (int i = 0; i < 7; ++i) *campos[i] = k.mid(3 * i, 2);
  std::array<QString, 14> figuras;
  for (size_t i = 0; i < 14; ++i) figuras[i] = parte(4 + i);
  verificar_condicao_e_teste(c, chave, figuras);
  // The same boxes cut to the boxes' length.
  c.texto_min.truncate(3);
  c.texto_max.truncate(3);
  verificar_condicao_e_teste(c, chave, figuras);

  // The repetitions over the lines.
  const Classificacao cl = classificar_repeticoes(linhas);
  EXIGIR(cl.linhas.size() == linhas.size(), "classed %zu of %zu lines", cl.linhas.size(), linhas.size());
  int total = 0;
  for (int n : cl.contagens) total += n;
  EXIGIR(total <= std::max(0, int(linhas.size()) - 1), "%d classed", total);
  for (size_t i = 1; i < linhas.size(); ++i) {
    const Repetidos r = contar_repetidos(linhas[i - 1], linhas[i]);
    const int classe = linha_da_classe(r.numeros, r.estrelas);
    EXIGIR(cl.linhas[i] == (classe < 0 ? linhas[i] : linhas[i] + QLatin1Char(' ') + classes_repeticao()[size_t(classe)].classe),
           "line %zu classed as [%s]", i, fuzz::mostrar(cl.linhas[i]).constData());
  }
  if (cl.linhas.size() >= 2) (void)texto_caixa_repeticoes(cl.linhas.back(), cl.linhas[cl.linhas.size() - 2]);
  (void)frase_repeticoes(int(linhas.size()), cl.contagens.back());
  return 0;
}
