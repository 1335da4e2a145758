#include "generator/desdobramentos.h"

#include "common/enderecos.h"
#include "common/servicos.h"
#include "generator/cor_rgb.h"
#include "generator/enderecos_sistemas.h"
#include "generator/sistemas.h"
#include "key_filter/Filtros.h"
#include "probability/probabilidades.h"
#include "repeat_group_filters/Maximo_Repetidos.h"
#include "repeat_group_filters/filtrar_por_grupos.h"
#include "simulator/simular_sorteios.h"

namespace {

const QChar CR = QChar('\r');

using plat::fonte;

// One entry of the menu: the square box at the left and its label, both clickable.
void entrada(plat::Label &caixa, plat::Label &label, int topo, std::uint32_t fundo, std::uint32_t texto,
             const char *legenda, std::function<void()> acao) {
  constexpr int esq = 7560, lado = 510, largura = 4740;
  caixa.mover(esq, topo, lado, lado);
  caixa.set_back_color(rgb(fundo));
  caixa.set_caption(QString());
  label.mover(esq + lado + 60, topo, largura, lado);
  label.set_back_color(rgb(fundo));
  label.set_fore_color(rgb(texto));
  label.set_fonte(fonte("Tahoma", 12));
  label.set_alignment(2);
  label.set_caption(QString::fromUtf8(legenda));
  caixa.set_nome_acessivel(label.caption());  // the box does what its label does
  if (acao) {
    caixa.set_mouse_pointer(plat::ponteiro::seta_pergunta);
    label.set_mouse_pointer(plat::ponteiro::seta_pergunta);
    caixa.on_click = acao;
    label.on_click = std::move(acao);
  }
}

}  // namespace

desdobramentos::desdobramentos() : plat::Form("desdobramentos") {
  definir_tamanho(13065, 8730);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Módulo Sistemas e Desdobramentos "));
  set_picture(QStringLiteral(":/img/fundo.png"));
  set_back_color(rgb(0x0A1E5A));

  // The menu proper, top to bottom.
  int topo = 180;
  const int passo = 630;
  entrada(Picture1, Label10, topo, 0xFFFF00, 0x000000, "Simular Sorteios", [this] { Label10_Click(); });
  entrada(Picture2, Label8, topo += passo, 0x00C000, 0x000000, "Probabilidades", [this] { Label8_Click(); });
  entrada(Picture3, Label12, topo += passo, 0xFF0000, 0x000000, "Chaves Condicionadas", [this] { Label12_Click(); });
  entrada(Picture4, Label15, topo += passo, 0x00C0C0, 0x000000, "Filtrar por Condições", [this] { Label15_Click(); });
  entrada(Picture7, Label19, topo += passo, 0x00FFFF, 0x000000, "Remover chaves com (x) a (y) números repetidos",
          [this] { Label19_Click(); });
  entrada(Picture8, Label20, topo += passo, 0xFF8000, 0x000000, "Filtrar por Grupos", [this] { Label20_Click(); });
  entrada(Picture5, Label17, topo += passo, 0xFF8080, 0x800000, "Garantia de x em 5", [this] { Label17_Click(); });
  entrada(Picture6, Label11, topo += passo, 0xFFC0FF, 0x000000, "Sugestões de Sistemas e Desdobramentos",
          [this] { Label11_Click(); });
  entrada(Picture10, Label16, topo += passo, 0x404040, 0x808080, "Pode sugerir algo para aqui", nullptr);
  entrada(Picture11, Label18, topo += passo, 0x404040, 0x808080, "Pode sugerir algo para aqui", nullptr);
  entrada(Picture9, Label1, topo += passo, 0xC00000, 0xFFFFFF, "Fechar", [this] { Label1_Click(); });
  for (plat::Label *l : {&Label16, &Picture10, &Label18, &Picture11}) l->set_enabled(false);

  // Information on the left.
  Label4.mover(240, 180, 7080, 420);
  Label4.set_back_style(0);
  Label4.set_fore_color(rgb(0xFF0000));
  Label4.set_fonte(fonte("Tahoma", 12, true));
  Label4.set_caption(QStringLiteral("Olá! "));

  Label3.mover(360, 780, 3600, 2520);
  Label3.set_back_style(0);
  Label3.set_fore_color(rgb(0xFFFFFF));
  Label3.set_fonte(fonte("Tahoma", 11.25));

  Label5.mover(4200, 780, 3120, 1320);
  Label5.set_back_style(0);
  Label5.set_fore_color(rgb(0x00FFFF));
  Label5.set_fonte(fonte("Tahoma", 11.25));

  Label14.mover(4200, 2220, 2040, 360);
  Label14.set_back_color(rgb(0xFF8080));
  Label14.set_fore_color(rgb(0x800000));
  Label14.set_fonte(fonte("Tahoma", 11.25));
  Label14.set_alignment(2);
  Label14.set_caption(QStringLiteral("Download aqui"));
  Label14.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Label14.on_click = [this] { Label17_Click(); };

  Label7.mover(240, 3480, 7080, 2520);
  Label7.set_back_color(rgb(0xFFC0C0));
  Label7.set_caption(QString());
  Label6.mover(360, 3600, 6840, 2280);
  Label6.set_back_color(rgb(0xFFC0C0));
  Label6.set_fore_color(rgb(0xC00000));
  Label6.set_fonte(fonte("Tahoma", 11.25));

  Shape2.mover(240, 6240, 5040, 480);
  Shape2.set_shape(4);
  Shape2.preencher(rgb(0xFF8080), rgb(0x800000));
  Label9.mover(360, 6330, 4800, 300);
  Label9.set_back_style(0);
  Label9.set_alignment(2);
  Label9.set_fonte(fonte("Georgia", 8.25));
  Label9.set_caption(enderecos::email);

  Shape1.mover(120, 7260, 12600, 720);
  Shape1.set_shape(4);
  Shape1.preencher(rgb(0x400000));
  Label13.mover(240, 7380, 12360, 480);
  Label13.set_back_style(0);
  Label13.set_alignment(2);
  Label13.set_fore_color(rgb(0xFFFFFF));
  Label13.set_fonte(fonte("Georgia", 14.25));
  Label13.set_caption(QStringLiteral("Temos 32 Sistemas GRÁTIS para si! Aproveite e faça já o Download..."));
}

void desdobramentos::Form_Load() {
  Label4.set_caption(QStringLiteral("Desdobramentos e Sistemas GRÁTIS para si!"));
  QString t;
  for (int n = 15; n <= 50; n += 5)
    t += QStringLiteral("-> Sistemas com: ") + QString::number(n) + QStringLiteral(" números") + CR;
  Label3.set_caption(t);
  t.clear();
  for (int g = 1; g <= 4; ++g)
    t += QStringLiteral("-> Garantia de ") + QString::number(g) + QStringLiteral(" em 5") + CR;
  Label5.set_caption(t);
  Label6.set_caption(QStringLiteral("Precisa de um sistema ou desdobramento diferente?") + CR + CR +
                     QStringLiteral("-> Diga-nos os números e estrelas que deseja...") + CR +
                     QStringLiteral("-> Diga-nos as condições que pretende...") + CR +
                     QStringLiteral("-> Se for viável, nós faremos esse sistema para si...") + CR +
                     QStringLiteral("-> Por apenas 2,00€ cada sistema."));
}

void desdobramentos::Label10_Click() { simular_sorteios::get().show_modal(); }
void desdobramentos::Label8_Click() { probabilidades::get().show_modal(); }
void desdobramentos::Label15_Click() { Filtros::get().show_modal(); }
void desdobramentos::Label19_Click() { Maximo_Repetidos::get().show_modal(); }
void desdobramentos::Label20_Click() { filtrar_por_grupos::get().show_modal(); }

void desdobramentos::Label12_Click() { sistemas::get().show_modal(); }

void desdobramentos::Label17_Click() { abrir_endereco(enderecos_sistemas::garantias); }
void desdobramentos::Label11_Click() { abrir_endereco(enderecos_sistemas::sugestoes); }

void desdobramentos::Label1_Click() { unload(); }
