#pragma once
// The icon art at the sizes the shell asks for: whole-pixel blocks centred on
// a transparent margin.

#include <cstdint>
#include <span>
#include <vector>

namespace tv {

// A square picture of 32-bit pixels, 0xAARRGGBB, top row first: alpha 0xFF
// where opaque; all four bytes 0 where the desktop shows through.
struct IconBitmap {
    int size = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * size + x]; }
    bool Transparent(int x, int y) const { return (At(x, y) >> 24) == 0; }
};

inline constexpr std::uint32_t kIconOpaque = 0xFF000000u;

// The largest whole factor at which art of artSize pixels fits in size; at least 1.
int IconScaleFactor(int artSize, int size);
// art (artSize by artSize, pixels as in IconBitmap) at size by size.
IconBitmap ScaleIconArt(std::span<const std::uint32_t> art, int artSize, int size);

}  // namespace tv
