/*
 * Builds the systems menu window: a column of clickable entries on the right and text panels on
 * the left. The local helper entrada pairs each coloured square box with its label. The
 * constructor sets every position, colour and font and wires each active entry's click to a
 * handler. Form_Load then fills in the longer captions. Each handler opens another module's window
 * through its get() instance, opens a forum address, or unloads the menu; the two grey entries get
 * no action and are disabled.
 */
#include "generator/desdobramentos.h"

#include "common/enderecos.h"
#include "common/servicos.h"
#include "generator/enderecos_sistemas.h"
#include "generator/sistemas.h"
#include "key_filter/Filtros.h"
#include "platform/formatos.h"
#include "platform/paleta.h"
#include "probability/probabilidades.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "simulator/simular_sorteios.h"

namespace {

namespace cor = plat::cores;

using plat::CR;

using plat::fonte;

// One entry of the menu: the square box at the left and its label, both clickable.
void entrada(plat::Label &caixa, plat::Label &label, int topo, plat::Cor fundo, plat::Cor texto, const char *legenda,
             std::function<void()> acao) {
  // Every entry shares this left edge and box size; the label starts 60 units right of the box and
  // is as tall as it, so box and label line up row by row.
  constexpr int esq = 7560, lado = 510, largura = 4740;
  caixa.mover(esq, topo, lado, lado);
  caixa.set_back_color(fundo);
  caixa.set_caption(QString());
  label.mover(esq + lado + 60, topo, largura, lado);
  label.set_back_color(fundo);
  label.set_fore_color(texto);
  label.set_fonte(fonte("Tahoma", 12));
  label.set_alignment(2);
  label.set_caption(QString::fromUtf8(legenda));
  caixa.set_rotulo(label);  // box and label are one entry: one Tab stop, named by the label
  // With a null action, as for the two placeholder entries, neither control gets a click handler
  // or the question-arrow pointer.
  if (acao) {
    caixa.set_mouse_pointer(plat::ponteiro::seta_pergunta);
    label.set_mouse_pointer(plat::ponteiro::seta_pergunta);
    caixa.on_click = acao;
    // The action is copied into the box first and only then moved into the label; moving it first
    // would leave the box's handler empty.
    label.on_click = std::move(acao);
  }
}

}  // namespace

desdobramentos::desdobramentos() : plat::Form("desdobramentos") {
  definir_tamanho(13065, 8730);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Sistemas e Desdobramentos "));
  set_picture(QStringLiteral(":/img/fundo.png"));
  set_back_color(cor::azul_marinho);

  // The menu proper, top to bottom.
  int topo = 180;
  // The expression topo += passo both advances and passes the new top, so with eleven entries the
  // first sits at 180 and the last at 180 + 10·630 = 6480.
  const int passo = 630;
  entrada(Picture1, Label10, topo, cor::amarelo_vivo, cor::preto, "Simular Sorteios", [this] { Label10_Click(); });
  entrada(Picture2, Label8, topo += passo, cor::verde_medio, cor::preto, "Probabilidades", [this] { Label8_Click(); });
  entrada(Picture3, Label12, topo += passo, cor::vermelho_vivo, cor::preto, "Chaves Condicionadas",
          [this] { Label12_Click(); });
  entrada(Picture4, Label15, topo += passo, cor::ciano_medio, cor::preto, "Filtrar por Condições",
          [this] { Label15_Click(); });
  entrada(Picture7, Label19, topo += passo, cor::ciano_vivo, cor::preto,
          "Remover chaves com (x) a (y) números repetidos", [this] { Label19_Click(); });
  entrada(Picture8, Label20, topo += passo, cor::laranja, cor::preto, "Filtrar por Grupos",
          [this] { Label20_Click(); });
  entrada(Picture5, Label17, topo += passo, cor::vermelho_claro, cor::vermelho_escuro, "Garantia de x em 5",
          [this] { Label17_Click(); });
  entrada(Picture6, Label11, topo += passo, cor::magenta_palido, cor::preto, "Sugestões de Sistemas e Desdobramentos",
          [this] { Label11_Click(); });
  entrada(Picture10, Label16, topo += passo, cor::cinzento_escuro, cor::cinzento, "Pode sugerir algo para aqui",
          nullptr);
  entrada(Picture11, Label18, topo += passo, cor::cinzento_escuro, cor::cinzento, "Pode sugerir algo para aqui",
          nullptr);
  entrada(Picture9, Label1, topo += passo, cor::vermelho_medio, cor::branco, "Fechar", [this] { Label1_Click(); });
  // The placeholder entries are disabled box and label alike; entrada gave them no handler.
  for (plat::Label *l : {&Label16, &Picture10, &Label18, &Picture11}) l->set_enabled(false);

  // Information on the left.
  Label4.mover(240, 180, 7080, 420);
  Label4.set_back_style(0);
  Label4.set_fore_color(cor::vermelho_vivo);
  Label4.set_fonte(fonte("Tahoma", 12, true));
  // A placeholder greeting, replaced in Form_Load.
  Label4.set_caption(QStringLiteral("Olá! "));

  // Label3 and Label5 get their captions only in Form_Load.
  Label3.mover(360, 780, 3600, 2520);
  Label3.set_back_style(0);
  Label3.set_fore_color(cor::branco);
  Label3.set_fonte(fonte("Tahoma", 11.25));

  Label5.mover(4200, 780, 3120, 1320);
  Label5.set_back_style(0);
  Label5.set_fore_color(cor::ciano_vivo);
  Label5.set_fonte(fonte("Tahoma", 11.25));

  Label14.mover(4200, 2220, 2040, 360);
  Label14.set_back_color(cor::vermelho_claro);
  Label14.set_fore_color(cor::vermelho_escuro);
  Label14.set_fonte(fonte("Tahoma", 11.25));
  Label14.set_alignment(2);
  Label14.set_caption(QStringLiteral("Download aqui"));
  Label14.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  // Reuses Label17_Click, so this label opens the same guarantees page as the "Garantia de x em 5"
  // entry.
  Label14.on_click = [this] { Label17_Click(); };

  // Label7 is a captionless panel behind Label6, 120 units larger on every side (240..7320 across
  // against 360..7200), so it frames the text.
  Label7.mover(240, 3480, 7080, 2520);
  Label7.set_back_color(cor::vermelho_palido);
  Label7.set_caption(QString());
  Label6.mover(360, 3600, 6840, 2280);
  Label6.set_back_color(cor::vermelho_palido);
  Label6.set_fore_color(cor::vermelho_medio);
  Label6.set_fonte(fonte("Tahoma", 11.25));

  Shape2.mover(240, 6240, 5040, 480);
  Shape2.set_shape(4);
  Shape2.preencher(cor::vermelho_claro, cor::vermelho_escuro);
  // Label9 lies inside Shape2's area, inset 120 across and 90 down, so the shape frames the
  // address.
  Label9.mover(360, 6330, 4800, 300);
  Label9.set_back_style(0);
  Label9.set_alignment(2);
  Label9.set_fonte(fonte("Georgia", 8.25));
  Label9.set_caption(enderecos::email);

  Shape1.mover(120, 7260, 12600, 720);
  Shape1.set_shape(4);
  Shape1.preencher(cor::vermelho_profundo);
  // Label13 is inset 120 inside Shape1 the same way, forming the banner across the bottom.
  Label13.mover(240, 7380, 12360, 480);
  Label13.set_back_style(0);
  Label13.set_alignment(2);
  Label13.set_fore_color(cor::branco);
  Label13.set_fonte(fonte("Georgia", 14.25));
  Label13.set_caption(QStringLiteral("Temos 32 Sistemas GRÁTIS para si! Aproveite e faça já o Download..."));
}

void desdobramentos::Form_Load() {
  Label4.set_caption(QStringLiteral("Desdobramentos e Sistemas GRÁTIS para si!"));
  QString t;
  // One line per system size 15, 20, …, 50, eight lines in all, each ended by CR.
  for (int n = 15; n <= 50; n += 5)
    t += QStringLiteral("-> Sistemas com: ") + QString::number(n) + QStringLiteral(" números") + CR;
  Label3.set_caption(t);
  t.clear();
  // Four lines, for guarantees 1 to 4 in 5.
  for (int g = 1; g <= 4; ++g)
    t += QStringLiteral("-> Garantia de ") + QString::number(g) + QStringLiteral(" em 5") + CR;
  Label5.set_caption(t);
  Label6.set_caption(QStringLiteral("Precisa de um sistema ou desdobramento diferente?") + CR + CR +
                     QStringLiteral("-> Diga-nos os números e estrelas que deseja...") + CR +
                     QStringLiteral("-> Diga-nos as condições que pretende...") + CR +
                     QStringLiteral("-> Se for viável, nós faremos esse sistema para si...") + CR +
                     QStringLiteral("-> Por apenas 2,00€ cada sistema."));
}

// Each of these shows another module's window through its single get() instance with show_modal.
void desdobramentos::Label10_Click() { simular_sorteios::get().show_modal(); }
void desdobramentos::Label8_Click() { probabilidades::get().show_modal(); }
void desdobramentos::Label15_Click() { Filtros::get().show_modal(); }
void desdobramentos::Label19_Click() { Maximo_Repetidos::get().show_modal(); }
void desdobramentos::Label20_Click() { filtrar_por_grupos::get().show_modal(); }

void desdobramentos::Label12_Click() { sistemas::get().show_modal(); }

// These two open forum pages from enderecos_sistemas rather than a window.
void desdobramentos::Label17_Click() { abrir_endereco(enderecos_sistemas::garantias); }
void desdobramentos::Label11_Click() { abrir_endereco(enderecos_sistemas::sugestoes); }

void desdobramentos::Label1_Click() { unload(); }
