#pragma once
// The conditioned key generator: the user ticks the figures, last digits, numbers and stars a
// key must or must not have, chooses the ranges of the sum, of each ball and of the amplitude
// and the number of keys; "Começar!" draws random keys until that many meet every condition,
// and writes them to "sistema-NNNNN.txt", which opens in the text editor.
#include <QString>
#include <memory>
#include <vector>

#include "common/grelha.h"
#include "common/partilhados.h"
#include "generator/condicoes.h"
#include "platform/controlos.h"
#include "platform/forms.h"

class sistemas : public plat::Form {
 public:
  sistemas();
  static sistemas &get() { return plat::instancia<sistemas>(); }

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool &cancel) override;

  // Named operations.
  void propor_nome_sistema();
  void alternar_bloqueio_entradas();
  void fazer_sistema();
  void sortear_chave();
  void marcar_chave_e_contar();
  gerador::Avaliacao avaliar_chave();

  // What the run reads of the window.
  double contagem_pedida() const;        // the number Text8 begins with
  QString nome_proposto() const;         // "sistema-NNNNN", from Label86
  gerador::Marcas marcas() const;        // the ticks of List1
  gerador::Condicoes condicoes() const;  // ticks and ranges, prepared
  int valor_combo(int k) const;          // the value chosen in Combo<k>, k = 1..14
  bool em_execucao() const { return a_correr_; }
  // During a run the inputs are locked and the keyboard reaches what the mouse reaches: Space or
  // Enter on "Interromper!" asks the run to stop, as a click does.

  // Handlers.
  void List1_Click();
  void Label13_Click();
  void Label14_Click();
  void Label15_Click();
  void Label7_Click();
  void Label1_Click();
  void Label12_Click();
  void Label87_Click();
  void Label11_Click();
  void Label89_Click();
  void Label2_Click();
  void Check1_Click();
  void debug_off_Click();
  void debug_geradas_Click();
  void debug_apuradas_Click();
  void debug_rejeitadas_Click();
  void mais_rapido_Click();

  // The checklist and its buttons.
  plat::ListBox List1{this, "List1", nullptr, false, true};
  plat::ListBox List4{this, "List4"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label13{this, "Label13"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label15{this, "Label15"};

  // The ranges and the count.
  plat::ComboBox Combo1{this, "Combo1"};
  plat::ComboBox Combo2{this, "Combo2"};
  plat::ComboBox Combo3{this, "Combo3"};
  plat::ComboBox Combo4{this, "Combo4"};
  plat::ComboBox Combo5{this, "Combo5"};
  plat::ComboBox Combo6{this, "Combo6"};
  plat::ComboBox Combo7{this, "Combo7"};
  plat::ComboBox Combo8{this, "Combo8"};
  plat::ComboBox Combo9{this, "Combo9"};
  plat::ComboBox Combo10{this, "Combo10"};
  plat::ComboBox Combo11{this, "Combo11"};
  plat::ComboBox Combo12{this, "Combo12"};
  plat::ComboBox Combo13{this, "Combo13"};
  plat::ComboBox Combo14{this, "Combo14"};
  plat::Frame Frame1{this, "Frame1"};
  plat::TextBox Text8{this, "Text8", &Frame1};
  plat::Label Label86{this, "Label86", &Frame1};

  // The run panel: key grid, analysis text and fast mode. Out of view until a run.
  plat::Label Picture1{this, "Picture1"};
  plat::Label Label88{this, "Label88", &Picture1};
  plat::Label Label17{this, "Label17", &Picture1};
  plat::CheckBox Check1{this, "Check1", &Picture1};

  // Counters and the key on display.
  plat::Label Label4{this, "Label4"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label79{this, "Label79"};
  plat::Label Label80{this, "Label80"};
  plat::Label Label81{this, "Label81"};
  plat::Label Label82{this, "Label82"};
  plat::Label Label83{this, "Label83"};
  plat::Label Label84{this, "Label84"};
  plat::Label Label85{this, "Label85"};

  // Buttons and footer.
  plat::Label Label87{this, "Label87"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label89{this, "Label89"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label90{this, "Label90"};

  // Out of sight.
  plat::ListBox List5{this, "List5", nullptr, true};
  plat::ListBox List6{this, "List6"};
  plat::ListBox List7{this, "List7"};
  plat::ListBox List8{this, "List8"};
  plat::ListBox List2{this, "List2", nullptr, true};
  plat::ListBox List3{this, "List3", nullptr, true};
  plat::ListBox List9{this, "List9"};
  plat::TextBox Text1{this, "Text1"};
  plat::TextBox Text2{this, "Text2"};
  plat::TextBox Text3{this, "Text3"};
  plat::TextBox Text4{this, "Text4"};
  plat::TextBox Text5{this, "Text5"};
  plat::TextBox Text6{this, "Text6"};
  plat::TextBox Text7{this, "Text7"};
  plat::FileListBox File1{this, "File1"};
  plat::Label Label1{this, "Label1"};

  // The debug menu and fast mode.
  plat::Menu menu_debug{this, "menu_debug"};
  plat::Menu debug_off{this, "debug_off", &menu_debug};
  plat::Menu debug_geradas{this, "debug_geradas", &menu_debug};
  plat::Menu debug_apuradas{this, "debug_apuradas", &menu_debug};
  plat::Menu debug_rejeitadas{this, "debug_rejeitadas", &menu_debug};
  plat::Menu separador{this, "separador", &menu_debug};
  plat::Menu mais_rapido{this, "mais_rápido", &menu_debug};

  // The grid cells Label18..Label67 (numbers) and Label68..Label78 (stars), on Picture1.
  std::vector<std::unique_ptr<plat::Label>> celulas;
  GrelhaChave grelha;

  plat::ComboBox &combo(int k);
  const plat::ComboBox &combo(int k) const;
  plat::Label &bola(int k);  // Label79..Label85, k = 1..7

 private:
  void marcar_debug(plat::Menu &m);
  void passo_do_sistema();
  void ceder();
  void mostrar();
  void caixa_debug(bool aceite);
  void gravar_e_abrir(const QString &nome, const QString &caminho, const QString &titulo);
  void pintar_painel();

  bool a_correr_ = false;
  gerador::Condicoes cond_;
  gerador::ChaveGerada chave_;
  gerador::Avaliacao aval_;
  long long geradas_ = 0, apuradas_ = 0, rejeitadas_ = 0;
  // What the window shows, brought up to date at the yields that let it paint.
  bool chave_nova_ = false;
  bool analise_nova_ = false;
  gerador::ChaveGerada chave_analise_;
  ContagemFiguras contagem_analise_;
  gerador::Avaliacao aval_analise_;
  long long ultimo_ecra_ = 0;  // when the display was last brought up to date (plat::Ambiente::tempo_us)
};
