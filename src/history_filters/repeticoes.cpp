#include "history_filters/repeticoes.h"

#include <vector>

#include "common/enderecos.h"
#include "common/servicos.h"
#include "platform/botoes.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"

namespace {

namespace cor = plat::cores;

}  // namespace

repeticoes::repeticoes() : plat::Form("repetições") {
  definir_tamanho(9045, 10590);
  set_border_style(1);
  set_caption(QStringLiteral("-> Números e [ou] estrelas que se repetem em dois sorteios consecutivos..."));

  List2.mover(120, 240, 5535, 690);
  List2.set_back_color(cor::amarelo_palido);
  List2.set_fonte(plat::tahoma(9));
  List1.mover(120, 1080, 5535, 7620);
  List1.set_back_color(cor::amarelo_vivo);
  List1.set_fonte(plat::tahoma(9));
  List1.on_click = [this] { mostrar_sorteio_anterior(); };

  const auto &classes = classes_repeticao();
  for (int r = 0; r < 18; ++r) {
    const int topo = 240 + 480 * r;
    const ClasseRepeticao &c = classes[size_t(r)];
    plat::label_botao(legenda(r), 5880, topo, 1455, 375, c.legenda, c.cor_base, cor::sistema_texto_botao,
                      plat::tahoma(12), plat::ponteiro::padrao);
    plat::label_botao(contador(r), 7440, topo, 1455, 375, QStringLiteral("0"), c.cor_base, cor::sistema_texto_botao,
                      plat::tahoma(12), plat::ponteiro::padrao);
    for (plat::Label *l : {&legenda(r), &contador(r)}) {
      l->set_mouse_pointer(plat::ponteiro::seta_pergunta);
      l->on_click = [this, r] { listar_classe(r); };
    }
    // A counter reads as its row's class and the count the eye sees: "2n + 0e: 109".
    contador(r).set_contagem(legenda(r).caption() + QStringLiteral(": %1"));
  }

  plat::label_botao(Label37, 840, 8880, 1455, 375, QStringLiteral("Verificar"), cor::laranja, cor::sistema_texto_botao,
                    plat::tahoma(12), plat::ponteiro::padrao);
  Label37.set_visible(false);
  Label37.on_click = [this] { verificar_repeticoes(); };
  plat::label_botao(Label38, 7440, 8880, 1455, 375, QStringLiteral("0"), cor::verde_escuro, cor::sistema_texto_botao,
                    plat::tahoma(12), plat::ponteiro::padrao);
  Label38.set_contagem(QStringLiteral("Sorteios: %1"));  // the draws of the list "Sorteios"
  plat::label_botao(Label39, 5880, 8880, 1455, 375, QStringLiteral("Ver todas!"), cor::laranja,
                    cor::sistema_texto_botao, plat::tahoma(12), plat::ponteiro::padrao);
  Label39.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label39.on_click = [this] { Label39_Click(); };
  plat::label_botao(Label40, 2400, 8880, 3135, 375, QStringLiteral("Ver sobre isto, no fórum"), cor::ciano_medio,
                    cor::sistema_texto_botao, plat::tahoma(12), plat::ponteiro::padrao);
  Label40.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label40.on_click = [this] { Label40_Click(); };
  plat::label_botao(Label41, 7440, 9360, 1455, 375, QStringLiteral("Fechar"), cor::vermelho_vivo,
                    cor::sistema_texto_botao, plat::tahoma(12), plat::ponteiro::padrao);
  Label41.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label41.on_click = [this] { Label41_Click(); };

  Label43.mover(2400, 9720, 4920, 255);
  Label43.set_caption(enderecos::email);
  Label43.set_back_style(0);
  Label43.set_fore_color(cor::cinzento_claro);
  Label43.set_alignment(2);
  Label43.set_fonte(plat::tahoma(8.25));

  // The bar ends at the bottom edge of the window.
  Shape1.mover(120, 10080, 8775, 510);
  Shape1.set_shape(4);
  Shape1.preencher(cor::preto);
  Label42.mover(240, 10200, 8535, 375);
  Label42.set_back_style(0);
  Label42.set_fore_color(cor::branco);
  Label42.set_alignment(2);
  Label42.set_fonte(plat::tahoma(9));
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List2, "Classes"}, {&List1, "Sorteios"}});
}

plat::Label &repeticoes::legenda(int linha) { return legendas[size_t(linha)]; }
plat::Label &repeticoes::contador(int linha) { return contadores[size_t(linha)]; }

void repeticoes::Form_Load() {
  // 1-2. The statistics window's list, as it stands, and its size N.
  List1.definir_itens(ligacao.lista ? ligacao.lista->itens() : std::vector<QString>{});
  Label38.set_caption(QString::number(List1.list_count()));
  // 3. The classes.
  verificar_repeticoes();
  // 4. The sentence under the table.
  Label42.set_caption(frase_repeticoes(Label38.caption().toInt(), contador(17).caption().toInt()));
}

void repeticoes::verificar_repeticoes() {
  // Counts are kept in plain numbers and written once; every line is classed against the
  // one before it (the first has none).
  Classificacao c = classificar_repeticoes(List1.itens());
  for (int r = 0; r < 18; ++r) {
    const int n = c.contagens[size_t(r)];
    if (n == 0) continue;
    contador(r).set_caption(QString::number(contador(r).caption().toInt() + n));
    contador(r).set_back_color(cor::verde_medio);
  }
  List2.definir_itens(c.linhas);
  for (int r = 0; r < 18; ++r)
    if (contador(r).caption() == QLatin1String("0")) {
      contador(r).set_enabled(false);
      legenda(r).set_enabled(false);
    }
  c.linhas.erase(c.linhas.begin(), c.linhas.begin() + std::min<qsizetype>(1, qsizetype(c.linhas.size())));
  List1.definir_itens(std::move(c.linhas));
  if (List1.list_count() > 0) List1.set_list_index(List1.list_count() - 1);
}

void repeticoes::Form_Activate() {
  if (caixa_mostrada_) return;
  caixa_mostrada_ = true;
  // The latest draw and the one before it; a list too short to hold both shows no box.
  const int n = List1.list_count();
  if (n < 2) return;
  plat::msgbox(texto_caixa_repeticoes(List1.item(n - 1), List1.item(n - 2)), plat::mb::OK | plat::mb::Information,
               titulo_caixa_repeticoes);
}

void repeticoes::listar_classe(int linha) {
  if (linha < 0 || linha >= 18) return;
  const QString &classe = classes_repeticao()[size_t(linha)].classe;
  std::vector<QString> achadas;
  // A classed line ends with its class; the first line, which has none, never matches.
  for (const QString &l : List2.itens())
    if (QStringView(l).right(3) == classe) achadas.push_back(l);
  List1.definir_itens(std::move(achadas));
  if (List1.list_count() > 0) List1.set_list_index(0);
}

void repeticoes::Label39_Click() {
  std::vector<QString> todas;
  if (List2.list_count() > 1) todas.assign(List2.itens().begin() + 1, List2.itens().end());
  List1.definir_itens(std::move(todas));
  if (List1.list_count() > 0) List1.set_list_index(List1.list_count() - 1);
}

void repeticoes::mostrar_sorteio_anterior() {
  const int i = List1.list_index();
  if (i < 0) return;
  // Draw r stands at index r - 1 of the upper list; the one before it at r - 2.
  const int anterior = numero_do_sorteio(List1.item(i)) - 2;
  if (anterior < 0 || anterior >= List2.list_count()) return;
  List2.set_list_index(anterior);
}

void repeticoes::Label40_Click() { abrir_endereco(enderecos::forum_repeticoes); }

void repeticoes::Label41_Click() { unload(); }

void abrir_repeticoes(const LigacaoEstatisticas &l) {
  repeticoes::ligacao = l;
  repeticoes::get().show_modal();
  repeticoes::ligacao = {};
}
