#include "agenda_links/internet_em.h"

internet_em::internet_em() : plat::Form("internet_em") {}

void internet_em::Form_Load() {}
