/*
 * Runs the bets-checking window, from choosing a drawn key to writing a report. The constructor
 * lays out three numbered step panels and a status bar (Label17), and each hint writes into that
 * bar. A drawn key is taken from the history in List1 or typed into Text1..Text7. It goes into
 * Combo1, at index 0 for the history line and index 1 for the typed key. ler_ficheiro_apostas
 * reads the file selected in File1 into the hidden List3. corrigir_apostas scores those lines and
 * writes premios.log, and converter_chaves writes the file's keys to chaves.log. Every action that
 * shows a written file sets ficheiro_a_abrir before calling abrir_no_editor.
 */
#include "ticket_check/Corrigir_Boletins.h"

#include "common/chaves.h"
#include "common/copiar_sorteios.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "platform/aleatorio.h"
#include "platform/botoes.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "ticket_check/Brincar.h"
#include "ticket_check/correcao.h"

namespace {

namespace cor = plat::cores;

using plat::fonte;

// forma is passed straight to set_shape: callers use the default 0 for plain panels and 4 for
// Shape1 and Shape6.
void painel(plat::Shape &s, int l, int t, int w, int h, plat::Cor fundo, int forma = 0) {
  s.mover(l, t, w, h);
  s.set_shape(forma);
  s.preencher(fundo);
}

// Gives a step number a large Georgia font and back style 0. Label16 overrides the back style and
// colour afterwards, so those calls must stay after numero_passo.
void numero_passo(plat::Label &l, int x, int y, int w, int h, const char *texto, plat::Cor letra) {
  l.mover(x, y, w, h);
  l.set_caption(QString::fromLatin1(texto));
  l.set_fonte(fonte("Georgia", 72));
  l.set_fore_color(letra);
  l.set_back_style(0);
}

// The two names that Form_Load looks for, in this order, to choose the starting selection of
// File1.
const QString kAsMinhasApostas = QStringLiteral("as-minhas-apostas.txt");
const QString kChaves = QStringLiteral("chaves.txt");
// Marker value that Label22_Click puts into texto_auxiliar so that converter_chaves writes plain
// Lumevanta lines instead of the fast-play format.
const QString kFormatoLumevanta = QStringLiteral("formato lumevanta");
// Shown in the status bar on load and whenever the mouse moves over the bare form, so it replaces
// any control's hint.
const QString kDicaJanela = QStringLiteral("Corrija as suas Apostas num abrir e fechar de olhos! Boa sorte...");

}  // namespace

Corrigir_Boletins::Corrigir_Boletins() : plat::Form("Corrigir_Boletins") {
  // Other positions use the same units: Label14's width is computed from the 13065 given here.
  definir_tamanho(13065, 8730);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Correção de Boletins - Mais rápido e mais prático!"));
  set_back_color(cor::verde_medio);
  set_picture(QStringLiteral(":/img/fundo.png"));
  set_icone(QStringLiteral(":/img/icone.png"));

  // Step 1.
  painel(Shape2, 0, 240, 7575, 3735, cor::ciano_medio);
  numero_passo(Label12, 120, 0, 1005, 1635, "1.", cor::ciano_profundo);
  Label2.mover(1230, 480, 5895, 285);
  Label2.set_caption(QStringLiteral("Escolha uma chave sorteada no histórico dos sorteios..."));
  Label2.set_back_style(0);
  Label2.set_alignment(2);
  Label2.set_fonte(fonte("Tahoma", 12));
  List1.mover(1200, 840, 6135, 1380);
  List1.set_back_color(cor::branco);
  List1.set_fonte(fonte("Tahoma", 11.25));
  List1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label5.mover(1200, 2520, 5115, 285);
  Label5.set_caption(QStringLiteral("Ou coloque aqui a chave sorteada que desejar."));
  Label5.set_back_style(0);
  Label5.set_alignment(2);
  Label5.set_fonte(fonte("Tahoma", 12));
  painel(Shape1, 1200, 2880, 5055, 615, cor::ciano_escuro, 4);
  // Boxes 0..4 hold the five numbers and 5..6 the two stars; the i < 5 test picks each group's
  // colour. The starting texts give the typed key 01 02 03 04 05 + 01 02.
  const std::array<plat::TextBox *, 7> caixas = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
  const int esquerda[7] = {1440, 1920, 2400, 2880, 3360, 3960, 4440};
  const char *iniciais[7] = {"01", "02", "03", "04", "05", "01", "02"};
  for (int i = 0; i < 7; ++i) {
    plat::TextBox &t = *caixas[size_t(i)];
    t.mover(esquerda[i], 3000, 375, 375);
    t.set_back_color(i < 5 ? cor::verde_palido : cor::verde_vivo);
    t.set_max_length(2);
    t.set_fonte(fonte("Tahoma", 12));
    t.set_text(QString::fromLatin1(iniciais[i]));
  }
  plat::label_botao(Label4, 5040, 3000, 810, 615, QStringLiteral("OK"), cor::amarelo_vivo, cor::verde_profundo);
  Label4.set_fonte(fonte("Tahoma", 20.25, true));
  Label4.set_border_style(plat::borda::simples);

  // Step 2.
  painel(Shape3, 7800, 0, 5055, 4815, cor::vermelho_claro);
  numero_passo(Label13, 7920, 0, 1200, 1635, "2.", cor::vermelho_medio);
  // The box runs to the window's right edge (drawn 4395 wide, past the edge).
  Label14.mover(9120, 480, 13065 - 9120, 810);
  Label14.set_back_color(cor::vermelho_medio);
  plat::label_botao(Label7, 9240, 600, 3675, 570, QStringLiteral("Indique o ficheiro que contém as suas apostas..."),
                    cor::vermelho_medio, cor::branco);
  Label7.set_mouse_pointer(plat::ponteiro::padrao);
  File1.mover(7920, 1560, 4815, 1740);
  File1.set_back_color(cor::branco);
  File1.set_fonte(fonte("Tahoma", 12));
  File1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  File1.set_pattern(QStringLiteral("*.txt;*.chv"));
  plat::label_botao(Label9, 7920, 3480, 3930, 375, QStringLiteral(" Criar Boletim com          apostas"), cor::vermelho_claro,
                    cor::preto);
  Label9.set_alignment(0);
  Text8.mover(9960, 3480, 615, 375);
  Text8.set_back_color(cor::vermelho_palido);
  Text8.set_max_length(4);
  Text8.set_border_style(plat::borda::nenhuma);
  Text8.set_fonte(fonte("Tahoma", 12));
  Text8.set_text(QStringLiteral("10"));
  plat::label_botao(Label15, 11640, 3480, 810, 375, QStringLiteral("OK"), cor::amarelo_vivo, cor::preto);
  plat::label_botao(Label8, 8040, 4080, 2250, 375, QStringLiteral("Abrir Ficheiro"), cor::amarelo_vivo, cor::preto);
  plat::label_botao(Label19, 10440, 4080, 2250, 375, QStringLiteral("Apagar Ficheiro!"), cor::vermelho_medio,
                    cor::branco);
  plat::label_botao(Label10, 10440, 4560, 2250, 375, QStringLiteral("Refresh ListBox"), cor::amarelo_palido,
                    cor::preto);
  plat::label_botao(Label23, 10440, 5040, 2250, 375, QStringLiteral("Jogos Santa Casa"), cor::vermelho_palido,
                    cor::preto);
  plat::label_botao(Label22, 10440, 5520, 2250, 375, QStringLiteral("Formato Lumevanta"), cor::vermelho_claro,
                    cor::preto);
  // Only these five buttons get a single border; Label9 and Label19 keep none.
  for (plat::Label *l : {&Label15, &Label8, &Label10, &Label23, &Label22}) l->set_border_style(plat::borda::simples);

  // Step 3. Its panel starts right below "Abrir Ficheiro", which it would otherwise cover, and
  // its number's box starts with it.
  painel(Shape4, 0, 4455, 9255, 1560, cor::cinzento);
  painel(Shape5, 120, 4560, 9135, 495, cor::cinzento_escuro);
  numero_passo(Label16, 120, 4455, 1425, 1980, "3.", cor::branco);
  Label16.set_back_color(cor::cinzento_escuro);
  Label16.set_back_style(1);
  Label16.set_border_style(plat::borda::simples);
  Label6.mover(1920, 4680, 5355, 285);
  Label6.set_caption(QStringLiteral("Confirme a chave sorteada para fazer a correção..."));
  Label6.set_back_style(0);
  Label6.set_fore_color(cor::branco);
  Label6.set_alignment(2);
  Label6.set_fonte(fonte("Tahoma", 12));
  Combo1.mover(1680, 5280, 7335, 405);
  Combo1.set_back_color(cor::branco);
  Combo1.set_fonte(fonte("Tahoma", 12));
  Combo1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  plat::label_botao(Label3, 1800, 6240, 2610, 375, QStringLiteral("Corrigir apostas!"), cor::verde_vivo, cor::preto);
  plat::label_botao(Label21, 4560, 6240, 3690, 375, QStringLiteral("Vamos brincar ao Euromilhões?"), cor::laranja,
                    cor::preto);
  plat::label_botao(Label1, 4560, 6720, 2655, 375, QStringLiteral("Terminar a Correção"), cor::vermelho_medio,
                    cor::branco);

  // Status bar.
  painel(Shape6, 120, 8040, 12855, 735, cor::preto, 4);
  Label17.mover(240, 8280, 12495, 375);
  Label17.set_back_style(0);
  Label17.set_fore_color(cor::branco);
  Label17.set_alignment(2);
  Label17.set_fonte(fonte("Tahoma", 12));

  // These lists are only working storage for the file reads, conversions and their results.
  List2.set_visible(false);
  List3.set_visible(false);
  List4.set_visible(false);

  // Handlers (wired after the starting texts, so that setting them changes nothing).
  List1.on_click = [this] { List1_Click(); };
  Label4.on_click = [this] { Label4_Click(); };
  // All seven boxes share one handler, so any edit rebuilds Combo1 and selects the typed key.
  for (plat::TextBox *t : caixas) t->on_change = [this] { Text_Change(); };
  Label3.on_click = [this] { Label3_Click(); };
  Label8.on_click = [this] { Label8_Click(); };
  File1.on_dbl_click = [this] { File1_DblClick(); };
  Label10.on_click = [this] { Label10_Click(); };
  Label1.on_click = [this] { Label1_Click(); };
  Label21.on_click = [this] { Label21_Click(); };
  Label22.on_click = [this] { Label22_Click(); };
  Label23.on_click = [this] { Label23_Click(); };
  Label15.on_click = [this] { Label15_Click(); };
  Label19.on_click = [this] { Label19_Click(); };

  dica(Label1, QStringLiteral("Já terminou a Correção de apostas? Carregue aqui para voltar ao Módulo Inicial..."));
  dica(Label3, QStringLiteral("Já indicou o ficheiro com as suas apostas? Já confirmou a chave sorteada? Carregue "
                              "aqui para iniciar a correção!"));
  dica(Label4, QStringLiteral("O histórico de apostas não está atualizado ou gostaria de corrigir com outra chave "
                              "sorteada? Tudo bem!"));
  const QString dica_boletim = QStringLiteral(
      "Pode criar um ficheiro (x-chaves-n.txt) e guardar aqui as suas chaves habituais. De 1 a 1000 apostas!");
  dica(Label9, dica_boletim);
  dica(Label15, dica_boletim);
  dica(Text8, QStringLiteral("Quantas chaves aleatórias quer no seu boletim? Pode escolher de 1 a 1000 apostas aleatórias..."));
  dica(Label10, QStringLiteral("Atualizar os ficheiros na Filebox. Pode ser especialmente útil depois de Criar, "
                               "Renomear ou Apagar ficheiros..."));
  dica(Label21, QStringLiteral("Vamos brincar ao Euromilhões? Trouxemos a brincadeira do fórum para aqui!"));
  dica(Label22, QStringLiteral("Converter as apostas no ficheiro no formato 'default' do Lumevanta 5+2..."));
  dica(Label23, QStringLiteral("Converter as apostas no ficheiro em formato compatível para jogar rápido no site de "
                               "Jogos da Santa Casa..."));
  // Writes to the same status bar as dica, for the two hints below that are computed on demand.
  const auto status = [this](const QString &t) { Label17.set_caption(t); };
  // The text is built each time it is shown, so it names whichever file is selected at that
  // moment.
  Label8.set_ajuda(
      [this] { return QStringLiteral("Permite Visualizar, Editar, Alterar, Renomer, Apagar o ficheiro ") + ficheiro_selecionado(); },
      status);
  Label19.set_ajuda(
      [this] {
        return QStringLiteral("Permite APAGAR o ficheiro ") + ficheiro_selecionado() +
               QStringLiteral(". Por favor, tenha cuidado a usar este comando...");
      },
      status);
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List1, "Sorteios"}, {&Text1, "Número 1"}, {&Text2, "Número 2"}, {&Text3, "Número 3"},
                {&Text4, "Número 4"}, {&Text5, "Número 5"}, {&Text6, "Estrela 1"}, {&Text7, "Estrela 2"},
                {&File1, "Ficheiros"}, {&Text8, "Número de apostas"}, {&Combo1, "Chave sorteada"}});
  // The two "OK": the key typed in step 1, and the number of bets of a new ticket.
  plat::nomear({{&Label4, "OK - corrigir com esta chave sorteada"}, {&Label15, "OK - criar boletim com estas apostas"}});
}

// Every hint made here is shown in the status bar Label17.
void Corrigir_Boletins::dica(plat::Control &l, const QString &texto) {
  l.set_ajuda(texto, [this](const QString &t) { Label17.set_caption(t); });
}

QString Corrigir_Boletins::ficheiro_selecionado() const { return File1.file_name(); }

// Exact, case-sensitive match on the listed entries. If no entry matches, the current selection is
// left unchanged.
void Corrigir_Boletins::selecionar_ficheiro(const QString &nome) {
  for (int i = 0; i < File1.list_count(); ++i)
    if (File1.item(i) == nome) {
      File1.set_list_index(i);
      return;
    }
}

void Corrigir_Boletins::Form_Load() {
  // The path must be set before listar_ficheiros runs, so that the listing covers the current
  // folder.
  File1.set_path(plat::pasta_atual());
  Label17.set_caption(kDicaJanela);
  copiar_sorteios(List1, false);
  // A folder gone has been told by the failed write: the listing adds no second box.
  const bool exportado = exportar_sorteios(List1.itens());
  listar_ficheiros(File1, exportado);
  // The user's own bets file wins over the draw history file; names compared exactly.
  for (const QString &nome : {kAsMinhasApostas, kChaves})
    for (int i = 0; i < File1.list_count(); ++i)
      if (File1.item(i) == nome) {
        // Returning at the first match means kChaves is chosen only when kAsMinhasApostas is not
        // listed. If neither is found, the selection stays as listar_ficheiros left it.
        File1.set_list_index(i);
        return;
      }
}

void Corrigir_Boletins::Form_MouseMove(int, int, double, double) { Label17.set_caption(kDicaJanela); }

// ---- The drawn key ----------------------------------------------------------------------

void Corrigir_Boletins::preparar_chave_sorteada(int indice) {
  // Combo1 always ends up with exactly two entries: 0 is the selected history line and 1 is the
  // key built from the seven boxes. indice picks which one is shown.
  Combo1.clear();
  Combo1.add_item(List1.item(List1.list_index()));
  Combo1.add_item(chave_digitada(
      {Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text(), Text6.text(), Text7.text()}));
  Combo1.set_list_index(indice);
}

// A history click selects entry 0. A click on OK or any box edit selects entry 1.
void Corrigir_Boletins::List1_Click() { preparar_chave_sorteada(0); }
void Corrigir_Boletins::Label4_Click() { preparar_chave_sorteada(1); }
void Corrigir_Boletins::Text_Change() { preparar_chave_sorteada(1); }

// ---- The check --------------------------------------------------------------------------

bool Corrigir_Boletins::ler_ficheiro_apostas(const QString &acao) {
  // An empty name covers two cases: the folder is missing, or nothing is selected. They get
  // different messages.
  const QString nome = ficheiro_selecionado();
  if (nome.isEmpty()) {
    // No file to read: said so, never as a file of that (empty) name without bets.
    if (!pasta_ou_avisar()) {
      Label17.set_caption(QStringLiteral("Pasta inexistente..."));
      return false;
    }
    Label17.set_caption(QStringLiteral("Não há nenhum ficheiro selecionado..."));
    plat::msgbox(QStringLiteral("Não há nenhum ficheiro selecionado.") + plat::CR +
                     QStringLiteral("Selecione na lista o ficheiro das suas apostas."),
                 plat::mb::Critical, acao);
    return false;
  }
  // The header is built from today's date, the shown file name and Combo1's text. It is handed to
  // the reader along with List3.
  const std::vector<QString> cabecalho =
      cabecalho_correcao(plat::data_geral(plat::relogio().agora()), nome, Combo1.text());
  // The selected entry's own file: another name may read the same.
  const QString caminho = plat::caminho_na_pasta(File1.exact_name());
  const LeituraFicheiro r =
      ler_linhas_ficheiro_com_resultado(List3, caminho, QStringList(cabecalho.begin(), cabecalho.end()));
  // On success, List3 holds the header and the file's lines for the caller to use.
  if (r.lido) return true;
  // Missing, unreadable, a dangling link, a pipe or a device: not "a file without bets".
  Label17.set_caption(QStringLiteral("Não foi possível ler o ficheiro ") + nome + QStringLiteral("..."));
  // The warning names the exact path that was tried and the error the read reported.
  avisar_leitura_falhada(caminho, r.erro);
  return false;
}

// The same title, naming the selected file, goes into both the status bar and the box caption.
void Corrigir_Boletins::avisar_sem_apostas() {
  const QString titulo = titulo_sem_apostas(ficheiro_selecionado());
  Label17.set_caption(titulo);
  plat::msgbox(texto_sem_apostas(), plat::mb::Critical, titulo);
}

void Corrigir_Boletins::Label3_Click() { corrigir_apostas(); }

void Corrigir_Boletins::corrigir_apostas() {
  // Refuses a second start while a check is running. Fim's destructor clears the flag on every
  // return, including the early ones below. Without it, a single invalid key would block all later
  // checks.
  if (a_corrigir_) return;
  a_corrigir_ = true;
  struct Fim {
    bool &flag;
    ~Fim() { flag = false; }
  } fim{a_corrigir_};
  Label17.set_caption(QStringLiteral("A verificar prémios..."));
  // The drawn key is checked before anything is read or written.
  const QString chave = texto_chave_sorteada(Combo1.text(), Combo1.list_index() == 0);
  CamposChave sorteada;
  QString erro;
  if (!validar_chave_sorteada(chave, sorteada, erro)) {
    Label17.set_caption(QStringLiteral("A chave sorteada não é válida: corrija-a, por favor..."));
    plat::msgbox(QStringLiteral("A chave sorteada \"") + chave + QStringLiteral("\" não é válida:") + plat::CR +
                     plat::CR + erro + plat::CR + plat::CR +
                     QStringLiteral("Escolha uma chave do histórico ou corrija a chave que escreveu."),
                 plat::mb::Critical, QStringLiteral("-> Chave sorteada inválida!"));
    return;
  }
  if (!ler_ficheiro_apostas(QStringLiteral("-> Corrigir apostas!"))) return;
  // relatorio gets its own copy of List3's lines. Scoring works on that copy, and the footer is
  // removed before either outcome is shown.
  relatorio = List3.itens();
  const ContagemCorrecao contagem = pontuar_apostas(relatorio, chave, sorteada);
  retirar_rodape(relatorio);
  // No recognised key: the lines without a footer are still shown in List3, but no premios.log is
  // written.
  if (contagem.reconhecidas == 0) {
    List3.definir_itens(relatorio);
    avisar_sem_apostas();
    return;
  }
  // Only after the summary is appended does relatorio become the final report that is shown and
  // written.
  acrescentar_resumo(relatorio, contagem, premios_referencia, sorteio_referencia);
  List3.definir_itens(relatorio);
  // Each report line is written to premios.log in the current folder, then one footer is added at
  // the end.
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("premios.log")));
  for (const QString &l : relatorio) f.escrever_linha(l);
  rodape_ficheiro(f);
  // On failure gravar_ou_avisar has already shown its box; the status bar is updated and the
  // editor is not opened.
  if (!gravar_ou_avisar(f)) {
    Label17.set_caption(QStringLiteral("Não foi possível gravar o relatório premios.log..."));
    return;
  }
  Label17.set_caption(QStringLiteral("Correção efetuada!"));
  // abrir_no_editor opens the path held in ficheiro_a_abrir, so that path must be set first.
  ficheiro_a_abrir = f.caminho();
  abrir_no_editor();
}

// ---- File tools -------------------------------------------------------------------------

void Corrigir_Boletins::Label8_Click() {
  // With no file selected there is nothing to open (but a folder gone is told).
  if (ficheiro_selecionado().isEmpty()) {
    pasta_ou_avisar();
    return;
  }
  ficheiro_a_abrir = File1.exact_name();  // its own bytes, relative to the working folder
  abrir_no_editor();
}

// A double click behaves like "Abrir Ficheiro".
void Corrigir_Boletins::File1_DblClick() { Label8_Click(); }

void Corrigir_Boletins::Label10_Click() { recarregar_ficheiros(true); }

void Corrigir_Boletins::recarregar_ficheiros(bool avisar) {
  // Selecting entry 0 drops any earlier selection. Callers that need a particular file must call
  // selecionar_ficheiro afterwards, as Label15_Click does.
  listar_ficheiros(File1, avisar);
  if (File1.list_count() > 0) File1.set_list_index(0);
}

// unload closes this window.
void Corrigir_Boletins::Label1_Click() { unload(); }

// Opens the game window as a modal window.
void Corrigir_Boletins::Label21_Click() { Brincar::get().show_modal(); }

// ---- Conversion to "chaves.log" ---------------------------------------------------------

void Corrigir_Boletins::Label23_Click() { converter_chaves(); }

// The marker is set only for the length of this call. Label23_Click leaves texto_auxiliar empty
// and so gets the fast-play format.
void Corrigir_Boletins::Label22_Click() {
  texto_auxiliar = kFormatoLumevanta;
  converter_chaves();
  texto_auxiliar.clear();
}

void Corrigir_Boletins::converter_chaves() {
  // The list is cleared first, so a failed read leaves List4 empty rather than holding the
  // previous conversion.
  List4.clear();
  if (!ler_ficheiro_apostas(QStringLiteral("-> Converter apostas!"))) return;
  std::vector<QString> chaves;
  extrair_chaves(List3.itens(), chaves);
  List4.definir_itens(chaves);
  // No keys found: after the warning the file is opened so the user can see its contents.
  if (chaves.empty()) {
    avisar_sem_apostas();
    Label8_Click();
    return;
  }
  // Plain format writes one linha_formato_lumevanta line per key, with no header or footer. The
  // fast-play format adds cabecalho_jogo_rapido before the keys and a footer after them.
  const bool simples = texto_auxiliar == kFormatoLumevanta;
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("chaves.log")));
  if (!simples)
    for (const QString &l : cabecalho_jogo_rapido()) f.escrever_linha(l);
  for (const QString &c : chaves) f.escrever_linha(simples ? linha_formato_lumevanta(c) : linha_jogo_rapido(c));
  if (!simples) rodape_ficheiro(f);
  if (!gravar_ou_avisar(f)) return;
  ficheiro_a_abrir = f.caminho();
  abrir_no_editor();
}

// ---- Random bets files and deletion -----------------------------------------------------

void Corrigir_Boletins::Label15_Click() {
  // contagem_boletim returning 0 means the typed count was not accepted. Both the box and n fall
  // back to 10, so the header written below agrees with n.
  int n = contagem_boletim(Text8.text());
  if (n == 0) {
    Text8.set_text(QStringLiteral("10"));
    n = 10;
  }
  // The list is reloaded quietly: a missing folder is not reported here.
  recarregar_ficheiros(false);
  // Every name already on disk counts, whatever its letter case or kind.
  auto existentes = [] {
    const std::vector<QString> nomes = plat::nomes_na_pasta(plat::pasta_atual(), {}, true);
    return QStringList(nomes.begin(), nomes.end());
  };
  QStringList tomados;
  QString nome = nome_boletim(n, existentes());
  // The generator is seeded from the clock and the n keys are drawn once. Every retry below writes
  // the same keys under a new name.
  plat::aleatorio().semear(plat::relogio().segundos_desde_meia_noite());
  std::vector<QString> chaves;
  chaves.reserve(size_t(n));
  for (int i = 0; i < n; ++i) chaves.push_back(chave_aleatoria(plat::aleatorio()));
  // Created only where nothing stands: a name taken meanwhile is left alone for the next free one.
  bool gravado = false;
  QString erro;
  // At most 100 names are tried. The loop stops on success, or on a failure that is not "name
  // taken". A taken name joins tomados, so the next nome_boletim call skips it even if a fresh
  // listing does not show it.
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    plat::FicheiroTexto f(plat::caminho_na_pasta(nome));
    for (const QString &l : cabecalho_boletim(Text8.text(), nome)) f.escrever_linha(l);
    for (const QString &c : chaves) f.escrever_linha(c);
    rodape_ficheiro(f);
    bool ocupado = false;
    gravado = f.gravar_novo(&erro, &ocupado);
    if (gravado || !ocupado) break;
    tomados << nome;
    nome = nome_boletim(n, existentes() + tomados);
  }
  // The warning names the last name tried. The list is reloaded either way so that it matches the
  // folder; only on success is the new file selected, announced and opened.
  if (!gravado) avisar_gravacao_falhada(plat::caminho_na_pasta(nome), erro);
  recarregar_ficheiros(false);
  if (!gravado) return;
  selecionar_ficheiro(nome);
  plat::msgbox(texto_boletim_criado(nome, n), plat::mb::OK | plat::mb::Information, titulo_boletim_criado(nome));
  Label8_Click();
}

void Corrigir_Boletins::Label19_Click() {
  // A missing folder is reported before the selection is checked.
  if (!pasta_ou_avisar()) return;
  const QString nome = ficheiro_selecionado();
  if (nome.isEmpty()) {
    plat::msgbox(QStringLiteral("Não há nenhum ficheiro selecionado.") + plat::CR +
                     QStringLiteral("Selecione na lista o ficheiro que quer apagar."),
                 plat::mb::Critical, QStringLiteral("-> Apagar Ficheiro!"));
    return;
  }
  const QString exato = File1.exact_name();  // the entry's own file: another name may read the same
  const QString caminho = plat::caminho_na_pasta(exato);
  const QString mostrado = plat::nome_numa_linha(nome);  // as the boxes name it
  // The full path is stored whether or not the user goes on to confirm.
  ficheiro_a_abrir = caminho;
  // Two confirmations asked in opposite senses: the first needs Yes to "delete?" and the second
  // needs No to "cancel?". Any other answer returns without deleting.
  if (plat::msgbox(QStringLiteral("TEM A CERTEZA ABSOLUTA que deseja apagar este ficheiro?") + plat::CR +
                       QStringLiteral("Olhe que esta operação é irreversível!"),
                   plat::mb::YesNo | plat::mb::Critical,
                   QStringLiteral("-> Quer Apagar ") + mostrado + QStringLiteral(" ?")) != plat::mb::RespYes)
    return;
  if (plat::msgbox(QStringLiteral("Vou perguntar ao contrário, para sua segurança...") + plat::CR + plat::CR +
                       QStringLiteral("Quer CANCELAR A OPERAÇÃO e voltar atrás?  Abrir o ficheiro...") + plat::CR +
                       QStringLiteral("ver melhor o que está no ficheiro... e decidir mais tarde?"),
                   plat::mb::YesNo | plat::mb::Exclamation,
                   QStringLiteral("CANCELAR APAGAR -> ") + mostrado + QStringLiteral(" ?")) != plat::mb::RespNo)
    return;
  // Only a regular file that stands in the current folder itself is deleted.
  const bool nesta_pasta = !exato.contains(QLatin1Char('/'));
  // Short-circuit order: apagar_ficheiro is reached only for a plain name that estado_ficheiro
  // reports as a regular file.
  const bool apagado = nesta_pasta && plat::estado_ficheiro(caminho).regular && plat::apagar_ficheiro(caminho);
  // The list is reloaded after every attempt, successful or not, which moves the selection to the
  // first entry.
  recarregar_ficheiros(false);
  if (!apagado)
    plat::msgbox(QStringLiteral("Não foi possível apagar o ficheiro ") + mostrado + QStringLiteral(".") + plat::CR +
                     QStringLiteral("Verifique se o ficheiro ainda existe e se não está protegido ou em uso."),
                 plat::mb::Critical, QStringLiteral("-> O ficheiro ") + mostrado + QStringLiteral(" não foi apagado!"));
}
