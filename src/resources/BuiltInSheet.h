#pragma once
// The built-in sprite sheet, 182 by 39 pixels in the standard 16-colour palette.

#include <cstdint>

#include "platform/PixelBuffer.h"

namespace tv {

// Paints the sheet over the top-left 182 by 39 pixels of the canvas, which
// must be at least that large. It is painted in place, when the canvas is
// restored: a copy kept for the whole run, or built beside the canvas and
// freed, would hold its 28 KiB of heap for good.
void PaintBuiltInSheet(PixelBuffer& canvas);

// The sheet on its own, built afresh on each call.
PixelBuffer BuiltInSheet();

}  // namespace tv
