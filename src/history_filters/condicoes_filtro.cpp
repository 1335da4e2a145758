/*
 * Checks and turns into tests what one of the advanced filter's five rows held, and writes that
 * row's texts. The caller runs verificar_condicao first and stops on a swap or an error. Next it
 * calls preparar_teste once, then passa_teste for each analysed draw, and texto_relatorio at the
 * end. The count and figure rows use the tables familias_contagem and familias_figura. They map
 * the item chosen in the list to an element of the figures array and to a character position
 * inside that element's text.
 */
#include "history_filters/condicoes_filtro.h"

#include "platform/formatos.h"

namespace {

using plat::CR;

// Shared by the checks' prompts and texto_condicao, so a prompt and the end report word a
// condition the same way.
const QString menor_ou_igual = QStringLiteral("e menor ou igual a");
const QString texto_soma = QStringLiteral("Soma dos números da chave entre");

// The count row's families: mode word, element of figuras_chave, position of the count
// (0: the last character).
struct FamiliaContagem {
  const char *modo;
  int elemento;
  int posicao;
};
// Positions are 1-based and point just past each label. "Linhas: " has 8 characters, so the count
// is the 9th. "Pares e Impares: " has 17, so the evens are the 18th. Only one character is read.
constexpr FamiliaContagem familias_contagem[7] = {
    {"opt31", 4, 0},   // Baixos: the lows, after "Altos e Baixos: highs-"
    {"opt32", 5, 18},  // Pares: the evens, "Pares e Impares: " then the evens
    {"opt33", 1, 9},   // Linhas
    {"opt34", 2, 10},  // Colunas
    {"opt35", 3, 14},  // Terminações
    {"opt36", 6, 10},  // Dezenas
    {"opt37", 7, 15},  // Consecutivos
};

// The figure row's families: mode word, element, where the figure starts.
struct FamiliaFigura {
  const char *modo;
  int elemento;
  int inicio;
};
// The figure starts after the label, the count, three blanks and "(". "Linhas: 4   (" is 13
// characters, so it starts at 14.
constexpr FamiliaFigura familias_figura[5] = {
    {"opt33", 1, 14},  // Linhas:      "Linhas: 4   (" ...
    {"opt34", 2, 15},  // Colunas:     "Colunas: 4   (" ...
    {"opt35", 3, 19},  // Terminações: "Terminações: 4   (" ...
    {"opt36", 6, 15},  // Dezenas:     "Dezenas: 4   (" ...
    {"opt37", 7, 20},  // Consecutivos: "Consecutivos: 0   (" ...
};

// Clamps an index to 0..n-1, so an unchosen item (-1) becomes 0 and 7 with n = 5 becomes 4.
int no_intervalo(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// The ball of a ball-row item, from its first six characters ("Bola 3"); 0 when none.
int bola_do_item(const QString &item) {
  const QString cabeca = item.left(6);
  if (!cabeca.startsWith(QLatin1String("Bola "))) return 0;
  // "Bola 3" gives "3" from character 5 on. Any value outside 1..5 gives 0, which makes
  // verificar_condicao refuse the row and passa_teste reject every draw.
  const int k = int(plat::val(cabeca.mid(5)));
  return k >= 1 && k <= 5 ? k : 0;
}

double numero(const QString &t) { return plat::val(t); }

}  // namespace

const QStringList &itens_bola() {
  static const QStringList l = [] {
    QStringList r;
    // The trailing blank lets texto_condicao put the minimum right after the item text.
    for (int k = 1; k <= 5; ++k) r << QStringLiteral("Bola %1 igual ou maior que ").arg(k);
    return r;
  }();
  return l;
}

const QStringList &itens_distancia() {
  static const QStringList l = {
      QStringLiteral("Distância da Bola 1 à Bola 2 entre"), QStringLiteral("Distância da Bola 2 à Bola 3 entre"),
      QStringLiteral("Distância da Bola 3 à Bola 4 entre"), QStringLiteral("Distância da Bola 4 à Bola 5 entre"),
      QStringLiteral("Distância da Bola 1 à Bola 5 entre"),
  };
  return l;
}

const QStringList &itens_contagem() {
  static const QStringList l = {
      QStringLiteral("Número de Baixos entre"),       QStringLiteral("Número de Pares entre"),
      QStringLiteral("Número de Linhas entre"),       QStringLiteral("Número de Colunas entre"),
      QStringLiteral("Número de Terminações entre"),  QStringLiteral("Número de Dezenas entre"),
      QStringLiteral("Número de Consecutivos entre"),
  };
  return l;
}

const QStringList &itens_familia() {
  static const QStringList l = {
      QStringLiteral("Figuras das Linhas:"),       QStringLiteral("Figuras das Colunas:"),
      QStringLiteral("Figuras das Terminações:"),  QStringLiteral("Figuras das Dezenas:"),
      QStringLiteral("Figuras dos Consecutivos:"),
  };
  return l;
}

const QStringList &itens_figura() {
  // The list is sorted: it shows the seven figures in ascending text order.
  static const QStringList l = {
      QStringLiteral("1-1-1-1-1"), QStringLiteral("2-1-1-1"), QStringLiteral("2-2-1"), QStringLiteral("3-1-1"),
      QStringLiteral("3-2"),       QStringLiteral("4-1"),     QStringLiteral("5"),
  };
  return l;
}

Verificacao verificar_condicao(const CondicaoFiltro &c) {
  const double mn = numero(c.texto_min), mx = numero(c.texto_max);
  Verificacao v;
  switch (c.linha) {
    case LinhaFiltro::Bola: {
      const int k = bola_do_item(c.texto_item);
      // A reversed pair here is refused, not swapped. Ball k may range from k to 45 + k, so ball 3
      // accepts 3..48, the pair that Combo1_Click writes into the boxes.
      if (mn > mx || k == 0 || mn < k || mx > 45 + k) {
        v.veredicto = Veredicto::Erro;
        v.prompt =
            c.texto_item + c.texto_min + QLatin1Char(' ') + menor_ou_igual + QLatin1Char(' ') + c.texto_max +
            QStringLiteral(" ?") + CR + CR + QStringLiteral("Bola 1 deve ser entre 1 e 46") + CR +
            QStringLiteral("Bola 2 deve ser entre 2 e 47") + CR + QStringLiteral("Bola 3 deve ser entre 3 e 48") + CR +
            QStringLiteral("Bola 4 deve ser entre 4 e 49") + CR + QStringLiteral("Bola 5 deve ser entre 5 e 50") + CR;
      }
      break;
    }
    case LinhaFiltro::Distancia: {
      const QString pergunta_trocada =
          c.texto_item + QLatin1Char(' ') + c.texto_max + QStringLiteral(" e ") + c.texto_min + QStringLiteral(" ?");
      // The swap test comes before the range test. A reversed pair that is also out of range is
      // swapped first and only checked for range on the next click.
      if (mn > mx) {
        v.veredicto = Veredicto::Troca;
        v.prompt = pergunta_trocada;
        break;
      }
      const bool ultima = c.item == 4;
      // Item 4 is the distance from ball 1 to ball 5, which spans at least four gaps, hence 4..49.
      // The other items allow 1..46.
      if (ultima ? (mn < 4 || mx > 49) : (mn < 1 || mx > 46)) {
        v.veredicto = Veredicto::Erro;
        v.prompt = c.texto_item + QLatin1Char(' ') + c.texto_min + QStringLiteral(" e ") + c.texto_max +
                   QStringLiteral(" ?") + CR + CR +
                   QStringLiteral("A distância da Bola 1 à Bola 2 deve ser entre 1 e 46") + CR +
                   QStringLiteral("A distância da Bola 2 à Bola 3 deve ser entre 1 e 46") + CR +
                   QStringLiteral("A distância da Bola 3 à Bola 4 deve ser entre 1 e 46") + CR +
                   QStringLiteral("A distância da Bola 4 à Bola 5 deve ser entre 1 e 46") + CR +
                   QStringLiteral("A distância da Bola 1 à Bola 5 deve ser entre 4 e 49") + CR;
      }
      break;
    }
    case LinhaFiltro::Soma: {
      if (mn > mx) {
        v.veredicto = Veredicto::Troca;
        v.prompt =
            texto_soma + QLatin1Char(' ') + c.texto_max + QStringLiteral(" e ") + c.texto_min + QStringLiteral(" ?");
        break;
      }
      // The bounds are the smallest and largest possible sums, which the prompt spells out.
      if (mn < 15 || mx > 240) {
        v.veredicto = Veredicto::Erro;
        v.prompt = texto_soma + QLatin1Char(' ') + c.texto_min + QStringLiteral(" e ") + c.texto_max +
                   QStringLiteral(" ?") + CR + CR +
                   QStringLiteral("A soma da chave deve ser entre 15 e 240! Repare...") + CR + CR +
                   QStringLiteral("01+02+03+04+05 = 15") + CR + QStringLiteral("46+47+48+49+50 = 240");
      }
      break;
    }
    case LinhaFiltro::Contagem:
      // The count row has no range check, only the swap.
      if (mn > mx) {
        v.veredicto = Veredicto::Troca;
        v.prompt =
            c.texto_item + QLatin1Char(' ') + c.texto_max + QStringLiteral(" e ") + c.texto_min + QStringLiteral(" ?");
      }
      break;
    // The figure row has no boxes to check, so it is always accepted.
    case LinhaFiltro::Figura: break;
  }
  return v;
}

QString modo_da_condicao(const CondicaoFiltro &c) {
  switch (c.linha) {
    // The chosen item is clamped, so a missing choice gives the first family's mode word.
    case LinhaFiltro::Contagem: return QLatin1String(familias_contagem[no_intervalo(c.item, 7)].modo);
    case LinhaFiltro::Figura: return QLatin1String(familias_figura[no_intervalo(c.item, 5)].modo);
    default: return QStringLiteral("opt1");
  }
}

QString texto_condicao(const CondicaoFiltro &c) {
  switch (c.linha) {
    case LinhaFiltro::Bola:
      return c.texto_item + c.texto_min + QLatin1Char(' ') + menor_ou_igual + QLatin1Char(' ') + c.texto_max;
    case LinhaFiltro::Distancia:
      return c.texto_item + QLatin1Char(' ') + c.texto_min + QStringLiteral(" e ") + c.texto_max;
    case LinhaFiltro::Soma: return texto_soma + QLatin1Char(' ') + c.texto_min + QStringLiteral(" e ") + c.texto_max;
    case LinhaFiltro::Contagem:
      return c.texto_item + QLatin1Char(' ') + c.texto_min + QStringLiteral(" e  ") + c.texto_max;
    case LinhaFiltro::Figura: return c.texto_item + QLatin1Char(' ') + c.figura;
  }
  return QString();
}

QString texto_relatorio(const CondicaoFiltro &c, int n) {
  // Only the sum row uses the singular wording. The other rows keep the plural even for one draw.
  const bool singular = n == 1 && c.linha == LinhaFiltro::Soma;
  return QString::number(n) +
         (singular ? QStringLiteral(" chave sorteada cumpre a condição:")
                   : QStringLiteral(" chaves sorteadas cumprem a condição:")) +
         CR + texto_condicao(c);
}

TesteFiltro preparar_teste(const CondicaoFiltro &c) {
  TesteFiltro t;
  t.linha = c.linha;
  t.minimo = numero(c.texto_min);
  t.maximo = numero(c.texto_max);
  switch (c.linha) {
    // Any item that does not start with "Bola 1".."Bola 5" leaves bola at 0.
    case LinhaFiltro::Bola: t.bola = bola_do_item(c.texto_item); break;
    case LinhaFiltro::Distancia: t.distancia = no_intervalo(c.item, 5); break;
    case LinhaFiltro::Soma: break;
    case LinhaFiltro::Contagem: {
      const auto &f = familias_contagem[no_intervalo(c.item, 7)];
      t.elemento = f.elemento;
      t.posicao = f.posicao;
      break;
    }
    case LinhaFiltro::Figura: {
      const auto &f = familias_figura[no_intervalo(c.item, 5)];
      t.elemento = f.elemento;
      t.inicio_figura = f.inicio;
      // The ")" is included so that the test in passa_teste matches the whole rest of the text and
      // a figure cannot match a longer one that starts the same way.
      t.figura_fechada = c.figura + QLatin1Char(')');
      break;
    }
  }
  return t;
}

bool passa_teste(const TesteFiltro &t, const ChaveTexto &k, const std::array<QString, 14> &figuras) {
  auto dentro = [&t](double v) { return v >= t.minimo && v <= t.maximo; };
  const QString *campos[5] = {&k.numero1, &k.numero2, &k.numero3, &k.numero4, &k.numero5};
  auto bola = [&](int i) { return numero(*campos[i - 1]); };  // i = 1..5
  switch (t.linha) {
    case LinhaFiltro::Bola: return t.bola >= 1 && t.bola <= 5 && dentro(bola(t.bola));
    case LinhaFiltro::Distancia:
      // Items 0..3 take the gap between consecutive balls, so item 0 is ball 2 minus ball 1. Item
      // 4 is ball 5 minus ball 1.
      return dentro(t.distancia == 4 ? bola(5) - bola(1) : bola(t.distancia + 2) - bola(t.distancia + 1));
    case LinhaFiltro::Soma: return dentro(bola(1) + bola(2) + bola(3) + bola(4) + bola(5));
    case LinhaFiltro::Contagem: {
      if (t.elemento < 1 || t.elemento > 7) return false;
      const QString &e = figuras[size_t(t.elemento - 1)];
      // Reads one character, at posicao, or the last one when posicao is 0. A count of ten or more
      // would be read from its first digit only.
      return dentro(numero(t.posicao == 0 ? e.right(1) : e.mid(t.posicao - 1, 1)));
    }
    case LinhaFiltro::Figura: {
      if (t.elemento < 1 || t.elemento > 7 || t.inicio_figura < 1) return false;
      const QString &e = figuras[size_t(t.elemento - 1)];
      // The text from inicio_figura to its end must equal the figure plus ")". The count digit
      // before it is never checked.
      return e.size() >= t.inicio_figura && QStringView(e).mid(t.inicio_figura - 1) == t.figura_fechada;
    }
  }
  return false;
}

QString texto_contagem_sorteios(int linhas, double total) {
  // An empty total gives 0% instead of a division by zero. Example: 120 lines of 790 show as
  // 15.19%.
  const double parte = total > 0 ? double(linhas) / total : 0.0;
  return QStringLiteral("Neste momento há ") + QString::number(linhas) + QLatin1Char('/') + plat::numero_geral(total) +
         QStringLiteral(" chaves sorteadas (") + plat::formatar(parte, QStringLiteral("0.00%")) +
         QStringLiteral(") na Listbox...");
}

QString prompt_lista_parcial(double total) {
  return QStringLiteral("Atenção! As chaves na Listbox NÃO SÃO TODAS as  ") + plat::numero_geral(total) +
         QStringLiteral(" chaves do euromilhões sorteadas até ao momento...") + CR + CR +
         QStringLiteral(
             "Se for necessário, carregue novamente as chaves sorteadas e repita a filtragem. Se está a "
             "fazer filtragens de filtragens, ignore este alerta...");
}

QString titulo_lista_parcial(int linhas) {
  return QStringLiteral("ATENÇÃO! A ListBox tem apenas ") + QString::number(linhas) +
         QStringLiteral(" chaves para filtrar...");
}
