/*
 * Declares the window as a form with one shared instance. Its members are the controls that the
 * constructor positions and wires, constructed in the order they are listed here.
 */
#pragma once
// The syndicate information window.
#include "platform/forms.h"

class Sociedades : public plat::Form {
 public:
  Sociedades();
  // Every caller gets the same window through plat::instancia, so the other windows open this one
  // without owning it.
  static Sociedades &get() { return plat::instancia<Sociedades>(); }

  // Panels first, so the labels lie over them.
  plat::Shape Shape1{this, "Shape1"};
  plat::Shape Shape5{this, "Shape5"};
  plat::Shape Shape2{this, "Shape2"};
  plat::Shape Shape9{this, "Shape9"};
  plat::Shape Shape4{this, "Shape4"};
  plat::Shape Shape3{this, "Shape3"};
  plat::Label Label22{this, "Label22"};
  plat::Label Label15{this, "Label15"};
  plat::Label Label6{this, "Label6"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label17{this, "Label17"};
  plat::Label Label21{this, "Label21"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label11{this, "Label11"};
  plat::Label Label8{this, "Label8"};
  plat::Label Label7{this, "Label7"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label20{this, "Label20"};
  // Holds the advice text; it shows the placeholder until Form_Load runs.
  plat::Label Label16{this, "Label16"};
  plat::Label Label10{this, "Label10"};
  plat::Label Label9{this, "Label9"};
  // Both pictures are help icons; clicking either shows an information box.
  plat::Picture Image1{this, "Image1"};
  plat::Picture Image2{this, "Image2"};
  plat::Label Label1{this, "Label1"};
  plat::Label Label19{this, "Label19"};

  void Form_Load() override;
  void Label10_Click();  // Simular Sorteios
  void Label9_Click();   // Probabilidades
  void Image1_Click();
  void Image2_Click();
  void Label1_Click();  // Fechar
};
