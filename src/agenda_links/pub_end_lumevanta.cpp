/*
 * Builds the borderless exit window over a picture with two hot areas. Mouse moves store the key
 * of the area under the pointer in the hidden Label2 and set the pointer shape, and a click on the
 * window opens that area's page. Two borderless shapes over the same areas give the keyboard and
 * screen readers the same links. Fechar ends the program.
 */
#include "agenda_links/pub_end_lumevanta.h"

#include "agenda_links/enderecos_links.h"
#include "agenda_links/estilo.h"
#include "agenda_links/saida.h"
#include "common/enderecos.h"
#include "common/servicos.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/paleta.h"

namespace {

namespace cor = plat::cores;

// Opens the page of a hot rectangle ("teamviewer" or "meu-facebook"); nothing for "".
void abrir_zona(const QString &zona) {
  // Two separate ifs: the keys differ, so at most one fires, and an empty or unknown key opens
  // nothing.
  if (zona == saida::teamviewer) abrir_endereco(enderecos_links::teamviewer);
  if (zona == saida::meu_facebook) abrir_endereco(enderecos_links::facebook_autor);
}

}  // namespace

pub_end_lumevanta::pub_end_lumevanta() : plat::Form("pub_end_lumevanta") {
  set_border_style(0);
  definir_tamanho(9465, 6825);
  set_back_color(cor::vermelho_escuro);
  set_picture(QStringLiteral(":/img/saida.png"));

  plat::label_botao(Label1, 7200, 4440, 1815, 375, QStringLiteral("Fechar"), cor::vermelho_medio, cor::branco);
  // Label2 is a hidden store; until the first mouse move its caption "Label2" matches no key, so
  // an early click does nothing.
  Label2.set_caption(QStringLiteral("Label2"));
  Label2.mover(6120, 4440, 975, 255);
  Label2.set_visible(false);

  plat::Fonte g;
  g.nome = QStringLiteral("Georgia");
  g.tamanho = 14.25;
  Label3.set_fonte(g);
  Label3.set_back_style(0);
  Label3.set_fore_color(cor::amarelo_vivo);
  Label3.set_alignment(2);
  Label3.set_caption(QStringLiteral(
      "Atenção: esta é uma oferta dos programadores do Lumevanta 5+2. Não se trata de Publicidade maliciosa! "
      "Contate-nos para mais informações."));
  Label3.mover(240, 5400, 9135, 855);
  Label4.set_fonte(g);
  Label4.set_back_style(0);
  Label4.set_fore_color(cor::vermelho_profundo);
  Label4.set_caption(enderecos::email);
  Label4.mover(4440, 6240, 4095, 375);

  Label1.on_click = [this] { Label1_Click(); };

  // No title bar: a screen reader names the window by the program.
  set_nome_acessivel(QStringLiteral("Lumevanta 5+2"));
  // Over the two hot rectangles, inside their exclusive bounds; a click opens what the mouse
  // opens there.
  const auto sobre = [](plat::Shape &s, const saida::Retangulo &r, const QString &zona, const char *nome) {
    s.set_border_style(plat::borda::nenhuma);
    // Each side moves in by one unit to stay inside the exclusive bounds: 3359..5131 by 3058..3331
    // gives left 3360, top 3059, width 1770 and height 271.
    s.mover(int(r.esquerda) + 1, int(r.topo) + 1, int(r.direita - r.esquerda) - 2, int(r.fundo - r.topo) - 2);
    s.set_nome_acessivel(QString::fromUtf8(nome));
    s.on_click = [zona] { abrir_zona(zona); };
  };
  sobre(ligacao_teamviewer, saida::retangulo_teamviewer, saida::teamviewer, "Apoio remoto com o TeamViewer");
  sobre(ligacao_facebook, saida::retangulo_facebook, saida::meu_facebook,
        "Siga-nos no Facebook: facebook.com/lumevanta");
}

void pub_end_lumevanta::Form_MouseMove(int, int, double x, double y) {
  const QString z = saida::zona(x, y);
  Label2.set_caption(z);
  set_mouse_pointer(z.isEmpty() ? 0 : plat::ponteiro::seta_pergunta);
}

// Depends on Form_MouseMove having already stored the key for the pointer's position.
void pub_end_lumevanta::Form_Click() { abrir_zona(Label2.caption()); }

void pub_end_lumevanta::Label1_Click() { plat::terminar_programa(); }
