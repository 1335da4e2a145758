/*
 * The draw simulator's window: the constructor lays out and wires the controls, Form_Load fills
 * the tier list, the file list and both key lists, and the handlers below run the simple-bet and
 * multiple-bet checks. Both runs share the panel Picture1 and a two-step start. The grid or
 * "Verificar Acertos" button validates the counts, locks the inputs, shows a confirmation and
 * turns Label23 green. A click on Label23 writes the waiting text and arms Timer1, whose tick
 * clicks Label23 again to run CorridaSimples or CorridaMultipla. Captions and colours of Label20,
 * Label23, Label29 and Label17 carry the panel's state, and a_correr_ blocks every start while a
 * run is going. Each run ends by writing its counts and money into the shared report values.
 */
#include "simulator/simular_sorteios.h"

#include <QDateTime>
#include <chrono>

#include "common/chaves.h"
#include "common/enderecos.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "platform/aleatorio.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "simulator/aposta_multipla.h"
#include "simulator/fazendo_chaves.h"
#include "simulator/valores_simulador.h"

using namespace simulador;

namespace {

namespace cor = plat::cores;

using plat::CR;

// Label29's caption doubles as the mode switch: Label23_Click, Label20_Click and the panel's close
// test for this text to tell a multiple-bet run from a simple one.
const QString kMultiplas = QStringLiteral("Simular Múltiplas");
// Label29's caption outside a multiple-bet run; Form_Load and the panel's close put it back, so
// simple mode is the default.
const QString kDesativado = QStringLiteral("Botão desativado!");
// While Label20 shows this caption, a click on it only turns it red; the run's yield sees caption
// plus red and stops.
const QString kInterromper = QStringLiteral("Interromper!");
const QString kFecharPainel = QStringLiteral("Fechar esta janela");
const QString kDicaJanela = QStringLiteral(
    "Considere as vantagens de jogar em Sociedade. Divide a despesa e multiplica as chances de ganhar...");
const QString kDicaVerificar = QStringLiteral(
    "Click neste botão para iniciar a simulação. Não se esqueça que o resultado obtido é apenas uma previsão!");
const QString kSorteadas = QStringLiteral("chaves sorteadas");
const QString kApostas = QStringLiteral("apostas simples");
const QString kEnderecoJogos = QStringLiteral("https://www.jogossantacasa.pt");
const QString kDocumentoDiario =
    QStringLiteral("https://www.lumevanta.pt/documentos/apostas-multiplas-diario-64-2011.pdf");
const QString kDocumentoPlano = QStringLiteral("https://www.lumevanta.pt/documentos/plano-de-premios-euromilhoes.pdf");

// A caption with a transparent back (back style 0) in Georgia, black and size 14.25 unless told
// otherwise.
void titulo(plat::Label &l, int esq, int topo, int w, int h, const QString &texto, plat::Cor letra = cor::preto,
            double tamanho = 14.25) {
  l.mover(esq, topo, w, h);
  l.set_caption(texto);
  l.set_back_style(0);
  l.set_fore_color(letra);
  l.set_fonte(plat::fonte("Georgia", tamanho));
}

// An option or check box: position, caption, back colour and the Tahoma 9.75 font shared by every
// such box of the window.
void caixa_opcao(plat::Control &c, int esq, int topo, int w, int h, const QString &texto, plat::Cor fundo) {
  c.mover(esq, topo, w, h);
  c.set_caption(texto);
  c.set_back_color(fundo);
  c.set_fonte(plat::fonte("Tahoma", 9.75));
}

// A column's three file actions on one row from `esq`: sort, open, the game's site.
void acoes_de_ficheiro(plat::Label &ordenar, plat::Label &abrir, plat::Label &jogos, int esq, int topo,
                       plat::Cor fundo) {
  // The three buttons sit at offsets 0, 1080 and 1920 from `esq` with widths 975, 735 and 1935,
  // leaving a small gap after each.
  const plat::Fonte fonte = plat::fonte("Georgia", 11.25);
  plat::label_botao(ordenar, esq, topo, 975, 375, QStringLiteral("Ordenar"), fundo, cor::preto, fonte);
  plat::label_botao(abrir, esq + 1080, topo, 735, 375, QStringLiteral("Abrir"), fundo, cor::preto, fonte);
  plat::label_botao(jogos, esq + 1920, topo, 1935, 375, QStringLiteral("Jogos Santa Casa"), fundo, cor::preto, fonte);
  for (plat::Label *l : {&ordenar, &abrir, &jogos}) l->set_border_style(plat::borda::simples);
}

// A column of keys: its heading and title, the box for how many keys, the list, and the
// buttons that fill it (with new keys, or with keys from a file), from the left edge `esq`
// of the box and the list.
struct ColunaChaves {
  plat::Label &titulo;
  int titulo_esq;
  QString titulo_texto;
  plat::Label &cabecalho;
  int cabecalho_esq, cabecalho_largura;
  QString cabecalho_texto;
  plat::TextBox &quantas;
  plat::ListBox &lista;
  int esq;
  plat::Cor cor;
  plat::Label &criar;
  int criar_largura;
  QString criar_texto;
  plat::Label &do_ficheiro;
  plat::Cor cor_ficheiro;
};

// Fixed rows for both columns: title at 120, heading and count box at 840, list at 1320, the two
// fill buttons at 4680 and 5160. The count box takes at most four characters, which is enough for
// 1..9999, and starts at "100", the count Form_Load fills.
void dispor_coluna(const ColunaChaves &c) {
  const plat::Fonte georgia = plat::fonte("Georgia", 14.25);
  titulo(c.titulo, c.titulo_esq, 120, 3885, 375, c.titulo_texto, cor::branco);
  titulo(c.cabecalho, c.cabecalho_esq, 840, c.cabecalho_largura, 375, c.cabecalho_texto);
  c.quantas.mover(c.esq, 840, 855, 375);
  c.quantas.set_back_color(c.cor);
  c.quantas.set_alignment(2);
  c.quantas.set_fonte(georgia);
  c.quantas.set_max_length(4);
  c.quantas.set_text(QStringLiteral("100"));
  c.lista.mover(c.esq, 1320, 3255, 3195);
  c.lista.set_fonte(plat::fonte("Tahoma", 12));
  c.lista.set_back_color(cor::sistema_fundo_janela);
  plat::label_botao(c.criar, c.esq + 120, 4680, c.criar_largura, 375, c.criar_texto, c.cor, cor::preto, georgia);
  plat::label_botao(c.do_ficheiro, c.esq + 120, 5160, 2775, 375, QStringLiteral("Chaves do ficheiro..."),
                    c.cor_ficheiro, cor::preto, georgia);
}

// Seconds between two moments, each taken to the whole second.
std::int64_t segundos_entre(const QDateTime &a, const QDateTime &b) {
  // A later moment before the earlier one (the clock set back) gives 0, so the report never shows
  // negative seconds; a=100 s, b=95 s gives 0.
  return a.toSecsSinceEpoch() <= b.toSecsSinceEpoch() ? b.toSecsSinceEpoch() - a.toSecsSinceEpoch() : 0;
}

}  // namespace

// Check2..Check62 make 61 boxes. The constructor names index 0..49 "Número 1".."Número 50" and
// 50..60 "Estrela 1".."Estrela 11", so Check2 becomes Número 1 and Check52 Estrela 1.
std::vector<std::unique_ptr<plat::CheckBox>> simular_sorteios::criar_grelha(plat::Form *f) {
  std::vector<std::unique_ptr<plat::CheckBox>> v;
  for (int i = 2; i <= 62; ++i) {
    const QByteArray nome = "Check" + QByteArray::number(i);
    v.push_back(std::make_unique<plat::CheckBox>(f, nome.constData()));
  }
  return v;
}

// Every position and size in the constructor is in the toolkit's units. The handlers are wired
// only after all starting values are set.
simular_sorteios::simular_sorteios() : plat::Form("simular_sorteios") {
  definir_tamanho(13710, 9780);
  set_border_style(1);
  set_caption(
      QStringLiteral("Lumevanta 5+2 - Módulo Simulador - Simule Sorteios reais e analise as suas "
                     "probabilidades. Veja quantos prémios deverá ganhar jogando assim..."));
  set_back_color(cor::branco);

  // The coloured bands behind the title row and the three columns (drawn keys, simple bets,
  // multiple grid).
  Shape4.mover(0, 0, 13710, 720);
  Shape4.preencher(cor::vermelho_escuro);
  Shape1.mover(120, 720, 3855, 6375);
  Shape1.preencher(cor::vermelho_palido);
  Shape2.mover(4080, 720, 3975, 6855);
  Shape2.preencher(cor::azul_palido);
  Shape3.mover(8160, 720, 5415, 4455);
  Shape3.preencher(cor::laranja);

  // Drawn keys.
  dispor_coluna({Label1, 120, QStringLiteral("Simulação de  X  sorteios"), Label2, 1200, 2655,
                 QStringLiteral("Chaves Sorteadas"), Text1, List4, 240, cor::amarelo_vivo, Label5, 2415,
                 QStringLiteral("Criar X Chaves"), Label13, cor::amarelo_palido});
  // When this box is checked, both runs play the selected drawn key alone, and the confirmations
  // count one draw.
  caixa_opcao(Check1, 360, 5640, 3495, 435, QStringLiteral("Simular só com a chave selecionada"), cor::vermelho_palido);
  titulo(Label14, 360, 6120, 2415, 375, QStringLiteral("1 <= X <= 9999"), cor::preto, 11.25);
  acoes_de_ficheiro(Label37, Label38, Label39, 120, 6600, cor::vermelho_claro);

  // Simple bets.
  dispor_coluna({Label8, 4200, QStringLiteral("com  N apostas simples"), Label7, 5160, 2775,
                 QStringLiteral("Apostas Simples"), Text2, List5, 4200, cor::ciano_vivo, Label9, 2775,
                 QStringLiteral("Criar N Chaves"), Label12, cor::ciano_claro});
  caixa_opcao(Option1, 4200, 5760, 3015, 255, QStringLiteral("Jogar sempre com estas apostas"), cor::azul_palido);
  caixa_opcao(Option2, 4200, 6120, 3735, 255, QStringLiteral("Usar apostas aleatórias em cada sorteio"),
              cor::azul_palido);
  // Fixed bets are the starting mode; Option2 turns on random bets in CorridaSimples.
  Option1.set_value(true);
  titulo(Label15, 4320, 6480, 1335, 375, QStringLiteral("1 <= N <= 9999"), cor::preto, 11.25);
  plat::label_botao(Label3, 5640, 6600, 2295, 375, QStringLiteral("Verificar Acertos"), cor::ciano_vivo, cor::preto,
                    plat::fonte("Tahoma", 12));
  acoes_de_ficheiro(Label35, Label34, Label36, 4080, 7080, cor::azul_claro);

  // The multiple-bet grid.
  titulo(Label4, 8280, 120, 5175, 375, QStringLiteral("ou com apostas múltiplas"), cor::branco);
  titulo(Label11, 8280, 780, 3255, 375, QStringLiteral("Apostas Múltiplas"));
  // Numbers six per row, each cell 540 wide and 360 high: v=7 gives column 0, row 1, so (8280,
  // 1620); v=50 lands on row 8.
  for (int v = 1; v <= 50; ++v) {
    plat::CheckBox &c = caixa_numero(v);
    c.mover(8280 + ((v - 1) % 6) * 540, 1260 + ((v - 1) / 6) * 360, 540, 330);
    c.set_caption(plat::dois_digitos(v));
    c.set_back_color(cor::laranja);
    c.set_fonte(plat::fonte("Tahoma", 12));
  }
  // Stars three per row from 11760: v=11 gives column 1, row 3, so (12300, 2340).
  for (int v = 1; v <= 11; ++v) {
    plat::CheckBox &c = caixa_estrela(v);
    c.mover(11760 + ((v - 1) % 3) * 540, 1260 + ((v - 1) / 3) * 360, 540, 330);
    c.set_caption(plat::dois_digitos(v));
    c.set_back_color(cor::laranja_claro);
    c.set_fonte(plat::fonte("Tahoma", 12));
  }
  // A starting multiple bet of ten numbers and three stars; contar_grelha_multipla in Form_Load
  // then colours Label26 by whether that type is permitted.
  for (int v : {18, 23, 32, 37, 40, 41, 42, 46, 47, 48}) caixa_numero(v).set_value(1);
  for (int v : {1, 10, 11}) caixa_estrela(v).set_value(1);
  // Label26 is a display, not a button: it has the default pointer, and contar_grelha_multipla
  // writes the type into it.
  plat::label_botao(Label26, 11760, 2880, 1620, 375, QString(), cor::verde_vivo, cor::preto, plat::fonte("Tahoma", 12));
  Label26.set_mouse_pointer(plat::ponteiro::padrao);
  plat::label_botao(Label27, 11760, 3360, 1620, 375, QStringLiteral("Limpar"), cor::cinzento_claro, cor::preto,
                    plat::fonte("Tahoma", 12));
  plat::label_botao(Label16, 11040, 4680, 2415, 375, QStringLiteral("Verificar Acertos"), cor::ciano_vivo, cor::preto,
                    plat::fonte("Tahoma", 12));

  // Files.
  File1.mover(8160, 5400, 5415, 1410);
  File1.set_back_color(cor::azul_profundo);
  File1.set_fore_color(cor::branco);
  File1.set_fonte(plat::fonte("Georgia", 14.25));
  File1.set_pattern(QStringLiteral("*.txt"));
  plat::label_botao(Label31, 8160, 6840, 1815, 375, QStringLiteral("Abrir Ficheiro"), cor::amarelo_vivo, cor::preto,
                    plat::fonte("Tahoma", 12));
  Label31.set_border_style(plat::borda::simples);

  // Alerts.
  Shape7.mover(1800, 7680, 10215, 495);
  Shape7.preencher(cor::cinzento_palido);
  Shape7.set_shape(4);
  caixa_opcao(Check63, 2280, 7800, 2415, 195, QStringLiteral("Avisar qualquer Prémio"), cor::cinzento_palido);
  caixa_opcao(Check64, 4920, 7800, 1215, 195, QStringLiteral("Avisar 5+2"), cor::cinzento_palido);
  caixa_opcao(Check65, 6480, 7800, 1215, 195, QStringLiteral("Avisar 5+1"), cor::cinzento_palido);
  caixa_opcao(Check66, 8160, 7800, 1215, 195, QStringLiteral("Avisar 5+0"), cor::cinzento_palido);
  // Combo1's items are added in Form_Load, so that its index lines up with OpcoesAlerta::combo.
  Combo1.mover(9840, 7770, 1695, 330);
  Combo1.set_back_color(cor::cinzento_escuro);
  Combo1.set_fore_color(cor::branco);
  Line1.mover(120, 8400, 13455, 15);
  Line1.preencher(cor::cinzento);

  // Bottom row and status line.
  plat::label_botao(Label32, 2880, 8640, 2535, 375, QStringLiteral("A nossa Aposta Fixa"), cor::verde_palido,
                    cor::preto, plat::fonte("Tahoma", 12));
  plat::label_botao(Label30, 5520, 8640, 2535, 375, QStringLiteral("Tabela de prémios"), cor::verde_medio, cor::preto,
                    plat::fonte("Tahoma", 12));
  plat::label_botao(Label10, 8280, 8640, 2535, 375, QStringLiteral("Fechar o Simulador"), cor::vermelho_vivo,
                    cor::preto, plat::fonte("Tahoma", 12));
  Shape6.mover(120, 9240, 13455, 495);
  Shape6.preencher(cor::preto);
  Shape6.set_shape(4);
  Label25.mover(240, 9300, 13215, 375);
  Label25.set_back_style(0);
  Label25.set_fore_color(cor::branco);
  Label25.set_alignment(2);
  Label25.set_fonte(plat::fonte("Georgia", 12));
  Label25.set_caption(kDicaJanela);

  // Out of sight.
  for (plat::ListBox *l : {&List1, &List2, &List3, &List6}) l->set_visible(false);
  List6.set_back_color(cor::amarelo_vivo);
  // Hidden buttons whose handlers fill the two key lists with random keys; Form_Load calls them
  // directly.
  for (plat::Label *l : {&Label40, &Label41}) l->set_visible(false);
  Label40.set_caption(QStringLiteral("Label40"));
  Label41.set_caption(QStringLiteral("Label41"));
  // Label33 sits below the window's height (10200 > 9780) and holds the text of the multiple bet
  // shown in its alerts.
  Label33.mover(240, 10200, 7000, 375);

  // The run panel.
  Picture1.mover(12000, 8520, 13935, 9855);
  Picture1.set_back_color(cor::cinzento_claro);
  Picture1.set_visible(false);
  Label22.mover(0, 0, 7095, 9855);
  Label22.set_back_color(cor::cinzento_palido);
  Label17.mover(120, 120, 6855, 9375);
  Label17.set_back_color(cor::cinzento_palido);
  Label17.set_fonte(plat::fonte("Tahoma", 11.25));
  Label17.set_paragem_de_leitura();  // the confirmation, the waiting text and the report
  Label19.mover(7320, 240, 6375, 7695);
  Label19.set_back_color(cor::cinzento_escuro);
  Label21.mover(9000, 120, 3135, 375);
  Label21.set_back_color(cor::cinzento);
  Label21.set_alignment(2);
  Label21.set_border_style(plat::borda::simples);
  Label21.set_caption(QStringLiteral("Informações importantes"));
  Label18.mover(7440, 840, 6090, 6795);
  Label18.set_back_color(cor::cinzento_escuro);
  Label18.set_fore_color(cor::cinzento_claro);
  Label18.set_fonte(plat::fonte("Georgia", 11.25, false, true));
  // Hidden: only its caption is used, as the mode switch, and Label23_Click calls its handler.
  plat::label_botao(Label29, 9720, 7320, 2295, 375, kMultiplas, cor::cinzento_claro, cor::preto,
                    plat::fonte("Tahoma", 12));
  Label29.set_visible(false);
  plat::label_botao(Label23, 7320, 8040, 2295, 375, QStringLiteral("Simular"), cor::cinzento_escuro, cor::preto,
                    plat::fonte("Tahoma", 12));
  plat::label_botao(Label20, 9720, 8040, 2295, 375, kFecharPainel, cor::amarelo_vivo, cor::preto,
                    plat::fonte("Tahoma", 12));
  for (plat::Label *l : {&Label23, &Label20}) l->set_border_style(plat::borda::simples);
  Shape5.mover(7320, 8640, 6375, 855);
  Shape5.preencher(cor::amarelo_vivo);
  Shape5.set_shape(4);
  Shape5.set_visible(false);
  Label24.mover(7560, 8760, 5775, 615);
  Label24.set_back_style(0);
  Label24.set_fonte(plat::fonte("Georgia", 12));
  Label24.set_visible(false);
  // One-second interval; Timer1_Timer switches it off at its first tick, so each start gets
  // exactly one tick.
  Timer1.set_interval(1000);
  Timer1.set_enabled(false);

  // Handlers (wired after the starting values, so that setting them ran nothing).
  Label3.on_click = [this] { Label3_Click(); };
  Label16.on_click = [this] { Label16_Click(); };
  Label23.on_click = [this] { Label23_Click(); };
  Label29.on_click = [this] { Label29_Click(); };
  Label20.on_click = [this] { Label20_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  Label5.on_click = [this] { Label5_Click(); };
  Label9.on_click = [this] { Label9_Click(); };
  Label40.on_click = [this] { Label40_Click(); };
  Label41.on_click = [this] { Label41_Click(); };
  Label13.on_click = [this] { Label13_Click(); };
  Label12.on_click = [this] { Label12_Click(); };
  Label31.on_click = [this] { Label31_Click(); };
  // A double click on a file does what the "Abrir Ficheiro" button does.
  File1.on_dbl_click = [this] { Label31_Click(); };
  Label32.on_click = [this] { Label32_Click(); };
  Label27.on_click = [this] { Label27_Click(); };
  Label30.on_click = [this] { Label30_Click(); };
  Label10.on_click = [this] { Label10_Click(); };
  Label37.on_click = [this] { Label37_Click(); };
  Label38.on_click = [this] { Label38_Click(); };
  Label39.on_click = [this] { Label39_Click(); };
  Label35.on_click = [this] { Label35_Click(); };
  Label34.on_click = [this] { Label34_Click(); };
  Label36.on_click = [this] { Label36_Click(); };
  Combo1.on_click = [this] { Combo1_Click(); };
  // Every mark or unmark in the grid recounts it and recolours Label26.
  for (auto &c : grelha) c->on_click = [this] { contar_grelha_multipla(); };

  // Help texts.
  auto alerta_amarelo = [this] {
    Shape7.set_fill_color(cor::amarelo_vivo);
    Shape7.set_border_color(cor::amarelo_vivo);
    for (plat::CheckBox *c : {&Check63, &Check64, &Check65, &Check66}) c->set_back_color(cor::amarelo_vivo);
  };
  // The help of the two runs lights the alert boxes it speaks of.
  const auto verificar = [this, alerta_amarelo](const QString &t) {
    Label25.set_caption(t);
    alerta_amarelo();
  };
  Label3.set_ajuda(kDicaVerificar, verificar);
  Label16.set_ajuda(kDicaVerificar, verificar);
  dica(Label10, QStringLiteral("Feche o Simulador e volte ao écran anterior..."));
  dica(Check1, QStringLiteral("Se tem várias chaves sorteadas mas quer simular apenas com a chave seleccionada, "
                              "marque a CheckBox..."));
  for (plat::CheckBox *c : {&Check63, &Check64, &Check65, &Check66})
    dica(*c, QStringLiteral("Marque (ou desmarque) esta opção para ser alertado (ou não ser alertado) quando "
                            "encontrar prémio..."));
  dica(File1, QStringLiteral("Click/Marque um ficheiro txt. Click 'Chaves do ficheiro' para importar para 'Chaves "
                             "Sorteadas' ou 'Apostas Simples'..."));
  dica(List4, QStringLiteral("Listagem com as chaves sorteadas. Pode Criar X Chaves Aleatórias ou importar de um "
                             "ficheiro de texto..."));
  dica(List5, QStringLiteral("Listagem com as apostas a testar. Pode Criar N Chaves Aleatórias ou importar de um "
                             "ficheiro de texto..."));
  dica(Option1, QStringLiteral("Selecione esta opção se quiser jogar SEMPRE com as mesmas apostas (na listagem "
                               "acima) em todos os sorteios..."));
  dica(Option2, QStringLiteral("Selecione esta opção se quiser usar SEMPRE APOSTAS ALEATÓRIAS (Ignora as chaves "
                               "acima) em cada sorteio..."));
  dica(Text1, QStringLiteral("Click e escreva na Caixa Amarela quantos sorteios deseja simular. Por ano há cerca de "
                             "104. Em 10 anos são +/- 1040..."));
  dica(Text2, QStringLiteral("Click e escreva na Caixa Azul quantas apostas deseja simular em cada sorteio. Escreva "
                             "um número entre 1 e 9999..."));
  dica(Label26, QStringLiteral("Números + Estrelas marcadas na grelha. Se estiver pintado de verde, pode jogar-se com "
                               "essa aposta múltipla."));
  dica(Label27, QStringLiteral("Click para limpar os números e a estrelas marcadas na grelha. Remarcar tudo de novo!"));
  dica(Label30, QStringLiteral("Click para ver a tabela de prémios de apostas múltiplas do Euromilhões..."));
  // Used by the two buttons whose help names the selected file, so the text is built at the moment
  // it is shown.
  const auto status = [this](const QString &t) { Label25.set_caption(t); };
  Label13.set_ajuda(
      [this] {
        return QStringLiteral("Importar as chaves sorteadas do ficheiro ") + ficheiro_selecionado() +
               QStringLiteral(". Basta dar um Click com o botão esquerdo do rato...");
      },
      status);
  Label12.set_ajuda(
      [this] {
        return QStringLiteral("Importar as apostas do ficheiro ") + ficheiro_selecionado() +
               QStringLiteral(". Basta dar um Click com o botão esquerdo do rato...");
      },
      status);
  dica(Label31, QStringLiteral("Click aqui (ou faça Duplo-Click em cima) para abrir e editar o ficheiro "
                               "selecionado..."));
  dica(Label32, QStringLiteral("Verificar que prémios teríamos tido com a nossa Aposta Fixa, em todos os sorteios do "
                               "Euromilhões..."));
  dica(Label37, QStringLiteral("Ordenar as 'Chaves Sorteadas' por ordem alfanumérica..."));
  dica(Label38, QStringLiteral("Abrir as 'Chaves Sorteadas' em ficheiro de texto..."));
  dica(Label39, QStringLiteral("Converter as 'Chaves Sorteadas' em formato compatível para jogar rápido no site de "
                               "Jogos da Santa Casa..."));
  dica(Label35, QStringLiteral("Ordenar as 'Apostas Simples' por ordem alfanumérica..."));
  dica(Label34, QStringLiteral("Abrir as 'Apostas Simples' em ficheiro de texto..."));
  dica(Label36, QStringLiteral("Converter as 'Apostas Simples' em formato compatível para jogar rápido no site de "
                               "Jogos da Santa Casa..."));
  dica(Label5, QStringLiteral("Criar X chaves sorteadas de forma aleatória. Indique o número de chaves que deseja "
                              "criar na Caixa Amarela mais acima..."));
  dica(Label9, QStringLiteral("Criar N chaves sorteadas de forma aleatória. Indique o número de chaves que deseja "
                              "criar na Caixa Azul mais acima..."));
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&Text1, "Número de sorteios"}, {&List4, "Chaves Sorteadas"}, {&Text2, "Número de apostas"},
                {&List5, "Apostas Simples"}, {&File1, "Ficheiros"}, {&Combo1, "Avisar também o prémio"}});
  // Buttons that come in pairs say which list they work on; the grid's boxes what they are.
  plat::nomear({{&Label13, "Chaves do ficheiro... para as Chaves Sorteadas"},
                {&Label12, "Chaves do ficheiro... para as Apostas Simples"},
                {&Label37, "Ordenar as Chaves Sorteadas"}, {&Label35, "Ordenar as Apostas Simples"},
                {&Label38, "Abrir as Chaves Sorteadas"}, {&Label34, "Abrir as Apostas Simples"},
                {&Label39, "Jogos Santa Casa: Chaves Sorteadas"}, {&Label36, "Jogos Santa Casa: Apostas Simples"},
                {&Label3, "Verificar Acertos das Apostas Simples"}, {&Label16, "Verificar Acertos da aposta múltipla"}});
  // Accessible names follow grelha's order: indexes below 50 are numbers 1..50, the rest stars,
  // i=50 giving "Estrela 1".
  for (size_t i = 0; i < grelha.size(); ++i)
    grelha[i]->set_nome_acessivel(i < 50 ? QStringLiteral("Número ") + QString::number(i + 1)
                                         : QStringLiteral("Estrela ") + QString::number(i - 49));
}

// Every fixed help text of the window goes to the status line Label25.
void simular_sorteios::dica(plat::Control &c, const QString &texto) {
  c.set_ajuda(texto, [this](const QString &t) { Label25.set_caption(t); });
}

// ---- Load, close and the window's own events -------------------------------------------

void simular_sorteios::Form_Load() {
  // Item 0 is empty and items 1..10 are tiers 4..13, so the list index equals OpcoesAlerta::combo:
  // index 3 is tier 6.
  Combo1.clear();
  Combo1.add_item(QString());
  for (int k = 4; k <= 13; ++k) Combo1.add_item(QStringLiteral("Avisar ") + texto_padrao(padrao_escalao(k)));
  Combo1.set_list_index(0);
  // A folder gone has been told by the failed write: the listing adds no second box.
  const bool exportado = exportar_sorteios(historico());
  listar_ficheiros(File1, exportado);
  // Starts in simple mode, so a click on Label23 goes to the simple run.
  Label29.set_caption(kDesativado);
  // Colours Label26 for the starting grid.
  contar_grelha_multipla();
  // Fill both lists with random keys, as many as the count boxes say (100 each at start).
  Label40_Click();
  Label41_Click();
  Label18.set_caption(texto_informacao(sorteio_referencia));
  // Selects the first file so that import and open have something to act on.
  if (File1.list_count() > 0) File1.set_list_index(0);
  Label25.set_caption(kDicaJanela);
}

// Closing while the panel is open and idle after a confirmation or a run (Close yellow, Simular
// green) closes only the panel. With neither panel nor run the window closes. Otherwise the close
// is cancelled. Label20 is hidden only while the waiting text waits for the timer, and then a box
// asks for patience. Otherwise Label20_Click asks the run to stop or closes the panel.
void simular_sorteios::Form_QueryUnload(bool &cancel, int) {
  if (Label20.visible() && Label20.back_color() == cor::amarelo_vivo && Label23.back_color() == cor::verde_vivo &&
      Picture1.visible()) {
    Label20_Click();
    cancel = true;
    return;
  }
  if (!Picture1.visible() && !a_correr_) return;
  cancel = true;
  if (!Label20.visible()) {
    plat::msgbox(QStringLiteral("Click OK e AGUARDE UM MOMENTO, por favor..."), plat::mb::Critical,
                 QStringLiteral("Aguarde UM MOMENTO, por favor..."));
    return;
  }
  Label20_Click();
}

// Undoes what the help of the two start buttons lit: the status text and the alert strip's yellow.
void simular_sorteios::Form_MouseMove(int, int, double, double) {
  Label25.set_caption(kDicaJanela);
  Shape7.set_fill_color(cor::cinzento_palido);
  Shape7.set_border_color(cor::cinzento_palido);
  for (plat::CheckBox *c : {&Check63, &Check64, &Check65, &Check66}) c->set_back_color(cor::cinzento_palido);
}

void simular_sorteios::Label10_Click() { unload(); }

void simular_sorteios::Combo1_Click() {
  File1.set_focus();
}

// ---- Alerts ----------------------------------------------------------------------------

OpcoesAlerta simular_sorteios::opcoes_alerta() const {
  // An empty tier list (index -1) counts as 0, no tier.
  OpcoesAlerta o;
  o.qualquer = Check63.value() == 1;
  o.t1 = Check64.value() == 1;
  o.t2 = Check65.value() == 1;
  o.t3 = Check66.value() == 1;
  o.combo = std::max(0, Combo1.list_index());
  return o;
}

// Only switches controls off, to match desligar, and writes a control only when its state differs
// from the options.
void simular_sorteios::aplicar_opcoes_alerta(const OpcoesAlerta &o) {
  if (!o.qualquer && Check63.value()) Check63.set_value(0);
  if (!o.t1 && Check64.value()) Check64.set_value(0);
  if (!o.t2 && Check65.value()) Check65.set_value(0);
  if (!o.t3 && Check66.value()) Check66.set_value(0);
  if (o.combo == 0 && Combo1.list_index() > 0) Combo1.set_list_index(0);
}

// The first box shows the keys and the first question; every answer other than Yes switches that
// option off and asks the next question in a box with its own title. The loop ends at a Yes or
// when no option is left. With "qualquer" and 5+2 on, two No answers switch both off, and the box
// ends.
void simular_sorteios::dialogo_alerta(const QString &titulo_caixa, const QString &texto_chaves) {
  OpcoesAlerta o = opcoes_alerta();
  std::vector<PerguntaAlerta> p = perguntas_alerta(o);
  if (p.empty()) return;
  int r = plat::msgbox(texto_chaves + CR + CR + p.front().pergunta, plat::mb::YesNo | plat::mb::Question, titulo_caixa);
  while (r != plat::mb::RespYes) {
    desligar(o, p.front().opcao);
    aplicar_opcoes_alerta(o);
    p = perguntas_alerta(o);
    if (p.empty()) break;
    r = plat::msgbox(p.front().pergunta, plat::mb::YesNo | plat::mb::Question,
                     QStringLiteral("Quer alterar os Alertas de Prémios?"));
  }
}

// ---- The simple-bet run ----------------------------------------------------------------

void simular_sorteios::bloquear_entradas() {
  // Both runs lock the counts, the lists, the single-key box and the file list; the panel's close
  // unlocks them again.
  for (plat::Control *c : std::initializer_list<plat::Control *>{&Text1, &Text2, &List4, &List5, &Check1, &File1})
    c->set_enabled(false);
  (Option1.value() ? static_cast<plat::Control &>(Option2) : Option1).set_enabled(false);
  // Toggles rather than sets, so each lock must be paired with exactly one panel close, which
  // toggles the grid back.
  alternar_grelha_multipla();
}

// The panel covers the window: the keyboard goes onto it, to the text that says what will run.
void simular_sorteios::mostrar_painel() {
  Picture1.set_left(0);
  Picture1.set_top(0);
  Picture1.set_visible(true);
  Label17.set_focus();
}

// Validates both counts, remakes a list whose length differs from its count, then locks the inputs
// and shows the confirmation; Label23 turning green is what lets Label23_Click start the run.
void simular_sorteios::Label3_Click() {
  if (a_correr_) return;
  double x = 0, n = 0;
  if (!contagem_valida(Text1.text(), &x)) {
    plat::msgbox(QStringLiteral("-> Erro no número de chaves sorteadas!"), plat::mb::Critical,
                 QStringLiteral("-> Erro no número de chaves sorteadas!"));
    return;
  }
  if (!contagem_valida(Text2.text(), &n)) {
    plat::msgbox(QStringLiteral("-> Erro no número de apostas simples!"), plat::mb::Critical,
                 QStringLiteral("-> Erro no número de apostas simples!"));
    return;
  }
  // Remakes the drawn keys through the key maker when, say, Text1 says 200 but List4 holds 100; an
  // imported list has its count set to its length and is kept.
  if (x != List4.list_count()) Label5_Click();
  if (n != List5.list_count()) Label9_Click();
  bloquear_entradas();
  mostrar_painel();
  // Only the confirmation text is changed here; correr_simples reads Check1 again for itself.
  if (Check1.value() == 1) x = 1;
  // The fixed-bet text is chosen only when the bets are exactly that one line, as Label32_Click
  // leaves them.
  const bool fixa = List5.list_count() == 1 && List5.item(0) == kApostaFixa;
  Label17.set_caption(confirmacao_simples(x, n, fixa, Option2.value()));
  Label23.set_back_color(cor::verde_vivo);
}

void simular_sorteios::Timer1_Timer() {
  // Switched off first, so that the start runs once per arming.
  Timer1.set_enabled(false);
  Label23_Click();
}

// The first click shows the waiting text and leaves the run to the timer, so that the window
// paints first; the timer's click then finds that text and the run starts.
bool simular_sorteios::pronta_a_correr() {
  // A red back left by a stopped run goes back to grey before anything else.
  if (Label17.back_color() == cor::vermelho_medio) {
    Label17.set_back_color(cor::cinzento_palido);
    Label22.set_back_color(cor::cinzento_palido);
  }
  // Without a confirmation (Label23 green), the click does nothing.
  if (Label23.back_color() != cor::verde_vivo) return false;
  if (Label17.caption() != kTextoEspera) {
    Label17.set_caption(kTextoEspera);
    Label20.set_visible(false);
    Label23.set_visible(false);
    Timer1.set_enabled(true);
    return false;
  }
  return true;
}

void simular_sorteios::Label23_Click() {
  // A click during a run is ignored; in multiple mode the click goes to Label29's handler,
  // otherwise the simple run starts when ready.
  if (a_correr_) return;
  if (Label29.caption() == kMultiplas) {
    Label29_Click();
    return;
  }
  if (pronta_a_correr()) correr_simples();
}

void simular_sorteios::correr_simples() {
  // Set before any event loop turn, so that no click starts a second run and the close is held
  // back.
  a_correr_ = true;
  Label20.set_visible(true);
  Label23.set_visible(true);
  const bool so_selecionada = Check1.value() == 1;
  // The single-key mode plays one draw; x*n is the planned total used by the progress and the
  // long-run band.
  const double x = so_selecionada ? 1 : plat::val(Text1.text());
  const double n = plat::val(Text2.text());
  const double t = x * n;
  // Above a million bets the yellow band with the "Processando" text shows, e.g. 9999 draws × 9999
  // bets ≈ 1e8.
  if (t > 1000000) {
    Shape5.set_visible(true);
    Label24.set_visible(true);
  }
  Label23.set_back_color(cor::cinzento_escuro);
  Label23.set_enabled(false);
  Label20.set_caption(kInterromper);
  Label20.set_focus();  // the one thing a player can do during the run: stop it
  Label24.set_caption(QStringLiteral("Processando ") + plat::formatar(t, QStringLiteral("##,##0")) +
                      QStringLiteral(" apostas...") + CR +
                      QStringLiteral("Não quer esperar? Pode interromper, se quiser."));
  // The start time, for the report's elapsed seconds.
  const QDateTime inicio = plat::relogio().agora();

  // The lists are read once, each line into a key with masks.
  std::vector<QString> sorteadas;
  if (so_selecionada) {
    // With no line selected the first line plays.
    if (List4.list_count() > 0) sorteadas.push_back(List4.item(std::max(0, List4.list_index())));
  } else {
    // All lines of List4 play, even if Text1 says fewer.
    sorteadas = List4.itens();
  }
  CorridaSimples c;
  c.sorteadas = ler_chaves_jogo(sorteadas);
  c.apostas = ler_chaves_jogo(List5.itens());
  c.aleatorias = Option2.value();
  // Each of the 18 patterns gets the switch of its tier via escalao_premio, e.g. 5+2 at index 17.
  // It is run again after each alert, because the dialog may have switched options off.
  auto armar_alertas = [&c, this] {
    const OpcoesAlerta o = opcoes_alerta();
    for (int h = 0; h <= 5; ++h)
      for (int e = 0; e <= 2; ++e) c.alerta[size_t(indice_padrao({h, e}))] = alerta_ligado(o, escalao_premio({h, e}));
  };
  armar_alertas();

  // The progress text follows every 3999 bets; it is written only when the window is about to
  // be painted (before a yield that runs the event loop, before a box and at the end).
  std::int64_t mostrado = 0;
  auto mostrar_progresso = [&] {
    // m counts whole blocks of 3999 and the text is written only when m grows: at 10000 bets m=2
    // and the text shows 7998 of t.
    const std::int64_t m = c.processadas / 3999;
    if (m > mostrado) {
      mostrado = m;
      Label17.set_caption(texto_progresso(m * 3999, t));
    }
  };
  c.relogio = [] { return plat::relogio().segundos_desde_meia_noite(); };
  // The event loop runs only when ceder_devido allows. The stop test comes after it, so a click on
  // Interromper handled in that turn is seen at once. Stopping puts the panel in its after-run
  // state, and the red backs later mark the report as stopped.
  c.ceder = [&]() -> bool {
    if (plat::ceder_devido()) {
      mostrar_progresso();
      plat::do_events_ja();
    }
    if (Label20.caption() == kInterromper && Label20.back_color() == cor::vermelho_vivo) {
      Label20.set_caption(kFecharPainel);
      Label20.set_back_color(cor::amarelo_vivo);
      Label23.set_back_color(cor::verde_vivo);
      Label23.set_enabled(true);
      Label17.set_back_color(cor::vermelho_medio);
      Label22.set_back_color(cor::vermelho_medio);
      return true;
    }
    return false;
  };
  // A listed bet is shown as its line in List5; a random bet has no line and is rebuilt as text
  // from the key.
  c.alertar = [&](std::size_t s, std::int64_t j, const ChaveJogo &aposta, int idx) {
    mostrar_progresso();
    const int k = escalao_premio({idx / 3, idx % 3});
    const QString linha_aposta = j >= 0 ? List5.item(int(j)) : texto_chave_jogo(aposta);
    dialogo_alerta(titulo_alerta_simples(k), sorteadas[s] + QStringLiteral(" <- chave sorteada") + CR + linha_aposta +
                                                 QStringLiteral(" <- a aposta"));
    armar_alertas();
  };
  c.correr(plat::aleatorio());

  // Report.
  if (!sorteadas.empty()) {
    chave_atual = campos_texto_chave(sorteadas[c.ultima_sorteada]);
    if (c.processadas > 0)
      aposta_atual = campos_texto_chave(c.ultima_linha_aposta >= 0 ? List5.item(int(c.ultima_linha_aposta))
                                                                   : texto_chave_jogo(c.ultima_aposta));
  }
  contador_partilhado = double(c.processadas);
  RelatorioSimples r;
  r.x = x;
  r.n = n;
  r.aleatorias = Option2.value();
  r.p = c.processadas;
  r.referencia = premios_referencia;
  // Each tier's money is its reference prize times its count: a reference of 4.0 with 40 hits
  // gives 160.0.
  for (int k = 1; k <= 13; ++k) {
    r.escaloes[size_t(k - 1)] = c.escalao(k);
    valores_por_premio[size_t(k - 1)] = premios_referencia[size_t(k - 1)] * double(c.escalao(k));
  }
  for (int i = 0; i < 5; ++i) r.perdas[size_t(i)] = c.perda(i);
  r.valores = valores_por_premio;
  // Cost is bets played times the bet price, e.g. 1000 × 2.5 = 2500; the result is winnings minus
  // cost, negative on a loss.
  total_gasto = double(c.processadas) * preco_aposta;
  total_ganho = 0;
  for (double v : valores_por_premio) total_ganho += v;
  resultado_final = total_ganho - total_gasto;
  r.gasto = total_gasto;
  r.ganho = total_ganho;
  r.resultado = resultado_final;
  r.segundos = segundos_entre(inicio, plat::relogio().agora());
  // Only the yield's stop sets this red back, so a run that played to its end is never reported as
  // stopped.
  r.interrompida = Label17.back_color() == cor::vermelho_medio;
  Label17.set_caption(relatorio_simples(r));
  fim_de_corrida();
}

void simular_sorteios::fim_de_corrida() {
  // Back to the after-run state: Close in yellow and Simular green and enabled, which is the state
  // Form_QueryUnload's first case looks for. A click on Simular then writes the waiting text and
  // runs again with the same settings.
  Shape5.set_visible(false);
  Label24.set_visible(false);
  Label20.set_caption(kFecharPainel);
  Label20.set_back_color(cor::amarelo_vivo);
  Label23.set_back_color(cor::verde_vivo);
  Label23.set_enabled(true);
  a_correr_ = false;
  // The report: what a reader tells of the run's end or stop, also where the focus already
  // stood on the progress (a Tab during the run) or on the waiting text (the multiple bet).
  Label17.focar_e_dizer();
}

// During a run a click only turns the button red, a stop request the yield reads. The panel closes
// only when the button shows Close and no run is going. Closing unlocks the inputs, toggles the
// grid back and returns to simple mode.
void simular_sorteios::Label20_Click() {
  if (Label20.caption() == kInterromper) {
    Label20.set_back_color(cor::vermelho_vivo);
    return;
  }
  if (Label20.caption() != kFecharPainel || a_correr_) return;
  // The keyboard goes back to the button that opened the panel.
  plat::Label &abriu = Label29.caption() == kMultiplas ? Label16 : Label3;
  Picture1.set_visible(false);
  Label23.set_back_color(cor::cinzento_escuro);
  if (Label17.back_color() == cor::vermelho_medio) {
    Label17.set_back_color(cor::cinzento_palido);
    Label22.set_back_color(cor::cinzento_palido);
  }
  for (plat::Control *c : std::initializer_list<plat::Control *>{&Text1, &Text2, &List4, &List5, &Check1, &File1})
    c->set_enabled(true);
  for (plat::OptionButton *o : {&Option1, &Option2})
    if (!o->enabled()) o->set_enabled(true);
  alternar_grelha_multipla();
  Label29.set_caption(kDesativado);
  abriu.set_focus();
}

// ---- The multiple-bet grid -------------------------------------------------------------

void simular_sorteios::contar_grelha_multipla() {
  // The type text comes from the marked counts; Label26 is green only when indice_tipo finds that
  // type among the permitted ones.
  int n = 0, s = 0;
  for (int v = 1; v <= 50; ++v) n += caixa_numero(v).value() == 1;
  for (int v = 1; v <= 11; ++v) s += caixa_estrela(v).value() == 1;
  const QString tipo = texto_tipo(n, s);
  Label26.set_back_color(indice_tipo(tipo) >= 0 ? cor::verde_vivo : cor::vermelho_vivo);
  Label26.set_caption(tipo);
}

void simular_sorteios::desmarcar_grelha_multipla() {
  for (auto &c : grelha)
    if (c->value() != 0) c->set_value(0);
}

void simular_sorteios::alternar_grelha_multipla() {
  // Flips every box from the first box's state, so all boxes must share the same state; only
  // bloquear_entradas and the panel's close call it, in pairs.
  const bool ligar = !grelha.front()->enabled();
  for (auto &c : grelha) c->set_enabled(ligar);
}

void simular_sorteios::Label27_Click() { desmarcar_grelha_multipla(); }

// Validates only the draw count. It copies the marked boxes' two-digit captions into List2 and
// List3 and refuses a type not permitted. Then it locks the inputs, sets multiple mode and shows
// the confirmation; Label23 green lets the run start.
void simular_sorteios::Label16_Click() {
  if (a_correr_) return;
  double d = 0;
  if (!contagem_valida(Text1.text(), &d)) {
    plat::msgbox(QStringLiteral("-> Erro no número de chaves sorteadas!"), plat::mb::Critical,
                 QStringLiteral("-> Erro no número de chaves sorteadas!"));
    return;
  }
  List2.clear();
  List3.clear();
  int n = 0, s = 0;
  for (int v = 1; v <= 50; ++v)
    if (caixa_numero(v).value() == 1) {
      List2.add_item(caixa_numero(v).caption());
      ++n;
    }
  for (int v = 1; v <= 11; ++v)
    if (caixa_estrela(v).value() == 1) {
      List3.add_item(caixa_estrela(v).caption());
      ++s;
    }
  const QString tipo = texto_tipo(n, s);
  if (indice_tipo(tipo) < 0) {
    plat::msgbox(texto_multiplas_permitidas(), plat::mb::Critical, QStringLiteral("Apostas Múltiplas não permitidas!"));
    return;
  }
  bloquear_entradas();
  Label29.set_caption(kMultiplas);
  mostrar_painel();
  if (Check1.value() == 1) d = 1;
  // The number of simple bets comes from Label26's type text, which contar_grelha_multipla keeps
  // in step with the grid.
  numero_apostas_simples = apostas_simples_tipo(Label26.caption());
  Label17.set_caption(confirmacao_multipla(Label26.caption(), n, s, d, numero_apostas_simples));
  Label23.set_back_color(cor::verde_vivo);
  QStringList numeros(List2.itens().begin(), List2.itens().end());
  QStringList estrelas(List3.itens().begin(), List3.itens().end());
  // The bet's text for the alerts: numbers joined by '-', seven spaces, stars joined by '+', e.g.
  // "18-23-32       01+10+11".
  Label33.set_caption(numeros.join(QLatin1Char('-')) + QString(7, QLatin1Char(' ')) + estrelas.join(QLatin1Char('+')));
}

void simular_sorteios::Label29_Click() {
  if (a_correr_) return;
  if (pronta_a_correr()) correr_multipla();
}

// Remakes the drawn keys when Text1 differs from List4's length. It reads the bet back from List2
// and List3 as values and plays the drawn keys chosen as in the simple run. It then takes counts
// and money from corrida's report for the draws actually played.
void simular_sorteios::correr_multipla() {
  a_correr_ = true;
  const QDateTime inicio = plat::relogio().agora();
  if (plat::val(Text1.text()) != List4.list_count()) Label5_Click();
  Label20.set_visible(true);
  Label23.set_visible(true);
  List1.clear();

  CorridaMultipla corrida;
  corrida.tipo = Label26.caption();
  for (const QString &t : List2.itens()) corrida.numeros.marcar(int(plat::val(t)));
  for (const QString &t : List3.itens()) corrida.estrelas.marcar(int(plat::val(t)));
  std::vector<QString> sorteadas;
  if (Check1.value() == 1) {
    if (List4.list_count() > 0) sorteadas.push_back(List4.item(std::max(0, List4.list_index())));
  } else {
    sorteadas = List4.itens();
  }
  // The alert switches are read again at each prize, so options switched off in one dialog hold
  // for the rest of the run.
  corrida.premiada = [&](std::size_t i, int escalao) {
    if (alerta_ligado(opcoes_alerta(), escalao))
      dialogo_alerta(titulo_alerta_multipla(escalao), sorteadas[i] + QStringLiteral(" <- chave sorteada") + CR +
                                                          Label33.caption() + QStringLiteral(" <- a aposta múltipla"));
  };
  corrida.correr(sorteadas);
  if (!sorteadas.empty()) chave_atual = campos_texto_chave(sorteadas.back());
  // List1 receives every pattern the run recorded; the last one becomes the shared padrao_acertos.
  List1.definir_itens(corrida.padroes);

  // The counts and money come from the draws actually played.
  tipo_aposta_multipla = corrida.tipo;
  if (!corrida.padroes.empty()) padrao_acertos = corrida.padroes.back();
  RelatorioMultipla rel = corrida.relatorio(numero_apostas_simples, premios_referencia, double(preco_aposta));
  contador_partilhado = double(rel.p);
  valores_por_premio = rel.valores;
  total_gasto = rel.gasto;
  total_ganho = rel.ganho;
  resultado_final = rel.resultado;
  rel.segundos = segundos_entre(inicio, plat::relogio().agora());
  Label17.set_caption(relatorio_multipla(rel));
  fim_de_corrida();
}

void simular_sorteios::Label30_Click() {
  // Yes opens the first document, No the second, Cancel or closing the box opens nothing.
  const int r = plat::msgbox(QStringLiteral("Click ->  SIM  <- se prefere ver o Diário da República") + CR +
                                 QStringLiteral("Nº 64 - 1ª Série de 31 de Março de 2011.") + CR + CR +
                                 QStringLiteral("Click ->  NÃO  <- se prefere abrir a mesma informação") + CR +
                                 QStringLiteral("condensada no site ") + kEnderecoJogos + CR + CR +
                                 QStringLiteral("Se as duas ligações estiverem desatualizadas ou fora de") + CR +
                                 QStringLiteral("serviço, agradecemos que nos informe, por favor:") + CR + CR +
                                 QStringLiteral("-> ") + enderecos::email,
                             plat::mb::YesNoCancel | plat::mb::Question,
                             QStringLiteral("Tabela de Prémios de Apostas Múltiplas - Euromilhões"));
  if (r == plat::mb::RespYes)
    abrir_endereco(kDocumentoDiario);
  else if (r == plat::mb::RespNo)
    abrir_endereco(kDocumentoPlano);
}

// ---- Random key makers -----------------------------------------------------------------

void simular_sorteios::carregar_aleatorias(plat::ListBox &alvo, plat::TextBox &caixa) {
  // Seeds the program's own generator with the seconds since midnight, so two fills on different
  // seconds differ.
  set_mouse_pointer(plat::ponteiro::ampulheta);
  plat::aleatorio().semear(plat::relogio().segundos_desde_meia_noite());
  alvo.clear();
  const double n = plat::val(caixa.text());
  std::vector<QString> chaves;
  // At most 9999 keys, and only whole steps up to n: n=2.5 gives two keys.
  for (int i = 1; i <= n && i <= 9999; ++i) chaves.push_back(criar_chave_aleatoria(plat::aleatorio()));
  alvo.definir_itens(std::move(chaves));
  // Selects the first key, the one the single-key mode plays when nothing else is selected.
  alvo.set_list_index(0);
  set_mouse_pointer(plat::ponteiro::padrao);
}

void simular_sorteios::Label40_Click() { carregar_aleatorias(List4, Text1); }
void simular_sorteios::Label41_Click() { carregar_aleatorias(List5, Text2); }

bool simular_sorteios::criar_chaves(plat::TextBox &caixa, const QString &modo, const QString &minimo,
                                    const QString &maximo, const QString &titulo_caixa) {
  double v = 0;
  if (!contagem_valida(caixa.text(), &v)) {
    // The message follows the value: below 1 the minimum, above 9999 the maximum, anything else
    // (e.g. 12.5) the whole-number rule.
    QString texto = v < 1 ? minimo : v > 9999 ? maximo : QStringLiteral("Escreva um número inteiro, de 1 a 9999.");
    plat::msgbox(texto, plat::mb::Critical, titulo_caixa);
    return false;
  }
  // The count and the mode (kSorteadas or kApostas) reach the key maker through shared values, so
  // both must be set before the modal window opens.
  numero_chaves_a_fazer = int(v);
  modo_operacao = modo;
  fazendo_chaves::get().show_modal();
  return true;
}

void simular_sorteios::Label5_Click() {
  criar_chaves(Text1, kSorteadas, QStringLiteral("O Mínimo de chaves sorteadas é: 1"),
               QStringLiteral("O Máximo de chaves sorteadas é: 9999"),
               QStringLiteral("Erro no número de chaves sorteadas!"));
}

void simular_sorteios::Label9_Click() {
  criar_chaves(Text2, kApostas, QStringLiteral("O Mínimo de apostas simples é: 1"),
               QStringLiteral("O Máximo de apostas simples é: 9999"),
               QStringLiteral("Erro no número de apostas simples!"));
}

// ---- Key-file import and the fixed bet -------------------------------------------------

void simular_sorteios::Label13_Click() { importar_para(cor::sistema_fundo_janela); }
void simular_sorteios::Label12_Click() { importar_para(cor::amarelo_vivo); }

void simular_sorteios::importar_para(plat::Cor cor) {
  // List6's back colour records the target for importar_chaves_ficheiro: amarelo_vivo means the
  // bets list, any other colour the drawn-key list.
  List6.set_back_color(cor);
  // With no file to read, the first message is the last; a folder gone is told as such.
  if (File1.list_count() == 0 || ficheiro_selecionado().isEmpty()) {
    if (!pasta_ou_avisar()) return;
    plat::msgbox(QStringLiteral("Não encontro ficheiros *.txt para carregar!"), plat::mb::Critical,
                 QStringLiteral("Onde estão os ficheiros txt ??"));
    return;
  }
  // A file that could not be read has been named in its box: no second box about its keys.
  if (carregar_ficheiro_selecionado()) importar_chaves_ficheiro();
}

bool simular_sorteios::carregar_ficheiro_selecionado() {
  // Reads the selected file's lines into List6; a failed read returns false.
  if (!ler_linhas_ficheiro(List6, plat::caminho_na_pasta(File1.exact_name()), {}, false,
                           QStringLiteral("Lembre-se que só serão consideradas 9999 chaves!")))
    return false;
  if (List6.list_count() > 0) List6.set_list_index(0);
  return true;
}

void simular_sorteios::importar_chaves_ficheiro() {
  std::vector<QString> chaves;
  // At most 9999 keys are taken; none found hands the file over to abrir_ficheiro_sem_chaves
  // instead of importing.
  extrair_chaves(List6.itens(), chaves, 9999);
  if (chaves.empty()) {
    abrir_ficheiro_sem_chaves(ficheiro_selecionado(), File1.exact_name());
    return;
  }
  const bool apostas = List6.back_color() == cor::amarelo_vivo;
  plat::ListBox &alvo = apostas ? List5 : List4;
  const QString n = QString::number(chaves.size());
  alvo.definir_itens(std::move(chaves));
  (apostas ? Text2 : Text1).set_text(n);
  alvo.set_list_index(0);
}

void simular_sorteios::Label31_Click() {
  // With no file selected there is nothing to open (but a folder gone is told).
  if (ficheiro_selecionado().isEmpty()) {
    pasta_ou_avisar();
    return;
  }
  // abrir_no_editor opens the file named in the shared ficheiro_a_abrir.
  ficheiro_a_abrir = File1.exact_name();  // its own bytes, relative to the working folder
  abrir_no_editor();
}

// Imports "chaves.txt" as the drawn keys, then leaves the fixed bet as the only bet with N=1. That
// is the exact case Label3_Click reports as the fixed bet.
void simular_sorteios::Label32_Click() {
  for (int i = 0; i < File1.list_count(); ++i)
    if (File1.item(i) == QStringLiteral("chaves.txt")) {
      File1.set_list_index(i);
      Label13_Click();
      List5.clear();
      List5.add_item(kApostaFixa);
      List5.set_list_index(0);
      Text2.set_text(QStringLiteral("1"));
      return;
    }
  pasta_ou_avisar();  // no "chaves.txt" listed: a folder gone is told
}

// ---- Sorting and the "chaves.log" exports ----------------------------------------------

void simular_sorteios::ordenar(plat::ListBox &l) {
  // The lines go through the hidden List2 and back, so the list ends up in List2's order. List2 is
  // rebuilt by Label16_Click, so reusing it here costs nothing.
  List2.clear();
  List2.definir_itens(l.itens());
  l.clear();
  l.definir_itens(List2.itens());
  l.set_list_index(0);
}

void simular_sorteios::abrir_lista(plat::ListBox &l) {
  // Both exports overwrite the same "chaves.log" in the folder; the editor opens only when
  // gravar_ou_avisar reports it was written.
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("chaves.log")));
  ficheiro_a_abrir = f.caminho();
  for (const QString &linha : l.itens()) f.escrever_linha(linha);
  rodape_ficheiro(f);
  if (gravar_ou_avisar(f)) abrir_no_editor();
}

void simular_sorteios::jogo_rapido(plat::ListBox &l) {
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("chaves.log")));
  ficheiro_a_abrir = f.caminho();
  // A blank line, the site line and a blank line, then one quick-play line per key, then the
  // footer.
  f.escrever_linha(QString());
  f.escrever_linha(kEnderecoJogos +
                   QStringLiteral(" -> Quer 'jogar rápido' no site Jogos Santa Casa? Selecione, copie e cole..."));
  f.escrever_linha(QString());
  for (const QString &linha : l.itens()) f.escrever_linha(linha_jogo_rapido(linha));
  // The last key of the list becomes the shared current key.
  if (l.list_count() > 0) chave_atual = campos_texto_chave(l.itens().back());
  rodape_ficheiro(f);
  if (gravar_ou_avisar(f)) abrir_no_editor();
}

// Drawn-key column buttons: Label37 sorts, Label38 opens, Label39 exports; the bets column uses
// Label35, Label34 and Label36.
void simular_sorteios::Label37_Click() { ordenar(List4); }
void simular_sorteios::Label38_Click() { abrir_lista(List4); }
void simular_sorteios::Label39_Click() { jogo_rapido(List4); }
void simular_sorteios::Label35_Click() { ordenar(List5); }
void simular_sorteios::Label34_Click() { abrir_lista(List5); }
void simular_sorteios::Label36_Click() { jogo_rapido(List5); }
