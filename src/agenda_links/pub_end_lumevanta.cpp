#include "agenda_links/pub_end_lumevanta.h"

pub_end_lumevanta::pub_end_lumevanta() : plat::Form("pub_end_lumevanta") {}

void pub_end_lumevanta::Form_Load() {}
