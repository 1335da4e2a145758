/*
 * Runs a reminders window whose list mirrors the reminder file in the current folder. The
 * constructor places every control and binds the click, key and change handlers. Form_Load reads
 * the file into List1, fills the year, month and day combos and picks today's date. Add, Modify
 * and Delete edit List1 and mark unsaved work by repainting Label6, which alterado() reads back.
 * salvar() writes List1 to the file, but refuses when the load was incomplete and asks first when
 * the file's state differs from the state recorded at load or last save. Form_Unload asks about
 * unsaved work and can cancel the close.
 */
#include "agenda_links/Alertas.h"

#include "agenda_links/agenda.h"
#include "agenda_links/enderecos_links.h"
#include "agenda_links/estilo.h"
#include "common/enderecos.h"
#include "common/servicos.h"
#include "platform/botoes.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "platform/relogio.h"

namespace {

namespace cor = plat::cores;

// Label6 painted in this colour marks unsaved changes; alterado() only tests that Label6 is no
// longer dark grey, so any other colour counts as changed.
constexpr plat::Cor cor_modificar = cor::laranja;
constexpr plat::Cor cor_apagar = cor::vermelho_vivo;
// Only the constructor uses this colour for Label3; botoes_lista later repaints Label3 with
// cor_apagar or dark grey.
constexpr plat::Cor cor_apagar_desenho = cor::vermelho_medio;

// Selects the first item whose text equals valor exactly. When nothing matches, the combo's
// selection is left as it was, so a line dated outside the combo's items does not move that combo.
void escolher(plat::ComboBox &c, const QString &valor) {
  for (int i = 0; i < c.list_count(); ++i)
    if (c.item(i) == valor) {
      c.set_list_index(i);
      return;
    }
}

}  // namespace

Alertas::Alertas() : plat::Form("Alertas") {
  definir_tamanho(12765, 9585);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo de Alertas e Lembretes"));
  set_picture(QStringLiteral(":/img/fundo.png"));

  plat::forma_cheia(Shape4, 240, 120, 7215, 1455, 4, cor::vermelho_medio);
  plat::Fonte grande;
  grande.nome = QStringLiteral("Georgia");
  grande.tamanho = 72;
  grande.italico = true;
  Label12.set_fonte(grande);
  Label12.set_back_style(0);
  Label12.set_fore_color(cor::branco);
  Label12.set_caption(QStringLiteral("Alerta*"));
  Label12.mover(360, 0, 5535, 1575);
  grande.tamanho = 36;
  Label13.set_fonte(grande);
  Label13.set_back_style(0);
  Label13.set_fore_color(cor::vermelho_palido);
  Label13.set_caption(QStringLiteral("me!"));
  Label13.mover(5760, 600, 1575, 855);

  plat::Fonte credito;
  credito.nome = QStringLiteral("Georgia");
  credito.tamanho = 12;
  credito.italico = true;
  Label18.set_fonte(credito);
  Label18.set_back_style(0);
  Label18.set_fore_color(cor::branco);
  Label18.set_alignment(1);
  Label18.set_caption(QStringLiteral("Lumevanta 5+2 - ") + enderecos::dominio);
  Label18.mover(7680, 360, 4845, 375);
  Label10.set_fonte(credito);
  Label10.set_back_style(0);
  Label10.set_fore_color(cor::vermelho_palido);
  Label10.set_alignment(1);
  Label10.set_caption(QStringLiteral("Contacto: ") + enderecos::email);
  Label10.mover(7680, 840, 4845, 375);

  plat::forma_cheia(Shape2, 240, 1680, 12285, 3735, 0, cor::cinzento_escuro);
  plat::Fonte t12;
  t12.tamanho = 12;
  List1.set_fonte(t12);
  List1.set_back_color(cor::branco);
  List1.set_fore_color(cor::preto);
  List1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  List1.mover(360, 1800, 12045, 3495);

  // Date panel, buttons of the text.
  Label7.set_back_style(1);
  Label7.set_back_color(cor::cinzento_escuro);
  Label7.mover(240, 5580, 4455, 615);
  for (plat::ComboBox *c : {&Combo1, &Combo2, &Combo3}) {
    c->set_fonte(t12);
    c->set_back_color(cor::amarelo_claro);
    c->set_mouse_pointer(plat::ponteiro::seta_pergunta);
  }
  Combo1.mover(360, 5670, 1455, 435);
  Combo2.mover(1920, 5670, 1215, 435);
  Combo3.mover(3240, 5670, 1215, 435);
  plat::label_botao(Label5, 4920, 5700, 1815, 375, QStringLiteral("Limpar texto"), cor::vermelho_medio, cor::branco);
  plat::label_botao(Label1, 6960, 5700, 1695, 375, QStringLiteral("Adicionar"), cor::verde_vivo, cor::preto);
  plat::label_botao(Label2, 8760, 5700, 1695, 375, QStringLiteral("Modificar"), cor_modificar, cor::preto);
  plat::label_botao(Label3, 10560, 5700, 1965, 375, QStringLiteral("Apagar Alerta"), cor_apagar_desenho,
                    cor::vermelho_palido);

  plat::forma_cheia(Shape1, 240, 6360, 12285, 1575, 0, cor::amarelo_palido);
  plat::Fonte georgia;
  georgia.nome = QStringLiteral("Georgia");
  georgia.tamanho = 14.25;
  Text1.set_fonte(georgia);
  Text1.set_back_color(cor::amarelo_vivo);
  Text1.set_fore_color(cor::preto);
  Text1.set_max_length(agenda::max_texto);
  Text1.set_border_style(plat::borda::nenhuma);
  Text1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Text1.mover(360, 6480, 12045, 1335);

  plat::label_botao(Label6, 240, 8100, 1815, 375, QStringLiteral("Salvar"), cor::cinzento_escuro, cor::branco);
  // Save starts disabled and dark grey, so alterado() is false until marcar_alterado runs.
  Label6.set_enabled(false);
  plat::label_botao(Label4, 2160, 8100, 2295, 375, QStringLiteral("Google Agenda"), cor::verde_medio, cor::preto);
  plat::label_botao(Label8, 4560, 8100, 2295, 375, QStringLiteral("Ajuda no fórum"), cor::ciano_medio, cor::preto);
  plat::label_botao(Label11, 10560, 8100, 1965, 375, QStringLiteral("Terminar"), cor::vermelho_vivo, cor::branco);

  plat::forma_cheia(Shape3, 240, 8640, 12285, 735, 4, cor::vermelho_escuro);
  plat::Fonte estado;
  estado.tamanho = 10;
  Label9.set_fonte(estado);
  Label9.set_back_style(0);
  Label9.set_fore_color(cor::vermelho_palido);
  Label9.set_alignment(2);
  Label9.set_caption(agenda::dica_padrao);
  Label9.mover(480, 8790, 11805, 435);

  // List2 is only scratch space for Label2_Click. File1 is refreshed in Form_Load, but the file
  // itself is found with caminho_na_pasta, not through File1.
  List2.set_visible(false);
  File1.set_visible(false);
  File1.set_pattern(QStringLiteral("*.dat"));

  List1.on_click = [this] { List1_Click(); };
  Label1.on_click = [this] { Label1_Click(); };
  Label2.on_click = [this] { Label2_Click(); };
  Label3.on_click = [this] { Label3_Click(); };
  Label5.on_click = [this] { Label5_Click(); };
  Label6.on_click = [this] { Label6_Click(); };
  Label4.on_click = [this] { Label4_Click(); };
  Label8.on_click = [this] { Label8_Click(); };
  Label11.on_click = [this] { Label11_Click(); };
  Text1.on_key_press = [this](int &k) { Text1_KeyPress(k); };
  Text1.on_change = [this] { Text1_Change(); };
  // Each listed control gets its hint from agenda::dica, shown in the status label Label9.
  for (plat::Control *c : std::initializer_list<plat::Control *>{&Label1, &Label2, &Label3, &Label4, &Label5, &Label6,
                                                                 &Label7, &Label8, &Label11, &Text1})
    dica(*c);
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List1, "Alertas"}, {&Combo1, "Ano"}, {&Combo2, "Mês"}, {&Combo3, "Dia"},
                {&Text1, "Texto do alerta"}});
}

// ---------------------------------------------------------------- load and show

void Alertas::Form_Load() {
  File1.set_path(plat::pasta_atual());
  File1.refresh();
  // The name is looked up in the folder itself (the file list stops at 32767 names).
  const QString caminho = plat::caminho_na_pasta(agenda::nome_ficheiro);
  // Recorded before the read, so salvar() can tell whether another program wrote the file after
  // this point.
  estado_lido_ = plat::estado_ficheiro(caminho);
  // Reset on every load, so a window loaded again does not keep an earlier refusal to save.
  incompleto_ = false;
  List1.clear();
  if (!pasta_ou_avisar()) {
    // The folder is gone (removed, or moved to another disk): its reminders cannot be read, and
    // the box has said so. The list stays empty rather than seem a first run.
    incompleto_ = true;
  } else if (plat::existe_na_pasta(agenda::nome_ficheiro)) {
    // A line keeps what a typed reminder can hold, so one huge line cannot stall the window.
    const LeituraFicheiro r =
        ler_linhas_ficheiro_com_resultado(List1, caminho, {}, false, QString(), agenda::largura_linha);
    // A file that vanished after the existence check counts as empty, not as a failed read.
    if (!r.lido && !r.inexistente) {
      incompleto_ = true;
      avisar_leitura_falhada(caminho, r.erro);
    }
    // The list then holds fewer lines than the file, so a save would drop the rest.
    if (r.limite_atingido) incompleto_ = true;
    if (List1.list_count() > 0) List1.set_list_index(List1.list_count() - 1);
  }
  // The default reminder stands only for an agenda that has none: never in place of reminders
  // that could not be read (a save of the list is refused then, so it cannot replace them).
  if (List1.list_count() == 0 && !incompleto_) {
    List1.add_item(agenda::alerta_padrao);
    List1.set_list_index(0);
  }
  // Modify and Delete stay disabled when the list is empty, which includes an unreadable file,
  // since no default line is added then.
  botoes_lista(List1.list_count() > 0);

  Combo1.clear();
  Combo2.clear();
  Combo3.clear();
  for (const QString &s : agenda::anos()) Combo1.add_item(s);
  for (const QString &s : agenda::meses()) Combo2.add_item(s);
  for (const QString &s : agenda::dias()) Combo3.add_item(s);
  const QDate hoje = plat::relogio().hoje();
  escolher(Combo1, plat::formatar_data(hoje, QStringLiteral("yyyy")));
  escolher(Combo2, plat::formatar_data(hoje, QStringLiteral("mm")));
  escolher(Combo3, plat::formatar_data(hoje, QStringLiteral("dd")));
  Text1.set_text(QString());
}

void Alertas::Form_Activate() {
  // Runs on each activation and selects the first line, replacing the last-line selection that
  // Form_Load made.
  if (List1.list_count() > 0) List1.set_list_index(0);
}

void Alertas::List1_Click() {
  // Guards against an empty list or no selection, since item() is then called with the selected
  // index.
  if (List1.list_count() == 0 || List1.list_index() < 0) return;
  const QString l = List1.item(List1.list_index());
  // The line is split by the agenda helpers; a part that matches no combo item leaves that combo
  // unchanged.
  escolher(Combo1, agenda::ano_de(l));
  escolher(Combo2, agenda::mes_de(l));
  escolher(Combo3, agenda::dia_de(l));
  Text1.set_text(agenda::texto_de(l));
}

// ---------------------------------------------------------------- editing

bool Alertas::alterado() const { return Label6.back_color() != cor::cinzento_escuro; }

// This paint is what alterado() and Form_Unload read; salvar() restores the grey after a good
// write.
void Alertas::marcar_alterado() {
  Label6.set_enabled(true);
  Label6.set_back_color(cor_modificar);
}

void Alertas::botoes_lista(bool ligados) {
  Label2.set_back_color(ligados ? cor_modificar : cor::cinzento_escuro);
  Label2.set_enabled(ligados);
  Label3.set_back_color(ligados ? cor_apagar : cor::cinzento_escuro);
  Label3.set_enabled(ligados);
}

void Alertas::selecionar_linha(const QString &linha) {
  for (int i = 0; i < List1.list_count(); ++i)
    if (List1.item(i) == linha) {
      List1.set_list_index(i);
      return;
    }
}

// An empty result means no date was chosen; every caller treats it as "stop here".
QString Alertas::linha_escrita() {
  // Without a date part the line would start undated and sort (and fall due) first.
  if (Combo1.list_index() < 0 || Combo2.list_index() < 0 || Combo3.list_index() < 0) {
    plat::msgbox(QStringLiteral("-> Escolha o ano, o mês e o dia do Alerta, por favor!"), plat::mb::Critical,
                 QStringLiteral("-> Falta a data do Alerta!"));
    return QString();
  }
  return agenda::construir_linha(Combo1.text(), Combo2.text(), Combo3.text(), Text1.text());
}

void Alertas::Label1_Click() {
  if (Text1.text().isEmpty()) {
    plat::msgbox(QStringLiteral("-> Escreva o Alerta na caixa de texto, por favor!"), plat::mb::Critical,
                 QStringLiteral("-> Não escreveu nada na caixa de texto!"));
    return;
  }
  const QString linha = linha_escrita();
  if (linha.isEmpty()) return;
  // At agenda::limite_alertas lines the new line is not added; the box says so.
  if (List1.list_count() < agenda::limite_alertas) {
    List1.add_item(linha);
  } else {
    plat::msgbox(QStringLiteral("Atingiu o limite de lembretes!"), plat::mb::Critical,
                 QStringLiteral("-> Não é possível adicionar mais lembretes!"));
  }
  marcar_alterado();
  // The new line is selected again by its text, because add_item may place it anywhere in the
  // list.
  if (List1.list_count() > 0) {
    selecionar_linha(linha);
    botoes_lista(true);
  }
}

void Alertas::Label2_Click() {
  const int i = List1.list_index();
  if (i < 0 || i >= List1.list_count()) return;
  // With no text, the selected line is reloaded into the editors instead of being replaced by an
  // empty reminder.
  if (Text1.text().isEmpty()) {
    List1_Click();
    return;
  }
  const QString linha = linha_escrita();
  if (linha.isEmpty()) return;
  List1.set_item(i, linha);
  marcar_alterado();
  // The items are copied out to the hidden List2 and back, rebuilding List1 from its own items;
  // List2 is emptied before and after, so it never keeps lines.
  List2.clear();
  List2.definir_itens(List1.itens());
  List1.clear();
  List1.definir_itens(List2.itens());
  List2.clear();
  // After the rebuild the edited line is found again by its text.
  selecionar_linha(linha);
}

void Alertas::Label3_Click() {
  const int i = List1.list_index();
  if (i < 0 || i >= List1.list_count()) return;
  List1.remove_item(i);
  marcar_alterado();
  // A negative index means there is nothing left to select.
  const int proxima = agenda::indice_apos_apagar(i, List1.list_count());
  if (proxima >= 0) List1.set_list_index(proxima);
  if (List1.list_count() == 0) botoes_lista(false);
}

void Alertas::Label5_Click() { Text1.set_text(QString()); }

void Alertas::Text1_KeyPress(int &key_ascii) {
  // Enter (13) is swallowed by zeroing the key, so a reminder never gets a line break from the
  // keyboard.
  if (key_ascii != 13) return;
  key_ascii = 0;
  plat::msgbox(QStringLiteral("Click no botão Adicionar ou Modificar, por favor..."), plat::mb::Critical,
               QStringLiteral("-> O que é que pretende fazer?"));
}

void Alertas::Text1_Change() {
  // Strips breaks that pasting can bring in. The inequality test ends the loop: set_text fires
  // this handler again, and the second time the text is already clean.
  const QString limpo = agenda::sem_quebras(Text1.text());
  if (limpo != Text1.text()) Text1.set_text(limpo);
}

// ---------------------------------------------------------------- saving and closing

bool Alertas::salvar() {
  const QString caminho = plat::caminho_na_pasta(agenda::nome_ficheiro);
  // A list that holds less than the file would lose the reminders it could not show.
  if (incompleto_) {
    // The flag held by agenda reports the last save attempt: true on a refusal or a failed write,
    // false after a good one.
    agenda::gravacao_falhada() = true;
    plat::msgbox(QStringLiteral("A Agenda não mostra todos os Alertas do ficheiro alertas.dat: o ficheiro tem mais "
                                "Alertas do que a lista consegue mostrar, ou não pôde ser lido.") +
                     plat::CR + plat::CR +
                     QStringLiteral("Para não perder Alertas, o ficheiro não foi gravado e ficou como estava."),
                 plat::mb::Critical, QStringLiteral("-> O ficheiro de Alertas não foi gravado!"));
    return false;
  }
  // Another program (another copy of this one) saved the file since it was read here.
  if (plat::estado_ficheiro(caminho) != estado_lido_ &&
      plat::msgbox(QStringLiteral("O ficheiro alertas.dat foi alterado por outro programa depois de a Agenda o ter "
                                  "lido. Se o substituir, os Alertas que lá foram gravados perdem-se.") +
                       plat::CR + plat::CR + QStringLiteral("Quer substituir o ficheiro pelos Alertas desta janela?") +
                       plat::CR +
                       QStringLiteral("(Não: o ficheiro fica como está; feche e volte a abrir a Agenda para o ler.)"),
                   plat::mb::YesNo | plat::mb::Exclamation,
                   QStringLiteral("-> O ficheiro de Alertas foi alterado!")) != plat::mb::RespYes)
    return false;
  // The whole file is rewritten from List1, one line per item, in list order.
  plat::FicheiroTexto f(caminho);
  for (const QString &l : List1.itens()) f.escrever_linha(l);
  // The flag and the unsaved state stay as they are when the write fails, so the user can retry.
  if (!gravar_ou_avisar(f)) {
    agenda::gravacao_falhada() = true;
    return false;
  }
  agenda::gravacao_falhada() = false;
  // Taken after this program's own write, so the next save does not mistake that write for another
  // program's.
  estado_lido_ = plat::estado_ficheiro(caminho);
  // Greying Save clears alterado(), so closing no longer asks.
  Label6.set_enabled(false);
  Label6.set_back_color(cor::cinzento_escuro);
  plat::msgbox(QStringLiteral("O ficheiro de Alertas foi gravado com sucesso."), plat::mb::Information,
               QStringLiteral("-> O ficheiro de Alertas foi salvo."));
  return true;
}

// The result is not used here; salvar() has already shown its own message.
void Alertas::Label6_Click() { salvar(); }

void Alertas::Label11_Click() { unload(); }

void Alertas::Form_Unload(bool &cancel) {
  // Nothing to ask when Save is grey.
  if (!alterado()) return;
  const QString titulo = QStringLiteral("-> Houve alterações ao ficheiro de Alertas!");
  // Yes saves. If that save fails, a second box asks whether to leave anyway, and any answer but
  // Yes cancels the close.
  if (plat::msgbox(QStringLiteral("Quer gravar as alterações efetuadas?"), plat::mb::YesNo | plat::mb::Question,
                   titulo) == plat::mb::RespYes) {
    // A save that did not happen says so; the user may stay with the changes or leave.
    if (!salvar() && plat::msgbox(QStringLiteral("Os Alertas NÃO foram gravados.") + plat::CR + plat::CR +
                                      QStringLiteral("Quer sair mesmo assim, perdendo as alterações?"),
                                  plat::mb::YesNo | plat::mb::Exclamation, titulo) != plat::mb::RespYes)
      cancel = true;
    return;
  }
  // Declining the save needs a second confirmation; any answer but Yes keeps the window open.
  if (plat::msgbox(QStringLiteral("Tem a certeza? Quer mesmo SAIR SEM GRAVAR?"),
                   plat::mb::YesNo | plat::mb::Exclamation, titulo) != plat::mb::RespYes)
    cancel = true;
}

// ---------------------------------------------------------------- links and hints

void Alertas::Label4_Click() { abrir_endereco(enderecos_links::google_agenda); }

void Alertas::Label8_Click() { abrir_endereco(enderecos::forum_agenda); }

// Moving over the bare form puts back the default hint that the controls' hints replace.
void Alertas::Form_MouseMove(int, int, double, double) { Label9.set_caption(agenda::dica_padrao); }

void Alertas::dica(plat::Control &c) {
  // The hint text is looked up by the control's name; the callback shows it in Label9.
  c.set_ajuda(agenda::dica(c.nome()), [this](const QString &t) { Label9.set_caption(t); });
}
