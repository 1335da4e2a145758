/*
 * Builds a window with a title bar, two side-by-side lists, a foot band and a close label, then
 * fills it from the statistics window's sorted List2 when it loads. Form_Load reads the kind from
 * tipo_saidas_conjuntas and counts the runs of equal lines. It fills List1 with one line per
 * distinct combination and the sorted List2 with the same entries led by their count, then writes
 * a summary and clears the kind so that it serves one load only.
 */
#include "statistics/SaidasConjuntas.h"

#include "common/partilhados.h"
#include "platform/paleta.h"
#include "statistics/EMform1.h"
#include "statistics/analise.h"

namespace {
namespace cor = plat::cores;
}  // namespace

SaidasConjuntas::SaidasConjuntas() : plat::Form("SaidasConjuntas") {
  definir_tamanho(12540, 9975);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Análise às chaves sorteadas do Euromilhões"));
  set_back_color(cor::cinzento_claro);
  Shape1.mover(0, 0, 12540, 615);
  Shape1.preencher(cor::cinzento_escuro);
  Label1.mover(120, 120, 12180, 375);
  Label1.set_back_style(0);
  Label1.set_fore_color(cor::branco);
  Label1.set_alignment(2);
  plat::Fonte titulo;
  titulo.tamanho = 9.75;
  titulo.negrito = true;
  Label1.set_fonte(titulo);
  plat::Fonte lista{QStringLiteral("Courier New"), 8.25};
  List1.mover(120, 720, 6060, 8295);
  List1.set_back_color(cor::branco);
  List1.set_fonte(lista);
  List2.mover(6300, 720, 6060, 8295);
  List2.set_back_color(cor::amarelo_vivo);
  List2.set_fonte(lista);
  Shape2.mover(0, 9120, 12540, 855);  // the foot band, along the bottom edge
  Shape2.preencher(cor::vermelho_medio);
  Label2.mover(120, 9240, 9015, 615);
  Label2.set_back_style(0);
  Label2.set_fore_color(cor::branco);
  Label95.mover(9360, 9300, 3000, 375);
  Label95.set_caption(QStringLiteral("Fechar esta janela"));
  Label95.set_back_color(cor::vermelho_escuro);
  Label95.set_fore_color(cor::branco);
  Label95.set_alignment(2);
  // Label95 is the window's close control; its click unloads the form.
  Label95.on_click = [this] { Label95_Click(); };
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&List1, "Por combinação"}, {&List2, "Por frequência"}});
}

void SaidasConjuntas::Form_Load() {
  TipoColecao t = TipoColecao::Individuais;
  // colecao_de_nome leaves t untouched when no name matches, so an empty or unknown kind falls
  // back to Individuais.
  colecao_de_nome(tipo_saidas_conjuntas, t);
  Label1.set_caption(titulo_colecao(t));
  auto &e = EMform1::get();
  const auto contagem = contar_frequencias(e.List2.itens());
  // The shared counter gets the count of the last distinct line less one, or 0 when nothing was
  // counted: a last line seen 3 times gives 2.
  contador_partilhado = contagem.empty() ? 0.0 : double(contagem.back().vezes - 1);
  std::vector<QString> por_combinacao, por_frequencia;
  por_combinacao.reserve(contagem.size());
  por_frequencia.reserve(contagem.size());
  for (const auto &f : contagem) {
    por_combinacao.push_back(linha_por_combinacao(t, f));
    por_frequencia.push_back(linha_por_frequencia(t, f));
  }
  List1.definir_itens(std::move(por_combinacao));
  List2.definir_itens(std::move(por_frequencia));
  // Draws analysed are the statistics window's List1 rows, against total_sorteios, with the number
  // of distinct combinations found.
  Label2.set_caption(resumo_frequencias(e.List1.list_count(), total_sorteios, List1.list_count()));
  tipo_saidas_conjuntas.clear();
  if (e.List1.list_count() > 0) e.List1.set_list_index(0);
  if (List1.list_count() > 0) List1.set_list_index(0);
  // List2 is sorted, and its lines open with the count padded to three digits, so its last item is
  // where the largest counts gather.
  if (List2.list_count() > 0) List2.set_list_index(List2.list_count() - 1);
}

void SaidasConjuntas::Label95_Click() { unload(); }
