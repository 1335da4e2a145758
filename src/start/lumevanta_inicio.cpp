/*
 * Builds and runs the start window. The constructor lays out every control and wires each module
 * label to abrir_modulo, with a function that shows that module's window modally. Form_Load checks
 * reminders, loads the draw history into List1 and shows the first tour slide. Form_Activate reads
 * the marker files to set the message mode, may ask the terms question once per run, restarts the
 * tour timer and shows due reminders. Closing checks reminders again and may refuse; otherwise it
 * hides the window and shows the exit window, and Form_Unload ends the program.
 */
#include "start/lumevanta_inicio.h"

#include "agenda_links/Alertas.h"
#include "agenda_links/Sociedades.h"
#include "agenda_links/agenda.h"
#include "agenda_links/internet_em.h"
#include "agenda_links/pub_end_lumevanta.h"
#include "common/enderecos.h"
#include "common/historico_dados.h"
#include "common/partilhados.h"
#include "common/servicos.h"
#include "generator/desdobramentos.h"
#include "platform/eventos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "start/inicio_textos.h"
#include "statistics/EMform1.h"
#include "ticket_check/Corrigir_Boletins.h"

namespace {

namespace cor = plat::cores;

// Georgia at the given size, neither bold nor italic, optionally underlined. It is shared by the
// tour labels, the module buttons and the bottom-bar title.
plat::Fonte georgia(double tamanho, bool sublinhado = false) {
  return plat::fonte("Georgia", tamanho, false, false, sublinhado);
}

// Lays out one module button: a shape of style 4 filled with the given colour, and over it a
// transparent, centred, underlined label inset 30 units on each side. All buttons share y = 7280
// and a size of 1900 × 620. Callers space them 2030 apart (230, 2260, … 10380), which leaves a gap
// of 130 between buttons.
void botao_modulo(plat::Shape &s, plat::Label &l, int x, plat::Cor fundo, const char *texto, plat::Cor cor_texto) {
  constexpr int y = 7280, w = 1900, h = 620;
  s.mover(x, y, w, h);
  s.set_shape(4);
  s.preencher(fundo, cor::quase_preto);
  l.mover(x + 30, y + 150, w - 60, 380);
  l.set_back_style(0);
  l.set_alignment(2);
  l.set_fonte(georgia(12, true));
  l.set_fore_color(cor_texto);
  l.set_caption(QString::fromUtf8(texto));
  l.set_mouse_pointer(plat::ponteiro::mao);
}
}  // namespace

lumevanta_inicio::lumevanta_inicio() : plat::Form("lumevanta_inicio") {
  definir_tamanho(12600, 8715);
  set_picture(QStringLiteral(":/img/inicio.png"));
  set_back_color(cor::azul_marinho);
  set_icone(QStringLiteral(":/img/icone.png"));

  List1.set_visible(false);
  List2.set_visible(false);
  File1.set_visible(false);
  File1.set_pattern(QStringLiteral("*.txt"));

  Image2.mover(3900, 60, 4800, 720);
  Image2.set_picture(QStringLiteral(":/img/banner.png"));

  Label16.mover(60, 60, 3900, 300);
  Label16.set_back_style(0);
  Label16.set_alignment(2);
  Label16.set_fore_color(cor::cinzento_escuro);
  Label16.set_caption(QStringLiteral("Concordo com as Condições de Utilização!"));
  Check1.mover(90, 75, 255, 255);
  Check1.set_back_style(0);

  Label15.mover(10300, 120, 2100, 300);
  Label15.set_back_color(cor::vermelho_vivo);
  Label15.set_fore_color(cor::branco);
  Label15.set_alignment(2);
  plat::Fonte courier;
  courier.nome = QStringLiteral("Courier New");
  courier.tamanho = 9.75;
  courier.negrito = true;
  Label15.set_fonte(courier);
  // construir_historico replaces this caption on load with the version text, which also goes into
  // the window caption.
  Label15.set_caption(QStringLiteral("versão xxx.xx"));

  // The tour.
  Shape8.mover(1500, 1500, 9500, 620);
  Shape8.set_shape(4);
  Shape8.preencher(cor::vermelho_medio, cor::vermelho_escuro);
  Label11.mover(1600, 1580, 9300, 480);
  Label11.set_back_style(0);
  Label11.set_alignment(2);
  Label11.set_fore_color(cor::branco);
  Label11.set_fonte(georgia(14.25));
  Label12.mover(900, 2500, 10700, 2700);
  Label12.set_back_style(0);
  Label12.set_alignment(2);
  Label12.set_fore_color(cor::amarelo_vivo);
  Label12.set_fonte(georgia(14.25));
  // Timer1 moves the tour on every 13 s. Timer3 is enabled by each slide and hides the red title
  // bar one second later. Both start disabled: Form_Load shows the first slide and Form_Activate
  // enables Timer1.
  Timer1.set_interval(13000);
  Timer1.set_enabled(false);
  Timer3.set_interval(1000);
  Timer3.set_enabled(false);

  // The module buttons, left to right.
  botao_modulo(Shape1, Label4, 230, cor::ciano_vivo, "Analisar Sorteios", cor::preto);
  botao_modulo(Shape2, Label5, 2260, cor::verde_medio, "Verificar Apostas", cor::preto);
  botao_modulo(Shape3, Label6, 4290, cor::rosa, "Sistemas", cor::preto);
  botao_modulo(Shape9, Label1, 6320, cor::vermelho_vivo, "Agenda", cor::preto);
  botao_modulo(Shape5, Label8, 8350, cor::amarelo_vivo, "Sociedade", cor::preto);
  botao_modulo(Shape4, Label7, 10380, cor::vermelho_claro, "Internet", cor::vermelho_escuro);

  // The balance link sits just above the Sociedade button, at the same x and width (8350, 1900),
  // and opens the forum page about balances.
  Shape10.mover(8350, 6870, 1900, 330);
  Shape10.set_shape(0);
  Shape10.preencher(cor::amarelo_vivo, cor::amarelo_medio);
  Label19.mover(8380, 6910, 1840, 260);
  Label19.set_back_style(0);
  Label19.set_alignment(2);
  Label19.set_fore_color(cor::vermelho_escuro);
  plat::Fonte tahoma;
  tahoma.sublinhado = true;
  Label19.set_fonte(tahoma);
  Label19.set_caption(QStringLiteral("Verifique o seu Saldo"));
  Label19.set_mouse_pointer(plat::ponteiro::mao);

  // The dark bar along the bottom edge.
  Shape7.mover(0, 8115, 12600, 600);
  Shape7.preencher(cor::azul_noite);
  Shape7.set_border_width(0);
  Label14.mover(240, 8255, 3600, 330);
  Label14.set_back_style(0);
  Label14.set_fore_color(cor::branco);
  Label14.set_fonte(georgia(12));
  Label9.mover(7600, 8275, 4700, 300);
  Label9.set_back_style(0);
  Label9.set_alignment(1);
  Label9.set_fore_color(cor::branco);
  Label9.set_caption(enderecos::email);

  faq.set_caption(QStringLiteral("Respostas às perguntas mais frequentes"));
  formatodaschaves.set_caption(QStringLiteral("Sobre a formatação e compatibilidade das chaves"));
  formatodaschaves.set_checked(true);
  more_next_days.set_caption(QStringLiteral("(mais opções em breve)"));
  more_next_days.set_enabled(false);
  last_sep.set_caption(QStringLiteral("-"));
  contacto.set_caption(QStringLiteral("contacto; ") + enderecos::email);
  contacto.set_checked(true);
  contacto.set_enabled(false);

  // Timer3's handler runs once per slide: it hides Shape8 and disables itself until
  // mostrar_diapositivo enables it again.
  Timer1.on_timer = [this] { mostrar_diapositivo(); };
  Timer3.on_timer = [this] {
    Shape8.set_visible(false);
    Timer3.set_enabled(false);
  };
  // Analysis, ticket check, systems and agenda pass true, so in mode 2 they may first ask the
  // terms question. Sociedade and Internet always open without asking.
  Label4.on_click = [this] { abrir_modulo(true, [] { EMform1::get().show_modal(); }); };
  Label5.on_click = [this] { abrir_modulo(true, [] { Corrigir_Boletins::get().show_modal(); }); };
  Label6.on_click = [this] { abrir_modulo(true, [] { desdobramentos::get().show_modal(); }); };
  Label1.on_click = [this] { abrir_modulo(true, [] { Alertas::get().show_modal(); }); };
  Label8.on_click = [this] { abrir_modulo(false, [] { Sociedades::get().show_modal(); }); };
  Label7.on_click = [this] { abrir_modulo(false, [] { internet_em::get().show_modal(); }); };
  // Clicking the caption toggles the check box between 0 and 1, just as clicking the box itself
  // does.
  Label16.on_click = [this] { Check1.set_value(Check1.value() == 1 ? 0 : 1); };
  Label19.on_click = [] { abrir_endereco(enderecos::forum_saldos); };
  formatodaschaves.on_click = [] { abrir_endereco(enderecos::forum_formato_chaves); };

  // Moving over the check box, its caption or the four module labels that may ask the terms
  // question lights the caption white. Form_MouseMove over the bare form turns it grey again,
  // which gives a hover highlight.
  const auto ilumina = [this](int, int, double, double) { iluminar_condicoes(); };
  for (plat::Control *c : std::initializer_list<plat::Control *>{&Check1, &Label16, &Label1, &Label4, &Label5, &Label6})
    c->on_mouse_move = ilumina;
  Check1.set_rotulo(Label16);  // the check box's caption is the label over it
}

// Changes only grey to white, so repeated mouse-move events do nothing once the caption is lit.
void lumevanta_inicio::iluminar_condicoes() {
  if (Label16.fore_color() == cor::cinzento_escuro) Label16.set_fore_color(cor::branco);
}

void lumevanta_inicio::Form_MouseMove(int, int, double, double) {
  if (Label16.fore_color() == cor::branco) Label16.set_fore_color(cor::cinzento_escuro);
}

// Sets alertas_pendentes to 1 when the earliest dated reminder is due, and never sets it back to
// 0: callers reset it after acting on it. The Alertas window is unloaded after its list has been
// read.
void lumevanta_inicio::verificar_alertas() {
  // The list is sorted, so its first dated line is the earliest reminder; lines without a
  // date (which may sort before it) are never due.
  const QDate hoje = plat::relogio().hoje();
  for (const QString &linha : Alertas::get().List1.itens())
    if (agenda::datada(linha)) {
      if (agenda::devido(linha, hoje)) alertas_pendentes = 1;
      break;
    }
  Alertas::get().unload();
}

// Order matters. Reminders are checked first, so Form_Activate can warn about them. Label14 is set
// before construir_historico, which reads it to build the caption. The slide index is reset before
// the first slide is shown, and List1 is exported only after construir_historico has filled it.
void lumevanta_inicio::Form_Load() {
  verificar_alertas();
  Label14.set_caption(QStringLiteral("Lumevanta 5+2"));
  ficheiro_a_abrir = plat::caminho_na_pasta(QStringLiteral("chaves.txt"));
  construir_historico();
  diapositivo_atual = 0;
  mostrar_diapositivo();
  exportar_sorteios(List1.itens());
}

// Fills List1 from historico() and List2 with the normalised reference prize texts, and sets the
// bet price, the reference draw and the prize values. The version goes into Label15 before the
// caption is built from Label14 and Label15. The list is left on its last line, and total_sorteios
// takes its count; the statistics window compares its own list against this total to tell a
// filtered list from the whole history.
void lumevanta_inicio::construir_historico() {
  List1.clear();
  List1.definir_itens(historico());
  preco_aposta = kPrecoAposta;
  for (const QString &t : textos_premios_referencia) List2.add_item(normalizar_premio(t));
  sorteio_referencia = kSorteioReferencia;
  Label15.set_caption(QStringLiteral("Versão 790.02"));
  valores_por_premio = valores_premios_referencia();
  set_caption(Label14.caption() + QStringLiteral(" ") + Label15.caption() +
              QStringLiteral(" - Módulo Inicial - Página de Suporte: ") + enderecos::pagina_suporte +
              QStringLiteral(" - ") + textos_inicio::credito_caption + plat::data_geral(plat::relogio().agora()));
  List1.set_list_index(List1.list_count() - 1);
  total_sorteios = List1.list_count();
  premios_referencia = valores_por_premio;
}

// An index outside 0..5 wraps to 0. After slide 5 the index becomes 6, so the next tick shows
// slide 0. Each call shows the title bar and re-enables Timer3, so the bar is hidden a second
// later. The index is advanced after showing, so it always points at the next slide.
void lumevanta_inicio::mostrar_diapositivo() {
  if (diapositivo_atual > 5 || diapositivo_atual < 0) diapositivo_atual = 0;
  const auto &d = textos_inicio::diapositivos[size_t(diapositivo_atual)];
  Label11.set_caption(d.titulo);
  Shape8.set_visible(true);
  Timer3.set_enabled(true);
  Label12.set_caption(d.linhas.join(plat::CR));
  ++diapositivo_atual;
}

void lumevanta_inicio::definir_modo_mensagens() {
  File1.set_path(plat::pasta_atual());
  File1.refresh();
  // The markers are looked up in the folder itself: the file list stops at 32767 names.
  if (plat::existe_na_pasta(QStringLiteral("allmsgboxoff.txt")))
    modo_mensagens = 0;
  else if (plat::existe_na_pasta(QStringLiteral("msgboxoff.txt")))
    modo_mensagens = 1;
  else
    modo_mensagens = 2;
}

// Stores the Yes/No answer in resposta_condicoes instead of returning it. Callers read the field
// right after the call.
void lumevanta_inicio::perguntar_condicoes() {
  resposta_condicoes = plat::msgbox(textos_inicio::texto_condicoes(), plat::mb::Exclamation | plat::mb::YesNo,
                                    QStringLiteral("Concorda com estas Condições de Utilização?"));
}

// Runs on every activation, so the marker files are read again each time. In mode 1 the question
// is asked once per run, guarded by condicoes_perguntadas, and a No ends the program. Mode 0 never
// asks. In mode 2 the question is left to abrir_modulo.
void lumevanta_inicio::Form_Activate() {
  definir_modo_mensagens();
  if (modo_mensagens == 1 && condicoes_perguntadas == 0) {
    condicoes_perguntadas = 1;
    perguntar_condicoes();
    if (resposta_condicoes == plat::mb::RespNo) {
      plat::msgbox(QStringLiteral("Você não concordou com as Condições de Utilização e, uma vez que não concorda, "
                                  "você não deve utilizar este programa..."),
                   plat::mb::Critical, QStringLiteral("Você não concordou com as Condições de Utilização..."));
      plat::terminar_programa();
    }
  }
  // Re-enabled on each activation because abrir_modulo disables the timer before opening a module.
  // The tour goes on when this window is activated again.
  Timer1.set_enabled(true);
  // The flag is cleared before the warning, so each due check warns once.
  if (alertas_pendentes == 1) {
    alertas_pendentes = 0;
    plat::msgbox(QStringLiteral("Atenção, existem Alertas para resolver!"), plat::mb::Critical,
                 QStringLiteral("-> Abra a Agenda e resolva, por favor..."));
    Alertas::get().show_modal();
  }
}

// Asks only when the caller requests it, the mode is 2 and the box is unticked. A No cancels the
// opening; any other answer goes ahead. A Yes does not tick the box, so the next such opening asks
// again.
void lumevanta_inicio::abrir_modulo(bool com_condicoes, void (*abrir)()) {
  if (com_condicoes && modo_mensagens == 2 && Check1.value() == 0) {
    perguntar_condicoes();
    if (resposta_condicoes == plat::mb::RespNo) return;
  }
  Timer1.set_enabled(false);
  abrir();
}

// Reads the agenda again, so a reminder that fell due during the session also blocks the exit. If
// the agenda saved normally, the exit is always cancelled and the agenda is opened. Only when
// saving failed can the user answer Yes and leave anyway.
void lumevanta_inicio::Form_QueryUnload(bool &cancel, int) {
  verificar_alertas();
  if (alertas_pendentes == 1) {
    alertas_pendentes = 0;
    // When the agenda could not be saved, the due reminder cannot be resolved on disk: the
    // user is told so and may still leave.
    if (!agenda::gravacao_falhada() ||
        plat::msgbox(QStringLiteral("Existem Alertas para resolver, mas não foi possível gravar a Agenda "
                                    "(alertas.dat): os Alertas não foram gravados.") +
                         plat::CR + plat::CR + QStringLiteral("Quer sair mesmo assim?"),
                     plat::mb::YesNo | plat::mb::Exclamation,
                     QStringLiteral("Atenção -> existem Alertas para resolver!")) != plat::mb::RespYes) {
      cancel = true;
      plat::msgbox(QStringLiteral("-> Abra a Agenda e resolva, por favor..."), plat::mb::Critical,
                   QStringLiteral("Atenção -> existem Alertas para resolver!"));
      Alertas::get().show_modal();
      return;
    }
  }
  // Hides this window instead of unloading it, then shows the exit window modally; Form_Unload
  // ends the program when this window finally unloads.
  hide_form();
  pub_end_lumevanta::get().show_modal();
}

void lumevanta_inicio::Form_Unload(bool &) {
  // The exit window closed some other way than "Fechar": the run ends all the same.
  plat::terminar_programa();
}
