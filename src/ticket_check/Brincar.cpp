/*
 * Tests a chosen preset of numbers and stars against every draw and counts the prize classes it
 * would have won. Combo1_Click loads the preset into List3 and List4, and contar runs the whole
 * draw list through contar_jogo. contar fills the 18 orange count cells and the shared prize
 * arrays, and keeps the per-draw lines in the hidden List2. List1_Click lights the class of the
 * selected draw in the white column. Clicking a class with a nonzero count writes a report to
 * premios.log and opens it in the editor, through the shared chave_atual and ficheiro_a_abrir.
 */
#include "ticket_check/Brincar.h"

#include "common/chaves.h"
#include "common/copiar_sorteios.h"
#include "common/enderecos.h"
#include "common/partilhados.h"
#include "common/rodape.h"
#include "common/servicos.h"
#include "platform/ficheiros.h"
#include "platform/formatos.h"
#include "platform/mensagens.h"
#include "platform/paleta.h"
#include "ticket_check/jogo.h"

namespace {

namespace cor = plat::cores;

plat::Fonte tahoma(bool sublinhado = false) { return plat::fonte("Tahoma", 12, false, false, sublinhado); }

// A filled panel gets fill style 0 and a border in its own colour; an unfilled one gets fill style
// 1 and a black border.
void painel(plat::Shape &s, int l, int t, int w, int h, plat::Cor fundo, int forma, bool cheio = true) {
  s.mover(l, t, w, h);
  s.set_shape(forma);
  s.set_fill_style(cheio ? 0 : 1);
  s.set_fill_color(fundo);
  s.set_border_color(cheio ? fundo : cor::preto);
}

void celula(plat::Label &l, int left, int top, int width, plat::Cor fundo, const QString &texto, bool botao) {
  l.mover(left, top, width, 375);
  l.set_back_color(fundo);
  l.set_fore_color(cor::preto);
  l.set_fonte(tahoma());
  l.set_alignment(2);
  l.set_caption(texto);
  // Cells that respond to clicks show the question-arrow pointer.
  if (botao) l.set_mouse_pointer(plat::ponteiro::seta_pergunta);
}

// Only presets whose text starts with this open the forum topic from Label48.
const QString kPrefixoItem = QStringLiteral("20 números + 2 estrelas");
// The forum topic where the game is played.
const QString &kEnderecoJogo = enderecos::forum_brincar;

}  // namespace

Brincar::Brincar() : plat::Form("Brincar") {
  definir_tamanho(13590, 10200);
  set_border_style(1);
  set_caption(QStringLiteral("Lumevanta 5+2 - Vamos Brincar ao Euromilhões?"));
  set_picture(QStringLiteral(":/img/fundo.png"));
  set_icone(QStringLiteral(":/img/icone.png"));

  painel(Shape2, 1200, 360, 6495, 735, cor::vermelho_claro, 4);
  painel(Shape3, 360, 1320, 6975, 3255, cor::amarelo_medio, 0);
  painel(Shape1, 120, 3600, 4455, 855, cor::preto, 4, false);
  painel(Shape4, 240, 9600, 13095, 735, cor::vermelho_escuro, 4);

  Combo1.mover(1680, 480, 4815, 405);
  Combo1.set_back_color(cor::vermelho_palido);
  Combo1.set_fonte(tahoma());
  Combo1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  Image1.mover(6840, 480, 480, 480);
  Image1.set_picture(QStringLiteral(":/img/icone.png"));
  Label4.mover(1080, 240, 6375, 975);
  Label4.set_back_style(0);
  Label4.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  List1.mover(480, 1440, 6735, 2880);
  List1.set_back_color(cor::amarelo_claro);
  List1.set_fonte(tahoma());
  List1.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  celula(Label9, 840, 4440, 2775, cor::amarelo_vivo, QStringLiteral(" No sorteio selecionado"), false);
  Label9.set_alignment(0);
  celula(Label10, 4080, 4440, 2775, cor::laranja, QStringLiteral(" Em todos os sorteios"), false);
  Label10.set_alignment(0);
  Label10.set_border_style(plat::borda::simples);
  Label48.mover(360, 5280, 6000, 375);
  Label48.set_back_style(0);
  Label48.set_fore_color(cor::branco);
  Label48.set_fonte(tahoma(true));
  Label48.set_word_wrap(false);
  Label48.set_caption(QStringLiteral("Quer brincar? Escolha os seus 20 números e 2 estrelas..."));
  Label48.set_mouse_pointer(plat::ponteiro::seta_pergunta);
  celula(Label47, 360, 6120, 2175, cor::ciano_medio, QStringLiteral("Sugestões"), true);
  celula(Label1, 360, 6720, 2175, cor::vermelho_vivo, QStringLiteral(" Fechar"), true);
  List3.mover(7560, 240, 855, 6870);
  List3.set_back_color(cor::vermelho_palido);
  List3.set_fore_color(cor::preto);
  List3.set_fonte(tahoma());
  List4.mover(7560, 7320, 855, 1740);
  List4.set_back_color(cor::vermelho_claro);
  List4.set_fore_color(cor::preto);
  List4.set_fonte(tahoma());
  List2.set_visible(false);
  Label2.set_caption(QStringLiteral("Label2"));
  Label2.set_visible(false);
  Label3.mover(360, 9720, 12855, 375);
  Label3.set_back_style(0);
  Label3.set_alignment(2);
  Label3.set_fore_color(cor::branco);
  Label3.set_fonte(tahoma());

  // The label numbers are not in sequence, so these three arrays fix the row order. Row r is class
  // r, as given by legenda_classe, classe_jogo and the counts of contar.
  legendas = {&Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19,
              &Label20, &Label21, &Label22, &Label23, &Label41, &Label38, &Label37, &Label39, &Label40};
  brancas = {&Label24, &Label25, &Label26, &Label27, &Label28, &Label29, &Label30, &Label31, &Label32,
             &Label33, &Label34, &Label35, &Label36, &Label42, &Label43, &Label44, &Label45, &Label46};
  contagens = {&Label49, &Label50, &Label51, &Label52, &Label53, &Label54, &Label55, &Label56, &Label57,
               &Label58, &Label59, &Label60, &Label61, &Label62, &Label63, &Label64, &Label65, &Label66};
  const auto status = [this](const QString &t) { Label3.set_caption(t); };
  const QString dica_branca =
      QStringLiteral("O retângulo amarelo indica os números e estrelas certas no sorteio selecionado...");
  // Rows sit 480 apart from 240, the last at 8400. Rows 0 to 12 are shades of green; rows 13 to 17
  // are red with white text, and in contar they are the five counts without a prize.
  for (int r = 0; r < 18; ++r) {
    const int top = 240 + 480 * r;
    const plat::Cor fundo = r == 0    ? cor::verde_vivo
                            : r < 12  ? cor::verde_claro
                            : r == 12 ? cor::verde_palido
                                      : cor::vermelho_medio;
    celula(*legendas[size_t(r)], 8640, top, 2055, fundo, legenda_classe(r), true);
    if (r >= 13) legendas[size_t(r)]->set_fore_color(cor::branco);
    celula(*brancas[size_t(r)], 10920, top, 975, cor::branco, QStringLiteral("0"), false);
    celula(*contagens[size_t(r)], 12120, top, 975, cor::laranja, QStringLiteral("0"), true);
    // Both the caption and the count of a row open that row's class.
    legendas[size_t(r)]->on_click = [this, r] { clicar_classe(r); };
    contagens[size_t(r)]->on_click = [this, r] { clicar_classe(r); };
    // Built after celula has set the caption from legenda_classe, so it names that row's class.
    const QString dica_classe = legendas[size_t(r)]->caption() + QStringLiteral(". Click para ver as chaves...");
    legendas[size_t(r)]->set_ajuda(dica_classe, status);
    contagens[size_t(r)]->set_ajuda(dica_classe, status);
    brancas[size_t(r)]->set_ajuda(dica_branca, status);
    // The yellow cell is the class of the selected draw.
    brancas[size_t(r)]->set_marcavel([c = brancas[size_t(r)]] { return c->back_color() == cor::amarelo_vivo; });
    // A count cell reads as its row's class and the count the eye sees: "2n + 0e: 61"; the cell
    // beside it, lit for the class of the selected draw, as that: "2n + 0e no sorteio selecionado".
    contagens[size_t(r)]->set_contagem(legendas[size_t(r)]->caption() + QStringLiteral(": %1"));
    brancas[size_t(r)]->set_nome_acessivel(legendas[size_t(r)]->caption() + QStringLiteral(" no sorteio selecionado"));
  }
  // The yellow column's caption: each cell's name already says it.
  Label9.set_cabecalho_de({brancas.begin(), brancas.end()});

  Combo1.on_click = [this] { Combo1_Click(); };
  List1.on_click = [this] { List1_Click(); };
  // A reader moving through the draws hears the class each gives, as the yellow cell shows it.
  List1.descricao_linha = [this](int i) {
    const int c = classe_do_sorteio(List1.item(i));
    // A draw whose class is negative is read with no class text.
    return c >= 0 ? legenda_classe(c) : QString();
  };
  Label10.on_click = [this] { contar(); };
  Label1.on_click = [this] { Label1_Click(); };
  Label48.on_click = [this] { Label48_Click(); };

  auto dica = [status](plat::Control &c, std::function<QString()> texto) { c.set_ajuda(std::move(texto), status); };
  dica(Label1, [] { return QStringLiteral("Quer fechar este Módulo e voltar ao anterior ?"); });
  // These hints are lambdas, so each reads the current preset when it is shown.
  dica(Label9, [this] {
    return QStringLiteral("A segunda coluna a contar da direita mostra, a amarelo, o prémio obtido pelo ") +
           apelido(item_escolhido()) + QStringLiteral(" no sorteio selecionado...");
  });
  dica(Label10, [this] {
    return QStringLiteral("A coluna laranja no lado direito mostra os prémios obtidos pelo ") +
           apelido(item_escolhido()) + QStringLiteral(" em todos os sorteios do Euromilhões...");
  });
  dica(List1, [this] {
    return QStringLiteral("Estas são todas as chaves sorteadas do Euromilhoes! São ") +
           QString::number(List1.list_count()) + QStringLiteral(" no total...");
  });
  dica(List3, [this] {
    return QStringLiteral("Estes são os números que ") + apelido(item_escolhido()) + QStringLiteral(" escolheu...");
  });
  dica(List4, [this] {
    return QStringLiteral("Estas são as estrelas que ") + apelido(item_escolhido()) + QStringLiteral(" escolheu...");
  });
  dica(Label47, [] {
    return QStringLiteral("Tem sugestões para melhorar este Módulo ou o Lumevanta 5+2 ? Envie-nos um email: ") +
           enderecos::email;
  });
  dica(Label48, [] { return QStringLiteral("Quer brincar ao Euromilhões ? Click aqui e participe no fórum..."); });
  dica(Label4, [this] {
    const QString item = item_escolhido();
    // The first 23 characters of the preset's text are quoted.
    return apelido(item) + QStringLiteral(" escolheu ") + item.left(23) +
           QStringLiteral(". Os números e as estrelas são os que estão ali ao lado, na vertical...");
  });
  // What a screen reader calls the boxes and lists: what the window shows beside them.
  plat::nomear({{&Combo1, "Seleção"}, {&List1, "Sorteios"}, {&List3, "Números escolhidos"},
                {&List4, "Estrelas escolhidas"}});
}

QString Brincar::item_escolhido() const { return Combo1.text(); }

void Brincar::Form_Load() {
  for (const Predefinicao &p : predefinicoes_jogo()) Combo1.add_item(p.texto);
  // Selects the last draw, which is marked while no selection is loaded yet.
  copiar_sorteios(List1, false);
  Combo1.set_list_index(0);
}

void Brincar::Form_MouseMove(int, int, double, double) {
  Label3.set_caption(QStringLiteral("Escolha ") + item_escolhido().left(23) +
                     QStringLiteral(" e veja os prémios que teria tido desde o início até agora..."));
}

// Preset texts are matched exactly; each preset with the same text adds its numbers and stars
// again.
void Brincar::Combo1_Click() {
  List3.clear();
  List4.clear();
  for (const Predefinicao &p : predefinicoes_jogo())
    if (item_escolhido() == p.texto) {
      for (const QString &n : p.numeros) List3.add_item(n);
      for (const QString &e : p.estrelas) List4.add_item(e);
    }
  // Going to the second-last draw before the last leaves the most recent draw selected.
  List1.set_list_index(List1.list_count() - 2);
  List1.set_list_index(List1.list_count() - 1);
  // contar must follow the refill of List3 and List4, and List1_Click then marks the class of the
  // selected last draw.
  contar();
  List1_Click();
}

namespace {
// A draw line carries its key from position 32 on.
void guardar_campos(const QString &linha) { chave_atual = campos_texto_chave(linha.mid(31)); }
}  // namespace

void Brincar::contar() {
  // classes holds 18 counts: the first 13 go to valores_por_premio and the last 5 to
  // contagens_sem_premio.
  const ContagemJogo r = contar_jogo(List1.itens(), List3.itens(), List4.itens());
  List2.definir_itens(r.linhas);
  for (int k = 0; k < 13; ++k) valores_por_premio[size_t(k)] = r.classes[size_t(k)];
  for (int k = 0; k < 5; ++k) contagens_sem_premio[size_t(k)] = r.classes[size_t(13 + k)];
  for (int c = 0; c < 18; ++c) contagens[size_t(c)]->set_caption(QString::number(r.classes[size_t(c)]));
  // The shared key is left on the last draw after each count.
  if (List1.list_count() > 0) guardar_campos(List1.item(List1.list_count() - 1));
}

int Brincar::classe_do_sorteio(const QString &linha) const {
  return classe_jogo(acertos_do_sorteio(linha, List3.itens(), List4.itens()));
}

void Brincar::List1_Click() {
  // With no draw selected, the white column keeps its previous marks.
  if (List1.list_index() < 0) return;
  const QString linha = List1.item(List1.list_index());
  guardar_campos(linha);
  // A negative class matches no row, so every white cell turns back to 0.
  const int c = classe_do_sorteio(linha);
  for (int r = 0; r < 18; ++r) {
    const bool esta = r == c;
    brancas[size_t(r)]->set_caption(esta ? QStringLiteral("1") : QStringLiteral("0"));
    brancas[size_t(r)]->set_back_color(esta ? cor::amarelo_vivo : cor::branco);
  }
}

void Brincar::Label1_Click() { unload(); }

void Brincar::Label48_Click() {
  if (item_escolhido().startsWith(kPrefixoItem)) abrir_endereco(kEnderecoJogo);
}

void Brincar::clicar_classe(int linha) {
  // Rows outside 0 to 17 are ignored.
  if (linha < 0 || linha >= 18) return;
  plat::Label *contagem = contagens[size_t(linha)];
  // The count is read back from the cell's caption. A nonzero count remembers the cell, sets the
  // hidden Label2 to the class pattern and writes the report; zero shows an error naming the
  // class.
  if (plat::val(contagem->caption()) != 0) {
    celula_escolhida_ = contagem;
    Label2.set_caption(texto_padrao(padrao_classe(linha)));
    gravar_premios();
    return;
  }
  plat::msgbox(QStringLiteral("-> Olhe o número no retângulo laranja: ZERO!"), plat::mb::OK | plat::mb::Critical,
               QStringLiteral("Ops! Não há nenhum ") + legendas[size_t(linha)]->caption() + QStringLiteral("..."));
}

void Brincar::gravar_premios() {
  // Nothing is written until a class with a nonzero count has been clicked.
  if (!celula_escolhida_) return;
  plat::FicheiroTexto f(plat::caminho_na_pasta(QStringLiteral("premios.log")));
  for (const QString &l : relatorio_jogo(item_escolhido(), List3.itens(), List4.itens(), List1.list_count(),
                                         celula_escolhida_->caption(), Label2.caption(), List2.itens()))
    f.escrever_linha(l);
  rodape_ficheiro(f);
  // When saving fails, the editor is not opened.
  if (!gravar_ou_avisar(f)) return;
  // abrir_no_editor takes no argument, so the path reaches it through ficheiro_a_abrir, set just
  // before the call.
  ficheiro_a_abrir = f.caminho();
  abrir_no_editor();
}
