/*
 * Shows the advanced filter window: five condition rows, each with its own "Mostrar Chaves"
 * button, plus reload and close buttons and a count band. A button click runs executar_filtragem,
 * which reads and checks its row, then walks the statistics window's list. That list is reached
 * through the static ligacao, which abrir_filtro_avancado fills for the life of the modal window.
 * It selects each line in turn, keeps the lines whose analysis passes the row's test, and replaces
 * the list with them. While a run is going, em_curso_ is set, the other buttons are locked and
 * Form_Unload refuses to close the window.
 */
#include "history_filters/filtro_avancado.h"

#include <vector>

#include "common/partilhados.h"
#include "common/servicos.h"
#include "platform/eventos.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"

namespace {

namespace cor = plat::cores;

const QString texto_aguarde = QStringLiteral("-> Deixe terminar a tarefa que está em curso!");
const QString titulo_aguarde = QStringLiteral("-> Aguarde um momento, por favor...");

using plat::fonte;
const plat::Fonte tahoma12 = fonte(QStringLiteral("Tahoma"), 12);

// The height is fixed at 375; only the left edge, top and width vary per label.
void legenda(plat::Label &l, const QString &texto, int esq, int topo, int larg) {
  l.mover(esq, topo, larg, 375);
  l.set_caption(texto);
  l.set_back_style(0);
  l.set_fonte(tahoma12);
}

void caixa_texto(plat::TextBox &t, const QString &texto, int maximo, int esq, int topo) {
  t.mover(esq, topo, 615, 375);
  t.set_back_color(cor::amarelo_vivo);
  t.set_fonte(tahoma12);
  t.set_alignment(2);
  // The longest text each box accepts: two digits for balls and distances, three for sums, one for
  // counts.
  t.set_max_length(maximo);
  t.set_text(texto);
}

void lista_escolha(plat::ComboBox &c, const QStringList &itens, int esq, int topo, int larg, plat::Cor fundo) {
  c.mover(esq, topo, larg, 390);
  c.set_fonte(fonte(QStringLiteral("Tahoma"), 11.25));
  c.set_back_color(fundo);
  // Cleared first, so filling the same list twice does not double its items.
  c.clear();
  for (const QString &i : itens) c.add_item(i);
}

}  // namespace

filtro_avancado::filtro_avancado() : plat::Form("filtro_avançado") {
  definir_tamanho(9360, 6030);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Estatísticas - Análise às chaves sorteadas do Euromilhões"));

  // The bands keep a margin on both sides, inside the window.
  Shape1.mover(120, 120, 9120, 495);
  Shape1.set_shape(4);
  Shape1.preencher(cor::cinzento_escuro);
  Label2.mover(240, 240, 8880, 300);
  Label2.set_caption(QStringLiteral("Veja quantas chaves foram sorteadas segundo uma determinada figura"));
  Label2.set_back_style(0);
  Label2.set_fore_color(cor::branco);
  Label2.set_alignment(2);
  Label2.set_fonte(fonte(QStringLiteral("Georgia"), 12));

  // One top per row, 600 apart, shared by each row's labels, boxes, lists and button.
  const int topos[5] = {960, 1560, 2160, 2760, 3360};
  Label8.set_alignment(2);
  legenda(Label8, QStringLiteral("e menor ou igual a"), 4080, topos[0], 2040);
  legenda(Label9, QStringLiteral("e"), 5880, topos[1], 360);
  legenda(Label10, QStringLiteral("Soma dos números da chave entre"), 1080, topos[2], 3840);
  legenda(Label12, QStringLiteral("e"), 5880, topos[2], 360);
  legenda(Label15, QStringLiteral("e"), 5880, topos[3], 360);
  for (plat::Label *l : {&Label9, &Label12, &Label15}) l->set_alignment(2);

  // The starting pairs are the widest each row accepts: ball 1 from 1 to 46 and the sum from 15 to
  // 240.
  caixa_texto(Text1, QStringLiteral("1"), 2, 3360, topos[0]);
  caixa_texto(Text2, QStringLiteral("46"), 2, 6240, topos[0]);
  caixa_texto(Text3, QStringLiteral("1"), 2, 5040, topos[1]);
  caixa_texto(Text4, QStringLiteral("1"), 2, 6240, topos[1]);
  caixa_texto(Text5, QStringLiteral("15"), 3, 5040, topos[2]);
  caixa_texto(Text6, QStringLiteral("240"), 3, 6240, topos[2]);
  // Single characters, matching the single digit that passa_teste reads for a count.
  caixa_texto(Text7, QStringLiteral("1"), 1, 5040, topos[3]);
  caixa_texto(Text8, QStringLiteral("1"), 1, 6240, topos[3]);

  const LinhaFiltro linhas[5] = {LinhaFiltro::Bola, LinhaFiltro::Distancia, LinhaFiltro::Soma, LinhaFiltro::Contagem,
                                 LinhaFiltro::Figura};
  for (int r = 0; r < 5; ++r) {
    const LinhaFiltro linha = linhas[r];
    plat::Label &b = botao(linha);
    b.mover(7080, topos[r], 1935, 375);
    b.set_caption(QStringLiteral("Mostrar Chaves"));
    b.set_back_color(cor::verde_vivo);
    b.set_fore_color(cor::sistema_texto_janela);
    b.set_border_style(plat::borda::simples);
    b.set_alignment(2);
    b.set_fonte(tahoma12);
    b.set_mouse_pointer(plat::ponteiro::seta_pergunta);
    // linha is captured by value, so each button runs its own row.
    b.on_click = [this, linha] { executar_filtragem(linha); };
    // b refers to a member label, so the reference stays valid as long as the form. While a run is
    // going the question pointer gives way to the default one.
    b.on_mouse_move = [this, &b](int, int, double, double) {
      b.set_mouse_pointer(tarefa_em_curso() ? plat::ponteiro::padrao : plat::ponteiro::seta_pergunta);
    };
  }

  Shape2.mover(120, 4200, 9120, 495);
  Shape2.set_shape(4);
  Shape2.preencher(cor::cinzento_escuro);
  Label14.mover(240, 4320, 8880, 300);
  // A placeholder; Form_Load replaces it through mostrar_contagem_sorteios.
  Label14.set_caption(QStringLiteral("Neste momento há 723/723 chaves sorteadas (100%) na Listbox..."));
  Label14.set_back_style(0);
  Label14.set_fore_color(cor::cinzento_claro);
  Label14.set_alignment(2);
  Label14.set_fonte(fonte(QStringLiteral("Georgia"), 12));

  Label3.mover(120, 5280, 6855, 375);
  Label3.set_caption(QStringLiteral("Carregar novamente todas as chaves sorteadas e recomeçar!"));
  Label3.set_back_color(cor::amarelo_vivo);
  Label3.set_border_style(plat::borda::simples);
  Label3.set_alignment(2);
  Label3.set_fonte(tahoma12);
  Label3.on_click = [this] { Label3_Click(); };

  Label11.mover(7080, 5280, 1935, 375);
  Label11.set_caption(QStringLiteral("Fechar"));
  Label11.set_back_color(cor::vermelho_medio);
  Label11.set_fore_color(cor::branco);
  Label11.set_alignment(2);
  Label11.set_fonte(tahoma12);
  Label11.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label11.on_click = [this] { Label11_Click(); };
  Label11.on_mouse_move = [this](int, int, double, double) {
    Label11.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  };

  lista_escolha(Combo1, itens_bola(), 240, topos[0], 3015, cor::branco);
  // A little wider than drawn, up to the minimum's box, so that the longest item's last word
  // is not cut where Tahoma gives way to a wider face.
  lista_escolha(Combo2, itens_distancia(), 1080, topos[1], 3855, cor::sistema_fundo_janela);
  lista_escolha(Combo3, itens_contagem(), 1200, topos[3], 3615, cor::sistema_fundo_janela);
  lista_escolha(Combo5, itens_familia(), 2160, topos[4], 3015, cor::sistema_fundo_janela);
  lista_escolha(Combo6, itens_figura(), 5280, topos[4], 1575, cor::sistema_fundo_janela);
  // Choosing ball k writes k and 45 + k into the boxes, the range verificar_condicao accepts for
  // that ball.
  Combo1.on_click = [this] { Combo1_Click(); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&Combo1, "Bola"}, {&Text1, "Bola mínima"}, {&Text2, "Bola máxima"}, {&Combo2, "Distância"},
                {&Text3, "Distância mínima"}, {&Text4, "Distância máxima"}, {&Text5, "Soma mínima"},
                {&Text6, "Soma máxima"}, {&Combo3, "Contagem"}, {&Text7, "Contagem mínima"},
                {&Text8, "Contagem máxima"}, {&Combo5, "Família de figuras"}, {&Combo6, "Figura"}});
  // Each row's "Mostrar Chaves" says whose keys it shows.
  plat::nomear({{&Label1, "Mostrar Chaves da bola"}, {&Label4, "Mostrar Chaves da distância"},
                {&Label6, "Mostrar Chaves da soma"}, {&Label7, "Mostrar Chaves da contagem"},
                {&Label13, "Mostrar Chaves da figura"}});
}

plat::Label &filtro_avancado::botao(LinhaFiltro linha) {
  switch (linha) {
    case LinhaFiltro::Bola: return Label1;
    case LinhaFiltro::Distancia: return Label4;
    case LinhaFiltro::Soma: return Label6;
    case LinhaFiltro::Contagem: return Label7;
    case LinhaFiltro::Figura: return Label13;
  }
  // Reached only by a value outside the five rows.
  return Label1;
}

void filtro_avancado::Form_Load() {
  // The first item of each row; the ball row's choice sets its pair.
  for (plat::ComboBox *c : {&Combo1, &Combo2, &Combo3, &Combo5, &Combo6}) c->set_list_index(0);
  mostrar_contagem_sorteios();
}

void filtro_avancado::Form_Unload(bool &cancel) {
  // Setting cancel keeps the window open until the run ends.
  if (!tarefa_em_curso()) return;
  plat::msgbox(texto_aguarde, plat::mb::OK | plat::mb::Critical, titulo_aguarde);
  cancel = true;
}

void filtro_avancado::Combo1_Click() {
  const int i = Combo1.list_index();
  if (i < 0) return;
  const int k = i + 1;
  Text1.set_text(QString::number(k));
  Text2.set_text(QString::number(45 + k));
}

void filtro_avancado::mostrar_contagem_sorteios() {
  const int n = ligacao.lista ? ligacao.lista->list_count() : 0;
  Label14.set_caption(texto_contagem_sorteios(n, total_sorteios));
  // A list shorter than the total turns the band red with white text, the same test
  // avisar_lista_parcial uses.
  const bool parcial = n < total_sorteios;
  Shape2.preencher(parcial ? cor::vermelho_vivo : cor::cinzento_escuro);
  Label14.set_fore_color(parcial ? cor::branco : cor::cinzento_claro);
}

void filtro_avancado::marcar_tarefa_em_curso() {
  for (plat::Label *l : {&Label11, &Label3}) {
    l->set_enabled(false);
    l->set_back_color(cor::cinzento);
  }
}

void filtro_avancado::desmarcar_tarefa_em_curso() {
  Label11.set_enabled(true);
  Label11.set_back_color(cor::vermelho_medio);
  Label3.set_enabled(true);
  Label3.set_back_color(cor::amarelo_vivo);
}

bool filtro_avancado::avisar_lista_parcial() {
  const int n = ligacao.lista ? ligacao.lista->list_count() : 0;
  if (n >= total_sorteios) return true;
  // With a full list the box is never shown. Otherwise any answer other than Cancel goes on.
  return plat::msgbox(prompt_lista_parcial(total_sorteios), plat::mb::OKCancel | plat::mb::Exclamation,
                      titulo_lista_parcial(n)) != plat::mb::RespCancel;
}

CondicaoFiltro filtro_avancado::ler_condicao(LinhaFiltro linha) const {
  CondicaoFiltro c;
  c.linha = linha;
  switch (linha) {
    case LinhaFiltro::Bola:
      c.item = Combo1.list_index();
      c.texto_item = Combo1.text();
      c.texto_min = Text1.text();
      c.texto_max = Text2.text();
      break;
    case LinhaFiltro::Distancia:
      c.item = Combo2.list_index();
      c.texto_item = Combo2.text();
      c.texto_min = Text3.text();
      c.texto_max = Text4.text();
      break;
    case LinhaFiltro::Soma:
      // The sum row has no choice list; its item text is the label beside its boxes.
      c.texto_item = Label10.caption();
      c.texto_min = Text5.text();
      c.texto_max = Text6.text();
      break;
    case LinhaFiltro::Contagem:
      c.item = Combo3.list_index();
      c.texto_item = Combo3.text();
      c.texto_min = Text7.text();
      c.texto_max = Text8.text();
      break;
    case LinhaFiltro::Figura:
      c.item = Combo5.list_index();
      c.texto_item = Combo5.text();
      // The figure row leaves both bounds empty; its test uses only the figure.
      c.figura = Combo6.text();
      break;
  }
  return c;
}

void filtro_avancado::executar_filtragem(LinhaFiltro linha) {
  // 1. One run at a time.
  if (tarefa_em_curso()) {
    plat::msgbox(texto_aguarde, plat::mb::OK | plat::mb::Critical, titulo_aguarde);
    return;
  }
  if (!ligacao.valida()) return;
  // 2. A narrowed list: go on only when the user says so.
  if (!avisar_lista_parcial()) return;
  // 3-4. The row's condition, read once, and its checks.
  const CondicaoFiltro c = ler_condicao(linha);
  const Verificacao v = verificar_condicao(c);
  if (v.veredicto == Veredicto::Troca) {
    // Indexed by the enum's value, so the rows must stay in the order Bola..Figura. The figure row
    // has no pair, and verificar_condicao never asks it for a swap.
    plat::TextBox *par[5][2] = {{&Text1, &Text2}, {&Text3, &Text4}, {&Text5, &Text6}, {&Text7, &Text8}, {}};
    plat::TextBox *a = par[int(linha)][0], *b = par[int(linha)][1];
    if (a && b) {
      const QString t = a->text();
      a->set_text(b->text());
      b->set_text(t);
    }
    plat::msgbox(v.prompt, plat::mb::OK | plat::mb::Information, titulo_troca);
    // After a swap the run stops. The boxes now hold the swapped pair, and the user clicks again
    // to run with it.
    return;
  }
  if (v.veredicto == Veredicto::Erro) {
    plat::msgbox(v.prompt, plat::mb::OK | plat::mb::Critical, titulo_erro);
    return;
  }
  const TesteFiltro teste = preparar_teste(c);

  // 5. Start: the other rows and the window's own buttons locked, and the statistics
  // window's list kept from the user, so that only the run selects its lines.
  plat::ListBox &lista = *ligacao.lista;
  plat::ListBox &resultado = *ligacao.resultado;
  // Cleared before the pass so that it ends up holding only this run's kept lines.
  resultado.clear();
  // Set before the pass so that each line is analysed under this row's mode word, and cleared
  // right after the pass.
  modo_operacao = modo_da_condicao(c);
  plat::Label &proprio = botao(linha);
  std::vector<plat::Label *> outros;
  for (LinhaFiltro l :
       {LinhaFiltro::Bola, LinhaFiltro::Distancia, LinhaFiltro::Soma, LinhaFiltro::Contagem, LinhaFiltro::Figura})
    if (&botao(l) != &proprio) outros.push_back(&botao(l));
  for (plat::Label *b : outros) {
    b->set_enabled(false);
    b->set_back_color(cor::cinzento);
  }
  em_curso_ = true;
  marcar_tarefa_em_curso();
  // The list's earlier enabled state is saved so the end restores it instead of enabling a list
  // that was disabled.
  const bool lista_ativa = lista.enabled();
  lista.set_enabled(false);
  if (ligacao.pintar_grelha) ligacao.pintar_grelha(false);

  // 6. The pass: each line selected in turn, analysed by the statistics window.
  const int m = lista.list_count();
  std::vector<QString> mantidas;
  // m is taken before the pass. list_count is checked again each turn because do_events lets other
  // handlers run between lines, so the index stays within the list even if the list shrinks.
  for (int i = 0; i < m && i < lista.list_count(); ++i) {
    plat::do_events();
    lista.set_list_index(i);
    // passa_teste reads the shared chave_atual and figuras_chave as they stand once line i is
    // selected. The kept text is the list's own item.
    if (passa_teste(teste, chave_atual, figuras_chave)) mantidas.push_back(lista.item(i));
  }
  resultado.definir_itens(std::move(mantidas));

  // 7. End: the kept lines replace the list, the newest of them shown.
  modo_operacao.clear();
  if (ligacao.pintar_grelha) ligacao.pintar_grelha(true);
  lista.set_enabled(lista_ativa);
  // With an empty starting list nothing is copied back, and the key count caption keeps its text.
  if (m > 0) {
    lista.definir_itens(resultado.itens());
    if (lista.list_count() > 0) lista.set_list_index(lista.list_count() - 1);
    ligacao.contagem->set_caption(texto_contagem_chaves(lista.list_count(), total_sorteios));
  }
  mostrar_contagem_sorteios();
  for (plat::Label *b : outros) {
    b->set_back_color(cor::verde_vivo);
    b->set_enabled(true);
  }
  desmarcar_tarefa_em_curso();
  em_curso_ = false;

  // 8. The report.
  plat::msgbox(texto_relatorio(c, lista.list_count()), plat::mb::OK | plat::mb::Information, titulo_relatorio);
}

void filtro_avancado::Label3_Click() {
  if (tarefa_em_curso()) return;
  // Reloading happens only when the statistics window supplied a way to do it. The count band is
  // refreshed either way.
  if (ligacao.recarregar) ligacao.recarregar();
  mostrar_contagem_sorteios();
}

void filtro_avancado::Label11_Click() { unload(); }

void abrir_filtro_avancado(const LigacaoEstatisticas &l) {
  // The link is set just before the modal window opens and cleared once show_modal returns, so no
  // pointer to the statistics window outlives the visit.
  filtro_avancado::ligacao = l;
  filtro_avancado::get().show_modal();
  filtro_avancado::ligacao = {};
}
