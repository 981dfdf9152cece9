#pragma once
// Rectangle copies between pixel buffers, the one drawing primitive.

#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

// Combines the w by h rectangle of src at (sx, sy) into dst at (dx, dy) with
// the raster operation. Parts falling outside either buffer are skipped.
void Blt(PixelBuffer& dst, int dx, int dy, int w, int h, const PixelBuffer& src, int sx, int sy, Rop rop);

}  // namespace tv
