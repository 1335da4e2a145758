#include "agenda_links/pub_end_lumevanta.h"

#include "agenda_links/enderecos_links.h"
#include "agenda_links/estilo.h"
#include "agenda_links/saida.h"
#include "common/enderecos.h"
#include "common/servicos.h"
#include "platform/eventos.h"
#include "platform/paleta.h"

namespace {
namespace cor = plat::cores;
}  // namespace

pub_end_lumevanta::pub_end_lumevanta() : plat::Form("pub_end_lumevanta") {
  set_border_style(0);
  definir_tamanho(9465, 6825);
  set_back_color(cor::vermelho_escuro);
  set_picture(QStringLiteral(":/img/saida.png"));

  estilo::botao(Label1, 7200, 4440, 1815, 375, QStringLiteral("Fechar"), cor::vermelho_medio, cor::branco);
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
  // Over the two hot rectangles, inside their exclusive bounds.
  for (plat::Shape *s : {&ligacao_teamviewer, &ligacao_facebook}) s->set_border_style(plat::borda::nenhuma);
  ligacao_teamviewer.mover(3360, 3059, 1770, 271);
  ligacao_teamviewer.set_nome_acessivel(QStringLiteral("Apoio remoto com o TeamViewer"));
  ligacao_teamviewer.on_click = [] { abrir_endereco(enderecos_links::teamviewer); };
  ligacao_facebook.mover(1170, 3840, 4770, 225);
  ligacao_facebook.set_nome_acessivel(QStringLiteral("Siga-nos no Facebook: facebook.com/lumevanta"));
  ligacao_facebook.on_click = [] { abrir_endereco(enderecos_links::facebook_autor); };
}

void pub_end_lumevanta::Form_MouseMove(int, int, double x, double y) {
  const QString z = saida::zona(x, y);
  Label2.set_caption(z);
  set_mouse_pointer(z.isEmpty() ? 0 : plat::ponteiro::seta_pergunta);
}

void pub_end_lumevanta::Form_Click() {
  if (Label2.caption() == saida::teamviewer) abrir_endereco(enderecos_links::teamviewer);
  if (Label2.caption() == saida::meu_facebook) abrir_endereco(enderecos_links::facebook_autor);
}

void pub_end_lumevanta::Label1_Click() { plat::terminar_programa(); }
