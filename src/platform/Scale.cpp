#include "platform/Scale.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tv {

namespace {

constexpr long long kTwipsPerInch = 1440;

// A DPI the system cannot mean is read as the base DPI rather than dividing by it.
long long SaneDpi(int dpi) { return dpi > 0 ? dpi : kBaseDpi; }

int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// num / den to the nearest, halves away from zero; den > 0. The remainder
// decides, so nothing beyond |num| is ever formed.
long long RoundDiv(long long num, long long den) {
    const long long q = num / den, r = num % den;
    if (2 * (r < 0 ? -r : r) >= den) return r < 0 ? q - 1 : q + 1;
    return q;
}

}  // namespace

// Nearest, halves up: 125 % still draws at 1 (a 1.25 stretch would have to
// blur or drop pixels), 150 % at 2.
int GadgetScale(int dpi) { return std::max(1, (dpi + kBaseDpi / 2) / kBaseDpi); }

void UpscaleNearest(const PixelBuffer& src, const Rect& region, int scale, PixelBuffer& out) {
    scale = std::max(scale, 1);
    const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
    const int x1 = std::min(region.x + region.w, src.width), y1 = std::min(region.y + region.h, src.height);
    const int w = std::max(x1 - x0, 0), h = std::max(y1 - y0, 0);
    out.width = w * scale;
    out.height = h * scale;
    out.px.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = out.px.data() + static_cast<std::size_t>(y) * scale * out.width;
        const std::uint32_t* from = src.px.data() + static_cast<std::size_t>(y0 + y) * src.width + x0;
        for (int x = 0; x < w; ++x) std::fill_n(row + static_cast<std::size_t>(x) * scale, scale, from[x]);
        for (int k = 1; k < scale; ++k) std::copy_n(row, out.width, row + static_cast<std::size_t>(k) * out.width);
    }
}

// Positions are true twips at the primary monitor's DPI and converted
// exactly, not through a whole number of twips per pixel: at 192 DPI that
// number is 7.5, and rounding it to 8 would shift every saved position by one
// pixel in sixteen. Exactly, a pixel comes back from its twips unchanged at
// every DPI the system uses, and twips saved while the system drew the
// program at 96 DPI (15 a pixel) land where they were shown.
//
// The gadget's own sizes are another matter: its 345 twips of height are 23
// sprite pixels at 15 twips each whatever the DPI, because the picture is
// drawn from a fixed sprite sheet. At a higher DPI every sprite pixel becomes
// a GadgetScale block, so the window is 23 * S device pixels tall, not
// 345 twips of true length.
int PixelsToTwips(long long pixels, int dpi) {
    // Clamped first, so the product stays far inside 64 bits.
    const long long p = std::clamp<long long>(pixels, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return ClampToInt(RoundDiv(p * kTwipsPerInch, SaneDpi(dpi)));
}

int TwipsToPixels(long long twips, int dpi) {
    const long long t = std::clamp<long long>(twips, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const long long d = std::clamp<long long>(SaneDpi(dpi), 1, std::numeric_limits<int>::max());
    return ClampToInt(RoundDiv(t * d, kTwipsPerInch));
}

// The shell scales its 16-pixel small icon with the DPI: 20 at 120, 28 at 168,
// 40 at 240, 48 at 288. Windows before 10 can report it only at the system
// DPI, which is wrong on a second monitor of another DPI.
int SmallIconSizeForDpi(int dpi) { return ClampToInt(RoundDiv(16 * SaneDpi(dpi), kBaseDpi)); }

}  // namespace tv
