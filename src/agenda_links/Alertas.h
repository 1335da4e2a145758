#pragma once
// The agenda of dated reminders ("alertas.dat").
#include "platform/forms.h"

class Alertas : public plat::Form {
 public:
  Alertas();
  static Alertas &get() { return plat::instancia<Alertas>(); }

  // The reminders, "yyyy-mm-dd - text", kept in date order; never empty once loaded.
  plat::ListBox List1{this, "List1", nullptr, /*sorted*/ true};

  void Form_Load() override;
};
