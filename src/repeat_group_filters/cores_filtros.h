#pragma once
// The filter windows take the shared colour helper.
#include "common/cor_rgb.h"
