#pragma once
// The joint-frequency window: counts the lines that the statistics window collected in
// its sorted List2 (numbers, pairs, triples or quads of the listed draws) and lists each
// distinct one with its count, by combination and by count.
#include <QString>

#include "platform/controlos.h"
#include "platform/forms.h"

// The kind being counted ("individuais", "pares", "ternos", "quadras"); set by the
// statistics window right before it opens this window, emptied by its load.
inline QString tipo_saidas_conjuntas;

class SaidasConjuntas : public plat::Form {
 public:
  SaidasConjuntas();
  static SaidasConjuntas &get() { return plat::instancia<SaidasConjuntas>(); }
  void Form_Load() override;
  void Label95_Click();

  plat::Shape Shape1{this, "Shape1"};
  plat::Label Label1{this, "Label1"};
  plat::ListBox List1{this, "List1"};
  plat::ListBox List2{this, "List2", nullptr, /*sorted*/ true};
  plat::Shape Shape2{this, "Shape2"};
  plat::Label Label2{this, "Label2"};
  plat::Label Label95{this, "Label95"};
};
