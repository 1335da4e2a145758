/*
 * Runs the draw-analysis window. List1 holds the draw lines. Selecting a line runs List1_Click,
 * which cuts out the key and analyses it into chave_atual, the grid, the figure panel and the
 * marks, to the depth set by the mode word in modo_operacao. Every search moves List1's index line
 * by line and reads chave_atual or figuras_chave after each move, collects the matches in List3
 * and then puts them in List1. alternar_tarefa_em_curso brackets each walk. The key marks, the
 * numbers-in-common choice and the figure marks exclude each other: choosing one clears the other
 * two.
 */
#include "statistics/EMform1.h"

#include <algorithm>

#include "common/chaves.h"
#include "common/copiar_sorteios.h"
#include "common/enderecos.h"
#include "common/figuras.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "history_filters/filtro_avancado.h"
#include "history_filters/ligacao.h"
#include "history_filters/repeticoes.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "statistics/SaidasConjuntas.h"
#include "statistics/analise.h"

namespace {

namespace cor = plat::cores;
using plat::CR;

// What a reader hears of a number of the grid lit for the selected draw.
const QString kNaChave = QStringLiteral("Na chave selecionada");

// The marks of the marks search, n1..n5 then e1, e2: grey while unlit, lit yellow for a
// number and red for a star.
plat::Cor cor_marca_apagada(int i) { return i < 5 ? cor::cinzento_claro : cor::cinzento; }
// marca_acesa tests a mark by comparing its back colour with this one, so the colour is the mark's
// only lit/unlit state. Changing these colours changes what counts as lit.
plat::Cor cor_marca_acesa(int i) { return i < 5 ? cor::amarelo_vivo : cor::vermelho_vivo; }

// Message texts shared by the searches and the close guard.
const QString titulo_aguarde = QStringLiteral("-> Aguarde um momento, por favor...");
const QString texto_procura_terminou = QStringLiteral("A pesquisa terminou. Carregue no botão OK, por favor...");
const QString titulo_nenhuma = QStringLiteral("Ops!!! Nenhuma chave cumpre a condição pretendida!");
const QString texto_recarregar =
    QStringLiteral("Click Ok para carregar novamente a ListBox com as chaves sorteadas...");

// Help-text endings of the figure labels while marked, element 1..14.
const std::array<QString, 15> ajuda_figura_marcada = {
    QString(),
    QStringLiteral(" - Desmarque esta opção e ignore a figura de linhas na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a figura de colunas na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a figura de terminações na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a figura dos números altos e baixos na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a figura dos números pares e ímpares na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a figura das dezenas na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a figura dos consecutivos na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a soma dos números da chave na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a distância do 0 (zero) à Bola 1 na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a distância da Bola 1 à Bola 2 na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a distância da Bola 2 à Bola 3 na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a distância da Bola 3 à Bola 4 na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a distância da Bola 4 à Bola 5 na filtragem..."),
    QStringLiteral(" - Desmarque esta opção e ignore a distância da Bola 1 à Bola 5 na filtragem..."),
};

// Default captions of figure labels 1..14. Index 0 is empty to match rotulo_figura's 1-based
// numbering. analise_completa overwrites labels 1..14 with the selected key's values.
const std::array<QString, 15> legenda_figura = {
    QString(),
    QStringLiteral("Linhas:"),
    QStringLiteral("Colunas:"),
    QStringLiteral("Terminações:"),
    QStringLiteral("Altos-Baixos:"),
    QStringLiteral("Pares e Impares:"),
    QStringLiteral("Dezenas:"),
    QStringLiteral("Consecutivos:"),
    QStringLiteral("Soma dos números da chave:"),
    QStringLiteral("Distância B0-B1:"),
    QStringLiteral("Distância B1-B2:"),
    QStringLiteral("Distância B2-B3:"),
    QStringLiteral("Distância B3-B4:"),
    QStringLiteral("Distância B4-B5:"),
    QStringLiteral("Distância B1-B5:"),
};

// A mark of the marks search shows a number or a star of the selected key; its name says which
// ("2.º número: 24", "1.ª estrela: 02"), as its place in the row does to the eye.
void nomear_marca(plat::Label &m, int i) {
  // Positions 0..4 name numbers 1..5 and positions 5..6 name stars 1..2. For example, i = 6 with
  // the caption "02" gives "2.ª estrela: 02". The current caption is built into the name, so the
  // name must be set again whenever the caption changes, as analise_completa does.
  const QString posicao = i < 5 ? QString::number(i + 1) + QStringLiteral(".º número: ")
                                : QString::number(i - 4) + QStringLiteral(".ª estrela: ");
  m.set_nome_acessivel(posicao + m.caption());
}

}  // namespace

// Writes List1's count against total_sorteios into Label107, as text from texto_contagem_chaves.
// Every search that replaces List1 calls it.
void mostrar_contagem_chaves() {
  auto &f = EMform1::get();
  f.Label107.set_caption(texto_contagem_chaves(f.List1.list_count(), total_sorteios));
}

EMform1::EMform1() : plat::Form("EMform1") {
  definir_tamanho(13350, 9810);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Estatísticas - Análise às chaves sorteadas do Euromilhões"));

  // Key grid on its panels.
  Label63.mover(120, 120, 2295, 5175);
  Label63.set_back_color(cor::cinzento_escuro);
  Label64.mover(600, 3720, 1335, 1575);
  Label64.set_back_color(cor::cinzento_chumbo);
  const auto status = [this](const QString &t) { mostrar_ajuda(t); };
  // Grid of 50 numbers and 11 stars. Number 1 and star 1 start white, the rest in the window
  // colour. Clicking a cell jumps to the first draw holding that value and announces the draw.
  grelha = grelha_de_labels(*this, 1, 51);
  dispor_grelha(grelha, 240, 240, 720, 3840);
  for (int n = 1; n <= 50; ++n) {
    plat::Label *c = grelha.numero(n);
    c->set_back_color(n == 1 ? cor::branco : cor::sistema_fundo_janela);
    c->set_mouse_pointer(plat::ponteiro::seta_pergunta);
    // Each lambda captures its own value, so clicking a cell searches for that cell's number.
    c->on_click = [this, n] {
      procurar_primeiro_sorteio(n, false);
      anunciar_sorteio();
    };
    c->set_botao_aceso(kNaChave);
  }
  for (int s = 1; s <= 11; ++s) {
    plat::Label *c = grelha.estrela(s);
    c->set_back_color(s == 1 ? cor::branco : cor::sistema_fundo_janela);
    c->set_mouse_pointer(plat::ponteiro::seta_pergunta);
    c->on_click = [this, s] {
      procurar_primeiro_sorteio(s, true);
      anunciar_sorteio();
    };
    c->set_botao_aceso(kNaChave);
  }
  Label63.set_ajuda(QStringLiteral("Click num número e encontre a primeira chave sorteada com esse número..."), status);
  Label64.set_ajuda(QStringLiteral("Click num número e encontre a primeira chave sorteada com essa estrela..."), status);

  // Lists: the working list, and the unseen ones beyond the right edge.
  List1.mover(2520, 240, 5955, 5415);
  List1.set_back_color(cor::branco);
  List1.set_fonte(plat::Fonte{QStringLiteral("Courier New"), 8.25});
  List1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  List1.on_click = [this] { List1_Click(); };
  // The help text is given only while no search is running (modo_operacao empty); during a walk it
  // is blank.
  List1.set_ajuda(
      [this] {
        return modo_operacao.isEmpty() ? QStringLiteral(" Há ") + Label107.caption() + QStringLiteral(" registos na ListBox... ")
                                       : QString();
      },
      status);
  // Helper lists placed beyond the right edge and hidden. List2 receives analysis lines and
  // frequency lines, List3 collects search matches, and List4 holds the figure references of the
  // figure search.
  for (plat::ListBox *l : {&List2, &List3, &List4}) {
    l->mover(13440, 240, 1200, 1200);
    l->set_visible(false);
  }

  // Marks of the marks search.
  const int esq_marcas[7] = {2520, 3240, 3960, 4680, 5400, 6120, 6840};
  const char *nomes_marcas[7] = {"n1", "n2", "n3", "n4", "n5", "e1", "e2"};
  for (int i = 0; i < 7; ++i) {
    plat::Label &m = marca(i);
    plat::label_botao(m, esq_marcas[i], 5760, 615, 375, QString::fromLatin1(nomes_marcas[i]),
                      cor_marca_apagada(i), cor::preto, plat::tahoma(8.25, true));
    m.on_click = [this, i] { marca_Click(i); };
    nomear_marca(m, i);
    // The lit state comes from the colour through marca_acesa, so a screen reader hears the same
    // state the search uses.
    m.set_marcavel([this, i] { return marca_acesa(i); });
    m.set_ajuda(
        [&m, i] {
          const bool estrela = i >= 5;
          const bool apagada = !m.marcado();
          if (estrela)
            return apagada ? QStringLiteral("Click para marcar esta estrela...")
                           : QStringLiteral("Click para desmarcar esta estrela...");
          return apagada ? QStringLiteral("Click para marcar este número...")
                         : QStringLiteral("Click para desmarcar este número...");
        },
        status);
  }
  // The two "Ok" end where the grey panel and box beside them begin, so that neither covers them.
  plat::label_botao(Label89, 7560, 5760, 960, 375, QStringLiteral("Ok"), cor::cinzento, cor::preto,
                    plat::tahoma(8.25, true));
  Label89.on_click = [this] { pesquisar_por_marcas(); };
  Label89.set_nome_acessivel(QStringLiteral("Ok - chaves com os números e as estrelas marcados"));
  // The grey Ok colour is the "nothing marked" state that marca_Click and limpar_marcas_chave
  // keep. While it is grey, the hint names the captions of the marks to press: the six first
  // marks, then Label88, which is the seventh.
  Label89.set_ajuda(
      [this] {
        if (Label89.back_color() == cor::cinzento) {
          QStringList v;
          for (int i = 0; i < 6; ++i) v << marca(i).caption();
          return QStringLiteral("Click primeiro num ou mais botões no lado esquerdo: ") + v.join(QStringLiteral(", ")) +
                 QStringLiteral(" e/ou ") + Label88.caption() + QStringLiteral("...");
        }
        return QStringLiteral("Click para mostrar apenas as chaves com os números e as estrelas assinaladas...");
      },
      status);

  // Numbers in common.
  for (int k = 1; k <= 4; ++k) {
    plat::Label &e = escolha_comuns(k);
    plat::label_botao(e, 4680 + 720 * (k - 1), 6240, 615, 375, QString::number(k) + QStringLiteral("n"),
                      cor::cinzento_claro, cor::preto, plat::tahoma(8.25, true));
    e.on_click = [this, k] { escolha_comuns_Click(k); };
    const QString iguais = k == 1 ? QStringLiteral("1 número igual") : QString::number(k) + QStringLiteral(" números iguais");
    e.set_nome_acessivel(e.caption() + QStringLiteral(" - ") + iguais);
    e.set_marcavel([&e] { return e.back_color() != cor::cinzento_claro; });
    e.set_ajuda(
        [&e, iguais] {
          const QString inicio = !e.marcado() ? QStringLiteral("Click para marcar a opção: ver APENAS as chaves com ")
                                              : QStringLiteral("Click para desmarcar a opção: ver APENAS as chaves com ");
          return inicio + iguais + QStringLiteral(" ao da chave selecionada...");
        },
        status);
  }
  plat::label_botao(Label97, 7560, 6240, 960, 375, QStringLiteral("Ok"), cor::cinzento, cor::preto,
                    plat::tahoma(8.25, true));
  Label97.on_click = [this] { pesquisar_numeros_comuns(); };
  Label97.set_nome_acessivel(QStringLiteral("Ok - chaves com números iguais aos da chave selecionada"));
  Label97.set_ajuda(
      [this] {
        // Reports the first lit choice, which escolha_comuns_Click makes the only lit one.
        for (int k = 1; k <= 4; ++k)
          if (escolha_comuns(k).back_color() != cor::cinzento_claro)
            return QStringLiteral("Click para ver APENAS as chaves com ") +
                   (k == 1 ? QStringLiteral("1 número igual") : QString::number(k) + QStringLiteral(" números iguais")) +
                   QStringLiteral(" ao da chave selecionada...");
        return QStringLiteral("Click primeiro num dos botões no lado esquerdo: 1n, 2n, 3n ou 4n...");
      },
      status);

  // Analysis panel on the right.
  Shape2.mover(8520, 120, 4695, 5895);
  Shape2.preencher(cor::cinzento_escuro);
  Label66.mover(8640, 240, 4455, 300);
  Label66.set_back_style(0);
  Label66.set_fore_color(cor::amarelo_vivo);
  Label66.set_fonte(plat::tahoma(9, true));
  Label66.set_caption(QStringLiteral("Chave:"));
  // Fourteen figure labels stacked 330 apart. A label counts as marked when its back style is 1,
  // which shows its yellow back colour, and as unmarked at 0. figura_Click toggles exactly this
  // state.
  for (int e = 1; e <= 14; ++e) {
    plat::Label &l = rotulo_figura(e);
    l.mover(8640, 600 + 330 * (e - 1), 4455, 300);
    l.set_back_color(cor::amarelo_vivo);
    l.set_back_style(0);
    l.set_fore_color(cor::cinzento_palido);
    l.set_word_wrap(false);
    l.set_caption(legenda_figura[e]);
    l.on_click = [this, e] { figura_Click(e); };
    l.set_marcavel([&l] { return l.back_style() == 1; });
    l.set_ajuda(
        [&l, e] {
          return l.caption() + (l.marcado() ? ajuda_figura_marcada[e]
                                            : QStringLiteral(" - Marque esta figura e encontre as chaves sorteadas idênticas..."));
        },
        status);
  }
  for (plat::Label *l : {&Label75, &Label76}) {
    l->set_back_style(0);
    l->set_fore_color(cor::cinzento_palido);
    l->set_word_wrap(false);
    l->set_ajuda(
        [this] {
          // Reads the number by dropping the first 32 characters of Label75's caption. The prefix
          // that analise_completa writes before the number must therefore keep that length. Both
          // labels give the same help.
          return QStringLiteral("Existem 116.531.800 chaves possíveis. Esta ocupa a posição ") + Label75.caption().mid(32) +
                 QStringLiteral(" na sequência combinatória.");
        },
        status);
  }
  Label75.mover(8640, 600 + 330 * 14, 4455, 300);
  Label75.set_caption(QStringLiteral("Número Sequencial Combinatório:"));
  Label76.mover(8640, 600 + 330 * 15, 4455, 300);
  Label76.set_caption(texto_universo);
  Label99.mover(8520, 6240, 3615, 375);
  Label99.set_back_color(cor::cinzento);
  Label99.set_fore_color(cor::cinzento_palido);
  Label99.set_alignment(2);
  Label99.set_caption(QStringLiteral("Mostrar apenas as chaves com as figuras selecionadas"));
  // Both the long label and its Ok button start the figure search.
  Label99.on_click = [this] { pesquisar_por_figuras(); };
  Label99.set_ajuda(QStringLiteral("Selecione as figuras que quiser no painel vertical do lado direito e encontre "
                                   "chaves sorteadas idênticas..."),
                    status);
  plat::label_botao(Label98, 12240, 6240, 975, 375, QStringLiteral("Ok"), cor::cinzento, cor::preto,
                    plat::tahoma(8.25, true));
  Label98.on_click = [this] { pesquisar_por_figuras(); };
  Label98.set_nome_acessivel(QStringLiteral("Ok - chaves com as figuras selecionadas"));
  Label98.set_ajuda(
      QStringLiteral("Selecione as figuras que quiser no painel vertical acima e encontre chaves sorteadas idênticas..."),
      status);

  // Buttons.
  plat::label_botao(Label101, 2520, 6720, 6015, 375, QStringLiteral("Carregar novamente todas as chaves sorteadas!"),
                    cor::amarelo_vivo, cor::preto, plat::tahoma(8.25, true));
  plat::label_botao(Label106, 2520, 7200, 1425, 375, QStringLiteral("Individuais"), cor::verde_palido, cor::preto,
                    plat::tahoma(8.25, true));
  plat::label_botao(Label102, 4050, 7200, 1425, 375, QStringLiteral("Pares"), cor::verde_claro, cor::preto,
                    plat::tahoma(8.25, true));
  plat::label_botao(Label103, 5580, 7200, 1425, 375, QStringLiteral("Ternos"), cor::verde_vivo, cor::preto,
                    plat::tahoma(8.25, true));
  plat::label_botao(Label104, 7110, 7200, 1425, 375, QStringLiteral("Quadras"), cor::verde_medio, cor::preto,
                    plat::tahoma(8.25, true));
  plat::label_botao(Label105, 8640, 6720, 2175, 375, QStringLiteral("Filtro Avançado"), cor::laranja, cor::preto,
                    plat::tahoma(8.25, true));
  plat::label_botao(Label109, 10920, 6720, 2295, 375, QStringLiteral("Repetições"), cor::ciano_escuro, cor::branco,
                    plat::tahoma(8.25, true));
  plat::label_botao(Label111, 8640, 7200, 2175, 375, QStringLiteral("Editar a ListBox"), cor::ciano_medio, cor::preto,
                    plat::tahoma(8.25, true));
  Label111.set_mouse_pointer(plat::ponteiro::padrao);
  plat::label_botao(Label96, 10920, 7200, 2295, 375, QStringLiteral("Terminar"), cor::vermelho_vivo, cor::branco,
                    plat::tahoma(8.25, true));
  Label101.on_click = [this] { Label101_Click(); };
  Label105.on_click = [this] { Label105_Click(); };
  Label109.on_click = [this] { Label109_Click(); };
  Label111.on_click = [this] { Label111_Click(); };
  Label96.on_click = [this] { Label96_Click(); };
  // The four frequency buttons pass the collection type as an int, which recolher_saidas converts
  // back.
  Label106.on_click = [this] { recolher_saidas(int(TipoColecao::Individuais)); };
  Label102.on_click = [this] { recolher_saidas(int(TipoColecao::Pares)); };
  Label103.on_click = [this] { recolher_saidas(int(TipoColecao::Ternos)); };
  Label104.on_click = [this] { recolher_saidas(int(TipoColecao::Quadras)); };
  auto ajuda = [status](plat::Label &l, const QString &t) { l.set_ajuda(t, status); };
  ajuda(Label101,
        QStringLiteral("Faz um Refresh à ListBox. Importante quando se deseja começar uma nova filtragem..."));
  ajuda(Label105, QStringLiteral("Outras opções avançadas de filtragem."));
  ajuda(Label109, QStringLiteral("Números e [ou] estrelas que se repetem em dois sorteios consecutivos..."));
  ajuda(Label111, QStringLiteral("Edita todas as chaves na ListBox no ficheiro 'chaves-filtradas.txt'. Pode gravar "
                                 "com outro nome, se preferir..."));
  ajuda(Label96, QStringLiteral("Quer fechar este Módulo e Terminar a Análise às chaves sorteadas do Euromilhões?"));
  ajuda(Label106, QStringLiteral("Quer saber quantas vezes saiu cada um dos números?"));
  ajuda(Label102, QStringLiteral("Quer saber quantas vezes saiu cada 2 (par de) números?"));
  ajuda(Label103, QStringLiteral("Quer saber quantas vezes saiu cada 3 (terno de) números?"));
  ajuda(Label104, QStringLiteral("Quer saber quantas vezes saiu cada 4 (quadra de) números?"));

  // Count label, credits and the status band.
  Label107.mover(120, 5760, 2295, 375);
  Label107.set_back_color(cor::cinzento_palido);
  Label107.set_fore_color(cor::cinzento);
  Label107.set_alignment(2);
  Label107.set_fonte(plat::tahoma(8.25, true));
  Label107.set_ajuda([this] { return QStringLiteral(" Há ") + Label107.caption() + QStringLiteral(" registos na ListBox... "); },
                     status);
  Label100.mover(240, 7800, 12855, 255);
  Label100.set_back_style(0);
  Label100.set_alignment(2);
  Label108.mover(240, 8100, 12855, 255);
  Label108.set_back_style(0);
  Label108.set_alignment(2);
  Label108.set_caption(enderecos::email);
  Shape1.mover(0, 8520, 13350, 735);
  Shape1.preencher(cor::quase_preto);
  Label94.mover(120, 8640, 13080, 495);
  Label94.set_back_style(0);
  Label94.set_fore_color(cor::branco);
  Label94.set_caption(QStringLiteral("Visite ") + enderecos::pagina_produto +
                      QStringLiteral(" e conheça as novidades do Lumevanta 5+2..."));

  // The covering label, idle: outside the window.
  Label110.mover(15000, 9000, 13335, 9855);
  Label110.set_back_color(cor::amarelo_vivo);
  Label110.on_mouse_move = [this](int, int, double, double) { set_mouse_pointer(plat::ponteiro::padrao); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List1, "Sorteios"}});
}

// Maps figure 1..14 to its label. Slot 0 also holds Label67, so any index outside 1..14 acts on
// the lines label. Figures 9..14 map to Label77..82, leaving out Label75 and Label76, which sit
// below them.
plat::Label &EMform1::rotulo_figura(int e) {
  plat::Label *const r[15] = {&Label67, &Label67, &Label68, &Label69, &Label70, &Label71, &Label72, &Label73,
                              &Label74, &Label77, &Label78, &Label79, &Label80, &Label81, &Label82};
  return *r[e >= 1 && e <= 14 ? e : 0];
}

// Marks 0..6 in the order n1..n5, e1, e2. Any index outside that range acts on mark 0.
plat::Label &EMform1::marca(int i) {
  plat::Label *const r[7] = {&Label62, &Label83, &Label84, &Label85, &Label86, &Label87, &Label88};
  return *r[i >= 0 && i < 7 ? i : 0];
}

// Choices are 1-based (1n..4n). Any index outside that range acts on 1n.
plat::Label &EMform1::escolha_comuns(int k) {
  plat::Label *const r[4] = {&Label90, &Label91, &Label92, &Label93};
  return *r[k >= 1 && k <= 4 ? k - 1 : 0];
}

// Writes the status band only when the text changes, so the mouse-move handlers can call it as
// often as they fire.
void EMform1::mostrar_ajuda(const QString &texto) {
  if (Label94.caption() != texto) Label94.set_caption(texto);
}

// ---- Load, activation, closing --------------------------------------------------------

void EMform1::Form_Load() {
  // Parks the cover off the window and clears its caption. Builds the cumulative combinations
  // table before copiar_sorteios loads List1 with Label107 as its count. Both mark counters start
  // at zero, matching the grey Ok buttons.
  Label110.set_caption(QString());
  Label110.set_left(15000);
  Label110.set_top(9000);
  combinacoes_acumuladas = tabela_combinacoes_acumuladas();
  copiar_sorteios(List1, true, &Label107);
  contador_marcas_chave = 0;
  contador_marcas_figuras = 0;
}

void EMform1::Form_Activate() {
  Label100.set_caption(QStringLiteral("Lumevanta 5+2 © ") + QString::number(plat::relogio().hoje().year()) +
                       QStringLiteral(" - ") + enderecos::dominio);
  // Reloads the history whenever the window is activated with an empty List1.
  if (List1.list_count() == 0) recarregar_sorteios();
}

void EMform1::Form_QueryUnload(bool &cancel, int) {
  // Refuses to close while tarefa_em_curso reports a search in progress.
  if (tarefa_em_curso()) {
    plat::msgbox(QStringLiteral("-> Deixe terminar a tarefa que está em curso!"), plat::mb::OK | plat::mb::Critical,
                 titulo_aguarde);
    cancel = true;
  }
}

void EMform1::Form_MouseMove(int, int, double, double) {
  mostrar_ajuda(QStringLiteral("Precisa de ajuda? Mova o 'rato' e olhe para esta legenda perceber como proceder..."));
}

void EMform1::recarregar_sorteios() { copiar_sorteios(List1, true, &Label107); }

// Uses Label110's back style as the flag. Style 1 (idle) becomes style 0: the cover moves to 0, 0
// and Terminar turns grey and disabled. Any other style goes back to idle. Calls must come in
// pairs around each walk; otherwise the window stays covered or Terminar stays disabled.
void EMform1::alternar_tarefa_em_curso() {
  if (Label110.back_style() == 1) {
    Label110.set_back_style(0);
    Label110.set_left(0);
    Label110.set_top(0);
    Label96.set_back_color(cor::cinzento);
    Label96.set_enabled(false);
  } else {
    Label110.set_back_style(1);
    Label110.set_left(15000);
    Label110.set_top(9000);
    Label96.set_back_color(cor::vermelho_vivo);
    Label96.set_enabled(true);
  }
}

// Returns true without asking when List1 holds at least total_sorteios lines. Otherwise it warns
// and returns false only on Cancel. For example, with 40 of 1700 draws in the list, the title
// names 40 and OK goes on filtering those 40.
bool EMform1::avisar_lista_parcial() {
  const int n = List1.list_count();
  if (n >= total_sorteios) return true;
  const int r = plat::msgbox(
      QStringLiteral("Atenção! As chaves na Listbox NÃO SÃO TODAS as  ") + plat::numero_geral(total_sorteios) +
          QStringLiteral(" chaves do euromilhões sorteadas até ao momento...") + CR + CR +
          QStringLiteral("Se for necessário, carregue novamente as chaves sorteadas e repita a filtragem. Se está a "
                         "fazer filtragens de filtragens, ignore este alerta..."),
      plat::mb::OKCancel | plat::mb::Exclamation,
      QStringLiteral("ATENÇÃO! A ListBox tem apenas ") + QString::number(n) +
          QStringLiteral(" chaves para filtrar..."));
  return r != plat::mb::RespCancel;
}

// ---- The list and the analysis ----------------------------------------------------------

void EMform1::List1_Click() {
  if (List1.list_count() == 0 || List1.list_index() < 0) return;
  const int comprimento = int(List1.item(0).size());
  if (comprimento < 53) {
    plat::msgbox(QStringLiteral("comprimento da linha 1 = ") + com_espaco(comprimento), plat::mb::OK);
    return;
  }
  // The grid is cleared before each analysis, so only the new key's cells are lit.
  limpar_grelha(grelha);
  analisar_chave();
}

// The analysis the mode word asks for: "opt1" and "opt2" split the key only, "opt3" works out
// the figures not ignored, "opt31".."opt37" one family alone; any other word, everything.
AnaliseChave EMform1::analise_do_modo(const QString &modo) {
  if (modo == QLatin1String("opt1") || modo == QLatin1String("opt2")) return AnaliseChave::SoCampos;
  if (modo == QLatin1String("opt3")) return AnaliseChave::Figuras;
  static const std::pair<const char *, AnaliseChave> familias[] = {
      {"opt31", AnaliseChave::SoAltosBaixos}, {"opt32", AnaliseChave::SoParesImpares},
      {"opt33", AnaliseChave::SoLinhas},      {"opt34", AnaliseChave::SoColunas},
      {"opt35", AnaliseChave::SoTerminacoes}, {"opt36", AnaliseChave::SoDezenas},
      {"opt37", AnaliseChave::SoConsecutivos},
  };
  for (const auto &[palavra, analise] : familias)
    if (modo == QLatin1String(palavra)) return analise;
  // An empty modo_operacao, as every search leaves it, gives the complete analysis that refreshes
  // the panel.
  return AnaliseChave::Completa;
}

void EMform1::analisar_chave() {
  // The key of the selected line, as cut, and its values.
  const QString chave = List1.item(List1.list_index()).mid(31, 23);
  ChaveTexto &k = chave_atual;
  k = campos_texto_chave(chave);
  const AnaliseChave escolha = analise_do_modo(modo_operacao);

  // The key marked on the grid and counted.
  if (escolha != AnaliseChave::SoCampos) {
    // With pintar_grelha off, as during the figure search, a grid without cells is passed:
    // counting still runs, but no cell is lit.
    static const GrelhaChave sem_celulas;
    const GrelhaChave &g = pintar_grelha ? grelha : sem_celulas;
    // The counts are reset for each key, since marcar_numero_e_contar adds into contagem_figuras.
    zerar_contagem(contagem_figuras);
    for (const QString *t : k.numeros()) {
      // The value reaches the marking call through the member texto_auxiliar, so it must be set
      // right before each call.
      texto_auxiliar = *t;
      marcar_numero_e_contar(g);
    }
    for (const QString *t : k.estrelas()) {
      texto_auxiliar = *t;
      marcar_estrela(g);
    }
  }

  // The figures, those whose labels say "ignorar" left out under "opt3".
  const AnaliseFiguras a = analisar_figuras(k, contagem_figuras, escolha, [this](int e) {
    const QString legenda = rotulo_figura(e).caption();
    return e <= 8 ? legenda == texto_ignorar(e) : legenda.endsWith(QLatin1String("ignorar"));
  });
  chave_atual_valores = a.valores;
  // List2 is left unchanged when the analysis gives no lines.
  if (!a.lista.empty()) List2.definir_itens(a.lista);
  // Only the figures the analysis produced overwrite figuras_chave; the other entries keep their
  // earlier values.
  for (size_t i = 0; i < a.figuras.size(); ++i)
    if (a.figuras[i]) figuras_chave[i] = *a.figuras[i];
  // Only the complete analysis rewrites the panel, so during a search the captions stay as the
  // search set them.
  if (escolha == AnaliseChave::Completa) analise_completa(chave);
}

void EMform1::analise_completa(const QString &chave) {
  const ChaveValores &v = chave_atual_valores;
  const std::int64_t seq =
      numero_sequencial({v.numero1, v.numero2, v.numero3, v.numero4, v.numero5}, v.estrela1, v.estrela2);
  Label66.set_caption(QStringLiteral("Chave: ") + chave);
  for (int e = 1; e <= 8; ++e) rotulo_figura(e).set_caption(figuras_chave[e - 1]);
  // The number goes after prefixo_sequencial, which the help of Label75 and Label76 strips at 32
  // characters.
  Label75.set_caption(prefixo_sequencial + plat::formatar(double(seq), QStringLiteral("###,###,##0")));
  Label76.set_caption(texto_universo);
  const auto d =
      distancias({double(v.numero1), double(v.numero2), double(v.numero3), double(v.numero4), double(v.numero5)});
  // Six distances, B0-B1 through B1-B5, fill figure labels 9..14 in that order.
  for (int i = 0; i < 6; ++i) rotulo_figura(9 + i).set_caption(texto_distancia(i, d[i]));
  const ChaveTexto &k = chave_atual;
  for (int i = 0; i < 5; ++i) marca(i).set_caption(*k.numeros()[size_t(i)]);
  for (int i = 0; i < 2; ++i) marca(5 + i).set_caption(*k.estrelas()[size_t(i)]);
  // The marks are named again after their captions change, so a screen reader hears the new
  // values.
  for (int i = 0; i < 7; ++i) nomear_marca(marca(i), i);
}

// ---- Grid click search ----------------------------------------------------------------------

// The draw a number of the grid jumped to lies away from the focus, which stays on the number:
// a reader is told it.
void EMform1::anunciar_sorteio() {
  if (List1.list_index() >= 0) plat::anunciar(List1.item(List1.list_index()));
}

// Looks for the first line holding the value in a slot that can contain it, then marks that slot.
// Numbers are checked only in the first min(n, 5) positions; for 3, that is the first, second and
// third. Star 1 is checked only in the first star slot.
void EMform1::procurar_primeiro_sorteio(int valor, bool estrela) {
  const ChaveTexto &k = chave_atual;
  // The slots that can hold the value, with their marks.
  std::vector<std::pair<const QString *, int>> lugares;
  if (estrela) {
    lugares.push_back({&k.estrela1, 5});
    if (valor > 1) lugares.push_back({&k.estrela2, 6});
  } else {
    for (int i = 0; i < std::min(valor, 5); ++i) lugares.push_back({k.numeros()[size_t(i)], i});
  }
  auto confere = [&](const QString *t) { return plat::val(*t) == valor; };

  // Stars 10 and 11 first came out on known lines of the whole history.
  if (estrela && (valor == 10 || valor == 11) && total_sorteios > 0 && List1.list_count() >= total_sorteios) {
    // For star 10 or 11, when the list holds the whole history, jumps straight to a fixed line if
    // that line ends with the star's value. Otherwise it falls through to the scan.
    const int fixa = valor == 10 ? 386 : 381;
    if (fixa < List1.list_count() && List1.item(fixa).right(2) == QString::number(valor)) {
      List1.set_list_index(fixa);
      return;
    }
  }

  bool achou = false;
  for (int i = 0; i < List1.list_count() && !achou; ++i) {
    // "opt1" limits each selection's analysis to splitting the fields, which is all the comparison
    // needs.
    modo_operacao = QStringLiteral("opt1");
    List1.set_list_index(i);
    // achou stops the loop with List1 on the first matching line. Without a match the loop ends on
    // the last line and no slot is marked.
    for (const auto &l : lugares) achou = achou || confere(l.first);
  }
  // Old marks are cleared, then each slot of the found line holding the value is marked through
  // marca_Click, which lights Ok and keeps the counter right.
  limpar_marcas_chave();
  if (achou)
    for (const auto &l : lugares)
      if (confere(l.first)) marca_Click(l.second);
  // Clearing the mode before selecting again runs the complete analysis on the found line,
  // refreshing the panel, grid and marks.
  modo_operacao.clear();
  List1_Click();
}

// ---- Search by marked numbers and stars ---------------------------------------------------

bool EMform1::marca_acesa(int i) { return marca(i).back_color() == cor_marca_acesa(i); }

// Either branch first clears the numbers-in-common choice and the figure marks. Lighting a mark
// raises contador_marcas_chave and lights Ok; unlighting lowers it and greys Ok when it reaches
// zero. The counter must stay in step with the lit colours.
void EMform1::marca_Click(int i) {
  limpar_escolha_comuns();
  limpar_marcas_figuras();
  plat::Label &m = marca(i);
  if (!marca_acesa(i)) {
    m.set_back_color(cor_marca_acesa(i));
    Label89.set_back_color(cor::amarelo_vivo);
    ++contador_marcas_chave;
  } else {
    m.set_back_color(cor_marca_apagada(i));
    if (--contador_marcas_chave == 0) Label89.set_back_color(cor::cinzento);
  }
}

// Resets every mark, Ok and the counter directly, without going through marca_Click's counting.
void EMform1::limpar_marcas_chave() {
  for (int i = 0; i < 7; ++i) {
    if (marca(i).back_color() != cor_marca_apagada(i)) marca(i).set_back_color(cor_marca_apagada(i));
  }
  if (Label89.back_color() != cor::cinzento) Label89.set_back_color(cor::cinzento);
  contador_marcas_chave = 0;
}

// Needs at least one lit mark and the partial-list check. Each line is selected under "opt1" and
// compared with aposta_atual, which holds the captions of the lit marks and marca_apagada in place
// of unlit ones. The matches replace List1. If none match, the history is reloaded.
void EMform1::pesquisar_por_marcas() {
  bool alguma = false;
  for (int i = 0; i < 7; ++i) alguma = alguma || marca_acesa(i);
  if (!alguma) {
    plat::msgbox(QStringLiteral("Selecione pelo menos um número ou uma estrela, por favor!"),
                 plat::mb::OK | plat::mb::Critical,
                 QStringLiteral("Mostrar as chaves sorteadas com este(s) número(s) ou estrela(s)..."));
    return;
  }
  if (!avisar_lista_parcial()) return;
  List3.clear();
  modo_operacao = QStringLiteral("opt1");
  alternar_tarefa_em_curso();
  mostrar_ajuda(QStringLiteral(
      "Procurando apenas as chaves com os números e estrelas selecionadas. Aguarde um momento, por favor..."));
  std::vector<QString> achadas;
  const int total = List1.list_count();
  for (int i = 0; i < total; ++i) {
    List1.set_list_index(i);
    // Processes pending events on each line, so the window keeps repainting during long walks.
    plat::do_events();
    for (int j = 0; j < 7; ++j) aposta_atual[size_t(j)] = marca_acesa(j) ? marca(j).caption() : marca_apagada;
    if (passa_marcas(aposta_atual, chave_atual)) achadas.push_back(List1.item(i));
  }
  List3.definir_itens(std::move(achadas));
  modo_operacao.clear();
  // The mode is cleared before the last line is selected, so that line gets the complete analysis.
  if (List1.list_count() > 0) List1.set_list_index(List1.list_count() - 1);
  alternar_tarefa_em_curso();
  mostrar_ajuda(texto_procura_terminou);

  const int n = List3.list_count();
  if (n == 0) {
    plat::msgbox(
        QStringLiteral("Não encontrei nenhuma chave sorteada com as condições pretendidas!") + CR + texto_recarregar,
        plat::mb::OK | plat::mb::Critical, titulo_nenhuma);
    recarregar_sorteios();
    return;
  }
  // The matches replace List1, the count is refreshed and the last match is selected.
  List1.definir_itens(List3.itens());
  mostrar_contagem_chaves();
  List1.set_list_index(n - 1);
  plat::msgbox(QString::number(n) +
                   (n == 1 ? QStringLiteral(" chave contém os números e estrelas que selecionou!")
                           : QStringLiteral(" chaves contêm os números e estrelas que selecionou!")) +
                   CR + QStringLiteral("Click OK para continuar, por favor..."),
               plat::mb::OK | plat::mb::Information, QStringLiteral("A filtragem foi concluída com sucesso..."));
}

// ---- Search by numbers in common ------------------------------------------------------------

void EMform1::escolha_comuns_Click(int k) {
  limpar_marcas_chave();
  limpar_marcas_figuras();
  plat::Label &e = escolha_comuns(k);
  if (e.back_color() == cor::cinzento_claro) {
    for (int j = 1; j <= 4; ++j) escolha_comuns(j).set_back_color(j == k ? cor::amarelo_vivo : cor::cinzento_claro);
    Label97.set_back_color(cor::amarelo_vivo);
  } else {
    e.set_back_color(cor::cinzento_claro);
    Label97.set_back_color(cor::cinzento);
  }
}

void EMform1::limpar_escolha_comuns() {
  for (int j = 1; j <= 4; ++j)
    if (escolha_comuns(j).back_color() != cor::cinzento_claro) escolha_comuns(j).set_back_color(cor::cinzento_claro);
  if (Label97.back_color() != cor::cinzento) Label97.set_back_color(cor::cinzento);
}

// Finds the lit choice k (1..4), then keeps the lines that share exactly k of their five numbers
// with the selected key. Stars are not compared.
void EMform1::pesquisar_numeros_comuns() {
  int k = 0;
  for (int j = 1; j <= 4 && !k; ++j)
    if (escolha_comuns(j).back_color() != cor::cinzento_claro) k = j;
  if (!k) {
    plat::msgbox(QStringLiteral("Mostrar as chaves sorteadas com 1, 2, 3 ou 4 números iguais aos desta ") +
                     Label66.caption().toLower() + QStringLiteral("..."),
                 plat::mb::OK | plat::mb::Critical,
                 QStringLiteral("Selecione uma opção (1n, 2n, 3n ou 4n), por favor!"));
    return;
  }
  if (!avisar_lista_parcial()) return;
  List3.clear();
  modo_operacao = QStringLiteral("opt2");
  alternar_tarefa_em_curso();
  mostrar_ajuda(
      QStringLiteral("Procurando apenas as chaves com (x) números iguais aos da chave selecionada. Aguarde "
                     "um momento, por favor..."));
  // The reference numbers and line are copied before the walk, because each selection overwrites
  // chave_atual and moves the index.
  const std::array<QString, 5> referencia = {chave_atual.numero1, chave_atual.numero2, chave_atual.numero3,
                                             chave_atual.numero4, chave_atual.numero5};
  const QString linha_referencia = List1.item(List1.list_index());
  std::vector<QString> achadas;
  const int total = List1.list_count();
  for (int i = 0; i < total; ++i) {
    List1.set_list_index(i);
    plat::do_events();
    // Exactly k: with 2n chosen, a line sharing 3 numbers is left out.
    if (numeros_comuns(referencia, chave_atual) == k) achadas.push_back(List1.item(i));
  }
  List3.definir_itens(std::move(achadas));
  List1.definir_itens(List3.itens());
  modo_operacao.clear();
  if (List1.list_count() > 0) List1.set_list_index(List1.list_count() - 1);
  mostrar_contagem_chaves();
  alternar_tarefa_em_curso();
  mostrar_ajuda(texto_procura_terminou);

  const int n = List1.list_count();
  const QString kt = QString::number(k);
  if (n == 0) {
    plat::msgbox(
        QStringLiteral("Não há chaves sorteadas com apenas ") + kt +
            (k == 1 ? QStringLiteral(" número certo da chave:") : QStringLiteral(" números certos da chave:")) +
            CR + linha_referencia + CR + CR + texto_recarregar,
        plat::mb::OK | plat::mb::Critical, titulo_nenhuma);
    recarregar_sorteios();
    return;
  }
  const QString frase =
      (n == 1 ? QStringLiteral(" chave sorteada com apenas ") : QStringLiteral(" chaves sorteadas com apenas ")) + kt +
      (k == 1 ? QStringLiteral(" número igual aos da chave:") : QStringLiteral(" números iguais aos da chave:"));
  plat::msgbox(QStringLiteral("Há") + com_espaco(n) + frase + CR + linha_referencia + CR + CR +
                   QStringLiteral("Click Ok para continuar..."),
               plat::mb::OK | plat::mb::Information,
               QStringLiteral("Há") + com_espaco(n) +
                   (n == 1 ? QStringLiteral(" chave que cumpre a condição pretendida!")
                           : QStringLiteral(" chaves que cumprem a condição pretendida!")));
}

// ---- Search by figures ----------------------------------------------------------------------

void EMform1::figura_Click(int e) {
  limpar_marcas_chave();
  limpar_escolha_comuns();
  plat::Label &l = rotulo_figura(e);
  if (l.back_style() == 0) {
    l.set_back_style(1);
    l.set_fore_color(cor::preto);
    Label98.set_back_color(cor::amarelo_vivo);
    ++contador_marcas_figuras;
  } else {
    l.set_back_style(0);
    l.set_fore_color(cor::cinzento_palido);
    if (--contador_marcas_figuras == 0) Label98.set_back_color(cor::cinzento);
  }
}

// Clears every figure mark, Ok and the counter directly, without going through figura_Click's
// counting.
void EMform1::limpar_marcas_figuras() {
  for (int e = 1; e <= 14; ++e) {
    plat::Label &l = rotulo_figura(e);
    if (l.back_style() != 0) l.set_back_style(0);
    if (l.fore_color() != cor::cinzento_palido) l.set_fore_color(cor::cinzento_palido);
  }
  if (Label98.back_color() != cor::cinzento) Label98.set_back_color(cor::cinzento);
  contador_marcas_figuras = 0;
}

// Takes the 14 panel captions of the selected key as the reference. Unmarked labels get their
// texto_ignorar text, so analisar_chave skips those figures under "opt3". The walk then keeps the
// lines whose marked figures equal the reference. With matches, selecting the first line after the
// mode is cleared runs the complete analysis, which writes the panel back.
void EMform1::pesquisar_por_figuras() {
  if (!avisar_lista_parcial()) return;
  mostrar_ajuda(QStringLiteral("Procurando as figuras marcadas a amarelo. Aguarde um momento, por favor..."));
  // Indexed 1..14 like the labels; element 0 is unused.
  std::array<bool, 15> marcada{};
  bool alguma = false;
  // The assignment sits before ||, so every figure is recorded, not only those up to the first
  // marked one.
  for (int e = 1; e <= 14; ++e) alguma = (marcada[size_t(e)] = rotulo_figura(e).back_style() == 1) || alguma;
  if (!alguma) {
    plat::msgbox(QStringLiteral("Selecione pelo menos uma figura (linhas, colunas, terminações...)"),
                 plat::mb::OK | plat::mb::Critical,
                 QStringLiteral("Mostrar as chaves sorteadas com a(s) mesma(s) figura(s) selecionada(s)..."));
    return;
  }
  modo_operacao = QStringLiteral("opt3");
  List3.clear();
  List4.clear();
  alternar_tarefa_em_curso();
  std::vector<QString> referencia;
  for (int e = 1; e <= 14; ++e) referencia.push_back(rotulo_figura(e).caption());
  for (int e = 1; e <= 14; ++e)
    if (!marcada[size_t(e)]) {
      rotulo_figura(e).set_caption(texto_ignorar(e));
      // referencia is 0-based (e - 1), while marcada and the labels are 1-based.
      referencia[size_t(e - 1)] = QStringLiteral("ignorar");
    }
  Label75.set_caption(sequencial_ignorar);
  List4.definir_itens(referencia);

  std::vector<QString> achadas;
  const int total = List1.list_count();
  // Grid painting is off for the walk and back on straight after it.
  pintar_grelha = false;
  for (int i = 0; i < total; ++i) {
    List1.set_list_index(i);
    plat::do_events();
    bool passa = true;
    for (int e = 1; e <= 14 && passa; ++e)
      if (marcada[size_t(e)]) passa = referencia[size_t(e - 1)] == figuras_chave[size_t(e - 1)];
    if (passa) achadas.push_back(List1.item(i));
  }
  pintar_grelha = true;
  List3.definir_itens(std::move(achadas));
  modo_operacao.clear();
  List1.definir_itens(List3.itens());
  const int n = List1.list_count();
  if (n > 0) {
    List1.set_list_index(0);
    mostrar_contagem_chaves();
  }
  mostrar_ajuda(texto_procura_terminou);
  if (n == 0) {
    // Nothing matched: say so and give the whole history back, which also puts the
    // panel's captions back.
    plat::msgbox(
        QStringLiteral("Não encontrei nenhuma chave sorteada com as condições pretendidas!") + CR + texto_recarregar,
        plat::mb::OK | plat::mb::Critical, titulo_nenhuma);
    recarregar_sorteios();
  } else {
    plat::msgbox(n == 1 ? QStringLiteral("1 chave sorteada cumpre as condições assinaladas...")
                        : QString::number(n) + QStringLiteral(" chaves sorteadas cumprem as condições assinaladas..."),
                 plat::mb::OK | plat::mb::Information, QStringLiteral("A filtragem foi concluída com sucesso..."));
  }
  // The task ends only after the message box is closed, so the window stays covered until the user
  // has acknowledged the result.
  alternar_tarefa_em_curso();
}

// ---- Joint frequencies ----------------------------------------------------------------------

void EMform1::recolher_saidas(int tipo) {
  // Each line is selected under "opt1", and its five numbers go to linhas_colecao, which appends
  // the lines of the chosen collection. List2 then holds all the lines for SaidasConjuntas, with
  // tipo_saidas_conjuntas naming the collection.
  const auto t = TipoColecao(tipo);
  if (!avisar_lista_parcial()) return;
  List2.clear();
  modo_operacao = QStringLiteral("opt1");
  alternar_tarefa_em_curso();
  std::vector<QString> linhas;
  const int total = List1.list_count();
  // A capacity hint only: ten lines per draw is exactly C(5,2) = C(5,3) = 10 for pairs and ternos.
  linhas.reserve(size_t(total) * 10);
  for (int i = 0; i < total; ++i) {
    plat::do_events();
    List1.set_list_index(i);
    const ChaveTexto &k = chave_atual;
    linhas_colecao(t, {k.numero1, k.numero2, k.numero3, k.numero4, k.numero5}, linhas);
  }
  // The sorted list groups equal lines together.
  List2.definir_itens(std::move(linhas));
  modo_operacao.clear();
  alternar_tarefa_em_curso();
  tipo_saidas_conjuntas = nome_colecao(t);
  SaidasConjuntas::get().show_modal();
}

// ---- Buttons --------------------------------------------------------------------------------

void EMform1::Label101_Click() { recarregar_sorteios(); }

// Clears all three kinds of selection before handing the lists and callbacks to the advanced
// filter.
void EMform1::Label105_Click() {
  if (!avisar_lista_parcial()) return;
  limpar_marcas_chave();
  limpar_escolha_comuns();
  limpar_marcas_figuras();
  abrir_filtro_avancado(ligacao_filtros());
}

void EMform1::Label109_Click() {
  // The repetitions compare each draw with the one before it: the whole history, always.
  if (List1.list_count() < total_sorteios) recarregar_sorteios();
  abrir_repeticoes(ligacao_filtros());
}

// Gives the filter windows the list to filter, the result list, the count label, a way to reload
// the history and a switch for grid painting.
LigacaoEstatisticas EMform1::ligacao_filtros() {
  LigacaoEstatisticas l;
  l.lista = &List1;
  l.resultado = &List3;
  l.contagem = &Label107;
  l.recarregar = [this] { recarregar_sorteios(); };
  l.pintar_grelha = [this](bool sim) { pintar_grelha = sim; };
  return l;
}

// Writes every line of List1 to chaves-filtradas.txt in the program's folder, and opens the file
// in the editor only if gravar_ou_avisar reports success.
void EMform1::Label111_Click() {
  ficheiro_a_abrir = plat::caminho_na_pasta(QStringLiteral("chaves-filtradas.txt"));
  plat::FicheiroTexto f(ficheiro_a_abrir);
  for (const QString &l : List1.itens()) f.escrever_linha(l);
  if (!gravar_ou_avisar(f)) return;
  abrir_no_editor();
}

// Terminar unloads the window, and Form_QueryUnload still checks tarefa_em_curso first.
void EMform1::Label96_Click() { unload(); }
