#pragma once
// The built-in sprite sheet, 182 by 39 pixels in the standard 16-colour palette.

#include <cstdint>

#include "platform/PixelBuffer.h"

namespace tv {

// The 16 palette entries as 0x00RRGGBB, by index.
extern const std::uint32_t kVgaPalette[16];

// The sheet, built on first use and kept for the life of the process.
const PixelBuffer& BuiltInSheet();

}  // namespace tv
