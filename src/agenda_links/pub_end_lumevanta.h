#pragma once
// The exit window through which the program ends.
#include "platform/forms.h"

class pub_end_lumevanta : public plat::Form {
 public:
  pub_end_lumevanta();
  static pub_end_lumevanta &get() { return plat::instancia<pub_end_lumevanta>(); }

  plat::Label Label1{this, "Label1"};
  // The key of the hot rectangle under the pointer ("teamviewer", "meu-facebook" or "").
  plat::Label Label2{this, "Label2"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label4{this, "Label4"};
  // The two lines of the picture that open a page, as the keyboard and a screen reader reach
  // them; the mouse passes through to the window's own click.
  plat::Shape ligacao_teamviewer{this, "ligacao_teamviewer"};
  plat::Shape ligacao_facebook{this, "ligacao_facebook"};

  void Form_MouseMove(int botao, int shift, double x, double y) override;
  void Form_Click() override;
  void Label1_Click();  // Fechar
};
