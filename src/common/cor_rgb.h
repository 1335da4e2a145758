#pragma once
// Colours written red first (0xRRGGBB), as the windows' descriptions give them, turned into
// the 0x00BBGGRR values the controls keep.
#include <cstdint>

#include "platform/cores.h"

constexpr plat::Cor rgb(std::uint32_t x) { return ((x & 0xFFu) << 16) | (x & 0xFF00u) | ((x >> 16) & 0xFFu); }
