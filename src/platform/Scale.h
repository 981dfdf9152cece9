#pragma once
// The display scale at the platform boundary: the logic thinks in the
// design's pixels and twips; these turn them into the device's.

#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

inline constexpr int kBaseDpi = 96;

// The whole-number factor each sprite pixel is drawn at: 1 at 96 and 120 DPI,
// 2 from 144 to 192, 3 at 240 and 288.
int GadgetScale(int dpi);

// region of src (clipped to it) into out, each pixel an exact scale-by-scale
// block; out is resized to the clipped region times scale (no allocation
// when its buffer is already large enough).
void UpscaleNearest(const PixelBuffer& src, const Rect& region, int scale, PixelBuffer& out);

// Screen positions in twips (1/1440 inch) at the given DPI and back, rounded
// to the nearest, halves away from zero, held at the int range's ends.
int PixelsToTwips(long long pixels, int dpi);
int TwipsToPixels(long long twips, int dpi);

// The shell's small-icon size for a DPI (16 at 96, 24 at 144, 32 at 192), for
// when the system cannot be asked for it at that DPI.
int SmallIconSizeForDpi(int dpi);

}  // namespace tv
