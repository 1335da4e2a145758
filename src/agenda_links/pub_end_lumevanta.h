#pragma once
// The exit window through which the program ends.
#include "platform/forms.h"

class pub_end_lumevanta : public plat::Form {
 public:
  pub_end_lumevanta();
  static pub_end_lumevanta &get() { return plat::instancia<pub_end_lumevanta>(); }

  void Form_Load() override;
};
