#pragma once
// The built-in sprite sheet, 182 by 39 pixels in the standard 16-colour palette.

#include <cstdint>

#include "platform/PixelBuffer.h"

namespace tv {


// The sheet, built on first use and kept for the life of the process.
const PixelBuffer& BuiltInSheet();

}  // namespace tv
