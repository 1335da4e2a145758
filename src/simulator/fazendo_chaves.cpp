/*
 * Random key maker window. Activating it sets its caption from the simulator window's requested
 * count and starts a run. The run fills List1 and then replaces one of the simulator's two lists,
 * and only then shows the result labels and the Repetir and Fechar buttons. a_fazer_ blocks a
 * second run while the event-pumping loop is under way.
 */
#include "simulator/fazendo_chaves.h"

#include "common/partilhados.h"
#include "platform/aleatorio.h"
#include "platform/botoes.h"
#include "platform/eventos.h"
#include "platform/formatos.h"
#include "platform/paleta.h"
#include "platform/relogio.h"
#include "simulator/simulador.h"
#include "simulator/simular_sorteios.h"
#include "simulator/valores_simulador.h"

namespace {

namespace cor = plat::cores;

const QString kSorteadas = QStringLiteral("chaves sorteadas");
const QString kApostas = QStringLiteral("apostas simples");

void linha(plat::Label &l, int t, int w, int h, const QString &texto, bool negrito = false) {
  l.mover(240, t, w, h);
  l.set_caption(texto);
  l.set_back_style(0);
  l.set_fonte(plat::tahoma(11.25, negrito));
}

}  // namespace

fazendo_chaves::fazendo_chaves() : plat::Form("fazendo_chaves") {
  definir_tamanho(6645, 3180);
  set_border_style(1);
  set_caption(QStringLiteral("-> Criando Chaves Aleatórias..."));
  set_back_color(cor::amarelo_vivo);
  linha(Label1, 240, 5340, 285, QStringLiteral("Progresso:"), true);
  Label1.set_fore_color(cor::vermelho_medio);
  linha(Label3, 720, 5340, 285, QStringLiteral("Ok! As chaves foram criadas de forma aleatória..."));
  Label3.set_visible(false);
  linha(Label6, 1200, 6300, 885, QStringLiteral("As chaves criadas foram transferidas com sucesso."));
  Label6.set_visible(false);
  plat::label_botao(Label4, 1680, 2280, 1575, 375, QStringLiteral("Repetir"), cor::verde_medio, cor::preto);
  Label4.set_visible(false);
  plat::label_botao(Label10, 3600, 2280, 1575, 375, QStringLiteral("Fechar"), cor::vermelho_vivo, cor::preto);
  Label10.set_visible(false);
  for (plat::ListBox *l : {&List1, &List2, &List3}) l->set_visible(false);
  Label4.on_click = [this] { Label4_Click(); };
  Label10.on_click = [this] { Label10_Click(); };
}

void fazendo_chaves::Form_Activate() {
  auto &s = simular_sorteios::get();
  if (modo_operacao == kSorteadas)
    set_caption(QStringLiteral("-> Criando ") + s.Text1.text() + QStringLiteral(" chaves 'sorteadas'..."));
  else if (modo_operacao == kApostas)
    set_caption(QStringLiteral("-> Criando ") + s.Text2.text() + QStringLiteral(" apostas simples..."));
  criar_chaves_aleatorias();
}

// The window has no close box: "Fechar" closes it, once the keys are in place, and so does the
// desktop's close key (Alt+F4), doing what "Fechar" does; during the run nothing closes it.
void fazendo_chaves::Form_QueryUnload(bool &cancel, int modo) {
  // Only a close asked for by the user is handled here; every other kind goes ahead.
  if (modo != plat::fecho::utilizador) return;
  cancel = true;
  if (!a_fazer_ && Label10.visible()) Label10_Click();
}

void fazendo_chaves::criar_chaves_aleatorias() {
  // do_events inside the loop can deliver Activate or a click again. The flag makes that nested
  // call return at once, so two runs never work on the same lists.
  if (a_fazer_) return;
  a_fazer_ = true;
  plat::aleatorio().semear(plat::relogio().segundos_desde_meia_noite());
  const int n = numero_chaves_a_fazer;
  std::vector<QString> chaves;
  // A count of zero or below skips the loop and leaves the target list empty.
  chaves.reserve(size_t(std::max(n, 0)));
  QString progresso;
  for (int i = 1; i <= n; ++i) {
    // The caption built on the previous pass is set just before do_events, so it gets drawn.
    // Building one only every 50 keys keeps label updates few.
    if (!progresso.isEmpty()) {
      Label1.set_caption(progresso);
      progresso.clear();
    }
    plat::do_events();
    chaves.push_back(simulador::criar_chave_aleatoria(plat::aleatorio()));
    // Example: n = 120 gives the fractions 50/120, 100/120 and 120/120, shown as percentages, and
    // the last key always gets one.
    if (i % 50 == 0 || i == n)
      progresso = QStringLiteral("Tarefa executada em ") + plat::formatar(double(i) / n, QStringLiteral("0.00%"));
  }
  // This is the caption built on the last pass, which the loop never got to show.
  if (!progresso.isEmpty()) Label1.set_caption(progresso);
  // List1 must be filled before chaves is moved into the target list below.
  List1.definir_itens(chaves);
  Label3.set_visible(true);
  auto &s = simular_sorteios::get();
  const bool sorteadas = modo_operacao == kSorteadas;
  plat::ListBox &alvo = sorteadas ? s.List4 : s.List5;
  if (sorteadas) {
    Label3.set_caption(plat::numero_geral(plat::val(s.Text1.text())) +
                       QStringLiteral(" chaves 'sorteadas' criadas de forma aleatória..."));
    Label6.set_caption(QStringLiteral("Transferência para a ListBox das 'Chaves Sorteadas' efetuada com sucesso!"));
  } else {
    Label3.set_caption(plat::numero_geral(plat::val(s.Text2.text())) +
                       QStringLiteral(" apostas simples criadas de forma aleatória..."));
    Label6.set_caption(QStringLiteral("Transferência para a ListBox das 'Apostas Simples' efetuada com sucesso!"));
  }
  alvo.clear();
  alvo.definir_itens(std::move(chaves));
  for (plat::Label *l : {&Label6, &Label4, &Label10}) l->set_visible(true);
  alvo.set_back_color(cor::amarelo_vivo);
  a_fazer_ = false;
}

void fazendo_chaves::Label4_Click() {
  auto &s = simular_sorteios::get();
  s.List4.set_back_color(cor::sistema_fundo_janela);
  s.List5.set_back_color(cor::sistema_fundo_janela);
  // Both lists get their colour back because either may be the marked one.
  for (plat::Label *l : {&Label3, &Label6, &Label4, &Label10}) l->set_visible(false);
  criar_chaves_aleatorias();
}

void fazendo_chaves::Label10_Click() {
  auto &s = simular_sorteios::get();
  (modo_operacao == kApostas ? s.List5 : s.List4).set_back_color(cor::sistema_fundo_janela);
  unload();
}
