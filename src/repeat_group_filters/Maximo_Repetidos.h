#pragma once
// The repeat filter: thins a key file of the current folder by the numbers its keys share,
// either by a selection from a start key or by excluding each key that a later key matches,
// and writes "repetidos.log".
#include <QString>
#include <vector>

#include "platform/controlos.h"
#include "platform/forms.h"
#include "repeat_group_filters/repetidos.h"

class Maximo_Repetidos : public plat::Form {
 public:
  Maximo_Repetidos();
  static Maximo_Repetidos &get() { return plat::instancia<Maximo_Repetidos>(); }

  void Form_Load() override;
  void Form_QueryUnload(bool &cancel, int modo) override;
  void Form_MouseMove(int botao, int shift, double x, double y) override;

  // Named operations.
  void carregar_ficheiro();
  void selecionar_a_partir_da_chave();
  void gravar_repetidos();

  // Handlers.
  void Timer1_Timer();
  void File1_Click();
  void Label7_Click();
  void Label8_Click();
  void Label3_Click();
  void Label5_Click();
  void Label18_Click();
  void Label15_Click();
  void Label14_Click();
  void Label10_Click();

  // What the last run left for its report: its mode code and whether it added reject lines.
  int modo_execucao() const { return modo_; }
  bool em_execucao() const { return a_correr_; }

  plat::Label Label4{this, "Label4"};
  plat::Label Label2{this, "Label2"};
  plat::FileListBox File1{this, "File1"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label1{this, "Label1"};
  plat::ListBox List1{this, "List1"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label12{this, "Label12"};
  plat::Label Label19{this, "Label19"};
  plat::ComboBox Combo1{this, "Combo1"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label13{this, "Label13"};
  plat::ComboBox Combo2{this, "Combo2"};
  plat::Label Label18{this, "Label18"};
  plat::ListBox List2{this, "List2"};
  plat::Label Label9{this, "Label9"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label3{this, "Label3"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label16{this, "Label16"};
  plat::ListBox List3{this, "List3"};
  plat::Timer Timer1{this, "Timer1"};

  plat::Menu debug{this, "debug"};
  plat::Menu chave_ok{this, "chave_ok", &debug};
  plat::Menu chave_not_ok{this, "chave_not_ok", &debug};
  plat::Menu show_allways{this, "show_allways", &debug};
  plat::Menu no_Debug{this, "no_Debug", &debug};
  plat::Menu separador{this, "separador", &debug};
  plat::Menu aceites_e_rejeitadas_ficheiro_resultados{this, "aceites_e_rejeitadas_ficheiro_resultados", &debug};

 private:
  void marcar_debug(plat::Menu &m);
  bool mostrar_aceites() const { return chave_ok.checked() || show_allways.checked(); }
  bool mostrar_rejeitadas() const { return chave_not_ok.checked() || show_allways.checked(); }
  // Asks a debug box about key `chave` of List1; No turns the boxes off.
  void caixa_debug(int chave, const QString &texto, int icone, const QString &titulo);
  void entrar_ocupado(plat::ComboBox &combo);
  void sair_ocupado();
  void fim_execucao(plat::ComboBox &combo);
  // Adds a result line (shown in List2 at the next yield).
  void acrescentar_resultado(const QString &linha);
  void mostrar_resultados();
  // Brings the highlight of List1 to `chave`, and List2 with its count up to date: before a
  // box, and at a yield that will paint them.
  void mostrar_chave(int chave);
  // Moves the highlight and the count caption, only when the yield will paint them.
  void ceder(int chave);
  void dica_geral();
  void dica_chave();
  QString texto_dica_chave() const;
  bool parar_pedido() const;

  std::vector<QString> resultado_;
  size_t mostrados_ = 0;
  int modo_ = 0;
  bool ha_rejeitadas_ = false;
  bool a_correr_ = false;
  bool a_carregar_ = false;
};
