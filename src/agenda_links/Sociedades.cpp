#include "agenda_links/Sociedades.h"

Sociedades::Sociedades() : plat::Form("Sociedades") {}

void Sociedades::Form_Load() {}
