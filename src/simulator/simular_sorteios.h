#pragma once
// The draw simulator: lists of drawn keys (List4) and simple bets (List5), played against each
// other, or one multiple bet marked on the grid played against the drawn keys; the run panel
// (Picture1) shows the confirmation, the waiting text, the progress and the report. Beside it:
// the random key makers, key-file import, the fixed bet, sorting and the "chaves.log" exports.
#include <QString>
#include <memory>
#include <vector>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "simulator/simulador.h"

class simular_sorteios : public plat::Form {
 public:
  simular_sorteios();
  static simular_sorteios &get() { return plat::instancia<simular_sorteios>(); }

  void Form_Load() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Named operations.
  void contar_grelha_multipla();
  void desmarcar_grelha_multipla();
  void alternar_grelha_multipla();
  bool carregar_ficheiro_selecionado();  // false when the file could not be read (its box shown)
  void importar_chaves_ficheiro();
  bool em_execucao() const { return a_correr_; }

  // Handlers.
  void Label3_Click();   // Verificar Acertos (simple bets)
  void Label16_Click();  // Verificar Acertos (multiple bet)
  void Label23_Click();  // Simular
  void Label29_Click();  // the multiple-bet run
  void Label20_Click();  // Interromper! / Fechar esta janela
  void Timer1_Timer();
  void Label5_Click();   // Criar X Chaves
  void Label9_Click();   // Criar N Chaves
  void Label40_Click();  // load maker of List4
  void Label41_Click();  // load maker of List5
  void Label13_Click();  // import into List4
  void Label12_Click();  // import into List5
  void Label31_Click();  // Abrir Ficheiro
  void Label32_Click();  // A nossa Aposta Fixa
  void Label27_Click();  // Limpar
  void Label30_Click();  // Tabela de prémios
  void Label10_Click();  // Fechar o Simulador
  void Label37_Click();
  void Label38_Click();
  void Label39_Click();
  void Label35_Click();
  void Label34_Click();
  void Label36_Click();
  void Combo1_Click();

  // Background of the columns.
  plat::Shape Shape4{this, "Shape4"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Shape Shape2{this, "Shape2"};
  plat::Shape Shape3{this, "Shape3"};
  // Drawn keys.
  plat::Label Label1{this, "Label1"};
  plat::Label Label2{this, "Label2"};
  plat::TextBox Text1{this, "Text1"};
  plat::ListBox List4{this, "List4"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label13{this, "Label13"};
  plat::CheckBox Check1{this, "Check1"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label37{this, "Label37"};
  plat::Label Label38{this, "Label38"};
  plat::Label Label39{this, "Label39"};
  // Simple bets.
  plat::Label Label8{this, "Label8"};
  plat::Label Label7{this, "Label7"};
  plat::TextBox Text2{this, "Text2"};
  plat::ListBox List5{this, "List5"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label12{this, "Label12"};
  plat::OptionButton Option1{this, "Option1"};
  plat::OptionButton Option2{this, "Option2"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label35{this, "Label35"};
  plat::Label Label34{this, "Label34"};
  plat::Label Label36{this, "Label36"};
  // The multiple-bet grid: Check2..Check51 numbers 1..50, Check52..Check62 stars 1..11.
  plat::Label Label4{this, "Label4"};
  plat::Label Label11{this, "Label11"};
  static std::vector<std::unique_ptr<plat::CheckBox>> criar_grelha(plat::Form *f);
  std::vector<std::unique_ptr<plat::CheckBox>> grelha{criar_grelha(this)};
  plat::Label Label26{this, "Label26"};
  plat::Label Label27{this, "Label27"};
  plat::Label Label16{this, "Label16"};
  // Files.
  plat::FileListBox File1{this, "File1"};
  plat::Label Label31{this, "Label31"};
  // Alerts.
  plat::Shape Shape7{this, "Shape7"};
  plat::CheckBox Check63{this, "Check63"};
  plat::CheckBox Check64{this, "Check64"};
  plat::CheckBox Check65{this, "Check65"};
  plat::CheckBox Check66{this, "Check66"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::Shape Line1{this, "Line1"};
  // Bottom row and status line.
  plat::Label Label32{this, "Label32"};
  plat::Label Label30{this, "Label30"};
  plat::Label Label10{this, "Label10"};
  plat::Shape Shape6{this, "Shape6"};
  plat::Label Label25{this, "Label25"};
  // Out of sight.
  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2", nullptr, true};
  plat::ListBox List3{this, "List3", nullptr, true};
  plat::ListBox List6{this, "List6"};
  plat::Label Label40{this, "Label40"};
  plat::Label Label41{this, "Label41"};
  plat::Label Label33{this, "Label33"};
  // The run panel, over everything when shown.
  plat::Label Picture1{this, "Picture1"};
  plat::Label Label22{this, "Label22", &Picture1};
  plat::Label Label17{this, "Label17", &Picture1};
  plat::Label Label19{this, "Label19", &Picture1};
  plat::Label Label21{this, "Label21", &Picture1};
  plat::Label Label18{this, "Label18", &Picture1};
  plat::Label Label29{this, "Label29", &Picture1};
  plat::Label Label23{this, "Label23", &Picture1};
  plat::Label Label20{this, "Label20", &Picture1};
  plat::Shape Shape5{this, "Shape5", &Picture1};
  plat::Label Label24{this, "Label24", &Picture1};
  plat::Timer Timer1{this, "Timer1"};

  // Grid box of number v (1..50) and of star v (1..11).
  plat::CheckBox &caixa_numero(int v) { return *grelha[size_t(v - 1)]; }
  plat::CheckBox &caixa_estrela(int v) { return *grelha[size_t(50 + v - 1)]; }

  // The alert options as the window holds them, and back.
  simulador::OpcoesAlerta opcoes_alerta() const;
  void aplicar_opcoes_alerta(const simulador::OpcoesAlerta &o);

 private:
  void dica(plat::Control &c, const QString &texto);
  void bloquear_entradas();
  void mostrar_painel();
  // Shows the waiting text and arms the timer on the first click; true when the run starts now.
  bool pronta_a_correr();
  void correr_simples();
  void correr_multipla();
  // The alert dialog for a key whose tier k has its alert on.
  void dialogo_alerta(const QString &titulo, const QString &texto_chaves);
  bool criar_chaves(plat::TextBox &caixa, const QString &modo, const QString &minimo, const QString &maximo,
                    const QString &titulo);
  void carregar_aleatorias(plat::ListBox &alvo, plat::TextBox &caixa);
  void importar_para(plat::Cor cor);
  void ordenar(plat::ListBox &l);
  void abrir_lista(plat::ListBox &l);
  void jogo_rapido(plat::ListBox &l);
  QString ficheiro_selecionado() const { return File1.file_name(); }
  void fim_de_corrida();

  bool a_correr_ = false;
};
