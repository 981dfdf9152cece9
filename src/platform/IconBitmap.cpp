#include "platform/IconBitmap.h"

#include <algorithm>

namespace tv {

int IconScaleFactor(int artSize, int size) { return artSize > 0 ? std::max(1, size / artSize) : 1; }

// Nearest-neighbour only: each art pixel becomes an exact block, as the
// gadget's sprite pixels do, so the pixel art stays sharp. The rest of the
// square is a transparent margin, split evenly (the extra pixel of an odd
// margin goes right and below). Art larger than the square is cut to its middle.
IconBitmap ScaleIconArt(std::span<const std::uint32_t> art, int artSize, int size) {
    IconBitmap out;
    out.size = std::max(size, 0);
    out.argb.assign(static_cast<std::size_t>(out.size) * out.size, 0);
    if (artSize <= 0 || art.size() < static_cast<std::size_t>(artSize) * artSize) return out;
    const int factor = IconScaleFactor(artSize, out.size);
    const int margin = (out.size - artSize * factor) / 2;
    for (int y = 0; y < out.size; ++y) {
        const int fromTop = y - margin;
        if (fromTop < 0 || fromTop >= artSize * factor) continue;
        for (int x = 0; x < out.size; ++x) {
            const int fromLeft = x - margin;
            if (fromLeft < 0 || fromLeft >= artSize * factor) continue;
            out.argb[static_cast<std::size_t>(y) * out.size + x] =
                art[static_cast<std::size_t>(fromTop / factor) * artSize + fromLeft / factor];
        }
    }
    return out;
}

}  // namespace tv
