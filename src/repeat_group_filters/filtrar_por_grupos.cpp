/*
 * Shows a window where up to five groups of the numbers 01 to 50 are built from a multi-selection,
 * each with a range of how many of its numbers a key may hold, then filters a folder file's keys
 * by them into grupos.log. A chosen file is read through Timer1 into the List1 preview and its
 * keys are extracted into the hidden List8. filtrar tests List8, keeps the passing keys in the
 * hidden List9, and gravar_grupos writes them. a_carregar_, a_correr_ and the control lock from
 * controlos_tarefa keep loads, runs and closing apart.
 */
#include "repeat_group_filters/filtrar_por_grupos.h"

#include "common/chaves.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "repeat_group_filters/enderecos_filtros.h"
#include "repeat_group_filters/estilo_filtros.h"
#include "repeat_group_filters/grupos.h"
#include "repeat_group_filters/intervalos.h"

namespace {

namespace cor = plat::cores;

using plat::CR;
// Held in texto_auxiliar while Form_Load picks the default file, so Combo6_Click returns at once
// and starts no read of its own.
const QString kProcurando = QStringLiteral("procurando apenas o chaves.txt...");
const QString kDicaNumeros = QStringLiteral(
    "Marque e selecione os números. Crie os Grupos que desejar. Indique quantos números pode saír em cada Grupo...");
// One colour per group at index k-1, shared by its button, its Editar label and its list.
constexpr plat::Cor kCoresGrupos[5] = {cor::amarelo_vivo, cor::vermelho_claro, cor::verde_vivo, cor::magenta_claro,
                                       cor::ciano_vivo};

using estilo_filtros::transparente;

}  // namespace

filtrar_por_grupos::filtrar_por_grupos() : plat::Form("filtrar_por_grupos") {
  estilo_filtros::moldura(*this, 13185, 9390,
                          QStringLiteral("Lumevanta 5+2 - Módulo Filtrar por Grupos - Defina até 5 Grupos e filtre "
                                         "as chaves de acordo com os critérios disponíveis..."));

  List2.mover(240, 240, 1215, 3495);
  List2.set_back_color(cor::laranja_palido);
  List2.set_fore_color(cor::preto);
  List2.set_fonte(plat::tahoma(12));
  // Rows are 480 apart and the group lists stand side by side 1200 apart: for k = 3 the row top is
  // 1200, the list's left edge 8280 and the description's top 5280.
  for (int k = 1; k <= 5; ++k) {
    const size_t i = size_t(k - 1);
    const int topo = 240 + 480 * (k - 1);
    plat::label_botao(*fazer[i], 1560, topo, 1095, 375, QStringLiteral("Grupo ") + QString::number(k), kCoresGrupos[i],
                      cor::preto);
    plat::label_botao(*editar[i], 2760, topo, 975, 375, QStringLiteral("Editar"), kCoresGrupos[i], cor::preto);
    editar[i]->set_visible(false);
    combos[i]->mover(3960, topo, 1695, 405);
    combos[i]->set_fonte(plat::tahoma(12));
    combos[i]->set_visible(false);
    listas[i]->mover(5880 + 1200 * (k - 1), 240, 975, 3450);
    listas[i]->set_back_color(kCoresGrupos[i]);
    listas[i]->set_fonte(plat::tahoma(12));
    listas[i]->set_visible(false);
    transparente(*descricoes[i], 9240, 4320 + 480 * (k - 1), 2895, 375, QString(), cor::preto);
    descricoes[i]->set_visible(false);
  }
  plat::label_botao(Label1, 1560, 2760, 1695, 375, QStringLiteral("Limpar tudo"), cor::laranja_claro, cor::preto);
  plat::label_botao(Label22, 1560, 3240, 1935, 375, QStringLiteral("Selecionar tudo!"), cor::laranja, cor::preto);
  transparente(Label17, 165, 3960, 3375, 225, QStringLiteral("Selecione o ficheiro com as chaves"), cor::branco, 9);
  Combo6.mover(240, 4200, 3375, 405);
  Combo6.set_back_color(cor::amarelo_vivo);
  Combo6.set_fonte(plat::tahoma(12));
  List1.mover(240, 4800, 3375, 2190);
  List1.set_back_color(cor::verde_claro);
  List1.set_fonte(plat::tahoma(11.25));
  transparente(Label21, 3120, 7080, 600, 225, QStringLiteral("Preview"), cor::verde_claro, 9);
  plat::label_botao(Label16, 240, 7080, 1335, 375, QStringLiteral("Só chaves"), cor::verde_medio, cor::preto);
  plat::label_botao(Label12, 1680, 7080, 1335, 375, QStringLiteral("Visualizar"), cor::verde_vivo, cor::preto);
  plat::label_botao(Label13, 360, 7800, 2175, 375, QStringLiteral("Filtar por grupos!"), cor::amarelo_vivo, cor::preto);
  plat::label_botao(Label14, 2760, 7800, 2175, 375, QStringLiteral("Sobre este Módulo"), cor::laranja, cor::preto);
  plat::label_botao(Label15, 11040, 7800, 1455, 375, QStringLiteral("Fechar"), cor::vermelho_vivo, cor::preto);
  // Label26 and Label27 cover the preview area only while a file loads.
  transparente(Label26, 4320, 3840, 4815, 2535, QStringLiteral("Aguarde, por favor..."), cor::branco, 36, true);
  Label26.set_visible(false);
  transparente(Label27, 4320, 5520, 5895, 375, QString(), cor::amarelo_vivo);
  Label27.set_visible(false);
  // Captionless areas that exist only to show help hints under the mouse.
  transparente(Label28, 3840, 0, 1935, 2775, QString(), cor::preto);
  transparente(Label29, 120, 3840, 3615, 975, QString(), cor::preto);
  // The status strip sits right under the buttons, inside the client area below the menu bar.
  Shape1.mover(120, 8250, 12975, 390);
  Shape1.set_shape(4);
  Shape1.preencher(cor::verde_profundo);
  transparente(Label23, 240, 8310, 12735, 285, QString(), cor::verde_claro);
  Label23.set_alignment(2);
  // Never shown: it supplies the names copied into Combo6 and the exact names opened.
  File1.set_visible(false);
  File1.set_pattern(QStringLiteral("*.txt"));
  // List8 holds the keys extracted from the file and List9 the keys a filter run keeps.
  List8.set_visible(false);
  List9.set_visible(false);
  // The interval for reads started from Combo6; Form_Load sets 1 for the first read.
  Timer1.set_interval(500);

  debug.set_caption(QStringLiteral("Debug"));
  msgbox_aceita_chave.set_caption(QStringLiteral("Mostrar MsgBox de Alerta quado aceita uma chave..."));
  msgbox_rejeita_chave.set_caption(QStringLiteral("Mostrar MsgBox de Alerta quado rejeita uma chave..."));
  msgbox_sempre.set_caption(QStringLiteral("Mostrar SEMPRE MsgBoxes de Alerta!"));
  nunca_mostrar.set_caption(QStringLiteral("NUNCA mostrar MsgBoxes de Alerta!"));
  nunca_mostrar.set_checked(true);
  // The four items act as a single choice through marcar_debug.
  for (plat::Menu *m : {&msgbox_aceita_chave, &msgbox_rejeita_chave, &msgbox_sempre, &nunca_mostrar})
    m->on_click = [this, m] { marcar_debug(*m); };

  for (int k = 1; k <= 5; ++k) {
    // k is captured by value, so each button reaches its own group number 1 to 5.
    fazer[size_t(k - 1)]->on_click = [this, k] { Grupo_Click(k); };
    editar[size_t(k - 1)]->on_click = [this, k] { Editar_Click(k); };
    const QString n = QString::number(k);
    dica(*fazer[size_t(k - 1)],
         QStringLiteral(
             "Depois de selecionar os números à esquerda, click neste botão para criar ou modificar o Grupo ") +
             n + QStringLiteral("..."));
    dica(*editar[size_t(k - 1)],
         QStringLiteral("Click aqui para corrigir os números que marcou para o Grupo ") + n + QStringLiteral("..."));
    dica(*listas[size_t(k - 1)], QStringLiteral("Este é o Grupo ") + n +
                                     QStringLiteral(". Confira se os números que compõem este Grupo são realmente os "
                                                    "que pretende..."));
  }
  Combo6.on_click = [this] { Combo6_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  Label1.on_click = [this] { Label1_Click(); };
  Label22.on_click = [this] { Label22_Click(); };
  Label16.on_click = [this] { Label16_Click(); };
  Label12.on_click = [this] { Label12_Click(); };
  Label13.on_click = [this] { Label13_Click(); };
  Label14.on_click = [this] { Label14_Click(); };
  Label15.on_click = [this] { Label15_Click(); };

  dica(List2, kDicaNumeros);
  // Only while a group's condition boxes are on view.
  Label28.set_ajuda(
      [this] {
        // Empty when no condition box is visible, so hovering Label28 then shows no hint.
        for (plat::ComboBox *c : combos)
          if (c->visible())
            return QStringLiteral(
                "Indique as Condições que pretende para cada Grupo que criar. Quantos "
                "números podem saír?");
        return QString();
      },
      [this](const QString &t) { Label23.set_caption(t); });
  dica(Label1, QStringLiteral("Click neste botão para limpar todos os números selecionados na ListBox à esquerda..."));
  dica(Label22, QStringLiteral("Click neste botão para selecionar todos os números na ListBox à esquerda..."));
  dica(Label29, QStringLiteral("Escolha o ficheiro que pretende filtrar por Grupos..."));
  dica(List1, QStringLiteral("Preview do ficheiro selecionado. Pode carregar em 'Visualizar' para ver melhor..."));
  dica(Label12, QStringLiteral("Em cima tem o Preview do ficheiro selecionado. Pode carregar em 'Visualizar' para ver "
                               "melhor..."));
  dica(Label16, QStringLiteral("Se o Preview do ficheiro selecionado tem outras linhas além das chaves válidas, pode "
                               "excluír essas linhas..."));
  dica(Label13, QStringLiteral("Criou os Grupos, definiu as condições e escolheu o ficheiro a filtrar? Ok, pode "
                               "filtrar agora..."));
  dica(Label14, QStringLiteral("Tem alguma dúvida sobre este Módulo de Filtragem por Grupos? Temos um tópico de ajuda "
                               "no nosso fórum..."));
  dica(Label15, QStringLiteral("Quer fechar este Módulo e voltar ao Módulo anterior?"));
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List2, "Números"}, {&Combo6, "Ficheiros"}, {&List1, "Chaves do ficheiro"}, {&List3, "Grupo 1"},
                {&List4, "Grupo 2"}, {&List5, "Grupo 3"}, {&List6, "Grupo 4"}, {&List7, "Grupo 5"},
                {&Combo1, "Quantos do Grupo 1"}, {&Combo2, "Quantos do Grupo 2"}, {&Combo3, "Quantos do Grupo 3"},
                {&Combo4, "Quantos do Grupo 4"}, {&Combo5, "Quantos do Grupo 5"}});
}

void filtrar_por_grupos::dica(plat::Control &c, const QString &texto) {
  // Each hint goes to the status strip's caption.
  c.set_ajuda(texto, [this](const QString &t) { Label23.set_caption(t); });
}

void filtrar_por_grupos::Form_MouseMove(int, int, double, double) {
  // The window's own area restores the general help text.
  Label23.set_caption(QStringLiteral("Click em 'Sobre este Módulo' para obter ajuda online no nosso fórum..."));
}

void filtrar_por_grupos::Form_Load() {
  Label26.set_visible(false);
  Label27.set_visible(false);
  listar_ficheiros(File1);
  if (File1.list_count() > 0) {
    for (int i = 0; i < File1.list_count(); ++i) Combo6.add_item(File1.item(i));
    texto_auxiliar = kProcurando;
    int escolhido = 0;
    // Picks chaves.txt when the folder has it, otherwise the first entry.
    for (int i = 0; i < Combo6.list_count(); ++i)
      if (Combo6.item(i) == QStringLiteral("chaves.txt")) {
        escolhido = i;
        break;
      }
    Combo6.set_list_index(escolhido);
    texto_auxiliar.clear();
  }
  // Rows 0 to 49 hold "01" to "50"; e.g. 7 becomes "07", so row i holds number i + 1.
  for (int n = 1; n <= 50; ++n) List2.add_item(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  preencher_intervalos(Combo1);
  // The four other condition boxes receive copies of Combo1's intervals in the same order.
  for (int i = 0; i < Combo1.list_count(); ++i)
    for (plat::ComboBox *c : {&Combo2, &Combo3, &Combo4, &Combo5}) c->add_item(Combo1.item(i));
  for (plat::ComboBox *c : combos) c->set_list_index(0);
  Label23.set_caption(kDicaNumeros);
  // The window is shown before its first file is read: the reading runs from the timer,
  // at once, with the controls locked meanwhile.
  if (Combo6.list_count() > 0) {
    // Without files nothing is locked and no read starts.
    marcar_tarefa_em_curso();
    a_carregar_ = true;
    Timer1.set_interval(1);  // at once, once the window is shown
    Timer1.set_enabled(true);
  }
}

void filtrar_por_grupos::Form_QueryUnload(bool &cancel, int) {
  // A disabled Fechar means a task still holds the controls; closing is refused then and during a
  // load or run.
  if (!Label15.enabled() || a_correr_ || a_carregar_) cancel = true;
}

void filtrar_por_grupos::marcar_debug(plat::Menu &m) {
  for (plat::Menu *i : {&msgbox_aceita_chave, &msgbox_rejeita_chave, &msgbox_sempre, &nunca_mostrar})
    i->set_checked(i == &m);
}

// ---- Busy state ---------------------------------------------------------------------------

std::vector<plat::Control *> filtrar_por_grupos::controlos_tarefa() {
  // Every control a load or run locks: the buttons, Combo6, and each group's button, Editar,
  // condition box and list.
  std::vector<plat::Control *> v = {&Label1, &Label12, &Label13, &Label15, &Label16, &Label22, &Combo6};
  for (size_t i = 0; i < 5; ++i) {
    v.push_back(fazer[i]);
    v.push_back(editar[i]);
    v.push_back(combos[i]);
    v.push_back(listas[i]);
  }
  return v;
}

void filtrar_por_grupos::marcar_tarefa_em_curso() {
  for (plat::Control *c : controlos_tarefa()) c->set_enabled(false);
}

void filtrar_por_grupos::desmarcar_tarefa_em_curso() {
  // Label13 and Label16 are skipped so the enabled state set by verificar_chaves or filtrar stays
  // in force.
  for (plat::Control *c : controlos_tarefa())
    if (c != &Label13 && c != &Label16) c->set_enabled(true);
}

// ---- Choosing and reading the key file --------------------------------------------------

QString filtrar_por_grupos::ficheiro_escolhido() const {
  // The box lists the file list's entries in its order: the chosen one is read, opened and
  // named by the bytes it was listed under (another name may read the same).
  return File1.exact_name(Combo6.list_index(), Combo6.text());
}

void filtrar_por_grupos::Combo6_Click() {
  // Refused during the default pick, a load or a run; otherwise the controls are locked and the
  // overlay is shown.
  if (texto_auxiliar == kProcurando || a_correr_ || a_carregar_) return;
  a_carregar_ = true;
  marcar_tarefa_em_curso();
  List1.set_visible(false);
  Label26.set_visible(true);
  Label27.set_caption(QStringLiteral("A carregar o ficheiro..."));
  Label27.set_visible(true);
  // The read runs in Timer1_Timer at interval 500, after the overlay has been shown.
  Timer1.set_interval(500);
  Timer1.set_enabled(true);
}

void filtrar_por_grupos::Timer1_Timer() {
  Timer1.set_enabled(false);
  // Resets to 500 after the first read from Form_Load, which used interval 1.
  Timer1.set_interval(500);
  ficheiro_a_abrir = ficheiro_escolhido();
  const bool lido = ler_ficheiro();
  Label27.set_caption(QStringLiteral("A excluír chaves inválidas..."));
  verificar_chaves(lido);
}

bool filtrar_por_grupos::ler_ficheiro() {
  // No file name clears the preview and counts as success; false comes only from a failed read. A
  // read file gets its last line highlighted until verificar_chaves moves it to the first.
  const bool lido = !ficheiro_a_abrir.isEmpty() && ler_linhas_ficheiro(List1, plat::caminho_na_pasta(ficheiro_a_abrir));
  if (ficheiro_a_abrir.isEmpty()) List1.clear();
  if (lido && List1.list_count() > 0) List1.set_list_index(List1.list_count() - 1);
  return lido || ficheiro_a_abrir.isEmpty();
}

void filtrar_por_grupos::verificar_chaves(bool ficheiro_lido) {
  List8.clear();
  std::vector<QString> chaves;
  chaves.reserve(size_t(List1.list_count()));
  QString chave;
  for (const QString &linha : List1.itens()) {
    plat::do_events();
    // do_events on every line keeps the window painted; a_carregar_ stays set until the extraction
    // ends.
    if (extrair_chave(linha, chave)) chaves.push_back(chave);
  }
  const bool ha_chaves = !chaves.empty();
  List8.definir_itens(std::move(chaves));
  bool prontos = ha_chaves;
  // Without keys, Filtrar and Só chaves are greyed out and locked, unless
  // abrir_ficheiro_sem_chaves returns true for a file that was actually read.
  if (!ha_chaves) {
    for (plat::Label *l : {&Label13, &Label16}) {
      l->set_back_color(cor::cinzento_escuro);
      l->set_enabled(false);
    }
    const QString nome = Combo6.text();
    if (ficheiro_lido && !nome.isEmpty() && abrir_ficheiro_sem_chaves(nome, ficheiro_escolhido())) prontos = true;
  }
  if (prontos) {
    Label13.set_back_color(cor::amarelo_vivo);
    Label13.set_enabled(true);
    Label16.set_back_color(cor::verde_medio);
    Label16.set_enabled(true);
  }
  if (List1.list_count() > 0) List1.set_list_index(0);
  List1.set_visible(true);
  Label26.set_visible(false);
  Label27.set_visible(false);
  a_carregar_ = false;
  // Runs after a_carregar_ is cleared; Label13 and Label16 keep the state chosen above.
  desmarcar_tarefa_em_curso();
}

void filtrar_por_grupos::Label12_Click() {
  // With no file in the folder there is nothing to show (but a folder gone is told).
  if (Combo6.text().isEmpty()) {
    // With nothing in the box only the folder check is made.
    pasta_ou_avisar();
    return;
  }
  ficheiro_a_abrir = ficheiro_escolhido();
  abrir_no_editor();
}

void filtrar_por_grupos::Label14_Click() { abrir_endereco(enderecos_filtros::grupos); }

void filtrar_por_grupos::Label15_Click() { unload(); }

// ---- Groups -----------------------------------------------------------------------------

void filtrar_por_grupos::Grupo_Click(int k) {
  // Rebuilds group k from List2's current selection; rows 0 and 9 selected give "01" and "10". An
  // empty selection hides the group's list, Editar and condition box.
  plat::ListBox &lista = *listas[size_t(k - 1)];
  std::vector<QString> numeros;
  for (int i = 0; i < List2.list_count(); ++i)
    if (List2.selected(i)) numeros.push_back(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
  lista.definir_itens(std::move(numeros));
  const bool definido = lista.list_count() > 0;
  lista.set_visible(definido);
  editar[size_t(k - 1)]->set_visible(definido);
  combos[size_t(k - 1)]->set_visible(definido);
}

void filtrar_por_grupos::Editar_Click(int k) {
  for (int i = 0; i < List2.list_count(); ++i) List2.set_selected(i, false);
  // Reselects the group's numbers in List2, e.g. "07" maps back to row 6.
  for (const QString &n : listas[size_t(k - 1)]->itens()) List2.set_selected(n.toInt() - 1, true);
}

void filtrar_por_grupos::Label1_Click() {
  // List2 always has these 50 rows, filled in Form_Load.
  for (int i = 0; i < 50; ++i) List2.set_selected(i, false);
}

void filtrar_por_grupos::Label22_Click() {
  for (int i = 0; i < 50; ++i) List2.set_selected(i, true);
}

// Replaces the preview with the extracted keys in List8, dropping every other line.
void filtrar_por_grupos::Label16_Click() { List1.definir_itens(List8.itens()); }

// ---- Filtering --------------------------------------------------------------------------

void filtrar_por_grupos::Label13_Click() { filtrar(); }

void filtrar_por_grupos::filtrar() {
  if (a_correr_ || a_carregar_) return;
  bool algum = false;
  for (int k = 1; k <= 5; ++k) algum = algum || definido(k);
  // At least one group must be defined before anything is locked.
  if (!algum) {
    plat::msgbox(QStringLiteral("-> Tem de definir -> pelo menos <- SEMPRE um Grupo!"), plat::mb::Critical,
                 QStringLiteral("-> Defina, pelo menos, um Grupo, por favor..."));
    return;
  }
  // The whole run is locked: only the Debug menu, the hints and the help link stay live.
  a_correr_ = true;
  List9.clear();
  marcar_tarefa_em_curso();
  // These lists are not among controlos_tarefa and are locked on their own.
  List1.set_enabled(false);
  List2.set_enabled(false);

  struct Grupo {
    int k;
    MascaraValores numeros;
    int minimo, maximo;
    QString escolha, descricao;
  };
  std::vector<Grupo> grupos;
  // Group k's range goes into limites_condicoes.bola1 to bola5 by position, written by
  // definir_intervalo from its condition box.
  std::array<Limite *, 5> pares = {&limites_condicoes.bola1, &limites_condicoes.bola2, &limites_condicoes.bola3,
                                   &limites_condicoes.bola4, &limites_condicoes.bola5};
  for (int k = 1; k <= 5; ++k) {
    if (!definido(k)) continue;
    const size_t i = size_t(k - 1);
    definir_intervalo(*combos[i], *pares[i]);
    const std::vector<QString> &numeros = listas[i]->itens();
    descricoes[i]->set_caption(descricao_grupo(k, numeros));
    grupos.push_back({k, numeros_do_grupo(numeros), int(pares[i]->minimo), pares[i]->maximo, combos[i]->text(),
                      descricoes[i]->caption()});
  }

  const std::vector<QString> &chaves = List8.itens();
  std::vector<MascaraValores> mascaras;
  mascaras.reserve(chaves.size());
  // Each key's mask is built once, before the loop that compares it with every group.
  for (const QString &c : chaves) mascaras.push_back(numeros_da_chave(c));
  std::vector<QString> mantidas;
  int ultima_resposta = 0;
  const size_t n = chaves.size();
  for (size_t i = 0; i < n; ++i) {
    plat::do_events();
    const MascaraValores &m = mascaras[i];
    // falha stays at grupos.size() when every group passes. With group 1 = 01..10 and range 1 to
    // 2, a key holding three of those numbers gives c = 3 and fails at g = 0.
    size_t falha = grupos.size();
    for (size_t g = 0; g < grupos.size(); ++g) {
      const int c = contar_no_grupo(m, grupos[g].numeros);
      if (c < grupos[g].minimo || c > grupos[g].maximo) {
        falha = g;
        break;
      }
    }
    const bool aceite = falha == grupos.size();
    if (aceite) mantidas.push_back(chaves[i]);
    // With exactly one of the four items checked, this asks for a box on an accepted key when
    // "aceita" or "sempre" is checked, and on a rejected key when "rejeita" or "sempre" is
    // checked.
    const bool caixa = aceite ? !(msgbox_rejeita_chave.checked() || nunca_mostrar.checked())
                              : !(msgbox_aceita_chave.checked() || nunca_mostrar.checked());
    if (caixa) {
      std::vector<QString> blocos;
      // An accepted key lists every group; a rejected one lists the groups up to and including the
      // failing one, which is flagged.
      const size_t ate = aceite ? grupos.size() : falha + 1;
      for (size_t g = 0; g < ate; ++g) {
        const std::vector<QString> b = bloco_grupo(grupos[g].k, contar_no_grupo(m, grupos[g].numeros),
                                                   grupos[g].escolha, grupos[g].descricao, g == falha);
        blocos.insert(blocos.end(), b.begin(), b.end());
      }
      ultima_resposta = aceite ? plat::msgbox(caixa_grupos(chaves[i], blocos, false),
                                              plat::mb::YesNo | plat::mb::Information, kTituloAceitarGrupos)
                               : plat::msgbox(caixa_grupos(chaves[i], blocos, true),
                                              plat::mb::YesNo | plat::mb::Critical, kTituloRejeitarGrupos);
    }
    // The last answer is kept across keys; a No checks nunca_mostrar, which ends the boxes for the
    // keys that follow.
    if (ultima_resposta == plat::mb::RespNo) marcar_debug(nunca_mostrar);
  }
  List9.definir_itens(std::move(mantidas));
  plat::msgbox(QStringLiteral("-> A filtragem foi concluída..."), plat::mb::OK | plat::mb::Information,
               QStringLiteral("-> A filtragem foi concluída..."));
  gravar_grupos();
  desmarcar_tarefa_em_curso();
  // desmarcar_tarefa_em_curso skips Label13 and Label16, so they are re-enabled here after a run.
  Label13.set_enabled(true);
  Label16.set_enabled(true);
  List1.set_enabled(true);
  List2.set_enabled(true);
  // Cleared only after the report is written, so the window cannot close during the write.
  a_correr_ = false;
}

void filtrar_por_grupos::gravar_grupos() {
  std::vector<GrupoRelatorio> grupos;
  for (int k = 1; k <= 5; ++k)
    if (definido(k)) grupos.push_back({k, descricoes[size_t(k - 1)]->caption(), combos[size_t(k - 1)]->text()});
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("grupos.log")));
  for (const QString &l : linhas_relatorio_grupos(Combo6.text(), enderecos_filtros::grupos, grupos, List9.itens()))
    f.escrever_linha(l);
  // The footer is always written here, whatever the outcome of the run.
  rodape_ficheiro(f);
  if (!gravar_ou_avisar(f)) return;
  ficheiro_a_abrir = f.caminho();
  abrir_no_editor();
}
