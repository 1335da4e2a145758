/*
 * Runs the probability window: a fixed key of five numbers and two stars is checked, then random
 * draws are compared with it in a loop on the UI thread until a stop click or until all 13 tiers
 * have come up. Each draw's tier goes into contagem_. At yields and before boxes,
 * publicar_partilhados copies those counts into shared globals, and mostrar and pintar_totais
 * paint them. Hits in tiers 1 to 3 are appended to a log that is opened before the run starts and
 * closed with a trailer at its end. The stop request travels through Label1's colour, which the
 * loop checks after each draw. a_correr_ blocks a second run and the window's unload until the end
 * steps are done.
 */
#include "probability/probabilidades.h"

#include "common/aleatorio_texto.h"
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
#include "platform/relogio.h"
#include "probability/SearchingFirstPrize.h"
#include "probability/enderecos_probabilidades.h"

using namespace simulacao_probabilidades;

namespace {

namespace cor = plat::cores;

// Cell background; the estimate and footnote use it as their text colour.
constexpr plat::Cor kCelula = cor::cinzento;
constexpr plat::Cor kBarra = cor::cinzento_escuro;
constexpr plat::Cor kPainel = cor::cinzento_chumbo;

// The run button's two captions. Label1_Click and the unload checks compare Label1's caption
// against them to tell whether a run is wanted.
const QString kSimular = QStringLiteral("Simular");
const QString kParar = QStringLiteral("Parar");
// Shown in the first-hit and money cells until a value replaces it.
const QString kPorSaber = QStringLiteral("1 em ... ?");
const QString kTituloGasto = QStringLiteral("Total Gasto €");
const QString kTituloPremios = QStringLiteral("Total Prémios €");

using plat::euros;
// Whole number with digit grouping and at least one digit, so zero reads "0".
QString contagem_texto(double v) { return plat::formatar(v, QStringLiteral("###,###,##0")); }

// Writes a caption only when it changes (a write costs a repaint).
void escrever(plat::Label &l, const QString &t) {
  if (l.caption() != t) l.set_caption(t);
}

// Cells are 330 high against the 360 step between tier rows, leaving 30 between rows.
void celula(plat::Label &l, int esq, int topo, int larg, const QString &legenda) {
  l.mover(esq, topo, larg, 330);
  l.set_back_color(kCelula);
  l.set_fore_color(cor::branco);
  l.set_fonte(plat::tahoma(9.75, true));
  l.set_alignment(2);
  l.set_caption(legenda);
}

}  // namespace

probabilidades::probabilidades() : plat::Form("probabilidades") {
  definir_tamanho(12975, 9135);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Probabilidades e Percentagens de Sucesso"));

  // The fixed key and the counters.
  Label86.mover(240, 180, 4200, 330);
  Label86.set_back_style(0);
  Label86.set_fonte(plat::tahoma(12, true));
  Label86.set_caption(QStringLiteral("Chave fixa"));
  // Placeholders until Form_Load draws a random key. The last two are stars, hence their yellow
  // boxes.
  const char *iniciais[] = {"01", "02", "03", "04", "05", "01", "02"};
  auto ks = caixas();
  for (size_t i = 0; i < 7; ++i) {
    // Boxes are 540 wide at a 600 step: box 0 starts at 240 and box 6 at 3840, ending at 4380,
    // before the Outra chave button at 4560.
    ks[i]->mover(240 + int(i) * 600, 540, 540, 420);
    ks[i]->set_fonte(plat::tahoma(12));
    ks[i]->set_alignment(2);
    ks[i]->set_back_color(i < 5 ? cor::branco : cor::amarelo_vivo);
    ks[i]->set_text(QString::fromLatin1(iniciais[i]));
  }
  // Every help text is routed to the status line through dica.
  const auto status = [this](const QString &t) { dica(t); };
  plat::label_botao(Label2, 4560, 540, 1680, 420, QStringLiteral("Outra chave!"), cor::verde_medio, cor::preto);
  Label2.on_click = [this] { Label2_Click(); };
  Label2.set_ajuda(QStringLiteral("Click aqui para gerar uma chave aleatória diferente..."), status);

  Label3.mover(240, 1140, 2040, 330);
  Label3.set_back_style(0);
  Label3.set_fonte(plat::tahoma(9.75, true));
  Label3.set_caption(QStringLiteral("Sorteios simulados"));
  Label44.mover(2340, 1140, 2040, 330);
  Label44.set_back_color(cor::cinzento_palido);
  Label44.set_fonte(plat::tahoma(9.75, true));
  Label44.set_alignment(2);
  Label44.set_caption(QStringLiteral("0"));
  Label44.set_contagem(Label3.caption() + QStringLiteral(": %1"));  // "Sorteios simulados: 3.750"
  Label83.mover(4500, 1140, 2040, 330);
  Label83.set_back_color(cor::vermelho_vivo);
  Label83.set_fore_color(cor::branco);
  Label83.set_fonte(plat::tahoma(9.75, true));
  Label83.set_alignment(2);
  Label83.set_caption(kTituloGasto);
  Label84.mover(6660, 1140, 2040, 330);
  Label84.set_back_color(cor::verde_vivo);
  Label84.set_fonte(plat::tahoma(9.75, true));
  Label84.set_alignment(2);
  Label84.set_caption(kTituloPremios);
  Label85.mover(240, 1560, 2040, 330);
  Label85.set_back_style(0);
  Label85.set_fonte(plat::tahoma(9.75, true));
  Label85.set_caption(QStringLiteral("Tempo necessário (*)"));
  Label45.mover(2340, 1560, 2040, 330);
  Label45.set_back_style(0);
  Label45.set_fore_color(kCelula);
  Label45.set_fonte(plat::tahoma(9.75, true));
  Label45.set_alignment(2);
  Label45.set_caption(QStringLiteral("-> Estimativa em anos"));
  // The footnote runs along the foot of the window, below the status line: beside the
  // estimate there is no room for its three lines above the tier panel.
  Label46.mover(240, 8580, 12480, 480);
  Label46.set_back_style(0);
  Label46.set_fore_color(kCelula);
  Label46.set_fonte(plat::tahoma(9));
  Label46.set_caption(QStringLiteral(
      "(*) a jogar 104 chaves por ano. Mais ou menos o equivalente a jogar com a Chave fixa duas vezes por semana: "
      "uma na terça e uma na sexta-feira..."));

  // The calculator, in a light grey box at the top right.
  Label67.mover(9000, 180, 3735, 1560);
  Label67.set_back_color(cor::cinzento_palido);
  Label67.set_alignment(2);
  Label67.set_fonte(plat::tahoma(9.75, true));
  Label67.set_caption(QStringLiteral("Cálculo Combinatório"));
  Label64.mover(9120, 540, 840, 1020);
  Label64.set_back_style(0);
  Label64.set_fonte(plat::tahoma(36, true));
  Label64.set_caption(QStringLiteral("C"));
  Text8.mover(9960, 540, 600, 360);
  Text8.set_max_length(2);
  Text8.set_text(QStringLiteral("50"));
  Text9.mover(9960, 1200, 600, 360);
  Text9.set_max_length(2);
  Text9.set_text(QStringLiteral("5"));
  plat::label_botao(Label63, 10800, 840, 1800, 420, QStringLiteral("Calcular"), cor::ciano_medio, cor::preto);
  Label63.on_click = [this] { Label63_Click(); };
  Label63.set_ajuda(
      [this] {
        // An empty result is returned while either box is empty, instead of a sentence with a
        // missing number.
        if (Text8.text().isEmpty() || Text9.text().isEmpty()) return QString();
        return QStringLiteral("Quantas combinações de ") + plat::numero_geral(plat::val(Text9.text())) +
               QStringLiteral(" elementos não repetidos é possível fazer de entre ") +
               plat::numero_geral(plat::val(Text8.text())) + QStringLiteral(" elementos diferentes ?");
      },
      status);

  // The tier table.
  constexpr int xNome = 240, xConta = 1260, xOdds = 3120, xPrimeiro = 5700, xDinheiro = 8280, xAlerta = 11220;
  auto cabecalho = [](plat::Label &l, int esq, int larg, const QString &t) {
    l.mover(esq, 1920, larg, 330);
    l.set_back_style(0);
    l.set_fore_color(cor::branco);
    l.set_fonte(plat::tahoma(9.75, true));
    l.set_alignment(2);
    l.set_caption(t);
  };
  // The dark panel runs from the header row at 1860 to 7020, just below the last tier row (6600 +
  // 330).
  Shape2.mover(120, 1860, 12735, 5160);
  Shape2.preencher(kPainel);
  // The Prémios header spans both the name and count columns: 3120 - 240 - 60 = 2820 wide.
  cabecalho(Label4, xNome, xOdds - xNome - 60, QStringLiteral("Prémios"));
  cabecalho(Label61, xOdds, 2520, QStringLiteral("Probabilidades"));
  cabecalho(Label62, xPrimeiro, 2520, QStringLiteral("Simulação Atual"));
  cabecalho(Label69, xDinheiro, 2880, QStringLiteral("Prémios €"));
  Label69.set_back_style(1);
  Label69.set_back_color(cor::verde_vivo);
  Label69.set_fore_color(cor::preto);
  Label69.set_ajuda(
      [this] {
        return QStringLiteral("Valores dos Prémios no Concurso ") + sorteio_referencia +
               QStringLiteral(". Estes valores servem apenas como referência!");
      },
      status);
  cabecalho(Label87, xAlerta, 1500, QStringLiteral("Alertar"));
  for (int t = 1; t <= 13; ++t) {
    // Rows are 360 apart: tier 1 sits at 2280 and tier 13 at 2280 + 12 * 360 = 6600.
    const int topo = 2280 + (t - 1) * 360;
    auto novo = [this](int numero) {
      return std::make_unique<plat::Label>(this, qPrintable(QStringLiteral("Label") + QString::number(numero)));
    };
    // Control names follow from t. Tier 1 gets Label5, Label18, Label31, Label48, Label70 and
    // Check1; tier 13 gets Label17, Label30, Label43, Label60, Label82 and Check13. These ranges
    // stay clear of the fixed Label44 to Label47, Label61 to Label69 and Label83 to Label88. Each
    // vector is filled in tier order.
    nomes.push_back(novo(4 + t));
    contagens.push_back(novo(17 + t));
    odds.push_back(novo(30 + t));
    primeiros.push_back(novo(47 + t));
    dinheiro.push_back(novo(69 + t));
    alertas.push_back(std::make_unique<plat::CheckBox>(this, qPrintable(QStringLiteral("Check") + QString::number(t))));
    plat::Label &n = nome(t);
    n.mover(xNome, topo, xConta - xNome - 60, 330);
    n.set_back_style(0);
    n.set_fore_color(cor::branco);
    n.set_fonte(plat::tahoma(9.75, true));
    n.set_alignment(2);
    n.set_caption(tabela_premios[size_t(t - 1)]);
    // The count column is xOdds - xConta - 60 = 1800 wide; the 60 keeps a gap before the next
    // column.
    celula(contagem(t), xConta, topo, xOdds - xConta - 60, QStringLiteral("0"));
    contagem(t).set_contagem(QStringLiteral("Prémios ") + tabela_premios[size_t(t - 1)] + QStringLiteral(": %1"));
    celula(odd(t), xOdds, topo, 2520, texto_odds(t));
    celula(primeiro(t), xPrimeiro, topo, 2520, kPorSaber);
    celula(premio(t), xDinheiro, topo, 2880, kPorSaber);
    // The money cell's help is the tier's line of List3, which Form_Load fills in tier order.
    premio(t).set_ajuda([this, t] { return List3.item(t - 1); }, status);
    plat::CheckBox &c = alerta(t);
    c.mover(xAlerta, topo, 1500, 330);
    c.set_back_color(kCelula);
    c.set_fore_color(cor::branco);
    c.set_caption(tabela_premios[size_t(t - 1)]);
    c.set_nome_acessivel(QStringLiteral("Alertar ") + tabela_premios[size_t(t - 1)]);  // as its column is titled
  }

  // The bottom row.
  plat::label_botao(Label1, 240, 7200, 1680, 450, kSimular, cor::verde_vivo, cor::preto);
  Label1.on_click = [this] { Label1_Click(); };
  Label1.set_ajuda(
      [this] {
        return Label1.caption() == kSimular ? QStringLiteral("Carregue no botão 'Simular' para iniciar a simulação...")
                                            : QStringLiteral("Carregue no botão 'Parar' para terminar a simulação...");
      },
      status);
  plat::label_botao(Label65, 2040, 7200, 2280, 450, QStringLiteral("Aprender sobre isto"), cor::laranja, cor::preto);
  Label65.on_click = [this] { Label65_Click(); };
  Label65.set_ajuda(
      QStringLiteral("Quer aprender mais sobre as 'Probabilidades e Percentagens de Sucesso' relativamente ao "
                     "Euromilhões?"),
      status);
  plat::label_botao(Label66, 4440, 7200, 1320, 450, QStringLiteral("Fórum"), cor::ciano_medio, cor::preto);
  Label66.on_click = [this] { Label66_Click(); };
  Label66.set_ajuda(
      QStringLiteral("Está ligado à Internet? Quer ver o que se fala no fórum Euromilhões sobre este isto?"), status);
  Shape4.mover(5880, 7140, 2520, 570);
  Shape4.set_shape(4);
  Shape4.set_back_color(cor::cinzento_palido);
  Check14.mover(6000, 7230, 2280, 390);
  Check14.set_back_color(cor::cinzento_palido);
  Check14.set_fonte(plat::tahoma(9.75));
  Check14.set_caption(QStringLiteral("Mais velocidade"));
  Check14.set_enabled(false);
  Check14.on_click = [this] { Check14_Click(); };
  Check14.set_ajuda(
      QStringLiteral("A execução fica mais rápida se não atualizar imediatamente alguns painés. A atualização é "
                     "feita no final..."),
      status);
  plat::label_botao(Label88, 8520, 7200, 2280, 450, QStringLiteral("Simulação Light"), cor::ciano_medio, cor::preto);
  Label88.on_click = [this] { Label88_Click(); };
  Label88.set_ajuda(
      QStringLiteral("A Simulação Light é uma simulação alternativa - mais leve - para analisar probabilidades. "
                     "Quer experimentar?"),
      status);
  plat::label_botao(Label47, 10920, 7200, 1800, 450, QStringLiteral("Fechar"), cor::vermelho_vivo, cor::preto);
  Label47.on_click = [this] { Label47_Click(); };
  Label47.set_ajuda(QStringLiteral("Fechar este simulador e voltar ao Módulo anterior..."), status);

  // The status line.
  Shape3.mover(240, 7800, 12480, 720);
  Shape3.set_shape(4);
  Shape3.preencher(kBarra);
  Label68.mover(360, 7860, 12240, 600);
  Label68.set_back_style(0);
  Label68.set_fore_color(cor::branco);
  Label68.set_fonte(plat::tahoma(9.75));
  Label68.set_alignment(2);
  Label68.on_click = [this] { Label68_Click(); };
  Label68.set_linha_de_estado(kTextoEstado);
  Label68.on_mouse_move = [this](int, int, double, double) {
    if (Label68.caption() == kTextoEstado) Label68.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  };

  // The three lists are never shown: List1 and List2 carry the drawn fixed key's texts, and List3
  // holds the reference-prize lines used as help.
  List1.set_visible(false);
  List2.set_visible(false);
  List3.set_visible(false);
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&Text1, "Número 1"}, {&Text2, "Número 2"}, {&Text3, "Número 3"}, {&Text4, "Número 4"},
                {&Text5, "Número 5"}, {&Text6, "Estrela 1"}, {&Text7, "Estrela 2"}, {&Text8, "Elementos (N)"},
                {&Text9, "Escolhidos (K)"}});
}

probabilidades::~probabilidades() = default;

std::array<plat::TextBox *, 7> probabilidades::caixas() {
  return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
}

bool probabilidades::registo_em_uso() { return plat::carregado<probabilidades>() && get().registo_ != nullptr; }

void probabilidades::dica(const QString &t) { escrever(Label68, t); }

// ---------------------------------------------------------------- the window

void probabilidades::Form_Load() {
  // Seeded from the time of day before anything random is drawn.
  plat::aleatorio().semear(static_cast<float>(plat::relogio().segundos_desde_meia_noite()));
  sortear_chave_fixa();
  List3.clear();
  for (int t = 1; t <= 13; ++t)
    List3.add_item(linha_premio_referencia(t, premios_referencia[size_t(t - 1)], sorteio_referencia));
  // Before any run the money column shows each tier's reference prize; simular replaces these with
  // "0".
  for (int t = 1; t <= 13; ++t) premio(t).set_caption(euros(premios_referencia[size_t(t - 1)]));
  Label68.set_caption(kTextoEstado);
}

void probabilidades::Form_QueryUnload(bool &cancel, int) {
  // Closing is refused while a run is on, or while the caption still asks to stop. A stopped run's
  // end steps keep a_correr_ true until its last box is closed.
  if (a_correr_ || Label1.caption() == kParar) cancel = true;
}

void probabilidades::Form_Unload(bool &cancel) {
  if (a_correr_ || Label1.caption() == kParar) cancel = true;
}

// Moving over the window's background puts the default status text back after a control's help.
void probabilidades::Form_MouseMove(int, int, double, double) { dica(kTextoEstado); }

// The draw source is handed back as soon as the key is taken. The texts pass through List1 and
// List2 into the seven boxes, numbers first, then stars.
void probabilidades::sortear_chave_fixa() {
  SorteioDoisDigitos sorteio;
  ChaveSorteada k;
  sortear_chave(sorteio, k);
  sorteio.devolver();
  List1.clear();
  for (int x : k.numeros) List1.add_item(plat::dois_digitos(x));
  List2.clear();
  for (int e : k.estrelas) List2.add_item(plat::dois_digitos(e));
  auto ks = caixas();
  for (int i = 0; i < 5; ++i) ks[size_t(i)]->set_text(List1.item(i));
  for (int i = 0; i < 2; ++i) ks[size_t(5 + i)]->set_text(List2.item(i));
}

void probabilidades::Label2_Click() { sortear_chave_fixa(); }

void probabilidades::Check14_Click() {
  // When ticked, totals stop following the run, so the two total labels show their titles and the
  // frame turns yellow. When unticked, the totals are rebuilt at once: the spend comes from
  // contador_partilhado, set at every draw, while hits and prizes come from the last
  // publicar_partilhados.
  if (Check14.value() == 1) {
    Label83.set_caption(kTituloGasto);
    Label84.set_caption(kTituloPremios);
    Shape4.set_back_color(cor::amarelo_vivo);
    Check14.set_back_color(cor::amarelo_vivo);
  } else {
    escrever(Label83, euros(contador_partilhado * preco_aposta));
    escrever(Label84, euros(total_ganho_probabilidades));
    for (int t = 1; t <= 13; ++t) {
      const double v = valores_por_premio[size_t(t - 1)];
      escrever(premio(t), euros(v * premios_referencia[size_t(t - 1)]));
      escrever(contagem(t), contagem_texto(v));
    }
    Shape4.set_back_color(cor::cinzento_palido);
    Check14.set_back_color(cor::cinzento_palido);
  }
}

void probabilidades::Label63_Click() {
  // plat::val reads the box texts as numbers; calcular_combinacoes takes them through
  // combinacoes_n and combinacoes_k.
  combinacoes_n = plat::val(Text8.text());
  combinacoes_k = plat::val(Text9.text());
  calcular_combinacoes();
}

void probabilidades::Label65_Click() { abrir_endereco(enderecos_probabilidades::aprender); }
void probabilidades::Label66_Click() { abrir_endereco(enderecos_probabilidades::forum); }

void probabilidades::Label68_Click() {
  // The help box opens only while the status line shows its default text, not a control's help;
  // the mouse-move handler signals this with the question pointer.
  if (Label68.caption() != kTextoEstado) return;
  plat::msgbox(texto_ajuda(), plat::mb::Information, kTituloAjuda);
}

void probabilidades::Label88_Click() { SearchingFirstPrize::get().show_modal(); }

void probabilidades::Label47_Click() { unload(); }

// ---------------------------------------------------------------- the run

void probabilidades::Label1_Click() {
  if (Label1.caption() == kParar) {
    // The stop request: the draw under way sees the colour when it ends.
    Label1.set_caption(kSimular);
    Label1.set_back_color(cor::verde_vivo);
    return;
  }
  // Between a stop request and the end of its run the label already reads "Simular": no
  // second run begins inside the one that is ending.
  if (a_correr_) return;
  simular();
}

void probabilidades::simular() {
  auto ks = caixas();
  std::array<QString, 7> textos;
  for (size_t i = 0; i < 7; ++i) textos[i] = ks[i]->text();
  // The boxes' texts are checked first; a non-empty message means the key is refused and nothing
  // else happens.
  const ChaveFixa chave = verificar_chave_fixa(textos);
  if (!chave.mensagem.isEmpty()) {
    plat::msgbox(chave.mensagem, plat::mb::Critical, kTituloChaveFixa);
    return;
  }
  // The log is created before anything changes: a folder that cannot take it starts no run.
  auto registo = std::make_unique<plat::FicheiroContinuo>();
  {
    // The opening lines are gathered in a text object and handed to abrir, which creates the log
    // from them. On failure the warning names the path and the run never starts.
    plat::FicheiroTexto inicio(plat::caminho_na_pasta(kNomeRegisto));
    for (const QString &l : abertura_registo()) inicio.escrever_linha(l);
    QString erro;
    if (!registo->abrir(inicio, &erro)) {
      avisar_gravacao_falhada(inicio.caminho(), erro);
      return;
    }
  }

  // From here the window is committed to a run. The boxes take the checked texts, texto_chave is
  // built from them, and fixa_ is what every draw is compared with.
  a_correr_ = true;
  for (size_t i = 0; i < 7; ++i) ks[i]->set_text(chave.textos[i]);
  texto_chave =
      linha_chave({Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text(), Text6.text(), Text7.text()});
  fixa_ = chave_de(chave.numeros, chave.estrelas);
  registo_ = std::move(registo);
  registo_inteiro_ = true;
  // The money column shows "0" until a tier's hits or the end of the run paint euros into it.
  for (int t = 1; t <= 13; ++t) premio(t).set_caption(QStringLiteral("0"));
  Label2.set_enabled(false);
  Label2.set_back_color(cor::cinzento_palido);
  for (plat::TextBox *k : ks) k->set_enabled(false);
  Label47.set_enabled(false);
  Label47.set_back_color(cor::cinzento_palido);
  Check14.set_enabled(true);
  Label1.set_caption(kParar);
  Label1.set_back_color(cor::vermelho_vivo);
  // Every count and shared value is reset, so nothing carries over from an earlier run.
  contador_partilhado = 0;
  contagem_ = Contagem{};
  for (int t = 1; t <= 13; ++t) {
    valores_por_premio[size_t(t - 1)] = 0;
    contagem(t).set_caption(QStringLiteral("0"));
    primeiro(t).set_caption(kPorSaber);
  }
  total_ganho_probabilidades = 0;
  // The all-ones sentinel matches no draw count, so the first mostrar always writes the draws and
  // years labels.
  mostrado_ = ~std::uint64_t(0);
  cedencias_ = 0;

  {
    SorteioDoisDigitos sorteio;
    // Each draw is written into ultima_, which publicar_partilhados and registar_acerto read.
    ChaveSorteada &k = ultima_;
    for (;;) {
      // t is the tier the draw hits, 1 to 13, or 0 for none; only a nonzero t may index alerta.
      const int t = um_sorteio(sorteio, fixa_, k);
      contagem_.contar(t);
      contador_partilhado = static_cast<double>(contagem_.sorteios);
      if (t != 0) {
        // Only tiers 1 to 3 go to the log.
        if (t <= 3) registar_acerto(sorteio, t);
        if (alerta(t).value() == 1) {
          // Before the box, the draws are handed back and the window is brought up to date, so the
          // alert shows the current counts.
          sorteio.devolver();
          publicar_partilhados();
          mostrar();
          const int r = plat::msgbox(texto_alerta_premio(t, texto_chave, texto_chave_comparada),
                                     plat::mb::YesNo | plat::mb::Exclamation, kTituloAlertaPremio);
          // Answering No clears every tier's alert, so the run goes on without boxes until some
          // are ticked again.
          if (r == plat::mb::RespNo)
            for (int a = 1; a <= 13; ++a) alerta(a).set_value(0);
        }
      }
      // Events are processed only when plat::ceder_devido says a yield is due; a stop click is
      // handled inside do_events_ja.
      if (plat::ceder_devido()) {
        sorteio.devolver();
        publicar_partilhados();
        // The captions follow the counts at every third yield, some 28 times a second: painting
        // them at every yield took a fifth of the run on a real display.
        if (++cedencias_ % 3 == 1) mostrar();
        plat::do_events_ja();
      }
      // Reseeds every 100000 draws (at 100000, 200000 and so on), since sorteios has just been
      // counted.
      if (contagem_.sorteios % 100000 == 0) sorteio.resemear();
      // Once every tier has come up, the run ends itself the same way a stop click does, by
      // turning the button green.
      if (contagem_.escaloes_atingidos == 13) {
        Label1.set_caption(kSimular);
        Label1.set_back_color(cor::verde_vivo);
      }
      // This is the loop's only exit: red means the run goes on, and a stop click or the 13-tier
      // end above turns it green.
      if (Label1.back_color() != cor::vermelho_vivo) break;
    }
  }
  // The draws since the last yield are published and painted before the closing steps.
  publicar_partilhados();
  mostrar();

  // The end of the run.
  const QString fecho = texto_fim_probabilidades(contagem_.escaloes_atingidos == 13);
  Label2.set_enabled(true);
  Label2.set_back_color(cor::verde_vivo);
  for (plat::TextBox *k : ks) k->set_enabled(true);
  Label47.set_enabled(true);
  Label47.set_back_color(cor::vermelho_vivo);
  // At the end every tier is painted, including those with no hits, which replaces the "0" left in
  // their money cells.
  pintar_totais(true);
  // Unticked and disabled, so the next run starts with it cleared.
  Check14.set_value(0);
  Check14.set_enabled(false);
  // The log is closed before the box, so the file is complete when the editor opens it; a log
  // whose write failed at any point is not opened.
  const bool gravado = fechar_registo();
  plat::msgbox(fecho, plat::mb::Information, kTituloFimProbabilidades);
  if (gravado) {
    ficheiro_a_abrir = kNomeRegisto;
    abrir_no_editor();
  }
  // Cleared last, so the unload checks and Label1_Click keep refusing until the end box has been
  // dismissed.
  a_correr_ = false;
}

// The shared values that the run leaves for the window's repaint and for later users.
void probabilidades::publicar_partilhados() {
  contador_partilhado = static_cast<double>(contagem_.sorteios);
  double ganho = 0.0;
  for (size_t t = 0; t < 13; ++t) {
    valores_por_premio[t] = static_cast<double>(contagem_.acertos[t]);
    ganho += valores_por_premio[t] * premios_referencia[t];
  }
  total_ganho_probabilidades = ganho;
  // With no draws there is no compared key to publish; the key fields keep their earlier values.
  if (contagem_.sorteios == 0) return;
  const ChaveSorteada &k = ultima_;
  auto dd = [](int v) { return plat::dois_digitos(v); };
  chave_atual.numero1 = dd(k.numeros[0]);
  chave_atual.numero2 = dd(k.numeros[1]);
  chave_atual.numero3 = dd(k.numeros[2]);
  chave_atual.numero4 = dd(k.numeros[3]);
  chave_atual.numero5 = dd(k.numeros[4]);
  chave_atual.estrela1 = dd(k.estrelas[0]);
  chave_atual.estrela2 = dd(k.estrelas[1]);
  // The draw's first five raw values are published as decimal text.
  for (size_t i = 0; i < 5; ++i) valores_aleatorios[i] = QString::number(k.valores[i]);
  texto_chave_comparada = linha_da_chave(k);
}

// Brings the captions up to date with the counts: draws, years and first hits always; the
// hits, money and totals unless "Mais velocidade" is ticked.
void probabilidades::mostrar() {
  // Draws and years are rewritten only when the count has moved since the last paint.
  if (mostrado_ != contagem_.sorteios) {
    mostrado_ = contagem_.sorteios;
    escrever(Label44, contagem_texto(static_cast<double>(contagem_.sorteios)));
    escrever(Label45, texto_anos(contagem_.sorteios));
  }
  for (int t = 1; t <= 13; ++t) {
    // p is the draw number at which tier t first came up, 0 until then. A first hit on draw 3750
    // reads "1 em " followed by 3750 with digit grouping.
    const std::uint64_t p = contagem_.primeiro[size_t(t - 1)];
    if (p != 0) escrever(primeiro(t), QStringLiteral("1 em ") + contagem_texto(static_cast<double>(p)));
  }
  if (Check14.value() != 1) pintar_totais(false);
}

// The totals and the hits and money of the tiers: during the run only those of tiers that have
// come up (the others keep the "0" the start gave them), at its end all of them.
void probabilidades::pintar_totais(bool todos) {
  escrever(Label83, euros(static_cast<double>(contagem_.sorteios) * preco_aposta));
  escrever(Label84, euros(total_ganho_probabilidades));
  for (int t = 1; t <= 13; ++t) {
    const std::uint64_t acertos = contagem_.acertos[size_t(t - 1)];
    // During the run a tier with no hits is skipped, so its cells keep what simular wrote.
    if (acertos == 0 && !todos) continue;
    const double h = static_cast<double>(acertos);
    escrever(premio(t), euros(h * premios_referencia[size_t(t - 1)]));
    escrever(contagem(t), contagem_texto(h));
  }
}

// A top-tier hit's five lines, written to the log at once.
void probabilidades::registar_acerto(SorteioDoisDigitos &sorteio, int t) {
  // Once a write has failed, later hits are not logged.
  if (!registo_inteiro_) return;
  // The lines are gathered against the log's path and appended as one group.
  plat::FicheiroTexto grupo(registo_->caminho());
  for (const QString &l :
       linhas_acerto(t, contagem_.sorteios, texto_chave, linha_da_chave(ultima_), plat::relogio().agora()))
    grupo.escrever_linha(l);
  QString erro;
  if (registo_->acrescentar(grupo, &erro)) return;
  // On failure the draws are handed back and the window is brought up to date before the warning
  // box, as before every box in the run.
  sorteio.devolver();
  publicar_partilhados();
  mostrar();
  avisar_registo(erro, false);
}

// The trailer, then the log flushed to the disk and closed. True when the log is whole.
bool probabilidades::fechar_registo() {
  QString erro;
  // The trailer is written only to a log that is still whole. A failed append or close warns and
  // marks it not whole, so the caller does not open it.
  if (registo_inteiro_) {
    plat::FicheiroTexto fim(registo_->caminho());
    rodape_ficheiro(fim);
    if (!registo_->acrescentar(fim, &erro) || !registo_->fechar(&erro)) avisar_registo(erro, true);
  }
  // avisar_registo reads registo_'s path, so the reset has to come after any warning.
  registo_.reset();
  return registo_inteiro_;
}

// Told once per run: the log keeps what was written before; a run under way goes on.
void probabilidades::avisar_registo(const QString &erro, bool no_fim) {
  // Marking the log not whole first stops registar_acerto and fechar_registo from writing again,
  // which keeps this warning to one per run.
  registo_inteiro_ = false;
  const QString ate_aqui = QStringLiteral("O registo fica com os prémios escritos até aqui");
  avisar_gravacao_falhada(registo_->caminho(), erro,
                          no_fim ? ate_aqui + QLatin1Char('.')
                                 : ate_aqui + QStringLiteral("; a simulação continua sem registar os seguintes."));
}
