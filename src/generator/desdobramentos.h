#pragma once
// The systems menu: the door to the conditioned key generator, the key-file filters and the
// simulators, two forum links and the information on free and made-to-order systems.
#include "platform/controlos.h"
#include "platform/forms.h"

class desdobramentos : public plat::Form {
 public:
  desdobramentos();
  static desdobramentos &get() { return plat::instancia<desdobramentos>(); }

  void Form_Load() override;

  // Handlers.
  void Label10_Click();  // Simular Sorteios
  void Label8_Click();   // Probabilidades
  void Label12_Click();  // Chaves Condicionadas
  void Label15_Click();  // Filtrar por Condições
  void Label19_Click();  // Remover chaves com (x) a (y) números repetidos
  void Label20_Click();  // Filtrar por Grupos
  void Label17_Click();  // Garantia de x em 5
  void Label11_Click();  // Sugestões de Sistemas e Desdobramentos
  void Label1_Click();   // Fechar

  // Information on the left.
  plat::Label Label7{this, "Label7"};
  plat::Label Label4{this, "Label4"};
  plat::Label Label3{this, "Label3"};
  plat::Label Label5{this, "Label5"};
  plat::Label Label14{this, "Label14"};
  plat::Label Label6{this, "Label6"};
  plat::Shape Shape2{this, "Shape2"};
  plat::Label Label9{this, "Label9"};
  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label13{this, "Label13"};

  // The menu entries, each with its square box.
  plat::Label Picture1{this, "Picture1"};
  plat::Label Label10{this, "Label10"};
  plat::Label Picture2{this, "Picture2"};
  plat::Label Label8{this, "Label8"};
  plat::Label Picture3{this, "Picture3"};
  plat::Label Label12{this, "Label12"};
  plat::Label Picture4{this, "Picture4"};
  plat::Label Label15{this, "Label15"};
  plat::Label Picture7{this, "Picture7"};
  plat::Label Label19{this, "Label19"};
  plat::Label Picture8{this, "Picture8"};
  plat::Label Label20{this, "Label20"};
  plat::Label Picture5{this, "Picture5"};
  plat::Label Label17{this, "Label17"};
  plat::Label Picture6{this, "Picture6"};
  plat::Label Label11{this, "Label11"};
  plat::Label Picture10{this, "Picture10"};
  plat::Label Label16{this, "Label16"};
  plat::Label Picture11{this, "Picture11"};
  plat::Label Label18{this, "Label18"};
  plat::Label Picture9{this, "Picture9"};
  plat::Label Label1{this, "Label1"};
};
