#pragma once
// The links window.
#include "platform/forms.h"

class internet_em : public plat::Form {
 public:
  internet_em();
  static internet_em &get() { return plat::instancia<internet_em>(); }

  void Form_Load() override;
};
