#pragma once
// The random key maker's progress window: it makes numero_chaves_a_fazer random keys, shows
// how far it has got, then replaces the simulator's drawn keys or bets (as modo_operacao says)
// with them and marks that list yellow until "Fechar" or "Repetir".
#include "platform/controlos.h"
#include "platform/forms.h"

class fazendo_chaves : public plat::Form {
 public:
  fazendo_chaves();
  static fazendo_chaves &get() { return plat::instancia<fazendo_chaves>(); }

  void Form_Activate() override;
  void Form_QueryUnload(bool &cancel, int modo) override;

  void criar_chaves_aleatorias();
  void Label4_Click();   // Repetir
  void Label10_Click();  // Fechar

  plat::Label Label1{this, "Label1"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label10{this, "Label10"};
  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2", nullptr, true};
  plat::ListBox List3{this, "List3", nullptr, true};

 private:
  bool a_fazer_ = false;
};
