#include "display/Blt.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tv {

namespace {

// Shrinks the copy so that [pos, pos + len) lies inside [0, limit) on both the
// source and the destination axis. Works in 64 bits: callers may pass any int.
bool ClipAxis(std::int64_t& d, std::int64_t& s, std::int64_t& len, std::int64_t dLimit, std::int64_t sLimit) {
    if (len <= 0) return false;
    const std::int64_t skip = std::max<std::int64_t>({0, -d, -s});
    d += skip;
    s += skip;
    len -= skip;
    len = std::min({len, dLimit - d, sLimit - s});
    return len > 0;
}

}  // namespace

void Blt(PixelBuffer& dst, int dx, int dy, int w, int h, const PixelBuffer& src, int sx, int sy, Rop rop) {
    if (dst.Empty() || src.Empty()) return;
    std::int64_t x0 = dx, y0 = dy, u0 = sx, v0 = sy, cw = w, ch = h;
    if (!ClipAxis(x0, u0, cw, dst.width, src.width) || !ClipAxis(y0, v0, ch, dst.height, src.height)) return;

    // Within one buffer an overlapping copy walks away from the overlap, as memmove does.
    const bool sameBuffer = &dst == &src;
    const bool rowsUp = sameBuffer && y0 > v0;
    const bool colsBack = sameBuffer && x0 > u0;
    for (std::int64_t i = 0; i < ch; ++i) {
        const std::int64_t r = rowsUp ? ch - 1 - i : i;
        const std::uint32_t* from = src.px.data() + static_cast<std::size_t>((v0 + r) * src.width + u0);
        std::uint32_t* to = dst.px.data() + static_cast<std::size_t>((y0 + r) * dst.width + x0);
        switch (rop) {
            case Rop::SrcCopy:
                if (colsBack)
                    std::copy_backward(from, from + cw, to + cw);
                else
                    std::copy(from, from + cw, to);
                break;
            case Rop::SrcAnd:
                for (std::int64_t k = 0; k < cw; ++k) {
                    const std::int64_t c = colsBack ? cw - 1 - k : k;
                    to[c] &= from[c];
                }
                break;
            case Rop::SrcPaint:
                for (std::int64_t k = 0; k < cw; ++k) {
                    const std::int64_t c = colsBack ? cw - 1 - k : k;
                    to[c] |= from[c];
                }
                break;
        }
    }
}

}  // namespace tv
