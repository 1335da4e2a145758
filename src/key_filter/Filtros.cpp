#include "key_filter/Filtros.h"

#include <climits>

#include "common/chaves.h"
#include "common/figuras.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "key_filter/enderecos_filtros.h"
#include "key_filter/filtragem.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"

using namespace filtragem;

namespace {

namespace cor = plat::cores;

constexpr int kListaFiguras = 6240;  // left edge of the figure list, where the ticked figures cover it
constexpr int kFora = 13245;         // beyond the right edge of the window

const QString kDescanso =
    QStringLiteral("Selecione o ficheiro desejado e filtre as chaves de acordo com os Critérios definidos por si...");
const QString kFiltrado = QStringLiteral(
    "Atenção! O ficheiro já foi filtrado! Pode continuar a filtrar ou recomeçar de novo em -> visualizar chaves");
const QString kManter = QStringLiteral("manter");
const QString kExcluir = QStringLiteral("excluír");
const QString kMarcadorLivre = QStringLiteral("Label72 - Manter ou Excluír?");
const QString kTituloCondicoes = QStringLiteral("Excluír/Manter chaves com estas condições!");
const QString kTituloFiguras = QStringLiteral("Excluír/Manter chaves com estas figuras!");

void titulo(plat::Label &l, int esq, int topo, int largura, int altura, const QString &legenda) {
  l.mover(esq, topo, largura, altura);
  l.set_back_color(cor::preto);
  l.set_fore_color(cor::branco);
  l.set_alignment(2);
  l.set_fonte(plat::tahoma(9, true));
  l.set_caption(legenda);
}

int inteiro(double v) { return v >= double(INT_MAX) ? INT_MAX : v <= double(INT_MIN) ? INT_MIN : int(v); }

// The pair of the shared limits that holds the bounds of a kind, when it has one.
Limite *limite_do_tipo(int t) {
  Limite *pares[] = {&limites_condicoes.soma,  &limites_condicoes.bola1, &limites_condicoes.bola2,
                     &limites_condicoes.bola3, &limites_condicoes.bola4, &limites_condicoes.bola5};
  return t >= 0 && t < 6 ? pares[t] : nullptr;
}

CamposChave campos_de(const QString &chave) {
  CamposChave k;
  ler_campos_chave(chave, k);
  return k;
}

}  // namespace

Filtros::Filtros() : plat::Form("Filtros") {
  definir_tamanho(13245, 9660);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 -> Módulo Filtragem de Chaves"));
  set_icone(QStringLiteral(":/img/icone.png"));

  // The file choice and the key list with its count line.
  Combo1.mover(120, 120, 3480, 315);
  Combo1.set_back_color(cor::amarelo_vivo);
  Combo1.set_fonte(plat::tahoma(9));
  Combo1.set_enabled(false);
  Combo1.on_click = [this] { Combo1_Click(); };
  plat::label_botao(Label62, 3720, 120, 2280, 315, QStringLiteral("visualizar chaves"), cor::laranja, cor::preto,
                    plat::tahoma(9, true), plat::ponteiro::mao);
  Label62.on_click = [this] { Label62_Click(); };
  List3.mover(120, 540, 3480, 6420);
  List3.set_fonte(plat::fonte("Courier New", 9, false));
  List3.on_click = [this] { selecionar_chave(); };
  Label110.mover(120, 7020, 3480, 315);
  Label110.set_back_color(cor::cinzento_escuro);
  Label110.set_fore_color(cor::branco);
  Label110.set_alignment(2);
  Label110.set_fonte(plat::tahoma(9, true));
  Label110.set_caption(QStringLiteral("nr chaves na ListBox"));
  Label110.set_anunciada();  // a reader hears the count a load or a run ends with
  Timer1.set_interval(500);
  Timer1.on_timer = [this] { Timer1_Timer(); };

  // The key grid, to the right of the key list.
  Label69.mover(3720, 540, 2400, 3480);
  Label69.set_back_color(cor::cinzento);
  Label69.set_caption(QString());
  Label73.mover(4200, 4140, 1440, 1800);
  Label73.set_back_color(cor::cinzento);
  Label73.set_caption(QString());
  for (int k = 1; k <= 61; ++k) {
    const QByteArray nome = "Label" + QByteArray::number(k);
    auto l = std::make_unique<plat::Label>(this, nome.constData());
    l->set_back_color(cor_celula_livre);
    l->set_fore_color(cor::preto);
    l->set_fonte(plat::tahoma(8.25, true));
    celulas.push_back(std::move(l));
  }
  grelha = grelha_de_labels(*this, 1, 51);
  dispor_grelha(grelha, 3892, 712, 4432, 4372);

  // The figure list and its buttons.
  titulo(Label63, kListaFiguras, 120, 6795, 315, kTituloFiguras);
  List2.mover(kListaFiguras, 480, 6795, 4680);
  List2.set_back_color(cor::vermelho_palido);
  List2.set_fonte(plat::tahoma(9));
  List5.mover(kFora, 480, 6795, 4680);
  List5.set_fonte(plat::tahoma(9));
  List5.set_visible(false);
  plat::label_botao(Label70, kListaFiguras, 5280, 3330, 375, QStringLiteral("Manter!"), cor::verde_medio,
                    cor::verde_profundo, plat::tahoma(11.25, true), plat::ponteiro::mao);
  plat::label_botao(Label68, 9705, 5280, 3330, 375, QStringLiteral("Excluír"), cor::vermelho_vivo, cor::branco,
                    plat::tahoma(11.25, true), plat::ponteiro::mao);
  Label70.on_click = [this] { Label70_Click(); };
  Label68.on_click = [this] { Label68_Click(); };

  // The condition filter.
  titulo(Label65, kListaFiguras, 5880, 6795, 315, kTituloCondicoes);
  Combo2.mover(kListaFiguras, 6300, 2520, 315);
  Combo2.set_fonte(plat::tahoma(9));
  Combo2.on_click = [this] { Combo2_Click(); };
  Text1.mover(8880, 6300, 1200, 315);
  Text1.set_fonte(plat::tahoma(9, true));
  Text1.set_alignment(2);
  Text1.set_text(QStringLiteral("Text1"));
  Label67.mover(10200, 6330, 2835, 315);
  Label67.set_back_style(0);
  Label67.set_fonte(plat::tahoma(9));
  Label67.set_caption(QStringLiteral("Label67"));
  plat::label_botao(Label66, kListaFiguras, 6780, 3330, 375, QStringLiteral("Manter!"), cor::verde_medio,
                    cor::verde_profundo, plat::tahoma(11.25, true), plat::ponteiro::mao);
  plat::label_botao(Label71, 9705, 6780, 3330, 375, QStringLiteral("Excluír"), cor::vermelho_vivo, cor::branco,
                    plat::tahoma(11.25, true), plat::ponteiro::mao);
  Label66.on_click = [this] { Label66_Click(); };
  Label71.on_click = [this] { Label71_Click(); };
  Label72.set_visible(false);
  Label72.set_caption(kMarcadorLivre);

  // The four filter buttons light the status bar while the list is filtered.
  for (plat::Label *l : {&Label66, &Label71, &Label70, &Label68})
    l->on_mouse_move = [this, l](int, int, double, double) {
      if (l->enabled()) acao_MouseMove();
    };

  // Buttons and the status bar.
  plat::label_botao(Label100, 120, 7560, 1800, 420, QStringLiteral("Fechar"), cor::vermelho_medio, cor::branco,
                    plat::tahoma(11.25, true), plat::ponteiro::mao);
  plat::label_botao(Label64, 2040, 7560, 2400, 420, QStringLiteral("Perceber as figuras"), cor::verde_medio, cor::preto,
                    plat::tahoma(9, true), plat::ponteiro::mao);
  plat::label_botao(Label89, 4560, 7560, 2400, 420, QStringLiteral("Sobre este Módulo!"), cor::laranja, cor::preto,
                    plat::tahoma(9, true), plat::ponteiro::mao);
  Label100.on_click = [this] { Label100_Click(); };
  Label64.on_click = [this] { Label64_Click(); };
  Label89.on_click = [this] { Label89_Click(); };
  Shape1.mover(60, 8160, 13035, 600);
  Shape1.set_shape(4);
  Shape1.set_back_style(1);
  Shape1.set_back_color(cor::preto);
  Label108.mover(240, 8280, 12675, 360);
  Label108.set_back_style(0);
  Label108.set_fore_color(cor::branco);
  Label108.set_alignment(2);
  Label108.set_fonte(plat::tahoma(9, true));
  Label108.set_caption(kDescanso);

  // Out of sight.
  File1.set_visible(false);
  File1.set_pattern(QStringLiteral("*.txt"));
  List1.set_visible(false);

  // The debug menu.
  debug.set_caption(QStringLiteral("-> Click aqui para fazer o Debug -> Análise e Mensagens de Aviso!"));
  debug_off.set_caption(QStringLiteral("Debug Desligado"));
  analisar_tudo.set_caption(QStringLiteral("Analisar todas as chaves do ficheiro"));
  analisar_aceites.set_caption(QStringLiteral("Analisar todas as chaves apuradas"));
  analisar_rejeitadas.set_caption(QStringLiteral("Analisar todas as chaves rejeitadas"));
  debug_off.set_checked(true);
  debug_off.on_click = [this] { debug_off_Click(); };
  analisar_tudo.on_click = [this] { analisar_tudo_Click(); };
  analisar_aceites.on_click = [this] { analisar_aceites_Click(); };
  analisar_rejeitadas.on_click = [this] { analisar_rejeitadas_Click(); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&Combo1, "Ficheiros"}, {&List3, "Chaves"}, {&List2, "Figuras"}, {&Combo2, "Condição"},
                {&Text1, "Mínimo-máximo"}});
  // The two pairs of buttons: by figures (the list above them) and by the condition.
  plat::nomear({{&Label70, "Manter! as chaves com estas figuras"}, {&Label68, "Excluír as chaves com estas figuras"},
                {&Label66, "Manter! as chaves com esta condição"}, {&Label71, "Excluír as chaves com esta condição"}});
}

// ---------------------------------------------------------------- opening and closing

void Filtros::Form_Load() {
  // The selection made here only chooses the file: the window reads it once, when it is
  // first shown, so that its waiting status paints.
  abrindo_ = true;
  for (const QString &f : lista_figuras()) List2.add_item(f);
  listar_ficheiros(File1);
  int lembrado = 0;
  for (int i = 0; i < File1.list_count(); ++i) {
    Combo1.add_item(File1.item(i));
    if (File1.item(i).toLower() == QStringLiteral("chaves.txt")) lembrado = i;
  }
  for (const TipoCondicao &t : tipos_condicao()) Combo2.add_item(t.item);
  Combo2.set_list_index(0);
  if (File1.list_count() > 0) {
    Combo1.set_list_index(lembrado);
    Combo1.set_enabled(true);
  }
  abrindo_ = false;
}

void Filtros::Form_Activate() {
  if (ativado_) return;
  ativado_ = true;
  leitura_de_abertura_ = true;
  carregar_ficheiro();
}

void Filtros::Form_QueryUnload(bool &cancel, int) {
  if (!ocupado_ && Label66.enabled()) return;
  cancel = true;
  plat::msgbox(QStringLiteral("-> Deixe terminar a tarefa que está em curso!"), plat::mb::Critical,
               QStringLiteral("-> Aguarde um momento, por favor..."));
}

void Filtros::Label100_Click() { unload(); }
void Filtros::Label64_Click() { abrir_endereco(enderecos_filtros::figuras); }
void Filtros::Label89_Click() { abrir_endereco(enderecos_filtros::modulo); }

// ---------------------------------------------------------------- busy and idle

void Filtros::entrar_ocupado() {
  ocupado_ = true;
  for (plat::Control *c : std::initializer_list<plat::Control *>{&List3, &Combo1, &Combo2, &Text1, &List2})
    c->set_enabled(false);
  for (plat::Label *l : {&Label66, &Label71, &Label70, &Label68, &Label62, &Label100}) {
    l->set_back_color(cor::cinzento_claro);
    l->set_enabled(false);
  }
}

void Filtros::voltar_a_livre() {
  for (plat::Control *c : std::initializer_list<plat::Control *>{&List3, &Combo1, &Combo2, &Text1, &List2})
    c->set_enabled(true);
  Label66.set_back_color(cor::verde_medio);
  Label71.set_back_color(cor::vermelho_vivo);
  Label70.set_back_color(cor::verde_medio);
  Label68.set_back_color(cor::vermelho_vivo);
  Label62.set_back_color(cor::laranja);
  Label100.set_back_color(cor::vermelho_medio);
  for (plat::Label *l : {&Label66, &Label71, &Label70, &Label68, &Label62, &Label100}) l->set_enabled(true);
  ocupado_ = false;
}

void Filtros::Form_MouseMove(int, int, double, double) {
  if (Label100.enabled() && Shape1.back_color() == cor::vermelho_vivo) Shape1.set_back_color(cor::preto);
}

void Filtros::acao_MouseMove() {
  if (List3.list_count() < chaves_carregadas()) Shape1.set_back_color(cor::vermelho_vivo);
}

int Filtros::chaves_carregadas() const { return inteiro(plat::val(valores_aleatorios[0])); }

// ---------------------------------------------------------------- loading

void Filtros::Combo1_Click() {
  if (abrindo_ || ocupado_) return;
  carregar_ficheiro();
}

void Filtros::Label62_Click() {
  if (ocupado_) return;
  carregar_ficheiro();
}

// Reads the chosen file into List1 and arms the timer that extracts its keys. A file that
// cannot be read is named in a box and leaves the key list empty.
void Filtros::carregar_ficheiro() {
  if (ocupado_) return;
  entrar_ocupado();
  a_ler_ = true;
  Shape1.set_back_color(cor::vermelho_vivo);
  const QString nome = Combo1.list_index() >= 0 ? Combo1.text() : QString();
  // No file to read: a folder gone is told (at the opening, its listing has told it).
  if (nome.isEmpty() && !leitura_de_abertura_) pasta_ou_avisar();
  Label108.set_caption((QStringLiteral("aguarde, por favor! estou a carregar o ficheiro ") + nome).toUpper());
  List1.clear();
  // Read by the bytes the file was listed under: another name may read the same.
  const bool lido = !nome.isEmpty() &&
                    ler_linhas_ficheiro(List1, plat::caminho_na_pasta(File1.exact_name(Combo1.list_index(), nome)), {}, true);
  if (!lido) List1.clear();
  a_ler_ = false;
  List3.clear();
  Label108.set_caption(
      QStringLiteral("espere mais um pouco, por favor. excluindo todas as linhas que não são chaves...").toUpper());
  Shape1.set_back_color(cor::vermelho_medio);
  Timer1.set_enabled(true);
}

void Filtros::Timer1_Timer() {
  // The extraction needs the whole file: while a read is under way it waits for the next tick.
  if (a_ler_) return;
  Timer1.set_enabled(false);
  std::vector<QString> chaves;
  extrair_chaves(List1.itens(), chaves, size_t(plat::ListBox::LIMITE));
  List3.definir_itens(std::move(chaves));
  valores_aleatorios[0] = QString::number(List3.list_count());
  Label108.set_caption(kDescanso);
  Shape1.set_back_color(cor::preto);
  mostrar_contagem_filtros();
  voltar_a_livre();
  // The window was shown with its boxes fenced off by this read, so the focus went to a
  // clickable label: it goes to the file box, the first of them, as in every other window.
  if (leitura_de_abertura_) {
    leitura_de_abertura_ = false;
    Combo1.set_focus();
  }
}

void Filtros::mostrar_contagem_filtros() {
  const int n = List3.list_count();
  const int m = chaves_carregadas();
  const QString padrao = QStringLiteral("###,###,##0");
  Label110.set_caption(plat::formatar(n, padrao) + QStringLiteral(" chaves de ") + plat::formatar(m, padrao));
  if (n > 0) List3.set_list_index(0);
  Label110.set_back_color(n < m ? cor::vermelho_vivo : cor::cinzento_escuro);
  if (n < m) Label108.set_caption(kFiltrado);
}

// ---------------------------------------------------------------- key selection

void Filtros::selecionar_chave() {
  limpar_grelha(grelha);
  const int i = List3.list_index();
  if (i < 0) return;
  chave_atual = campos_texto_chave(List3.item(i));
  const ChaveTexto &t = chave_atual;
  auto valor = [](const QString &campo) { return inteiro(plat::val(campo)); };
  chave_atual_valores.numero1 = valor(t.numero1);
  chave_atual_valores.numero2 = valor(t.numero2);
  chave_atual_valores.numero3 = valor(t.numero3);
  chave_atual_valores.numero4 = valor(t.numero4);
  chave_atual_valores.numero5 = valor(t.numero5);
  chave_atual_valores.estrela1 = valor(t.estrela1);
  chave_atual_valores.estrela2 = valor(t.estrela2);
  zerar_contagem(contagem_figuras);
  for (const QString *n : {&t.numero1, &t.numero2, &t.numero3, &t.numero4, &t.numero5}) {
    texto_auxiliar = *n;
    marcar_numero_e_contar(grelha);
  }
  for (const QString *e : {&t.estrela1, &t.estrela2}) {
    texto_auxiliar = *e;
    marcar_estrela(grelha);
  }
}

void Filtros::mostrar_chave(int i) { List3.set_list_index(i); }

void Filtros::ceder(int i) {
  // The selection (and with it the grid) moves only when the window is about to be painted.
  if (plat::ceder_devido()) mostrar_chave(i);
  plat::do_events();
}

// ---------------------------------------------------------------- debug menu

void Filtros::marcar_debug(plat::Menu &m) {
  for (plat::Menu *x : {&debug_off, &analisar_tudo, &analisar_aceites, &analisar_rejeitadas}) x->set_checked(x == &m);
}
void Filtros::debug_off_Click() { marcar_debug(debug_off); }
void Filtros::analisar_tudo_Click() { marcar_debug(analisar_tudo); }
void Filtros::analisar_aceites_Click() { marcar_debug(analisar_aceites); }
void Filtros::analisar_rejeitadas_Click() { marcar_debug(analisar_rejeitadas); }

// ---------------------------------------------------------------- condition filter

void Filtros::Combo2_Click() {
  const int t = Combo2.list_index();
  if (t < 0 || t >= kTiposCondicao) return;
  const TipoCondicao &k = tipos_condicao()[size_t(t)];
  Text1.set_max_length(k.comprimento);
  Text1.set_text(k.padrao);
  Label67.set_caption(k.ajuda);
}

void Filtros::Label66_Click() { aplicar_condicao(); }

void Filtros::Label71_Click() {
  if (ocupado_) return;
  Label72.set_caption(kExcluir);
  aplicar_condicao();
}

void Filtros::aplicar_condicao() {
  if (ocupado_) return;
  // 1. The mode.
  if (Label72.caption() != kExcluir) Label72.set_caption(kManter);
  const bool manter = Label72.caption() == kManter;
  // 2. Something to filter.
  if (List3.list_count() == 0) {
    plat::msgbox(texto_lista_vazia, plat::mb::Critical, titulo_lista_vazia);
    Label72.set_caption(QString());
    return;
  }
  // 3-4. The range, kept in the shared limits for the sum and the balls, then checked.
  const int t = std::max(0, Combo2.list_index());
  const IntervaloLido r = ler_intervalo(Text1.text(), t);
  if (Limite *l = limite_do_tipo(t)) *l = Limite{r.minimo, inteiro(r.maximo)};
  if (!intervalo_aceite(r, t)) {
    plat::msgbox(texto_recusa(r, t), plat::mb::Critical, titulo_recusa);
    Label72.set_caption(QString());
    return;
  }
  // 5. Confirmation.
  if (plat::msgbox(texto_confirmacao(r, t, manter), plat::mb::YesNo | plat::mb::Information, titulo_confirmacao) !=
      plat::mb::RespYes) {
    Label72.set_caption(QString());
    return;
  }
  // 6. Busy.
  Label65.set_back_color(manter ? cor::verde_medio : cor::vermelho_vivo);
  Label65.set_caption(manter ? QStringLiteral("Manter chaves com estas condições!")
                             : QStringLiteral("Excluír chaves com estas condições!"));
  entrar_ocupado();
  List1.clear();
  // 7. One pass over the keys, collecting those that stay.
  const std::vector<QString> chaves = List3.itens();
  std::vector<QString> ficam;
  ficam.reserve(chaves.size());
  for (size_t i = 0; i < chaves.size(); ++i) {
    const int valor = valor_condicao(campos_de(chaves[i]), t);
    const bool fica = no_intervalo(valor, r) == manter;
    if (fica) ficam.push_back(chaves[i]);
    const bool caixa = analisar_tudo.checked() || (fica ? analisar_aceites.checked() : analisar_rejeitadas.checked());
    if (caixa) {
      mostrar_chave(int(i));
      const QString texto = texto_debug_condicao(fica, chaves[i], explicacao_condicao(t, valor, r, manter));
      const int resposta = fica ? plat::msgbox(texto, plat::mb::YesNo | plat::mb::Information, titulo_aceite_condicao)
                                : plat::msgbox(texto, plat::mb::YesNo | plat::mb::Critical, titulo_rejeitada_condicao);
      if (resposta == plat::mb::RespNo) debug_off_Click();
    }
    ceder(int(i));
  }
  // 8. The keys that stayed replace the list.
  List1.definir_itens(std::move(ficam));
  List3.definir_itens(List1.itens());
  mostrar_contagem_filtros();
  // 9. Idle again.
  voltar_a_livre();
  Label72.set_caption(QString());
  Label65.set_back_color(cor::preto);
  Label65.set_caption(kTituloCondicoes);
}

// ---------------------------------------------------------------- figure filter

void Filtros::Label70_Click() {
  if (ocupado_) return;
  Label72.set_caption(kManter);
  filtrar_figuras();
}

void Filtros::Label68_Click() { filtrar_figuras(); }

void Filtros::filtrar_figuras() {
  // 1. Nothing starts while a load or another run is under way.
  if (!List3.enabled() || ocupado_) return;
  // 2. The mode.
  if (Label72.caption() != kManter) Label72.set_caption(kExcluir);
  const bool manter = Label72.caption() == kManter;
  // 3-4. Refusals: no figure ticked first, then no key.
  MarcasFiguras marcas;
  for (int i = 0; i < kFiguras && i < List2.list_count(); ++i)
    if (List2.selected(i)) marcas.set(size_t(i));
  if (marcas.none()) {
    plat::msgbox(texto_sem_figuras, plat::mb::Critical, titulo_sem_figuras);
    Label72.set_caption(QString());
    return;
  }
  if (List3.list_count() == 0) {
    plat::msgbox(texto_lista_vazia, plat::mb::Critical, titulo_lista_vazia);
    Label72.set_caption(QString());
    return;
  }
  // 5. The ticked figures cover the checklist during the run.
  List5.clear();
  for (int i = 0; i < kFiguras; ++i)
    if (marcas.test(size_t(i))) List5.add_item(List2.item(i));
  List5.set_back_color(List2.back_color());
  List5.set_left(kListaFiguras);
  List5.set_visible(true);
  // 6-7. Busy, and the heading says what the run does.
  entrar_ocupado();
  Label63.set_back_color(manter ? cor::verde_medio : cor::vermelho_vivo);
  Label63.set_caption(manter ? QStringLiteral("Manter chaves com estas figuras!")
                             : QStringLiteral("Excluír chaves com estas figuras!"));
  // 8. One pass over the keys.
  List1.clear();
  const std::vector<QString> chaves = List3.itens();
  std::vector<QString> ficam;
  ficam.reserve(chaves.size());
  for (size_t i = 0; i < chaves.size(); ++i) {
    const CamposChave k = campos_de(chaves[i]);
    const ContagemFiguras c = contar_chave(k.numeros);
    const int decisiva = familia_decisiva(k, c, marcas);
    const bool fica = (decisiva >= 0) == manter;
    if (fica) ficam.push_back(chaves[i]);
    const bool caixa = analisar_tudo.checked() || (fica ? analisar_aceites.checked() : analisar_rejeitadas.checked());
    if (caixa) {
      mostrar_chave(int(i));
      const CaixaFiguras cx = caixa_figuras(chaves[i], k, c, decisiva, manter);
      if (plat::msgbox(cx.texto, plat::mb::YesNo | (cx.aceite ? plat::mb::Information : plat::mb::Critical),
                       cx.titulo) == plat::mb::RespNo)
        debug_off_Click();
    }
    ceder(int(i));
  }
  // 9-10. The keys that stayed replace the list.
  List1.definir_itens(std::move(ficam));
  List3.definir_itens(List1.itens());
  mostrar_contagem_filtros();
  // 11-12. Idle again.
  voltar_a_livre();
  List5.set_visible(false);
  List5.set_left(kFora);
  Label72.set_caption(kMarcadorLivre);
  Label63.set_back_color(cor::preto);
  Label63.set_caption(kTituloFiguras);
}
