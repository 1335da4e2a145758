#pragma once
// The draw history lives with the shared code, since many windows read it.
#include "common/historico_dados.h"
