#pragma once
// A plain 32-bit pixel buffer (0x00RRGGBB, top row first). The renderer copies
// rectangles between such buffers; the platform presents one on screen.

#include <cstdint>
#include <vector>

namespace tv {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> px;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, std::uint32_t fill = 0) : width(w), height(h), px(static_cast<std::size_t>(w) * h, fill) {}

    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& At(int x, int y) { return px[static_cast<std::size_t>(y) * width + x]; }
    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace tv
