#include "agenda_links/Alertas.h"

Alertas::Alertas() : plat::Form("Alertas") {}

void Alertas::Form_Load() {}
