/*
 * Shows a window that loads a key file of the current folder and thins its keys by how many
 * numbers they share, then writes the outcome to repetidos.log and opens it in the editor. A load
 * reads the file's lines into List2 and the keys extracted from them into List1; the first file is
 * loaded through Timer1 once the window is up. Each Processar label runs one filter over List1,
 * collecting result lines in resultado_ and flushing them into List2 when the loop yields.
 * a_carregar_ and a_correr_ keep loads, runs and closing apart, and limites_condicoes.soma.minimo
 * also carries the stop and report-only codes that parar_pedido and gravar_repetidos read.
 */
#include "repeat_group_filters/Maximo_Repetidos.h"

#include "common/chaves.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "repeat_group_filters/enderecos_filtros.h"
#include "repeat_group_filters/estilo_filtros.h"
#include "repeat_group_filters/intervalos.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

namespace cor = plat::cores;

using plat::CR;
const QString kFechar = QStringLiteral("Fechar");
// Label3's two captions: entrar_ocupado switches it to kParar only for lists of more than 999
// keys, and Label3_Click compares against kParar to choose between stopping a run and closing the
// window.
const QString kParar = QStringLiteral("Parar!");
const QString kDicaGeral =
    QStringLiteral("Click no botão  | Sobre este Módulo? |  ou utilize o 'Debug' se precisa de ajuda...");
// List2's colour while it shows a loaded file; sair_ocupado turns it yellow, and gravar_repetidos
// writes the footer only when List2 no longer has this colour or the run was stopped.
constexpr plat::Cor kFundoCarga = cor::vermelho_profundo;
// What the count under the results list counts: the file's lines after a load, the run's after a run.
const QString kLinhasFicheiro = QStringLiteral("Linhas do ficheiro: %1");
const QString kLinhasResultado = QStringLiteral("Linhas do resultado: %1");

using estilo_filtros::transparente;

// Places a label with its own background and letter colour in Tahoma 12; botao adds the hand
// pointer for labels that act as buttons.
void rotulo(plat::Label &l, int x, int y, int w, int h, const QString &texto, plat::Cor fundo, plat::Cor letra,
            bool botao = false) {
  l.mover(x, y, w, h);
  l.set_caption(texto);
  l.set_back_color(fundo);
  l.set_fore_color(letra);
  l.set_alignment(2);
  l.set_fonte(plat::tahoma(12));
  if (botao) l.set_mouse_pointer(plat::ponteiro::mao);
}

}  // namespace

// Lays out the controls and wires their events only; nothing is read here, since Form_Load fills
// the combos and starts the first load.
Maximo_Repetidos::Maximo_Repetidos() : plat::Form("Maximo_Repetidos") {
  estilo_filtros::moldura(*this, 12885, 8970,
                          QStringLiteral("Lumevanta 5+2 - Remover chaves com (x) a (y) números repetidos -> Por "
                                         "exemplo, chaves que têm 2, 3, 4 ou 5 números iguais..."));

  // The file and key panel.
  Label4.mover(120, 120, 4575, 5895);
  Label4.set_back_color(cor::vermelho_palido);
  rotulo(Label2, 240, 240, 4335, 375, QStringLiteral("escolha um ficheiro..."), cor::vermelho_escuro, cor::branco);
  File1.mover(240, 600, 4335, 1935);
  File1.set_back_color(cor::branco);
  File1.set_fore_color(cor::preto);
  File1.set_fonte(plat::tahoma(12));
  File1.set_mouse_pointer(plat::ponteiro::mao);
  File1.set_pattern(QStringLiteral("*.txt"));
  rotulo(Label7, 240, 2640, 1455, 375, QStringLiteral("Visualizar"), cor::vermelho_medio, cor::branco, true);
  transparente(Label6, 1800, 2640, 2775, 375, QStringLiteral("0"), cor::preto);
  Label6.set_alignment(1);
  Label6.set_contagem(QStringLiteral("Chaves: %1"));
  Label6.set_anunciada();  // a reader hears the count of keys a load ends with
  rotulo(Label1, 240, 3120, 4335, 375, QStringLiteral("(*) selecione uma chave para iniciar!"), cor::amarelo_vivo,
         cor::vermelho_escuro);
  Label1.set_border_style(plat::borda::simples);
  List1.mover(240, 3480, 4335, 2415);
  List1.set_back_color(cor::amarelo_claro);
  List1.set_fonte(plat::tahoma(12));
  // Label12 covers List1's exact rectangle and is shown only while carregar_ficheiro extracts
  // keys.
  transparente(Label12, 240, 3480, 4335, 2415, QStringLiteral("Só mais um bocadinho! Estou mesmo a acabar..."),
               cor::vermelho_medio, 27.75, true);
  Label12.set_alignment(2);
  Label12.set_visible(false);

  // The results.
  List2.mover(4920, 120, 7815, 5535);
  List2.set_back_color(kFundoCarga);
  List2.set_fore_color(cor::branco);
  List2.set_fonte(plat::tahoma(12));
  // Label9 stands in for List2 while the file is being read.
  transparente(Label9, 4920, 1200, 7815, 2415, QStringLiteral("Aguenta os cavalos. Estou a pensar..."), cor::branco,
               27.75, true);
  Label9.set_alignment(2);
  Label9.set_visible(false);
  transparente(Label11, 4920, 5700, 7815, 300, QStringLiteral("0"), kFundoCarga);
  Label11.set_alignment(1);
  // Label11 counts the file's lines until entrar_ocupado switches it to kLinhasResultado for a
  // run.
  Label11.set_contagem(kLinhasFicheiro);

  // The two filters.
  rotulo(Label19, 120, 6120, 6615, 375,
         QStringLiteral("(*) Quantos números iguais DEVE HAVER entre quaisquer 2 chaves?"), cor::amarelo_vivo,
         cor::preto);
  Label19.set_border_style(plat::borda::simples);
  Combo1.mover(6840, 6120, 2175, 405);
  Combo1.set_back_color(cor::amarelo_palido);
  Combo1.set_fonte(plat::tahoma(12));
  rotulo(Label5, 9120, 6120, 1455, 375, QStringLiteral("Processar"), cor::verde_vivo, cor::verde_profundo, true);
  rotulo(Label13, 120, 6600, 6615, 375, QStringLiteral("Excluír todas chaves com (x) números iguais!"),
         cor::magenta_palido, cor::preto);
  Label13.set_border_style(plat::borda::simples);
  Combo2.mover(6840, 6600, 2175, 405);
  Combo2.set_back_color(cor::amarelo_palido);
  Combo2.set_fonte(plat::tahoma(12));
  rotulo(Label18, 9120, 6600, 1455, 375, QStringLiteral("Processar"), cor::magenta_claro, cor::verde_profundo, true);

  // Buttons.
  rotulo(Label15, 10680, 6120, 2055, 375, QStringLiteral("Remover Rejeitadas"), cor::vermelho_escuro,
         cor::vermelho_palido, true);
  // Shown only by fim_execucao, after a run that wrote reject lines into the result.
  Label15.set_visible(false);
  rotulo(Label8, 10680, 6600, 2055, 375, QStringLiteral("Visualizar"), cor::vermelho_profundo, cor::vermelho_palido,
         true);
  rotulo(Label14, 120, 7080, 5415, 375, QStringLiteral("Corrigir Boletins e [ou] Gerir Ficheiros"), cor::ciano_medio,
         cor::verde_profundo, true);
  rotulo(Label10, 5640, 7080, 2655, 375, QStringLiteral("Sobre este Módulo?"), cor::laranja, cor::preto, true);
  rotulo(Label3, 10680, 7080, 2055, 375, kFechar, cor::vermelho_medio, cor::branco, true);

  // Status strip.
  Shape1.mover(120, 7560, 12615, 615);
  Shape1.set_shape(4);
  Shape1.preencher(cor::vermelho_escuro);
  transparente(Label16, 240, 7720, 12375, 300, QString(), cor::branco);
  Label16.set_alignment(2);

  // A hidden scratch list, used only by Label15_Click.
  List3.set_visible(false);
  Timer1.set_interval(1);  // at once, once the window is shown

  debug.set_caption(QStringLiteral("Debug"));
  chave_ok.set_caption(QStringLiteral("Mostrar MsgBox de Alerta quando aceita uma chave..."));
  chave_not_ok.set_caption(QStringLiteral("Mostrar MsgBox de Alerta quando rejeita uma chave..."));
  show_allways.set_caption(QStringLiteral("Mostrar SEMPRE MsgBoxes de Alerta!"));
  no_Debug.set_caption(QStringLiteral("NUNCA mostrar MsgBoxes de Alerta!"));
  // With no_Debug checked, mostrar_aceites and mostrar_rejeitadas are both false, so no debug
  // boxes appear until another item is chosen.
  no_Debug.set_checked(true);
  separador.set_caption(QStringLiteral("-"));
  aceites_e_rejeitadas_ficheiro_resultados.set_caption(QStringLiteral("Mostrar o Debug no ficheiro de resultados!"));
  aceites_e_rejeitadas_ficheiro_resultados.set_checked(true);

  Timer1.on_timer = [this] { Timer1_Timer(); };
  File1.on_click = [this] { File1_Click(); };
  // A double click on a file opens it in the editor, as Visualizar does.
  File1.on_dbl_click = [this] { Label7_Click(); };
  Label7.on_click = [this] { Label7_Click(); };
  Label8.on_click = [this] { Label8_Click(); };
  Label3.on_click = [this] { Label3_Click(); };
  Label5.on_click = [this] { Label5_Click(); };
  Label18.on_click = [this] { Label18_Click(); };
  Label15.on_click = [this] { Label15_Click(); };
  Label14.on_click = [this] { Label14_Click(); };
  Label10.on_click = [this] { Label10_Click(); };
  // These four items form a single choice: marcar_debug leaves only the clicked one checked.
  for (plat::Menu *m : {&chave_ok, &chave_not_ok, &show_allways, &no_Debug})
    m->on_click = [this, m] { marcar_debug(*m); };
  // This item toggles on its own, outside the four-way choice.
  aceites_e_rejeitadas_ficheiro_resultados.on_click = [this] {
    aceites_e_rejeitadas_ficheiro_resultados.set_checked(!aceites_e_rejeitadas_ficheiro_resultados.checked());
  };
  // The help of the general buttons darkens the bar under it; that of the key lights it.
  const auto geral = [this](const QString &) { dica_geral(); };
  const auto da_chave = [this](const QString &) { dica_chave(); };
  const auto dica_da_chave = [this] { return texto_dica_chave(); };
  Label4.set_ajuda(kDicaGeral, geral);
  Label19.set_ajuda(kDicaGeral, geral);
  List1.set_ajuda(dica_da_chave, da_chave);
  Label5.set_ajuda(dica_da_chave, da_chave);
  Label5.on_mouse_move = [this](int, int, double, double) {
    Label5.set_tool_tip(QStringLiteral("A comparação entre chaves começa SEMPRE com a chave selecionada..."));
  };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&File1, "Ficheiros"}, {&List1, "Chaves"}, {&Combo1, "Números iguais a haver"},
                {&Combo2, "Números iguais a excluir"}, {&List2, "Chaves carregadas"}});
  // Each "Processar" goes with the question on its row; each "Visualizar" with its list.
  plat::nomear({{&Label5, "Processar: números iguais a haver"}, {&Label18, "Processar: excluír chaves com (x) números iguais"},
                {&Label7, "Visualizar o ficheiro"}, {&Label8, "Visualizar o resultado"}});
}

void Maximo_Repetidos::Form_Load() {
  dica_geral();
  Combo1.clear();
  Combo2.clear();
  // Combo2 receives a copy of Combo1's intervals; the defaults 2 and 17 are positions in that
  // list.
  preencher_intervalos(Combo1);
  Combo1.set_list_index(2);
  copiar_itens(Combo1, Combo2);
  Combo2.set_list_index(17);
  listar_ficheiros(File1);
  // The window is shown first; the first file is read from the timer, with the file list and
  // the buttons locked meanwhile. It opens on the file list all the same, as a window opens on
  // its first list: the list has the focus once the read ends.
  abrir_com_foco_em(File1);
  // Set before the timer starts, so File1_Click and closing are refused until Timer1_Timer picks
  // the file.
  a_carregar_ = true;
  for (plat::Control *c : std::initializer_list<plat::Control *>{&File1, &Label5, &Label18, &Label7, &Label8})
    c->set_enabled(false);
  Timer1.set_enabled(true);
}

void Maximo_Repetidos::Timer1_Timer() {
  // Disabling the timer first makes this run once. a_carregar_ is cleared before the index is set
  // because File1_Click returns early while it is set. With 3 files index 1 is chosen, with 1 file
  // index 0.
  Timer1.set_enabled(false);
  // The second file by name order; the only one when there is one; none when there is none.
  const int n = File1.list_count();
  if (n == 0) {
    // With an empty folder only File1 is unlocked and both counts are zeroed; Processar and
    // Visualizar stay disabled.
    a_carregar_ = false;
    File1.set_enabled(true);
    Label6.set_caption(QStringLiteral("0"));
    Label11.set_caption(QStringLiteral("0"));
    return;
  }
  a_carregar_ = false;
  File1.set_list_index(n >= 2 ? 1 : 0);
}

void Maximo_Repetidos::Form_QueryUnload(bool &cancel, int) {
  // Closing is refused while File1 is locked or a load or run is under way; those loops call
  // do_events, so a close request can arrive mid-work.
  if (!File1.enabled() || a_correr_ || a_carregar_) cancel = true;
}

void Maximo_Repetidos::Form_MouseMove(int, int, double, double) { dica_geral(); }

void Maximo_Repetidos::dica_geral() {
  Label16.set_caption(kDicaGeral);
  // The general hint darkens the status strip; dica_chave lights it instead.
  Shape1.preencher(cor::vermelho_escuro);
}

QString Maximo_Repetidos::texto_dica_chave() const {
  // Reads List1's highlighted item, so the hint names the key a selection run will start from.
  return QStringLiteral("A chave selecionada na ListBox Amarela é ") + List1.item(List1.list_index()) +
         QStringLiteral(". Confirma?...");
}

void Maximo_Repetidos::dica_chave() {
  Label16.set_caption(texto_dica_chave());
  Shape1.preencher(cor::vermelho_vivo);
}

// ---- Loading a key file -----------------------------------------------------------------

void Maximo_Repetidos::File1_Click() {
  // Ignored during a load or run, so a second load cannot start over one in progress.
  if (a_carregar_ || a_correr_) return;
  carregar_ficheiro();
}

void Maximo_Repetidos::carregar_ficheiro() {
  // Reads the chosen file into List2 and keeps in List1 each key extrair_chave accepts. file_name
  // is the name shown and reported; exact_name is what is opened. The Processar and Visualizar
  // labels are enabled again only when at least one key was found.
  a_carregar_ = true;
  const QString nome = File1.file_name();
  Label15.set_visible(false);
  List2.set_back_color(kFundoCarga);
  List2.set_fore_color(cor::branco);
  Label11.set_fore_color(kFundoCarga);
  Label11.set_contagem(kLinhasFicheiro);

  // List2 is swapped for the Label9 message during the read and Label11 shows the waiting text.
  List2.set_visible(false);
  Label9.set_visible(true);
  for (plat::Control *c : std::initializer_list<plat::Control *>{&File1, &Label5, &Label18, &Label7, &Label8})
    c->set_enabled(false);
  Label11.set_caption(QStringLiteral("Aguarde, por favor! A carregar o ficheiro..."));
  Label11.set_fore_color(cor::sistema_face_botao);
  // The entry's own file, by the bytes it was listed under.
  const QString exato = File1.exact_name();
  const bool lido = ler_linhas_ficheiro(List2, plat::caminho_na_pasta(exato), {}, true);
  Label9.set_visible(false);
  List2.set_visible(true);

  Label6.set_caption(QString());
  Label11.set_caption(QStringLiteral("Aguarde, por favor! A excluír chaves inválidas..."));
  List1.clear();
  List1.set_visible(false);
  Label12.set_visible(true);
  Label1.set_visible(false);
  std::vector<QString> chaves;
  chaves.reserve(size_t(List2.list_count()));
  QString chave;
  for (const QString &linha : List2.itens()) {
    // do_events on every line keeps the window painted during a long extraction; a_carregar_ stops
    // File1_Click from starting another load meanwhile.
    plat::do_events();
    if (extrair_chave(linha, chave)) chaves.push_back(chave);
  }
  List1.definir_itens(std::move(chaves));
  File1.set_enabled(true);
  Label12.set_visible(false);
  List1.set_visible(true);
  Label1.set_visible(true);
  a_carregar_ = false;

  // A file with keys gets the first one highlighted, which is the default start key for a
  // selection run.
  if (List1.list_count() > 0) {
    List1.set_list_index(0);
    for (plat::Label *l : {&Label5, &Label18, &Label7, &Label8}) l->set_enabled(true);
    Label11.set_fore_color(cor::preto);
  } else if (lido) {
    abrir_ficheiro_sem_chaves(nome, exato);
  }
  // Label6 counts keys, Label11 the file's lines: e.g. 120 lines holding 100 valid keys show 100
  // and 120.
  Label6.set_caption(QString::number(List1.list_count()));
  Label11.set_caption(QString::number(List2.list_count()));
}

// ---- Small buttons ----------------------------------------------------------------------

void Maximo_Repetidos::Label7_Click() {
  // Nothing to open when no file is selected.
  if (File1.file_name().isEmpty()) return;
  ficheiro_a_abrir = File1.exact_name();
  abrir_no_editor();
}

void Maximo_Repetidos::Label8_Click() {
  if (a_correr_) return;
  // kCodigoSoRelatorio in soma.minimo marks the report as report-only; it stays there until a run
  // sets the interval again through definir_intervalo.
  limites_condicoes.soma.minimo = kCodigoSoRelatorio;
  gravar_repetidos();
}

void Maximo_Repetidos::Label3_Click() {
  if (Label3.caption() == kParar) {
    // While a run shows Parar!, the click only leaves the stop code for parar_pedido; the running
    // loop sees it after its next yield.
    limites_condicoes.soma.minimo = kCodigoParar;
    return;
  }
  unload();
}

void Maximo_Repetidos::Label15_Click() {
  List3.clear();
  for (const QString &l : List2.itens())
    if (l.size() == 22) List3.add_item(l);
  List2.definir_itens(List3.itens());
  Label11.set_caption(QString::number(List2.list_count()));
  List2.set_list_index(0);
  Label15.set_visible(false);
}

void Maximo_Repetidos::Label14_Click() {
  if (a_correr_) return;
  Corrigir_Boletins::get().show_modal();
}

void Maximo_Repetidos::Label10_Click() { abrir_endereco(enderecos_filtros::repetidos); }

void Maximo_Repetidos::marcar_debug(plat::Menu &m) {
  // Exactly one of the four items is left checked.
  for (plat::Menu *i : {&chave_ok, &chave_not_ok, &show_allways, &no_Debug}) i->set_checked(i == &m);
}

void Maximo_Repetidos::caixa_debug(int chave, const QString &texto, int icone, const QString &titulo) {
  mostrar_chave(chave);
  // The key is highlighted before the box opens; answering No checks no_Debug, which turns off the
  // boxes for the keys that follow.
  if (plat::msgbox(texto, plat::mb::YesNo | icone, titulo) == plat::mb::RespNo) marcar_debug(no_Debug);
}

// ---- Busy state and results -------------------------------------------------------------

void Maximo_Repetidos::entrar_ocupado(plat::ComboBox &combo) {
  // Prepares a run: locks the given combo, the file list, the Processar and Visualizar labels and
  // Label14, and empties the result buffer and List2. Parar is offered only above 999 keys, so
  // 1000 keys get it and 999 don't.
  Label15.set_visible(false);
  combo.set_enabled(false);
  if (List1.list_count() > 999) Label3.set_caption(kParar);
  if (List2.back_color() != kFundoCarga) {
    List2.set_back_color(kFundoCarga);
    List2.set_fore_color(cor::branco);
  }
  for (plat::Control *c : std::initializer_list<plat::Control *>{&Label5, &File1, &Label18, &Label7, &Label8, &Label14})
    c->set_enabled(false);
  resultado_.clear();
  mostrados_ = 0;
  List2.clear();
  Label11.set_contagem(kLinhasResultado);
}

void Maximo_Repetidos::sair_ocupado() {
  // Flushes the remaining results and unlocks the file list and both Processar labels; the combo
  // and Label14 stay locked until fim_execucao, so they are still locked while the report is
  // written.
  mostrar_resultados();
  for (plat::Control *c : std::initializer_list<plat::Control *>{&File1, &Label5, &Label18}) c->set_enabled(true);
  List2.set_back_color(cor::amarelo_vivo);
  List2.set_fore_color(cor::preto);
  Label11.set_fore_color(cor::sistema_face_botao);
  Label7.set_enabled(true);
  Label8.set_enabled(true);
  if (Label3.caption() == kParar) Label3.set_caption(kFechar);
}

void Maximo_Repetidos::fim_execucao(plat::ComboBox &combo) {
  // The Remover Rejeitadas button appears once per run that added reject lines, and the flag is
  // reset for the next run.
  if (ha_rejeitadas_) {
    Label15.set_visible(true);
    ha_rejeitadas_ = false;
  }
  combo.set_enabled(true);
  Label14.set_enabled(true);
  a_correr_ = false;
}

void Maximo_Repetidos::acrescentar_resultado(const QString &linha) { resultado_.push_back(linha); }

void Maximo_Repetidos::mostrar_resultados() {
  // Adds only the lines not yet shown, so repeated calls are cheap: with 5 results and mostrados_
  // at 3, two lines are added and mostrados_ ends at 5.
  for (; mostrados_ < resultado_.size(); ++mostrados_) List2.add_item(resultado_[mostrados_]);
  Label11.set_caption(QString::number(List2.list_count()));
}

void Maximo_Repetidos::mostrar_chave(int chave) {
  List1.set_list_index(chave);
  mostrar_resultados();
}

void Maximo_Repetidos::ceder(int chave) {
  // do_events runs on every call, letting a Parar click through; the highlight and list only move
  // when ceder_devido allows.
  if (plat::ceder_devido()) mostrar_chave(chave);
  plat::do_events();
}

// True only after Label3_Click stored kCodigoParar during a run.
bool Maximo_Repetidos::parar_pedido() const { return limites_condicoes.soma.minimo == kCodigoParar; }

// ---- Selection from a start key ---------------------------------------------------------

void Maximo_Repetidos::Label5_Click() {
  // Needs an idle window and a loaded list. On a stop the code stays in soma.minimo, so
  // gravar_repetidos marks the report interrupted.
  if (a_correr_ || a_carregar_ || List1.list_count() == 0) return;
  a_correr_ = true;
  entrar_ocupado(Combo1);
  modo_ = kModoSelecao;
  definir_intervalo(Combo1, limites_condicoes.soma);
  selecionar_a_partir_da_chave();
  if (parar_pedido()) {
    sair_ocupado();
    plat::msgbox(kInterrompida, plat::mb::OK | plat::mb::Critical, kInterrompida);
  } else {
    // Built before sair_ocupado; List2.item(0) is the start key because selection adds it first.
    const QString texto = explicacao_selecao(List2.item(0), File1.file_name(), Label19.caption(), Combo1.text(),
                                             int(contador_partilhado));
    sair_ocupado();
    plat::msgbox(texto, plat::mb::OK | plat::mb::Information, kTituloExplicacao);
  }
  // a_correr_ stays set through the report and is cleared only by fim_execucao, so the window
  // cannot close while repetidos.log is written.
  gravar_repetidos();
  fim_execucao(Combo1);
}

void Maximo_Repetidos::selecionar_a_partir_da_chave() {
  // The start key s is accepted first, then every other key in list order is tested against all
  // keys accepted so far, with minimo and maximo taken from Combo1. Accepted keys join that set,
  // so each candidate meets earlier accepted keys as well. With 5 keys and s = 2 the order is 2,
  // then 0, 1, 3, 4.
  const int minimo = int(limites_condicoes.soma.minimo);
  const int maximo = limites_condicoes.soma.maximo;
  // list_index is -1 when nothing is highlighted; that case starts from key 0.
  const int s = std::max(0, List1.list_index());
  const std::vector<QString> &linhas = List1.itens();
  const ChavesRepetidos chaves(linhas);
  SelecaoInicial selecao(chaves, s, minimo, maximo);
  const QString inicial = linhas[size_t(s)];
  const QString pergunta = Label19.caption();
  const QString escolha = Combo1.text();
  acrescentar_resultado(inicial);
  int aceites = 1;
  const int n = int(linhas.size());
  for (int k = 0; k < n; ++k) {
    // ceder comes before the skip so the highlight passes over the start key too; the stop check
    // follows it, so a stop is seen one key after the click.
    ceder(k);
    if (k == s) continue;
    if (parar_pedido()) break;
    int contagem = 0;
    // A negative result means the key passes; otherwise it indexes selecao.aceites(), whose
    // entries are List1 positions, naming the accepted key it is reported against, and contagem
    // gets their shared count.
    const int falha = selecao.primeira_falha(k, contagem);
    const QString &chave = linhas[size_t(k)];
    if (falha < 0) {
      selecao.aceitar(k);
      ++aceites;
      acrescentar_resultado(chave);
      if (mostrar_aceites())
        caixa_debug(k, caixa_aceitar_selecao(pergunta, escolha, chave, inicial), plat::mb::Information, kTituloAceitar);
      continue;
    }
    const QString &comparada = linhas[size_t(selecao.aceites()[size_t(falha)])];
    if (mostrar_rejeitadas())
      caixa_debug(k, caixa_rejeitar_selecao(pergunta, escolha, contagem, chave, comparada.left(22), inicial),
                  plat::mb::Critical, kTituloRejeitar);
    if (aceites_e_rejeitadas_ficheiro_resultados.checked()) {
      acrescentar_resultado(linha_rejeitada_selecao(chave, contagem, comparada));
      ha_rejeitadas_ = true;
    }
  }
  // Accepted count including the start key, read by explicacao_selecao in Label5_Click.
  contador_partilhado = aceites;
  mostrar_resultados();
  // Puts the highlight back on the start key after the loop moved it.
  List1.set_list_index(s);
}

// ---- Exclusion against later keys -------------------------------------------------------

void Maximo_Repetidos::Label18_Click() {
  // Keeps each key that no later key matches: primeira_dentro gives the position of a later key
  // sharing between minimo and maximo numbers, with the count in contagem, or a negative value
  // when none does. Only keys 0 to n-2 are tested; for keys A, B, C, A is checked against B and C,
  // B against C, and C is kept.
  if (a_correr_ || a_carregar_ || List1.list_count() == 0) return;
  a_correr_ = true;
  entrar_ocupado(Combo2);
  modo_ = kModoExclusao;
  // The result count starts at 0, since no result lines exist yet.
  Label11.set_caption(QStringLiteral("0"));
  definir_intervalo(Combo2, limites_condicoes.soma);
  const int minimo = int(limites_condicoes.soma.minimo);
  const int maximo = limites_condicoes.soma.maximo;
  const std::vector<QString> &linhas = List1.itens();
  const ChavesRepetidos chaves(linhas);
  const QString enunciado = Label13.caption();
  const QString escolha = Combo2.text();
  const int n = int(linhas.size());
  for (int i = 0; i + 1 < n; ++i) {
    ceder(i);
    // On a stop the reached key is highlighted and the loop ends; the code left in soma.minimo
    // marks the report as interrupted.
    if (parar_pedido()) {
      mostrar_chave(i);
      plat::msgbox(kInterrompida, plat::mb::OK | plat::mb::Critical, kInterrompida);
      break;
    }
    int contagem = 0;
    const int posterior = primeira_dentro(chaves, i, minimo, maximo, contagem);
    const QString &chave = linhas[size_t(i)];
    if (posterior >= 0) {
      if (aceites_e_rejeitadas_ficheiro_resultados.checked()) {
        acrescentar_resultado(linha_rejeitada_exclusao(chave, contagem, linhas[size_t(posterior)]));
        ha_rejeitadas_ = true;
      }
      if (mostrar_rejeitadas())
        caixa_debug(i, caixa_rejeitar_exclusao(enunciado, escolha, chave, linhas[size_t(posterior)], contagem),
                    plat::mb::Critical, kTituloRejeitar);
      continue;
    }
    acrescentar_resultado(chave);
    if (mostrar_aceites())
      caixa_debug(i, caixa_aceitar_exclusao(enunciado, escolha, chave), plat::mb::Information, kTituloAceitar);
  }
  // The last key has no later key to meet and is appended after the loop, after a stop as well; n
  // is at least 1 because of the check on entry.
  List1.set_list_index(n - 1);
  acrescentar_resultado(linhas[size_t(n - 1)]);
  sair_ocupado();
  const QString texto =
      explicacao_exclusao(File1.file_name(), List1.item(0), n > 1 ? List1.item(1) : QString(), enunciado, escolha);
  List1.set_list_index(0);
  plat::msgbox(texto, plat::mb::OK | plat::mb::Information, kTituloExplicacao);
  // As with selection, the report is written before fim_execucao clears a_correr_.
  gravar_repetidos();
  fim_execucao(Combo2);
}

// ---- Report -----------------------------------------------------------------------------

void Maximo_Repetidos::gravar_repetidos() {
  // Writes the report from List2 and the mode of the last run. The code in soma.minimo tells a
  // report-only request from Label8 and a stopped run apart. The condition names Combo1's choice
  // and the start key for a selection, Combo2's for an exclusion, and nothing while modo_ matches
  // neither.
  mostrar_resultados();
  RelatorioRepetidos r;
  const int codigo = int(limites_condicoes.soma.minimo);
  r.so_relatorio = codigo == kCodigoSoRelatorio;
  r.interrompido = codigo == kCodigoParar;
  r.modo = modo_;
  r.ficheiro = File1.file_name();
  if (modo_ == kModoSelecao)
    r.condicao = Label19.caption() + QStringLiteral(" ") + Combo1.text() + QStringLiteral("  -> chave inicial -> ") +
                 List2.item(0);
  else if (modo_ == kModoExclusao)
    r.condicao = Label13.caption() + QStringLiteral(" ") + Combo2.text();
  r.ajuda = enderecos_filtros::repetidos;
  r.linhas = List2.itens();
  // The footer is written for a stopped run or once a run has turned List2 yellow, not for a
  // report of a freshly loaded file.
  r.rodape = r.interrompido || List2.back_color() != kFundoCarga;
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("repetidos.log")));
  for (const QString &l : linhas_relatorio_repetidos(r)) f.escrever_linha(l);
  if (r.rodape) rodape_ficheiro(f);
  // If writing fails, the editor is not opened.
  if (!gravar_ou_avisar(f)) return;
  ficheiro_a_abrir = f.caminho();
  abrir_no_editor();
}
