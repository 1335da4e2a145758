/*
 * Builds and runs the conditioned key generator window. The constructor lays out and wires the
 * controls, and Form_Load fills the checklist and the fourteen range boxes. Label7_Click checks
 * the inputs, locks them, switches the window to its running layout and calls fazer_sistema.
 * fazer_sistema loops over passo_do_sistema and ceder until enough keys are accepted or Label7
 * turns green again. Each step draws a key, evaluates it against cond_, counts it and appends
 * accepted keys to List9. Screen updates are deferred through the chave_nova_ and analise_nova_
 * flags, and gravar_e_abrir finally writes List9 to a new file. Label7's back colour serves as the
 * stop signal and a_correr_ guards against re-entry.
 */
#include "generator/sistemas.h"

#include "common/enderecos.h"
#include "common/figuras.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "generator/enderecos_sistemas.h"
#include "generator/gerador.h"
#include "platform/ambiente.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "ticket_check/Corrigir_Boletins.h"

using namespace gerador;

namespace {

namespace cor = plat::cores;

using plat::CR;

// The colours the three side buttons get back after a run; they match what the constructor gives
// Label2, Label12 and Label87 through label_botao.
constexpr plat::Cor kFecharPronto = cor::vermelho_medio;
constexpr plat::Cor kGerirPronto = cor::laranja;
constexpr plat::Cor kCorrigirPronto = cor::verde_medio;
// Left positions of Picture1: 13920 lies past the 13455-wide form, which hides the run panel,
// while 6840 lays it over the column of range boxes.
constexpr int kPainelFora = 13920;
constexpr int kPainelDentro = 6840;

// The display is brought up to date at most this often while a run goes on; the event loop
// paints no more often than that anyway (microseconds, on the clock of the yields).
constexpr long long kIntervaloEcraUs = 10000;

using plat::dois_digitos;

// Help text shown in Label17 when fast mode is ticked; the empty entries become blank lines once
// the list is joined with CR.
QString texto_ajuda() {
  const QStringList linhas = {
      QStringLiteral("O Módulo 'Sistemas' permite-lhe criar sistemas com chaves aleatórias, "
                     "tendo em conta várias condições definidas por si..."),
      QString(),
      QStringLiteral("Pode definir, por exemplo:"),
      QString(),
      QStringLiteral("-> a soma dos números da chave"),
      QStringLiteral("-> o intervalo de saída para cada bola"),
      QStringLiteral("-> a amplitude da chave ( bola 5 - bola 1)"),
      QStringLiteral("-> a(s) figura(s) das linhas"),
      QStringLiteral("-> a(s) figura(s) das colunas"),
      QStringLiteral("-> a(s) figura(s) das terminações"),
      QStringLiteral("-> a(s) figura(s) dos consecutivos"),
      QStringLiteral("-> a(s) figura(s) das pares/ímpares"),
      QStringLiteral("-> a(s) figura(s) dos altos/baixos"),
      QStringLiteral("-> as terminações que podem ou não sair"),
      QStringLiteral("-> os números que podem ou não sair"),
      QStringLiteral("-> as estrelas que podem ou não sair"),
      QString(),
      QStringLiteral("Perceba as figuras [botão verde]"),
      QStringLiteral("Visite o fórum para entender este Módulo..."),
  };
  return linhas.join(CR);
}

}  // namespace

// Only lays out and wires the controls; the checklist and the combo items are filled later, in
// Form_Load.
sistemas::sistemas() : plat::Form("sistemas") {
  definir_tamanho(13455, 9510);
  set_border_style(1);
  set_caption(
      QStringLiteral("Lumevanta 5+2 - Módulo Sistemas - Crie as chaves que quiser mediante condições e regras "
                     "definidas por si..."));
  set_icone(QStringLiteral(":/img/icone.png"));

  // The checklist, the summary that takes its place during a run, and their buttons.
  List1.mover(240, 120, 6495, 6660);
  List1.set_fonte(plat::tahoma(11.25));
  List1.on_click = [this] { List1_Click(); };
  List4.mover(240, 120, 6495, 7080);
  List4.set_back_color(cor::amarelo_vivo);
  List4.set_fonte(plat::tahoma(9));
  List4.set_visible(false);
  Label3.mover(240, 6840, 660, 315);
  Label3.set_back_color(cor::cinzento_palido);
  Label3.set_alignment(2);
  Label3.set_fonte(plat::tahoma(11.25));
  plat::label_botao(Label13, 960, 6840, 2220, 315, QStringLiteral("Marcar todas as figuras"), cor::ciano_medio,
                    cor::preto, plat::tahoma(9, true));
  plat::label_botao(Label14, 3240, 6840, 1680, 315, QStringLiteral("Desmarcar tudo!"), cor::ciano_medio, cor::preto,
                    plat::tahoma(9, true));
  plat::label_botao(Label15, 4980, 6840, 1755, 315, QStringLiteral("Marcar padrão"), cor::ciano_medio, cor::preto,
                    plat::tahoma(9, true));
  Label13.on_click = [this] { Label13_Click(); };
  Label14.on_click = [this] { Label14_Click(); };
  Label15.on_click = [this] { Label15_Click(); };

  // The ranges, one per row, and the count below them.
  for (int k = 1; k <= 14; ++k) {
    // Row k sits 345 below row k-1, so Combo14 starts at 120 + 345*13 = 4605, which leaves room
    // for Frame1 at 5000.
    combo(k).mover(kPainelDentro, 120 + 345 * (k - 1), 6480, 315);
    combo(k).set_fonte(plat::tahoma(9));
  }
  Frame1.mover(kPainelDentro, 5000, 6480, 840);
  Frame1.set_fonte(plat::tahoma(9));
  Frame1.set_caption(QStringLiteral("Quantas chaves (de 1 a 30000) quer com estas condições? "));
  Text8.mover(240, 360, 1080, 345);
  Text8.set_fonte(plat::tahoma(11.25, true));
  Text8.set_max_length(5);
  Text8.set_text(QStringLiteral("100"));
  Label86.mover(1440, 360, 4800, 345);
  Label86.set_back_color(cor::vermelho_claro);
  Label86.set_fonte(plat::tahoma(11.25, true));
  Label86.set_alignment(2);

  // The run panel.
  Picture1.mover(kPainelFora, 0, 6975, 5895);
  Picture1.set_back_color(cor::cinzento_palido);
  // Creates Label18..Label78 (61 cells) as children of Picture1; celulas owns them, so they live
  // as long as the form.
  for (int k = 18; k <= 78; ++k) {
    const QByteArray nome = "Label" + QByteArray::number(k);
    auto l = std::make_unique<plat::Label>(this, nome.constData(), &Picture1);
    l->set_back_color(cor_celula_livre);
    l->set_fore_color(cor::preto);
    celulas.push_back(std::move(l));
  }
  // The grid is built only after the loop above has created the cells it refers to.
  grelha = grelha_de_labels(*this, 18, 68);
  dispor_grelha(grelha, 360, 360, 720, 3960);
  Label88.mover(2640, 240, 3600, 5040);
  Label88.set_caption(QString());
  Label17.mover(2700, 300, 3480, 4920);
  Label17.set_fonte(plat::tahoma(9));
  Check1.mover(2640, 5400, 3600, 300);
  Check1.set_caption(QStringLiteral("Não mostrar as figuras"));
  Check1.set_back_style(0);
  Check1.on_click = [this] { Check1_Click(); };
  // Gives the panel the colours that match Check1's initial value.
  pintar_painel();

  // Counters.
  const struct {
    plat::Label *titulo, *valor;
    const char *texto;
    plat::Cor fundo, letra, fundo_valor;
  } contadores[] = {
      {&Label4, &Label8, "Chaves Geradas", cor::amarelo_vivo, cor::amarelo_escuro, cor::amarelo_palido},
      {&Label5, &Label9, "Chaves Apuradas", cor::verde_escuro, cor::verde_palido, cor::verde_palido},
      {&Label6, &Label10, "Chaves Rejeitadas", cor::vermelho_medio, cor::vermelho_palido, cor::vermelho_palido},
  };
  int esq = kPainelDentro;
  for (const auto &c : contadores) {
    c.titulo->mover(esq, 6000, 2100, 300);
    c.titulo->set_back_color(c.fundo);
    c.titulo->set_fore_color(c.letra);
    c.titulo->set_alignment(2);
    c.titulo->set_fonte(plat::tahoma(9, true));
    c.titulo->set_caption(QString::fromUtf8(c.texto));
    c.valor->mover(esq, 6300, 2100, 390);
    c.valor->set_back_color(c.fundo_valor);
    c.valor->set_fore_color(cor::preto);
    c.valor->set_alignment(2);
    c.valor->set_fonte(plat::tahoma(12, true));
    c.valor->set_caption(QStringLiteral("0"));
    c.valor->set_border_style(plat::borda::simples);
    c.valor->set_contagem(QString::fromUtf8(c.texto) + QStringLiteral(": %1"));  // "Chaves Geradas: 100"
    esq += 2190;
  }

  // The key on display, on a yellow band.
  for (int k = 1; k <= 7; ++k) {
    plat::Label &l = bola(k);
    l.mover(kPainelDentro + 915 * (k - 1), 6780, 855, 600);
    l.set_back_color(cor::amarelo_vivo);
    l.set_fore_color(k <= 5 ? cor::preto : cor::vermelho_medio);
    l.set_alignment(2);
    l.set_fonte(plat::tahoma(20.25, true));
    l.set_caption(QStringLiteral("00"));
  }

  // Buttons.
  plat::label_botao(Label87, kPainelDentro, 7500, 1740, 420, QStringLiteral("Corrigir Boletins"), cor::verde_medio,
                    cor::preto, plat::tahoma(9, true));
  plat::label_botao(Label12, 8640, 7500, 1560, 420, QStringLiteral("Gerir ficheiros"), cor::laranja, cor::preto,
                    plat::tahoma(9, true));
  plat::label_botao(Label7, 10260, 7500, 1560, 420, QStringLiteral("Começar!"), cor::verde_vivo, cor::preto,
                    plat::tahoma(11.25, true));
  Label7.set_border_style(plat::borda::simples);
  plat::label_botao(Label2, 11880, 7500, 1440, 420, QStringLiteral("Fechar"), cor::vermelho_medio, cor::branco,
                    plat::tahoma(11.25, true));
  plat::label_botao(Label11, 240, 7500, 3180, 420, QStringLiteral("Perceber as figuras"), cor::verde_medio, cor::preto,
                    plat::tahoma(11.25, true));
  plat::label_botao(Label89, 3540, 7500, 3195, 420, QStringLiteral("Sobre este Módulo!"), cor::laranja, cor::preto,
                    plat::tahoma(11.25, true));
  Label87.on_click = [this] { Label87_Click(); };
  Label12.on_click = [this] { Label12_Click(); };
  Label7.on_click = [this] { Label7_Click(); };
  Label2.on_click = [this] { Label2_Click(); };
  Label11.on_click = [this] { Label11_Click(); };
  Label89.on_click = [this] { Label89_Click(); };

  // The top is 9510 - 330 = 9180, the form height less the label's own height.
  Label90.mover(0, 9510 - 330, 13455, 330);  // along the bottom edge
  Label90.set_back_color(cor::preto);
  Label90.set_fore_color(cor::branco);
  Label90.set_alignment(2);
  Label90.set_fonte(plat::tahoma(9));
  Label90.set_caption(
      QStringLiteral("Tem alguma dúvida? Click [Perceber as figuras] ou Click [Sobre este Módulo] ou email: ") +
      enderecos::email);

  // Out of sight.
  for (plat::Control *c :
       std::initializer_list<plat::Control *>{&List5, &List6, &List7, &List8, &List2, &List3, &List9, &Text1, &Text2,
                                              &Text3, &Text4, &Text5, &Text6, &Text7, &File1, &Label1})
    c->set_visible(false);
  File1.set_pattern(QStringLiteral("*.txt"));
  Label1.set_caption(QStringLiteral("Fazer o sistema!"));
  Label1.on_click = [this] { Label1_Click(); };

  // The debug menu.
  menu_debug.set_caption(QStringLiteral("-> Click aqui para fazer o Debug -> Análise e Mensagens de Aviso!"));
  debug_off.set_caption(QStringLiteral("Debug Desligado"));
  debug_geradas.set_caption(QStringLiteral("Analisar todas as chaves geradas"));
  debug_apuradas.set_caption(QStringLiteral("Analisar todas as chaves apuradas"));
  debug_rejeitadas.set_caption(QStringLiteral("Analisar todas as chaves rejeitadas"));
  separador.set_caption(QStringLiteral("-"));
  mais_rapido.set_caption(QStringLiteral("Mais rápido! (não mostra as figuras das chaves)"));
  // Debug starts off; Label7_Click moves the choice to debug_geradas before any run.
  debug_off.set_checked(true);
  debug_off.on_click = [this] { debug_off_Click(); };
  debug_geradas.on_click = [this] { debug_geradas_Click(); };
  debug_apuradas.on_click = [this] { debug_apuradas_Click(); };
  debug_rejeitadas.on_click = [this] { debug_rejeitadas_Click(); };
  mais_rapido.on_click = [this] { mais_rapido_Click(); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List1, "Condições"}, {&Combo1, "Soma mínima"}, {&Combo2, "Soma máxima"},
                {&Combo3, "Bola 1 mínima"}, {&Combo4, "Bola 1 máxima"}, {&Combo5, "Bola 2 mínima"},
                {&Combo6, "Bola 2 máxima"}, {&Combo7, "Bola 3 mínima"}, {&Combo8, "Bola 3 máxima"},
                {&Combo9, "Bola 4 mínima"}, {&Combo10, "Bola 4 máxima"}, {&Combo11, "Bola 5 mínima"},
                {&Combo12, "Bola 5 máxima"}, {&Combo13, "Amplitude mínima"}, {&Combo14, "Amplitude máxima"},
                {&Text8, "Número de chaves"}});
}

// k runs from 1 to 14 and maps to Combo1..Combo14; the array index is k - 1.
plat::ComboBox &sistemas::combo(int k) {
  plat::ComboBox *c[] = {&Combo1, &Combo2, &Combo3,  &Combo4,  &Combo5,  &Combo6,  &Combo7,
                         &Combo8, &Combo9, &Combo10, &Combo11, &Combo12, &Combo13, &Combo14};
  return *c[k - 1];
}
// Delegates to the non-const overload, which only picks a member from the table.
const plat::ComboBox &sistemas::combo(int k) const { return const_cast<sistemas *>(this)->combo(k); }

// k runs from 1 to 7: five balls, then the two stars.
plat::Label &sistemas::bola(int k) {
  plat::Label *l[] = {&Label79, &Label80, &Label81, &Label82, &Label83, &Label84, &Label85};
  return *l[k - 1];
}

// ---------------------------------------------------------------- load and activation

void sistemas::Form_Load() {
  // List1's item order must match the item indices that marcas, kItensPadrao and item_e_figura
  // use.
  for (const QString &t : itens_condicoes()) List1.add_item(t);
  const auto &intervalos = intervalos_combos();
  for (int k = 1; k <= 14; ++k) {
    const gerador::IntervaloCombo &r = intervalos[static_cast<size_t>(k - 1)];
    for (const QString &t : itens_intervalo(r.prefixo, r.de, r.ate)) combo(k).add_item(t);
  }
  for (int k = 1; k <= 14; ++k) {
    const gerador::IntervaloCombo &r = intervalos[static_cast<size_t>(k - 1)];
    // A box holds the values de..ate in order, so the default's index is padrao - de; a range
    // starting at 10 with default 25 selects index 15. valor_combo reverses this.
    combo(k).set_list_index(r.padrao - r.de);
  }
  List1.set_list_index(0);
  Label3.set_caption(QStringLiteral("0"));
  // Applies the default ticks, which also clears any earlier ones and puts the list index back to
  // 0.
  Label15_Click();
}

// Re-proposes the name on every activation, so files created while the window was away are taken
// into account.
void sistemas::Form_Activate() { propor_nome_sistema(); }

// Label2 is disabled only between step 8 of Label7_Click and the end of fazer_sistema, so its
// enabled state tells whether a run is in progress; closing during a run is cancelled with a
// message.
void sistemas::Form_Unload(bool &cancel) {
  if (Label2.enabled()) return;
  cancel = true;
  plat::msgbox(QStringLiteral("-> termine PRIMEIRO a execução do sistema, por favor!") + CR +
                   QStringLiteral("-> click no botão INTERROMPER ou deixe o sistema chegar ao fim."),
               plat::mb::Critical, QStringLiteral("-> você está a fazer um sistema neste momento..."));
}

// The folder is looked at afresh each time, and a name taken in any letter case is passed
// over, so that no file on disk is ever replaced.
void sistemas::propor_nome_sistema() {
  File1.set_path(plat::pasta_atual());
  File1.refresh();
  // The folder itself is listed, not the file list, which stops at 32767 names.
  const int n = proximo_numero_sistema(plat::nomes_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")}, true));
  Label86.set_caption(QStringLiteral("Salvar como: ") + nome_sistema(n));
}

// Strips the "Salvar como: " prefix; if the caption no longer starts with it, the last 13
// characters are taken instead.
QString sistemas::nome_proposto() const {
  const QString prefixo = QStringLiteral("Salvar como: ");
  const QString &c = Label86.caption();
  return c.startsWith(prefixo) ? c.mid(prefixo.size()) : c.right(13);
}

// plat::val reads the number Text8 begins with; contagem_valida accepts only 1 to 30000.
double sistemas::contagem_pedida() const { return plat::val(Text8.text()); }

// Bit i is set for each selected item i below kItensCondicoes; items past the end of the list stay
// clear.
Marcas sistemas::marcas() const {
  Marcas m;
  for (int i = 0; i < kItensCondicoes && i < List1.list_count(); ++i)
    if (List1.selected(i)) m.set(static_cast<size_t>(i));
  return m;
}

// Turns the selected index back into a value: index + de of that box's range.
int sistemas::valor_combo(int k) const {
  return combo(k).list_index() + intervalos_combos()[static_cast<size_t>(k - 1)].de;
}

// Combo1/2 hold the sum, Combo3..Combo12 the balls in pairs (ball b uses 3+2b and 4+2b, so ball 5
// uses Combo11/12), and Combo13/14 the amplitude. preparar runs before the conditions are
// returned.
Condicoes sistemas::condicoes() const {
  Condicoes c;
  c.marcas = marcas();
  c.soma_min = valor_combo(1);
  c.soma_max = valor_combo(2);
  for (int b = 0; b < 5; ++b) {
    c.bola_min[static_cast<size_t>(b)] = valor_combo(3 + 2 * b);
    c.bola_max[static_cast<size_t>(b)] = valor_combo(4 + 2 * b);
  }
  c.amplitude_min = valor_combo(13);
  c.amplitude_max = valor_combo(14);
  c.preparar();
  return c;
}

// ---------------------------------------------------------------- checklist, menu, links

void sistemas::List1_Click() { Label3.set_caption(QString::number(List1.list_index())); }

// Ticks the figure items only; ticks on the other items stay as they were.
void sistemas::Label13_Click() {
  for (int i = 0; i < List1.list_count(); ++i)
    if (item_e_figura(i)) List1.set_selected(i, true);
}

void sistemas::Label14_Click() {
  for (int i = 0; i < List1.list_count(); ++i) List1.set_selected(i, false);
}

// Clears every tick first, so only kItensPadrao remains selected.
void sistemas::Label15_Click() {
  Label14_Click();
  for (int i : kItensPadrao) List1.set_selected(i, true);
  List1.set_list_index(0);
}

// Label12 and Label87 open the same modal window.
void sistemas::Label12_Click() { Corrigir_Boletins::get().show_modal(); }
void sistemas::Label87_Click() { Corrigir_Boletins::get().show_modal(); }
void sistemas::Label11_Click() { abrir_endereco(enderecos_sistemas::figuras); }
void sistemas::Label89_Click() { abrir_endereco(enderecos_sistemas::modulo); }
void sistemas::Label2_Click() { unload(); }

// Leaves exactly one of the four debug items checked, the one passed in.
void sistemas::marcar_debug(plat::Menu &m) {
  for (plat::Menu *x : {&debug_off, &debug_geradas, &debug_apuradas, &debug_rejeitadas}) x->set_checked(x == &m);
}
void sistemas::debug_off_Click() { marcar_debug(debug_off); }
void sistemas::debug_geradas_Click() { marcar_debug(debug_geradas); }
void sistemas::debug_apuradas_Click() { marcar_debug(debug_apuradas); }
void sistemas::debug_rejeitadas_Click() { marcar_debug(debug_rejeitadas); }

// Keeps Check1 in step with the menu item; Check1_Click does the same the other way.
void sistemas::mais_rapido_Click() {
  mais_rapido.set_checked(!mais_rapido.checked());
  Check1.set_value(mais_rapido.checked() ? 1 : 0);
}

void sistemas::Check1_Click() {
  mais_rapido.set_checked(Check1.value() == 1);
  pintar_painel();
  // The help text takes the analysis area in fast mode; mostrar does not rewrite Label17 while
  // mais_rapido is checked.
  if (Check1.value() == 1) Label17.set_caption(texto_ajuda());
}

// Greys the panel in fast mode and uses cyan otherwise.
void sistemas::pintar_painel() {
  const bool rapido = Check1.value() == 1;
  const plat::Cor fundo = rapido ? cor::cinzento_claro : cor::ciano_escuro;
  Label88.set_back_color(fundo);
  Label17.set_back_color(fundo);
  Label17.set_fore_color(rapido ? cor::cinzento_escuro : cor::ciano_vivo);
}

// ---------------------------------------------------------------- start and stop

void sistemas::alternar_bloqueio_entradas() {
  // Each call flips the state instead of setting it, so the calls must come in pairs: one in
  // Label7_Click before the run and one near the end of fazer_sistema.
  for (int k = 1; k <= 14; ++k) combo(k).set_enabled(!combo(k).enabled());
  Text8.set_enabled(!Text8.enabled());
  for (plat::Label *l : {&Label13, &Label14, &Label15}) l->set_visible(!l->visible());
}

// Either starts a run or, when Label7 is red, asks the run in progress to stop.
void sistemas::Label7_Click() {
  // 1. The count.
  const double pedido = contagem_pedida();
  if (!contagem_valida(pedido)) {
    Text8.set_focus();
    plat::msgbox(QStringLiteral("-> o número de chaves deve ser um valor entre 1 e 30000!"), plat::mb::Critical,
                 QStringLiteral("-> Indique um número de chaves coerente, por favor!"));
    return;
  }
  // 2. A run never starts with the debug boxes off.
  if (debug_off.checked()) debug_geradas_Click();
  // 3. A click during a run asks it to stop; the loop notices at its next pass.
  if (Label7.back_color() == cor::vermelho_vivo) {
    Label7.set_back_color(cor::verde_vivo);
    Label7.set_caption(QStringLiteral("Começar!"));
    return;
  }
  // A stop was asked and the loop has not yet ended: nothing more to start.
  if (a_correr_) return;
  // 4. Every figure family needs a figure; the last digits cannot all be rejected.
  const Marcas m = marcas();
  if (auto r = verificar_figuras(m)) {
    List1.set_list_index(r->item_atual);
    plat::msgbox(r->mensagem, plat::mb::Critical, kTituloCorrija);
    return;
  }
  // 5. The numbers and stars that must or must not come out.
  plat::ListBox *listas[] = {&List5, &List6, &List7, &List8};
  // Each row is passed to valores_marcados as it stands, for the list at the same position in
  // listas.
  const int faixas[4][3] = {{57, 106, 56}, {107, 156, 106}, {157, 167, 156}, {168, 178, 167}};
  int falhou = 4;
  const auto recusa = verificar_listas(m, &falhou);
  // The lists are refilled up to and including the one verificar_listas reported; when none fails,
  // falhou stays 4 and all four are refilled.
  for (int k = 0; k < 4 && k <= falhou; ++k) {
    listas[k]->clear();
    for (int v : valores_marcados(m, faixas[k][0], faixas[k][1], faixas[k][2])) listas[k]->add_item(dois_digitos(v));
  }
  if (recusa) {
    plat::msgbox(recusa->mensagem, plat::mb::Critical, kTituloCorrija);
    return;
  }
  // 6-7. Lock the inputs and write the summary.
  alternar_bloqueio_entradas();
  // The summary shown in List4 is later copied into the file's opening lines by fazer_sistema.
  std::vector<QString> resumo = resumo_condicoes(pedido, condicoes());
  List4.definir_itens(std::move(resumo));
  List4.set_list_index(0);
  // 8. The running state.
  List1.set_visible(false);
  List4.set_visible(true);
  // Slides the run panel in over the range boxes.
  Picture1.set_left(kPainelDentro);
  for (plat::Label *l : {&Label2, &Label12, &Label87}) {
    l->set_back_color(cor::cinzento_escuro);
    l->set_enabled(false);
  }
  Label7.set_back_color(cor::vermelho_vivo);
  Label7.set_caption(QStringLiteral("Interromper!"));
  for (plat::Label *l : {&Label8, &Label9, &Label10}) l->set_caption(QStringLiteral("0"));
  // 9. The run.
  Label1_Click();
}

void sistemas::Label1_Click() { fazer_sistema(); }

// ---------------------------------------------------------------- the run

void sistemas::fazer_sistema() {
  // do_events inside the loop can deliver another click; this flag keeps a second run from
  // starting inside the first.
  if (a_correr_) return;
  a_correr_ = true;
  // The name is proposed again just before use, so files created since activation are skipped.
  propor_nome_sistema();
  const QString nome = nome_proposto();
  const QString caminho = plat::caminho_na_pasta(nome + QStringLiteral(".txt"));
  ficheiro_a_abrir = caminho;
  {
    std::vector<QString> resumo(List4.itens().begin(), List4.itens().end());
    List9.definir_itens(linhas_abertura(nome, plat::relogio().agora(), resumo));
  }
  Label3.set_visible(false);

  // Takes one snapshot of the conditions for the run; the inputs are locked, so they cannot change
  // under it.
  cond_ = condicoes();
  limites_condicoes.soma = {double(cond_.soma_min), cond_.soma_max};
  Limite *bolas[] = {&limites_condicoes.bola1, &limites_condicoes.bola2, &limites_condicoes.bola3,
                     &limites_condicoes.bola4, &limites_condicoes.bola5};
  for (size_t b = 0; b < 5; ++b) *bolas[b] = {double(cond_.bola_min[b]), cond_.bola_max[b]};
  limites_condicoes.amplitude = {double(cond_.amplitude_min), cond_.amplitude_max};

  geradas_ = apuradas_ = rejeitadas_ = 0;
  chave_nova_ = analise_nova_ = false;
  // Starts the refresh clock now, so the first forced redraw comes one interval into the run.
  ultimo_ecra_ = plat::ambiente().tempo_us();
  const double pedido = contagem_pedida();

  bool terminado = false;
  // Ends on a stop click (green Label7) or once apuradas_ reaches the requested count; with 100
  // requested, the loop leaves right after the 100th accepted key. A stop click arrives during
  // ceder, so the current step always completes.
  for (;;) {
    if (Label7.back_color() == cor::verde_vivo) break;
    passo_do_sistema();
    ceder();
    if (!(pedido > double(apuradas_))) {
      terminado = true;
      break;
    }
  }
  // A final redraw regardless of the interval, so the counters show the true totals.
  mostrar();

  // A finished run saves before the controls are restored; an interrupted one saves after.
  if (terminado) {
    for (const QString &l : linhas_fecho(geradas_, apuradas_, rejeitadas_, caminho, true)) List9.add_item(l);
    gravar_e_abrir(nome, caminho, kTituloTerminou);
    // The end of the run gives the start control back, as a stop click would.
    Label7.set_back_color(cor::verde_vivo);
    Label7.set_caption(QStringLiteral("Começar!"));
    // Same rule as step 2 of Label7_Click: debug is never left off for the next run.
    if (debug_off.checked()) debug_geradas_Click();
  }

  Picture1.set_left(kPainelFora);
  Label2.set_back_color(kFecharPronto);
  Label12.set_back_color(kGerirPronto);
  Label87.set_back_color(kCorrigirPronto);
  for (plat::Label *l : {&Label2, &Label12, &Label87}) l->set_enabled(true);
  List4.set_visible(false);
  List1.set_visible(true);
  Label3.set_visible(true);
  // The second half of the toggle pair, which unlocks the inputs.
  alternar_bloqueio_entradas();

  if (!terminado) {
    for (const QString &l : linhas_fecho(geradas_, apuradas_, rejeitadas_, caminho, false)) List9.add_item(l);
    gravar_e_abrir(nome, caminho, kTituloInterrompido);
  }
  // Cleared last, so Label7 clicks during the save and its message boxes are ignored.
  a_correr_ = false;
}

// One draw: the key is counted, evaluated and, if accepted, its line is added to List9, which
// becomes the file.
void sistemas::passo_do_sistema() {
  // The grid is cleared and the new key painted on it when the window is next shown.
  sortear_chave();
  ++geradas_;
  aval_ = avaliar_chave();
  if (!aval_.aceite()) {
    ++rejeitadas_;
    // debug_geradas shows the box for both rejected and accepted keys.
    if (debug_rejeitadas.checked() || debug_geradas.checked()) caixa_debug(false);
  } else {
    ++apuradas_;
    List9.add_item(linha_da_chave(chave_));
    if (debug_geradas.checked() || debug_apuradas.checked()) caixa_debug(true);
  }
}

void sistemas::sortear_chave() {
  chave_ = sortear_chave_aleatoria();
  chave_nova_ = true;
  marcar_chave_e_contar();
}

void sistemas::marcar_chave_e_contar() { contar_chave_gerada(chave_, contagem_figuras); }

Avaliacao sistemas::avaliar_chave() {
  // Copies the five numbers into chave_atual_valores before the evaluation runs.
  for (size_t i = 0; i < 5; ++i) *chave_atual_valores.numeros()[i] = chave_.numeros[i];
  Avaliacao a = gerador::avaliar_chave(chave_, contagem_figuras, cond_);
  // Relies on the order of the Teste values: the pares and baixos counts are kept only when the
  // key passed that test, either being accepted or failing at a later test.
  if (a.falha == Teste::aceite || a.falha > Teste::t_pares) contagem_figuras.pares = a.pares;
  if (a.falha == Teste::aceite || a.falha > Teste::t_altos) contagem_figuras.baixos = a.baixos;
  // Keeps a copy for the analysis text, except in fast mode or when the key failed the sum test;
  // mostrar draws it later.
  if (!mais_rapido.checked() && a.falha != Teste::t_soma) {
    chave_analise_ = chave_;
    contagem_analise_ = contagem_figuras;
    aval_analise_ = a;
    analise_nova_ = true;
  }
  return a;
}

// Redraws first so the window shows the key being reported; answering No turns debug off for the
// rest of the run.
void sistemas::caixa_debug(bool aceite) {
  mostrar();
  const QString pergunta = QString(CR) + CR + QStringLiteral("Quer continuar com o debug e a ver esta janela?");
  int r;
  if (aceite)
    r = plat::msgbox(QStringLiteral("-> esta chave cumpre todas as condições que você definiu!") + pergunta,
                     plat::mb::YesNo | plat::mb::Information,
                     QStringLiteral("-> esta chave cumpre as condições para o sistema!"));
  else
    r = plat::msgbox(texto_razao(chave_, contagem_figuras, cond_, aval_) + pergunta,
                     plat::mb::YesNo | plat::mb::Critical,
                     QStringLiteral("-> verifique as condições que marcou, por  favor..."));
  if (r == plat::mb::RespNo) debug_off_Click();
}

// Called after every step: do_events always runs, so clicks such as the stop click get through,
// but mostrar runs only once kIntervaloEcraUs has passed since the last redraw.
void sistemas::ceder() {
  const long long agora = plat::ambiente().tempo_us();
  if (agora - ultimo_ecra_ >= kIntervaloEcraUs) {
    mostrar();
    ultimo_ecra_ = agora;
  }
  plat::do_events();
}

// Brings the controls up to date with the run: counters, the key on display and on the grid,
// the hidden lists and text boxes that hold it, and the analysis text.
void sistemas::mostrar() {
  // Writes a caption only when its text changes.
  auto contador = [](plat::Label &l, long long v) {
    const QString t = QString::number(v);
    if (l.caption() != t) l.set_caption(t);
  };
  contador(Label8, geradas_);
  contador(Label9, apuradas_);
  contador(Label10, rejeitadas_);
  // Only the latest key is drawn; keys drawn between two redraws are never shown.
  if (chave_nova_) {
    chave_nova_ = false;
    const auto &k = chave_;
    List2.clear();
    for (int x : k.ordem) List2.add_item(dois_digitos(x));
    List3.clear();
    for (int s : k.estrelas_ordem) List3.add_item(dois_digitos(s));
    plat::TextBox *textos[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
    for (int i = 0; i < 7; ++i) {
      // The first five parts come from List2 and the stars from List3: i = 5 takes List3 item 0
      // and i = 6 item 1.
      const QString t = i < 5 ? List2.item(i) : List3.item(i - 5);
      textos[i]->set_text(t);
      if (bola(i + 1).caption() != t) bola(i + 1).set_caption(t);
    }
    limpar_grelha(grelha);
    for (int x : k.numeros) pintar_numero(grelha, x);
    for (int s : k.estrelas) pintar_estrela(grelha, s);
    for (size_t i = 0; i < 5; ++i) *chave_atual.numeros()[i] = QString::number(k.ordem[i]);
    for (size_t i = 0; i < 2; ++i) *chave_atual.estrelas()[i] = QString::number(k.estrelas_ordem[i]);
  }
  if (analise_nova_) {
    analise_nova_ = false;
    // The flag is cleared even in fast mode, so an old analysis is not drawn once fast mode is
    // turned off.
    if (!mais_rapido.checked())
      Label17.set_caption(texto_analise(chave_analise_, contagem_analise_, cond_, aval_analise_));
  }
}

// Writes the key file; only when it is on disk is the run's end message shown and the file
// opened in the editor. A failed write is reported by gravar_ou_avisar.
void sistemas::gravar_e_abrir(const QString &nome, const QString &caminho, const QString &titulo) {
  // Points at the requested path first and is moved to the path actually written on success.
  ficheiro_a_abrir = caminho;
  std::vector<QString> linhas(List9.itens().begin(), List9.itens().end());
  QString nome_final = nome, caminho_final = caminho, erro;
  std::vector<QString> tomados;
  bool gravado = false;
  // The file is created only where no file stands: a name taken since the proposal (by another
  // copy of the program, say) is left alone and the next free name is used instead.
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    plat::FicheiroTexto f(caminho_final);
    for (const QString &l : linhas) f.escrever_linha(l);
    rodape_ficheiro(f);
    bool ocupado = false;
    if (f.gravar_novo(&erro, &ocupado)) {
      gravado = true;
      break;
    }
    if (!ocupado) break;
    tomados.push_back(nome_final + QStringLiteral(".txt"));
    std::vector<QString> nomes = plat::nomes_na_pasta(plat::pasta_atual(), {QStringLiteral("*.txt")}, true);
    nomes.insert(nomes.end(), tomados.begin(), tomados.end());
    const QString novo = nome_sistema(proximo_numero_sistema(nomes));
    const QString novo_caminho = plat::caminho_na_pasta(novo + QStringLiteral(".txt"));
    // The lines that mention the old name and path are rewritten for the new ones.
    renomear_linhas(linhas, nome_final, caminho_final, novo, novo_caminho);
    nome_final = novo;
    caminho_final = novo_caminho;
  }
  if (!gravado) {
    avisar_gravacao_falhada(caminho_final, erro);
  } else {
    ficheiro_a_abrir = caminho_final;
    List9.definir_itens(std::move(linhas));
    QString texto = mensagem_fim(nome_final, caminho_final);
    // The message says when the name had to change.
    if (nome_final != nome) texto += aviso_nome_ocupado(nome, nome_final);
    plat::msgbox(texto, plat::mb::OK | plat::mb::Critical, titulo);
    abrir_no_editor();
  }
  // Proposes a fresh name, since the one just used is now taken.
  propor_nome_sistema();
}
