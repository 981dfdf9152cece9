/*
 * Turns the pixel data of a BMP file into 0x00RRGGBB values, cut to the top-left part the caller
 * wants. ReadBmpPixels sizes a buffer, lets ReadCoded fill it from a run-length stream or ReadRows
 * from plain rows, and hands it over only on success. Palette and row offsets are used here
 * without a bounds check, so the layout must be one that ReadBmpLayout accepted for this same
 * file.
 */
#include "platform/BmpPixels.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/BmpRle.h"

namespace tv {

namespace {

// Little-endian reads of a file whose layout has been checked.
struct Reader {
    std::string_view bytes;

    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended into the
    // higher bits.
    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(bytes[at]); }
    std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
};

// One colour channel of a 16- or 32-bit pixel: a contiguous mask, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    bool Set(std::uint32_t m) {
        mask = m;
        if (m == 0) return true;  // the channel reads as 0
        shift = std::countr_zero(m);
        max = m >> shift;
        // 0x7C00 gives shift 10 and max 31, and 31 & 32 is 0; the gapped 0x5000 gives max 5, and 5
        // & 6 is 4, so it is refused.
        return (max & (max + 1)) == 0;  // no gaps in the mask
    }
    std::uint32_t Of(std::uint32_t v) const {
        if (mask == 0) return 0;
        // Adding max / 2 rounds to nearest: 16 of 31 becomes 4095 / 31 = 132. The product needs 64
        // bits because a wide mask times 255 overflows 32.
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>((v & mask) >> shift) * 255 + max / 2) / max);
    }
};

std::vector<std::uint32_t> Palette(const Reader& r, const BmpLayout& h) {
    std::vector<std::uint32_t> palette(static_cast<std::size_t>(h.paletteCount));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(h.paletteAt) + i * static_cast<std::size_t>(h.paletteEntrySize);
        palette[i] = r.U8(at + 2) << 16 | r.U8(at + 1) << 8 | r.U8(at);  // stored blue, green, red
    }
    return palette;
}

// An index past the stored palette reads black.
std::uint32_t Colour(const std::vector<std::uint32_t>& palette, std::uint32_t index) {
    return index < palette.size() ? palette[index] : 0;
}

bool ReadCoded(const Reader& r, const BmpLayout& h, PixelBuffer& img) {
    std::vector<std::uint8_t> indices;
    // img is already cut to the picture, so the decoder yields exactly width times height indices
    // in the buffer's row order.
    if (!DecodeBmpRle(r.bytes.substr(static_cast<std::size_t>(h.dataAt)), h.bpp, h.width, h.height, img.width,
                      img.height, indices))
        return false;
    const std::vector<std::uint32_t> palette = Palette(r, h);
    std::transform(indices.begin(), indices.end(), img.px.begin(),
                   [&](std::uint8_t index) { return Colour(palette, index); });
    return true;
}

bool ReadRows(const Reader& r, const BmpLayout& h, PixelBuffer& img) {
    std::vector<std::uint32_t> palette;
    if (h.bpp <= 8) palette = Palette(r, h);
    Channel red, green, blue;
    if (h.bpp == 16 || h.bpp == 32) {
        const bool sixteen = h.bpp == 16;
        const std::uint32_t m0 = h.hasMasks ? h.masks[0] : sixteen ? 0x7C00 : 0xFF0000;
        const std::uint32_t m1 = h.hasMasks ? h.masks[1] : sixteen ? 0x03E0 : 0x00FF00;
        const std::uint32_t m2 = h.hasMasks ? h.masks[2] : sixteen ? 0x001F : 0x0000FF;
        // A 16-bit pixel has no bits above 15, so a mask reaching there cannot be met.
        if (sixteen && ((m0 | m1 | m2) >> 16) != 0) return false;
        if (!red.Set(m0) || !green.Set(m1) || !blue.Set(m2)) return false;
    }
    const std::int64_t rows = h.height;
    for (int y = 0; y < img.height; ++y) {
        // Counted from the full height, not the cut one: in a bottom-up file of 10 rows, y = 0
        // reads row 9.
        const std::int64_t fileRow = h.topDown ? y : rows - 1 - y;
        const std::size_t row = static_cast<std::size_t>(h.dataAt + h.stride * static_cast<std::uint64_t>(fileRow));
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t c = 0;
            if (h.bpp <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(h.bpp);
                const std::uint32_t byte = r.U8(row + bit / 8);
                // Leftmost pixels sit in the high bits: at 4 bits, x = 3 starts at bit 12, so byte
                // 1 is shifted by 0 and masked with 15.
                c = Colour(palette, (byte >> (8 - h.bpp - bit % 8)) & ((1u << h.bpp) - 1));
            } else if (h.bpp == 24) {
                const std::size_t at = row + static_cast<std::size_t>(x) * 3;
                c = r.U8(at + 2) << 16 | r.U8(at + 1) << 8 | r.U8(at);
            } else {
                const std::size_t at = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(h.bpp / 8);
                const std::uint32_t v = h.bpp == 16 ? r.U16(at) : r.U32(at);
                c = red.Of(v) << 16 | green.Of(v) << 8 | blue.Of(v);
            }
            img.At(x, y) = c;
        }
    }
    return true;
}

}  // namespace

bool ReadBmpPixels(std::string_view file, const BmpLayout& layout, int maxWidth, int maxHeight, PixelBuffer& out) {
    const Reader r{file};
    // A negative limit counts as 0.
    PixelBuffer img(static_cast<int>(std::clamp<std::int64_t>(maxWidth, 0, layout.width)),
                    static_cast<int>(std::clamp<std::int64_t>(maxHeight, 0, layout.height)));
    if (!(layout.RunLength() ? ReadCoded(r, layout, img) : ReadRows(r, layout, img))) return false;
    out = std::move(img);
    return true;
}

}  // namespace tv
