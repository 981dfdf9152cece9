#include "platform/BmpRle.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tv {

namespace {

// Escapes: a pair whose count byte is 0.
constexpr std::uint8_t kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2;

// Where the next pixel goes, and the part of the picture that is kept. Rows
// are counted as stored, from the bottom. The position may reach the end of a
// row or the row above the picture, where only a mark can follow; every pixel
// drawn must lie inside.
struct Canvas {
    std::int64_t width, height;
    std::int64_t keepWidth, keepHeight;
    std::vector<std::uint8_t> kept;
    std::int64_t x = 0, y = 0;

    // count pixels from the position on; pixel(i) gives the i-th one's index.
    template <typename Pixel>
    bool Run(std::int64_t count, Pixel pixel) {
        if (y >= height || count > width - x) return false;
        const std::int64_t row = height - 1 - y;
        if (row < keepHeight) {
            const std::int64_t end = std::min(x + count, keepWidth);
            for (std::int64_t at = x; at < end; ++at)
                kept[static_cast<std::size_t>(row * keepWidth + at)] = pixel(at - x);
        }
        x += count;
        return true;
    }
    bool NextLine() {
        if (y >= height) return false;
        x = 0;
        ++y;
        return true;
    }
    bool Skip(std::int64_t dx, std::int64_t dy) {
        if (dx > width - x || dy > height - y) return false;
        x += dx;
        y += dy;
        return true;
    }
};

}  // namespace

bool DecodeBmpRle(std::string_view stream, int bpp, std::int64_t width, std::int64_t height, int keepWidth,
                  int keepHeight, std::vector<std::uint8_t>& indices) {
    if ((bpp != 4 && bpp != 8) || width <= 0 || height <= 0) return false;
    Canvas c{width,
             height,
             std::clamp<std::int64_t>(keepWidth, 0, width),
             std::clamp<std::int64_t>(keepHeight, 0, height),
             {}};
    c.kept.assign(static_cast<std::size_t>(c.keepWidth * c.keepHeight), 0);
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(stream[at]); };
    // A 4-bit pixel i of a run: the high half of its byte first, from the run's start.
    const auto half = [](std::uint8_t b, std::int64_t i) {
        return static_cast<std::uint8_t>(i % 2 == 0 ? b >> 4 : b & 0x0F);
    };
    std::size_t at = 0;
    for (;;) {
        if (stream.size() - at < 2) return false;  // the stream ends before its end-of-bitmap mark
        const std::uint8_t count = byte(at), value = byte(at + 1);
        at += 2;
        if (count > 0) {  // an encoded run: count pixels of one index, or of two alternating
            const bool ok = bpp == 8 ? c.Run(count, [&](std::int64_t) { return value; })
                                     : c.Run(count, [&](std::int64_t i) { return half(value, i); });
            if (!ok) return false;
            continue;
        }
        switch (value) {
            case kEndOfLine:
                if (!c.NextLine()) return false;
                break;
            case kEndOfBitmap: indices = std::move(c.kept); return true;
            case kDelta:
                if (stream.size() - at < 2 || !c.Skip(byte(at), byte(at + 1))) return false;
                at += 2;
                break;
            default: {  // an absolute run of `value` pixels, padded to a whole word
                const std::size_t bytes = bpp == 8 ? value : (value + 1u) / 2;
                const std::size_t padded = (bytes + 1) & ~std::size_t{1};
                if (stream.size() - at < padded) return false;
                const std::size_t from = at;
                const bool ok =
                    bpp == 8 ? c.Run(value, [&](std::int64_t i) { return byte(from + static_cast<std::size_t>(i)); })
                             : c.Run(value, [&](std::int64_t i) {
                                   return half(byte(from + static_cast<std::size_t>(i / 2)), i);
                               });
                if (!ok) return false;
                at += padded;
                break;
            }
        }
    }
}

}  // namespace tv
