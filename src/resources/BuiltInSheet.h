#pragma once
// The built-in sprite sheet, 182 by 39 pixels in the standard 16-colour palette.

#include <cstdint>

#include "platform/PixelBuffer.h"

namespace tv {


// The sheet, built afresh on each call: it is needed only when the canvas is
// restored, and keeping it would hold 28 KiB for the whole run.
PixelBuffer BuiltInSheet();

}  // namespace tv
