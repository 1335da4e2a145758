/*
 * Lays out and wires the syndicate information window. The constructor builds everything in one
 * pass: the three headings, the coloured panels, a styled column of link labels bound through
 * ligacoes_sociedades(), the advice box, two buttons, two help icons and a close button. Form_Load
 * fills the advice box, which until then shows only a placeholder caption. The buttons open the
 * draw simulator and the probability windows modally. The icons show message boxes that share one
 * title, and the close button unloads the window.
 */
#include "agenda_links/Sociedades.h"

#include <algorithm>

#include "agenda_links/estilo.h"
#include "agenda_links/ligacoes.h"
#include "common/servicos.h"
#include "platform/botoes.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "probability/probabilidades.h"
#include "simulator/simular_sorteios.h"

namespace {

namespace cor = plat::cores;

// The title shared by both icon message boxes, so the two boxes read as one topic.
const QString titulo_info = QStringLiteral("-> A nossa Sociedade do Euromilhões...");
}

Sociedades::Sociedades() : plat::Form("Sociedades") {
  definir_tamanho(12630, 9150);
  set_caption(
      QStringLiteral("Lumevanta 5+2 - Módulo Sociedade Euromilhões - Jogue connosco e ganhe mais prémios! "
                     "Nenhum de nós é tão bom como nós todos juntos..."));
  set_back_color(cor::preto);
  set_picture(QStringLiteral(":/img/fundo.png"));

  // The headings, in Georgia italic, each sized to its text.
  plat::Fonte f;
  f.nome = QStringLiteral("Georgia");
  f.italico = true;
  // Each entry gives the label, its caption, its top-left position, its font size and its colour.
  // The loop reuses the one Fonte f, changing only its size, so the name and italic setting above
  // apply to all three headings.
  const struct {
    plat::Label *l;
    const char *caption;
    int left, top;
    double tamanho;
    plat::Cor cor;
  } titulos[] = {{&Label22, "Jogue na nossa", 720, 360, 18, cor::cinzento_escuro},
                 {&Label6, "Sociedade", 3360, 120, 36, cor::branco},
                 {&Label15, "euromilhões", 2400, 360, 72, cor::vermelho_vivo}};
  for (const auto &t : titulos) {
    f.tamanho = t.tamanho;
    t.l->set_fonte(f);
    t.l->set_back_style(0);
    t.l->set_fore_color(t.cor);
    t.l->set_word_wrap(false);
    t.l->set_caption(QString::fromUtf8(t.caption));
    // The width and height given here are provisional, since the next call sizes the label to its
    // text.
    t.l->mover(t.left, t.top, 1200, 375);
    // This must run after set_fonte and set_caption, so that it measures the final font and text.
    plat::ajustar_label_ao_texto(*t.l);
  }

  // The panels behind the links, the advice text and the icons, and the bottom band.
  plat::forma_cheia(Shape1, 240, 2280, 4695, 1215, 4, cor::amarelo_vivo);
  Shape1.set_draw_mode(15);
  plat::forma_cheia(Shape5, 240, 5505, 5295, 495, 4, cor::vermelho_palido);
  plat::forma_cheia(Shape2, 240, 6600, 4575, 1695, 4, cor::vermelho_profundo);
  Shape2.set_draw_mode(15);
  plat::forma_cheia(Shape9, 6960, 2040, 5175, 5295, 0, cor::vermelho_vivo);
  Shape9.set_draw_mode(5);
  plat::forma_cheia(Shape4, 9840, 6960, 1815, 735, 4, cor::vermelho_palido);
  Shape4.set_border_color(cor::preto);
  Shape4.set_border_style(plat::borda::pontilhada);
  plat::forma_cheia(Shape3, 360, 8640, 11895, 615, 4, cor::vermelho_escuro);

  // Each entry pairs a link label with its top position and text colour; all of them share the
  // left edge 480.
  estilo::coluna_links(480, {{&Label4, 2400, cor::vermelho_vivo},
                             {&Label3, 2880, cor::preto},
                             {&Label5, 3600, cor::verde_vivo},
                             {&Label17, 4080, cor::branco},
                             {&Label21, 4560, cor::branco},
                             {&Label2, 5040, cor::branco},
                             {&Label11, 5520, cor::vermelho_medio},
                             {&Label8, 6000, cor::verde_vivo},
                             {&Label7, 6720, cor::branco},
                             {&Label14, 7200, cor::branco},
                             {&Label20, 7680, cor::branco}});
  // The link targets are attached after the column is styled; the two moves below then read the
  // sizes these steps produced.
  estilo::ligar_labels(*this, ligacoes_sociedades());
  // Fixed sizes for these two, unless the caption needs more room in the font at hand.
  Label3.mover(480, 2880, std::max(4755, Label3.width()), std::max(375, Label3.height()));
  // For example, a caption needing 5200 keeps 5200 as its width, while one needing 3000 is widened
  // to 4995.
  Label8.mover(480, 6000, std::max(4995, Label8.width()), std::max(375, Label8.height()));

  plat::Fonte conselho;
  conselho.nome = QStringLiteral("Georgia");
  conselho.tamanho = 14.25;
  conselho.italico = true;
  Label16.set_fonte(conselho);
  Label16.set_back_style(0);
  Label16.set_fore_color(cor::vermelho_palido);
  Label16.set_word_wrap(true);
  // This is a placeholder only; Form_Load writes the real advice text.
  Label16.set_caption(QStringLiteral("Label16"));
  Label16.mover(7200, 2160, 4635, 5175);

  // Both buttons are labels made to look like buttons, with their fill and text colours passed
  // last.
  plat::label_botao(Label10, 7080, 7440, 2055, 375, QStringLiteral("Simular Sorteios"), cor::amarelo_vivo, cor::preto);
  plat::label_botao(Label9, 7080, 7920, 2055, 375, QStringLiteral("Probabilidades"), cor::verde_medio, cor::preto);
  Image1.set_picture(QStringLiteral(":/img/icone.png"));
  Image1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Image1.mover(10080, 7080, 480, 480);
  Image2.set_picture(QStringLiteral(":/img/icone.png"));
  Image2.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Image2.mover(10920, 7080, 480, 480);
  plat::label_botao(Label1, 9840, 7920, 1815, 375, QStringLiteral("Fechar"), cor::vermelho_medio, cor::branco);

  plat::Fonte lema;
  lema.nome = QStringLiteral("Georgia");
  lema.tamanho = 12;
  Label19.set_fonte(lema);
  Label19.set_back_style(0);
  Label19.set_fore_color(cor::vermelho_palido);
  Label19.set_alignment(2);
  Label19.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label19.set_caption(QStringLiteral("Nenhum de nós é tão bom, como nós todos juntos!"));
  Label19.mover(480, 8760, 11655, 375);

  // The handlers are bound here, once per window object, and each lambda captures this.
  Label10.on_click = [this] { Label10_Click(); };
  Label9.on_click = [this] { Label9_Click(); };
  Image1.on_click = [this] { Image1_Click(); };
  Image2.on_click = [this] { Image2_Click(); };
  Label1.on_click = [this] { Label1_Click(); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&Image1, "Como jogar na Sociedade"}, {&Image2, "Termos da Sociedade"}});
}

// This sets the advice text on every load of the form, replacing the constructor's placeholder.
void Sociedades::Form_Load() {
  Label16.set_caption(QStringLiteral(
      "É extremamente difícil obter um bom prémio no Euromilhões! Talvez, a melhor forma de jogar seja em Sociedade, "
      "mesmo tendo que dividir o prémio por mais pessoas. Sugerimos que experimente os botões 'Simular Sorteios' e "
      "'Probabilidades' para verificar isso mesmo. No entanto, não desanime! Frequentemente sai a alguém que também "
      "pensa como você. Se achar que pode beneficiar em jogar em Sociedade connosco, junte-se a nós!"));
}

// Each button opens its window through that window's shared instance, modally over this one.
void Sociedades::Label10_Click() { simular_sorteios::get().show_modal(); }
void Sociedades::Label9_Click() { probabilidades::get().show_modal(); }

// This only points to the link in the column; it opens no address itself.
void Sociedades::Image1_Click() {
  plat::msgbox(QStringLiteral("Caso deseje saber mais informação sobre como jogar na nossa Sociedade, click no link "
                              "-> Como participar na nossa Sociedade?"),
               plat::mb::Information, titulo_info);
}

// The two CRs put a blank line between the terms excerpt and the note naming its source.
void Sociedades::Image2_Click() {
  plat::msgbox(
      QStringLiteral(
          "A nossa Sociedade é totalmente gratuita. Não são cobradas comissões nem quotas. Não vendemos apostas. "
          "Rececionamos os valores dos Membros aderentes e apostamos apenas nos locais públicos permitidos: "
          "Mediadores autorizados e/ou Site Oficial. Quando houver, os prémios serão repartidos de forma "
          "proporcional por todos os Membros em jogo nos sorteios premiados, consoante o valor que cada um apostar. "
          "Se a repartição dos prémios não resultar num valor exato, possível de ser pago, os cêntimos remanescentes "
          "ficarão pendentes na conta corrente da Sociedade e adicionados, num futuro prémio, para serem repartidos "
          "de forma proporcional e justa por todos os Membros, consoante o valor que cada um apostar. "
          "A Administração da Sociedade disponibiliza-se a comprovar, semanalmente e sempre que for necessário, "
          "todas as apostas registadas!") +
          plat::CR + plat::CR + QStringLiteral("(Excerto dos Termos Gerais e de Funcionamento da Sociedade)"),
      plat::mb::Information, titulo_info);
}

// Closing goes through unload(), the same path as any form's unload.
void Sociedades::Label1_Click() { unload(); }
