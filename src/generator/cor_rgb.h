#pragma once
// The generator's windows take the shared colour helper.
#include "common/cor_rgb.h"
