/*
 * Runs a simulation of draws against bets and lists the chosen prize tiers as they are hit. The
 * constructor lays out the controls, and clicking Label1 starts correr, which passes a local
 * Janela to corrida_.correr so the run can call back into the window. Through Janela, the run
 * reads the window's boxes on every pass, marks keys to be shown, yields to events, shows step
 * boxes and lists hits. Label1's background colour also holds the run state: green when idle, grey
 * while running, red for a stop request. parar and the unload handlers test that colour.
 */
#include "probability/SearchingFirstPrize.h"

#include "common/aleatorio_texto.h"
#include "common/chaves.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "platform/ambiente.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "probability/probabilidades.h"

using namespace simulacao_probabilidades;

namespace {

namespace cor = plat::cores;

// The background of every check box made by the caixa helper.
constexpr plat::Cor kCaixas = cor::cinzento_palido;

// Once the list holds this many lines, a hit brings up a box instead of adding lines.
constexpr int kLimiteLista = 32000;

// Leaves a label alone when its text would not change, so mostrar can run on every yield and
// rewrite only the labels that differ.
void escrever(plat::Label &l, const QString &t) {
  if (l.caption() != t) l.set_caption(t);
}

using plat::dois_digitos;

}  // namespace

SearchingFirstPrize::SearchingFirstPrize() : plat::Form("SearchingFirstPrize") {
  // The bottom band reaches 8415 twips down: the client area holds it with the same
  // 120-twip margin the frames keep at the top.
  definir_tamanho(10380, 8535);
  set_border_style(1);
  set_caption(
      QStringLiteral("Lumevanta 5+2 - Simulador de Sorteios - Analisar as frequências dos Prémios 5+2, 5+1, "
                     "5+0, 4+2, 4+1 e 4+0..."));

  auto quadro = [](plat::Frame &f, int l, int t, int w, int h, const char *legenda) {
    f.mover(l, t, w, h);
    f.set_fonte(plat::tahoma(12));
    f.set_caption(QString::fromUtf8(legenda));
  };
  auto caixa = [](plat::CheckBox &c, int l, int t, int w, const char *legenda, int valor) {
    c.mover(l, t, w, 345);
    c.set_fonte(plat::tahoma(12));
    c.set_back_color(kCaixas);
    c.set_caption(QString::fromUtf8(legenda));
    c.set_value(valor);
  };
  auto bola = [](plat::Label &l, int esquerda, plat::Cor fundo, const char *legenda) {
    l.mover(esquerda, 1200, 615, 495);
    l.set_back_color(fundo);
    l.set_fore_color(cor::branco);
    l.set_fonte(plat::tahoma(15.75));
    l.set_alignment(2);
    l.set_caption(QString::fromLatin1(legenda));
  };

  quadro(Frame3, 120, 120, 5295, 1935, "Chave Sorteada");
  caixa(Check2, 120, 360, 5055, "A Chave Sorteada é sempre diferente", 1);
  caixa(Check9, 120, 720, 5055, "Mais Rápido (Não mostra a chave sorteada)", 1);
  const char *iniciais[] = {"01", "02", "03", "04", "05", "01", "02"};
  plat::Label *sorteada[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  plat::Label *aposta[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15};
  // Balls 0 to 4 are numbers on dark grey and balls 5 and 6 are stars on pale red; each sits 720
  // twips right of the one before, so i = 6 starts at 120 + 4320 = 4440.
  for (int i = 0; i < 7; ++i) {
    const plat::Cor fundo = i < 5 ? cor::cinzento_escuro : cor::vermelho_palido;
    bola(*sorteada[i], 120 + 720 * i, fundo, iniciais[i]);
    bola(*aposta[i], 120 + 720 * i, fundo, iniciais[i]);
  }
  quadro(Frame1, 120, 2280, 5295, 1935, "Apostas em jogo");
  caixa(Check10, 240, 2640, 5055, "Jogar sempre com apostas diferentes", 1);
  caixa(Check1, 120, 720, 5055, "Mais Rápido (Não mostra a aposta aleatória)", 1);
  quadro(Frame2, 120, 4440, 5295, 1095, "Apostas simuladas");
  Label16.mover(120, 360, 5055, 495);
  Label16.set_back_color(cor::cinzento_claro);
  Label16.set_fonte(plat::tahoma(15.75));
  Label16.set_alignment(2);
  Label16.set_caption(QStringLiteral("0"));
  Label16.set_contagem(Frame2.caption() + QStringLiteral(": %1"));  // as its frame is titled
  quadro(Frame4, 5520, 240, 4695, 5295, "Prémios obtidos na simulação");
  List1.mover(240, 480, 4215, 4590);
  List1.set_back_color(cor::amarelo_vivo);
  List1.set_fonte(plat::tahoma(12));
  quadro(Frame5, 120, 5640, 8055, 1095, "Avisar e listar quando encontrar um destes Prémios");
  plat::CheckBox *escaloes[] = {&Check3, &Check4, &Check5, &Check6, &Check7, &Check8};
  // The six tier boxes sit 1080 twips apart and take their captions from tabela_premios; the first
  // five start ticked and the sixth does not.
  for (int i = 0; i < 6; ++i)
    caixa(*escaloes[i], 240 + 1080 * i, 480, 855, qPrintable(tabela_premios[size_t(i)]), i < 5 ? 1 : 0);
  // The first tier's box cannot be changed by the user, and correr also ticks it when no tier is
  // ticked.
  Check3.set_enabled(false);
  caixa(Check12, 6840, 6120, 1095, "Avisar", 1);
  quadro(Frame6, 8280, 5640, 1935, 1095, "Passo-a-passo");
  caixa(Check11, 240, 480, 1455, "Debug", 0);

  plat::label_botao(Label1, 360, 6840, 1575, 375, QStringLiteral("Iniciar "), cor::verde_medio,
                    cor::sistema_texto_botao);
  plat::label_botao(Label17, 2160, 6840, 1575, 375, QStringLiteral("Parar"), cor::cinzento_claro,
                    cor::sistema_texto_botao);
  // Stop starts disabled; correr enables it for the length of a run.
  Label17.set_enabled(false);
  plat::label_botao(Label20, 3840, 6840, 1815, 375, QStringLiteral("Abrir Relatório"), cor::ciano_medio,
                    cor::sistema_texto_botao);
  // Stays hidden until Form_MouseMove finds the window idle with lines in the list.
  Label20.set_visible(false);
  plat::label_botao(Label18, 7920, 6840, 1575, 375, QStringLiteral("Terminar"), cor::vermelho_vivo,
                    cor::sistema_texto_botao);
  Shape1.mover(120, 7800, 10095, 615);
  Shape1.set_shape(4);
  Shape1.preencher(cor::vermelho_medio);
  Label19.mover(360, 7920, 9615, 375);
  Label19.set_back_style(0);
  Label19.set_fore_color(cor::branco);
  Label19.set_fonte(plat::tahoma(12));
  Label19.set_alignment(2);
  Label19.set_caption(QStringLiteral("Jogando 2 apostas por semana, jogaria apenas 104 apostas por ano."));

  Label1.on_click = [this] { Label1_Click(); };
  Label17.on_click = [this] { Label17_Click(); };
  Label18.on_click = [this] { Label18_Click(); };
  Label20.on_click = [this] { Label20_Click(); };
  Check2.on_click = [this] { Check2_Click(); };
  Check10.on_click = [this] { Check10_Click(); };
  Check11.on_click = [this] { Check11_Click(); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List1, "Acertos"}});
}

// t must be 1 to 6: tier 1 is Check3 and tier 6 is Check8.
plat::CheckBox &SearchingFirstPrize::check_escalao(int t) {
  plat::CheckBox *c[] = {&Check3, &Check4, &Check5, &Check6, &Check7, &Check8};
  return *c[t - 1];
}

// ---------------------------------------------------------------- the window

void SearchingFirstPrize::Form_QueryUnload(bool &cancel, int) {
  // Closing is refused while a run is active or while Label1 is not green, that is, until correr
  // has brought back the idle look.
  if (a_correr_ || Label1.back_color() != cor::verde_medio) cancel = true;
}

void SearchingFirstPrize::Form_Unload(bool &cancel) {
  if (a_correr_ || Label1.back_color() != cor::verde_medio) cancel = true;
}

void SearchingFirstPrize::Form_MouseMove(int, int, double, double) {
  // Shown only when idle with at least one listed line; this is checked again on every mouse move
  // over the window.
  Label20.set_visible(Label1.back_color() == cor::verde_medio && List1.list_count() >= 1);
}

// Stop only turns Label1 red; the run sees it through Janela::parar, and correr turns Label1 green
// again at the end.
void SearchingFirstPrize::Label17_Click() { Label1.set_back_color(cor::vermelho_vivo); }

void SearchingFirstPrize::Label18_Click() { unload(); }

void SearchingFirstPrize::Label20_Click() { escrever_relatorio(false); }

// Check9 can be used only while Check2 is ticked; Check10_Click ties Check1 to Check10 the same
// way.
void SearchingFirstPrize::Check2_Click() { Check9.set_enabled(Check2.value() == 1); }

void SearchingFirstPrize::Check10_Click() { Check1.set_enabled(Check10.value() == 1); }

void SearchingFirstPrize::Check11_Click() {
  // Turning Debug on clears both fast boxes, so every pass writes its keys to the labels that the
  // step box then reads through texto_labels.
  if (Check11.value() != 1) return;
  Check1.set_value(0);
  Check9.set_value(0);
}

// ---------------------------------------------------------------- the run

void SearchingFirstPrize::Label1_Click() {
  // The run yields to events, so a click that arrives while it is active is ignored here.
  if (a_correr_) return;
  // With neither the drawn key nor the bet varying, the run is refused with a box.
  if (Check2.value() != 1 && Check10.value() != 1) {
    plat::msgbox(texto_corrida_invalida(Check2.caption(), Check10.caption()), plat::mb::Critical,
                 kTituloCorridaInvalida);
    return;
  }
  correr();
}

void SearchingFirstPrize::correr() {
  a_correr_ = true;
  bool algum = false;
  // When no tier is ticked, the first one is ticked, so the run has something to list.
  for (int t = 1; t <= 6; ++t) algum = algum || check_escalao(t).value() == 1;
  if (!algum) Check3.set_value(1);
  Label1.set_back_color(cor::cinzento_claro);
  Label1.set_enabled(false);
  Label17.set_back_color(cor::vermelho_vivo);
  Label17.set_enabled(true);
  Label18.set_back_color(cor::cinzento_claro);
  Label18.set_enabled(false);
  Check2.set_enabled(false);
  Check10.set_enabled(false);
  if (Check10.value() != 1) Check1.set_enabled(false);
  List1.clear();
  corrida_.passes = 0;
  // All bits set: no real count matches it, so the first mostrar after a pass writes the count.
  passes_mostrados_ = ~std::uint64_t(0);
  corrida_.sorteada_sempre_diferente = Check2.value() == 1;
  corrida_.aposta_sempre_diferente = Check10.value() == 1;

  // The generator lives on this stack frame. sorteio_ points at it only during the run, so
  // antes_de_caixa and escrever_relatorio hand it back only while it exists.
  SorteioDoisDigitos sorteio;
  sorteio_ = &sorteio;
  // The window's part of the run: the keys to be shown, the yields, the boxes and the stop.
  struct Janela {
    SearchingFirstPrize &w;
    SorteioDoisDigitos &sorteio;
    // The time slice is looked at every 16th pass (some 7 microseconds), unless every yield is
    // to run events; which of the two is read once.
    const bool ceder_sempre;
    // A view of corrida_, whose passes and keys change as the run advances.
    const CorridaLight &c;

    Janela(SearchingFirstPrize &janela, SorteioDoisDigitos &s)
        : w(janela), sorteio(s), ceder_sempre(plat::ambiente().ceder_sempre()), c(janela.corrida_) {}

    void sorteada() {
      // The first key (passes 0) is always shown; after that, only while Check9 is unticked. The
      // key is copied and flagged here, and mostrar writes it to the labels later.
      if (c.passes == 0 || w.Check9.value() != 1) {
        w.visivel_sorteada_ = c.sorteada;
        w.sorteada_por_escrever_ = true;
      }
    }
    void aposta() {
      if (c.passes == 0 || w.Check1.value() != 1) {
        w.visivel_aposta_ = c.aposta;
        w.aposta_por_escrever_ = true;
      }
    }
    void contado(int n, int e) {
      // This runs on every 16th pass (passes & 15 == 0, e.g. 0, 16, 32), or on every pass with
      // ceder_sempre, and only when ceder_devido agrees. The generator is handed back and the
      // labels brought up to date before events run; those events are where a Stop click gets in.
      if ((ceder_sempre || (c.passes & 15) == 0) && plat::ceder_devido()) {
        sorteio.devolver();
        w.publicar_partilhados();
        w.mostrar();
        plat::do_events_ja();
      }
      // In Debug, each pass shows a box with both keys and the count; answering No unticks Debug,
      // and the run goes on without boxes.
      if (w.Check11.value() == 1) {
        w.antes_de_caixa();
        const int r = plat::msgbox(texto_passo(w.texto_labels(true), w.texto_labels(false), n, e, w.Label16.caption()),
                                   plat::mb::YesNo | plat::mb::Information, kTituloPasso);
        if (r == plat::mb::RespNo) w.Check11.set_value(0);
      }
    }
    void topo(int t, int n, int e) {
      // Hits of unticked tiers change nothing on screen.
      if (w.check_escalao(t).value() != 1) return;
      w.visivel_sorteada_ = c.sorteada;
      w.visivel_aposta_ = c.aposta;
      w.sorteada_por_escrever_ = w.aposta_por_escrever_ = true;
      // Below the cap, the lines for the hit are appended and the selection moves to the
      // next-to-last line; with 10 lines that is index 8.
      if (w.List1.list_count() < kLimiteLista) {
        w.mostrar();
        for (const QString &l : grupo_acerto(linha_da_chave(c.sorteada), linha_da_chave(c.aposta), n, e, c.passes,
                                             plat::relogio().agora()))
          w.List1.add_item(l);
        w.List1.set_list_index(w.List1.list_count() - 2);
      } else {
        w.antes_de_caixa();
        plat::msgbox(kTextoListaCheia, plat::mb::Critical, kTituloListaCheia);
      }
      // Tier t's reference prize with thousands grouping and two decimals.
      const QString premio = plat::formatar(premios_referencia[size_t(t - 1)], QStringLiteral("##,##0.00€"));
      if (w.Check12.value() == 1) {
        w.antes_de_caixa();
        plat::msgbox(texto_uau(n, e, linha_da_chave(c.sorteada), linha_da_chave(c.aposta), sorteio_referencia, premio,
                               c.passes, preco_aposta),
                     plat::mb::Information, titulo_uau(n, e));
      }
    }
    // A stop request is Label1 turned red by Label17_Click.
    bool parar() const { return w.Label1.back_color() == cor::vermelho_vivo; }
  } janela(*this, sorteio);
  corrida_.correr(sorteio, janela);
  // The generator is handed back and sorteio_ cleared before sorteio goes out of scope at the end
  // of this function.
  sorteio.devolver();
  sorteio_ = nullptr;
  publicar_partilhados();
  mostrar();

  // The end of the run: the last keys as plain numbers, the idle look, the closing box, the
  // report.
  plat::Label *ls[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  plat::Label *la[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15};
  for (int i = 0; i < 7; ++i) {
    // The final keys are written as plain numbers (7), not in the two-digit form mostrar uses
    // (07).
    ls[i]->set_caption(QString::number(i < 5 ? corrida_.sorteada.numeros[size_t(i)] : corrida_.sorteada.estrelas[size_t(i - 5)]));
    la[i]->set_caption(QString::number(i < 5 ? corrida_.aposta.numeros[size_t(i)] : corrida_.aposta.estrelas[size_t(i - 5)]));
  }
  Label1.set_back_color(cor::verde_medio);
  Label1.set_enabled(true);
  Check2.set_enabled(true);
  Label17.set_enabled(false);
  Label17.set_back_color(cor::cinzento_claro);
  Label18.set_back_color(cor::vermelho_vivo);
  Label18.set_enabled(true);
  Check10.set_enabled(true);
  // a_correr_ stays set through the closing box and the report, so a click on Label1 during them
  // is still ignored.
  plat::msgbox(texto_fim_light(corrida_.passes, preco_aposta), plat::mb::Information, kTituloFimLight);
  if (List1.list_count() >= 1) escrever_relatorio(true);
  a_correr_ = false;
}

// Everything the window shows brought up to date, the generator handed back: before a box.
void SearchingFirstPrize::antes_de_caixa() {
  // Only during a run is there a generator to hand back.
  if (sorteio_) sorteio_->devolver();
  publicar_partilhados();
  mostrar();
}

// The shared slots the run leaves: the drawn key, the bet (as plain numbers) and the raw values
// behind the numbers of the key drawn last.
void SearchingFirstPrize::publicar_partilhados() {
  // Before the first pass there are no keys to publish, and the slots keep what they held.
  if (corrida_.passes == 0) return;
  auto n = [](int v) { return QString::number(v); };
  const ChaveSorteada &s = corrida_.sorteada, &a = corrida_.aposta;
  chave_atual = {n(s.numeros[0]), n(s.numeros[1]),  n(s.numeros[2]), n(s.numeros[3]),
                 n(s.numeros[4]), n(s.estrelas[0]), n(s.estrelas[1])};
  chave_comparada = {n(a.numeros[0]), n(a.numeros[1]),  n(a.numeros[2]), n(a.numeros[3]),
                     n(a.numeros[4]), n(a.estrelas[0]), n(a.estrelas[1])};
  // The raw values come from whichever key was drawn last, as aposta_por_ultimo says.
  const ChaveSorteada &ultima = corrida_.aposta_por_ultimo ? a : s;
  for (size_t i = 0; i < 5; ++i) valores_aleatorios[i] = n(ultima.valores[i]);
}

// The count and the keys to be shown, written into their labels.
void SearchingFirstPrize::mostrar() {
  const std::uint64_t passes = corrida_.passes;
  // The count is written only when it has changed and is not zero.
  if (passes_mostrados_ != passes && passes != 0) {
    passes_mostrados_ = passes;
    escrever(Label16, plat::formatar(static_cast<double>(passes), QStringLiteral("###,###,##0")));
  }
  auto pintar = [](const ChaveSorteada &k, std::array<plat::Label *, 7> ls) {
    // Labels 0 to 4 take the numbers, and labels 5 and 6 take stars 0 and 1.
    for (size_t i = 0; i < 7; ++i) escrever(*ls[i], dois_digitos(i < 5 ? k.numeros[i] : k.estrelas[i - 5]));
  };
  if (sorteada_por_escrever_) {
    sorteada_por_escrever_ = false;
    pintar(visivel_sorteada_, {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8});
  }
  if (aposta_por_escrever_) {
    aposta_por_escrever_ = false;
    pintar(visivel_aposta_, {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15});
  }
}

// A key as the labels show it, in the key line layout.
QString SearchingFirstPrize::texto_labels(bool sorteada) const {
  const plat::Label *ls[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  const plat::Label *la[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15};
  // Reads what the labels show, so with a fast box ticked this can lag behind the run's actual
  // key.
  const plat::Label *const *l = sorteada ? ls : la;
  return linha_chave({l[0]->caption(), l[1]->caption(), l[2]->caption(), l[3]->caption(), l[4]->caption(),
                      l[5]->caption(), l[6]->caption()});
}

// "probabilidades.log" from the listed hits, opened in the editor; left alone while a
// probability run holds it.
void SearchingFirstPrize::escrever_relatorio(bool fim_da_corrida) {
  // While a probability run holds the log, a box explains this and nothing is written.
  if (probabilidades::registo_em_uso()) {
    if (sorteio_) antes_de_caixa();
    plat::msgbox(texto_registo_ocupado(fim_da_corrida), plat::mb::Exclamation, kTituloRegistoOcupado);
    return;
  }
  plat::FicheiroTexto f(plat::caminho_na_pasta(kNomeRegisto));
  // The file gets a header line, a blank line, every list line in order, then the shared footer.
  f.escrever_linha(kCabecalhoRelatorio);
  f.escrever_linha(QString());
  for (const QString &l : List1.itens()) f.escrever_linha(l);
  rodape_ficheiro(f);
  // During a run, the screen is brought up to date before gravar_ou_avisar, which may show a box.
  if (sorteio_) antes_de_caixa();
  // On a failed save, the editor is not opened.
  if (!gravar_ou_avisar(f)) return;
  ficheiro_a_abrir = kNomeRegisto;
  abrir_no_editor();
}
