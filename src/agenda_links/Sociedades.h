#pragma once
// The syndicate information window.
#include "platform/forms.h"

class Sociedades : public plat::Form {
 public:
  Sociedades();
  static Sociedades &get() { return plat::instancia<Sociedades>(); }

  void Form_Load() override;
};
