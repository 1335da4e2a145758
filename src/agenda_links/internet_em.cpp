/*
 * Builds the links window in its constructor. It captions the category menus and separators, wires
 * each menu item and link label from the tables in ligacoes so that a click opens its page, and
 * lays out the panels, fonts and remaining labels by hand. Label11's click is replaced after the
 * table wiring, Label1 asks about updating and Fechar unloads the window. A three-second timer
 * makes one panel blink, and Form_Load only fills the footer label.
 */
#include "agenda_links/internet_em.h"

#include <QStringList>

#include "agenda_links/enderecos_links.h"
#include "agenda_links/estilo.h"
#include "agenda_links/ligacoes.h"
#include "common/enderecos.h"
#include "common/servicos.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"

namespace {

namespace cor = plat::cores;

// The two colours Shape3 alternates between; Timer1_Timer compares the current colour with
// painel_claro to pick the next one.
constexpr plat::Cor painel_escuro = cor::cinzento_escuro;
constexpr plat::Cor painel_claro = cor::branco;

// The lines are joined with plat::CR once, on the first call, into a function-local static, so
// every later call returns that same string.
const QString &texto_atualizacao() {
  static const QString t =
      QStringList{
          QStringLiteral("Vamos atualizar o Lumevanta para a Versão mais recente?"),
          QString(),
          QStringLiteral("-> CLICK SIM e ..."),
          QString(),
          QStringLiteral("1. Termine primeiro a execução do Lumevanta..."),
          QStringLiteral("2. Deixe abrir a página de Suporte para baixar o novo Lumevanta..."),
          QStringLiteral("3. Faça o download e instale 'por cima'..."),
          QStringLiteral("4. Execute novamente o Lumevanta (já atualizado!)"),
          QString(),
          QStringLiteral("-> CLICK NÃO e ..."),
          QString(),
          QStringLiteral("1. Verifique apenas se a Versão disponível é mais recente que a sua."),
          QString(),
          QString(),
          QStringLiteral("-> MUITO IMPORTANTE!"),
          QString(),
          QStringLiteral("1. Se instalar a nova Versão sem fechar o Lumevanta vai dar erro!"),
          QStringLiteral("2. Se re-instalar a mesma Versão que já tem, não há problema..."),
          QStringLiteral("3. Instalar 'por cima' não vai 'encher' o seu PC..."),
          QStringLiteral("4. Pode instalar 'por cima' as vezes que quiser!"),
          QStringLiteral("5. A opção que eu escolheria, seria sempre a opção SIM..."),
          QStringLiteral("6. Pode escolher NÃO e verificar se existe uma versão mais recente. Se existir, feche o "
                         "Lumevanta, baixe a nova Versão e instale 'por cima'..."),
      }
          .join(plat::CR);
  return t;
}

}  // namespace

internet_em::internet_em() : plat::Form("internet_em") {
  definir_tamanho(12405, 8640);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Internet - Baixe a Versão mais recente do Lumevanta!"));
  set_picture(QStringLiteral(":/img/fundo.png"));

  best_sites.set_caption(QStringLiteral("Tudo ao pé. Tudo à mão!"));
  noticias.set_caption(QStringLiteral("Notícias"));
  desporto.set_caption(QStringLiteral("Desporto"));
  bancos.set_caption(QStringLiteral("Bancos"));
  pagamentos_online.set_caption(QStringLiteral("Pagamentos Online"));
  úteis.set_caption(QStringLiteral("Sites Úteis"));
  comunidades.set_caption(QStringLiteral("Comunidades Online"));
  culinária.set_caption(QStringLiteral("Culinária"));
  email.set_caption(QStringLiteral("Email"));
  compras_online.set_caption(QStringLiteral("Compras Online"));
  emprego.set_caption(QStringLiteral("Emprego"));
  googlesites.set_caption(QStringLiteral("Sites Google"));
  // Separators have no entry in the menu table, so this is the only place their "-" caption is
  // set.
  for (plat::Menu *s : {&separador, &separador2, &separador3, &separador4, &separador5, &separador6, &separador7,
                        &separador8, &separador9, &separador10, &separador11, &separador12})
    s->set_caption(QStringLiteral("-"));
  // Menu items are found by the table's name; a name with no matching menu is skipped, and each
  // click captures its own copy of the address.
  for (const Ligacao &l : ligacoes_menus_internet()) {
    plat::Menu *m = menu(QString::fromUtf8(l.nome));
    if (!m) continue;
    m->set_caption(l.caption);
    const QString endereco = l.endereco;
    m->on_click = [endereco] { abrir_endereco(endereco); };
  }

  plat::forma_cheia(Shape2, 7200, 0, 4935, 8775, 0, cor::vermelho_vivo);
  Shape2.set_draw_mode(5);
  plat::forma_cheia(Shape1, -240, 360, 7215, 615, 4, cor::vermelho_palido);
  // Shape3 starts in painel_escuro, the colour Timer1 flips from.
  plat::forma_cheia(Shape3, 600, 7320, 3615, 495, 4, painel_escuro);
  plat::forma_cheia(Shape7, 120, 8160, 12135, 615, 4, cor::amarelo_vivo);

  plat::label_link(Label1, 720, 480, QStringLiteral("Baixar a versão mais recente do Lumevanta 5+2"),
                   cor::vermelho_medio);
  // The column gets empty captions here and ligar_labels below supplies them and sizes each label,
  // so these calls must stay in this order or the captions would be blanked.
  estilo::coluna_links(720, {{&Label20, 1080, cor::amarelo_vivo},
                             {&Label2, 1560, cor::verde_vivo},
                             {&Label3, 2280, cor::amarelo_vivo},
                             {&Label7, 2760, cor::branco},
                             {&Label5, 3240, cor::branco},
                             {&Label6, 3720, cor::branco},
                             {&Label15, 4200, cor::branco},
                             {&Label8, 4680, cor::branco},
                             {&Label4, 5160, cor::branco},
                             {&Label9, 5640, cor::verde_vivo}});
  // Label11 is also in the label table, which gives it its caption and a click; the handler set
  // after that replaces the click with Label11_Click, which opens the same page.
  plat::label_link(Label11, 1800, 6360, QString(), cor::amarelo_vivo);
  estilo::ligar_labels(*this, ligacoes_labels_internet());
  Label11.on_click = [this] { Label11_Click(); };

  plat::Fonte pequena;
  pequena.nome = QStringLiteral("Georgia");
  pequena.tamanho = 9;
  pequena.italico = true;
  Label27.set_fonte(pequena);
  Label27.set_back_style(0);
  Label27.set_fore_color(cor::amarelo_palido);
  Label27.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label27.set_word_wrap(false);
  Label27.set_caption(QStringLiteral("Os melhores sites da Internet. Tudo ao pé. Tudo à mão!"));
  // The width passed to mover is only a start; ajustar_label_ao_texto then fits the label to its
  // caption, which is why the caption is set first.
  Label27.mover(1800, 6720, 1200, 255);
  plat::ajustar_label_ao_texto(Label27);

  plat::Fonte g12;
  g12.nome = QStringLiteral("Georgia");
  g12.tamanho = 12;
  Label10.set_fonte(g12);
  Label10.set_back_style(0);
  Label10.set_fore_color(cor::preto);
  Label10.set_alignment(2);
  Label10.set_word_wrap(false);
  // Shows the contact address as plain text; no click is attached to it.
  Label10.set_caption(enderecos::email);
  Label10.mover(720, 7410, 1200, 300);
  plat::ajustar_label_ao_texto(Label10);

  plat::label_botao(Label19, 9960, 7320, 1455, 375, QStringLiteral("Fechar"), cor::vermelho_vivo,
                    cor::sistema_texto_janela);

  Label21.set_fonte(g12);
  Label21.set_back_style(0);
  Label21.set_fore_color(cor::preto);
  Label21.set_word_wrap(false);
  Label21.set_caption(QStringLiteral("Sobre o Lumevanta 5+2..."));
  Label21.mover(8280, 240, 1200, 300);
  plat::ajustar_label_ao_texto(Label21);

  plat::Fonte g9;
  g9.nome = QStringLiteral("Georgia");
  g9.tamanho = 9;
  Label14.set_fonte(g9);
  Label14.set_back_style(0);
  Label14.set_fore_color(cor::preto);
  Label14.set_alignment(2);
  // Label14 gets no caption here; Form_Load fills it.
  Label14.mover(120, 8280, 12090, 345);

  Label1.on_click = [this] { Label1_Click(); };
  Label27.on_click = [this] { Label27_Click(); };
  Label19.on_click = [this] { Label19_Click(); };
  Timer1.on_timer = [this] { Timer1_Timer(); };
  // The timer runs from construction on and fires every 3000 ms, flipping Shape3 on each tick.
  Timer1.set_interval(3000);
  Timer1.set_enabled(true);
}

void internet_em::Form_Load() {
  Label14.set_caption(
      QStringLiteral("O 'Lumevanta 5+2' é Freeware! USE GRÁTIS com todas as funções ativadas em todos os Módulos..."));
}

// The download page opens whichever button is pressed; a Yes also ends the program, as the box's
// text asks the user to close it before installing over it.
void internet_em::Label1_Click() {
  const int r = plat::msgbox(texto_atualizacao(), plat::mb::YesNo | plat::mb::Information,
                             QStringLiteral("Atualizando o Lumevanta 5+2 para a Versão mais recente..."));
  abrir_endereco(enderecos_links::transferencia);
  if (r == plat::mb::RespYes) plat::terminar_programa();
}

void internet_em::Label11_Click() { abrir_endereco(enderecos_links::pagina_inicial); }

// The tagline opens the same page as Label11.
void internet_em::Label27_Click() { Label11_Click(); }

void internet_em::Label19_Click() { unload(); }

// Any colour other than painel_claro becomes painel_claro, so from the first tick on the panel
// alternates every three seconds.
void internet_em::Timer1_Timer() {
  Shape3.set_back_color(Shape3.back_color() == painel_claro ? painel_escuro : painel_claro);
}
