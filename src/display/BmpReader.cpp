/*
 * Decodes an uncompressed BMP held in memory into a PixelBuffer of 0xRRGGBB values. ReadHeader
 * gathers the layout into a Header, ValidGeometry then limits depth and size, and ReadBmp uses
 * both before it touches palette or pixels. The raw reads in Reader are unchecked, so each block
 * of them relies on an earlier Has call. Indexed pixels go through the palette, 24-bit ones are
 * read directly, and 16- and 32-bit ones pass through three Channel masks.
 */
#include "display/BmpReader.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tv {

namespace {

constexpr std::int64_t kMaxDimension = 16384;
constexpr std::uint32_t kBiRgb = 0, kBiBitfields = 3;

// Little-endian reads that fail instead of running past the end.
struct Reader {
    std::string_view bytes;

    // Subtracting from the size instead of adding offset and count keeps huge file values from
    // wrapping into a false success.
    bool Has(std::uint64_t offset, std::uint64_t count) const {
        return offset <= bytes.size() && count <= bytes.size() - offset;
    }
    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(bytes[at]); }
    std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
};

// One colour channel of a 16- or 32-bit pixel: a contiguous mask, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // For 0x7C00 the shift is 10 and max is 31. A gap such as binary 101 fails, since 5 & 6 is 4.
    // A full 32-bit mask passes because max + 1 wraps to 0.
    bool Set(std::uint32_t m) {
        mask = m;
        if (m == 0) return true;  // the channel reads as 0
        shift = std::countr_zero(m);
        max = m >> shift;
        return (max & (max + 1)) == 0;  // no gaps in the mask
    }
    std::uint32_t Of(std::uint32_t v) const {
        if (mask == 0) return 0;
        // Adding max / 2 rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132. The product
        // needs 64 bits because a wide mask times 255 overflows 32.
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>((v & mask) >> shift) * 255 + max / 2) / max);
    }
};

struct Header {
    std::int64_t width = 0, height = 0;
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::uint64_t paletteAt = 0, paletteCount = 0;
    int paletteEntrySize = 4;
    std::uint32_t masks[3] = {};
    bool hasMasks = false;
    std::uint64_t dataAt = 0;
};

bool ReadHeader(const Reader& r, Header& h) {
    if (!r.Has(0, 18) || r.bytes[0] != 'B' || r.bytes[1] != 'M') return false;
    h.dataAt = r.U32(10);
    const std::uint32_t infoSize = r.U32(14);
    // Covers the fixed-offset reads below: a 12-byte header ends at byte 26, a 40-byte one at byte
    // 54.
    if (!r.Has(14, infoSize)) return false;
    if (infoSize == 12) {  // the old core header: 16-bit sizes, 3-byte palette entries
        h.width = r.U16(18);
        h.height = r.U16(20);
        if (r.U16(22) != 1) return false;
        h.bpp = static_cast<int>(r.U16(24));
        h.paletteEntrySize = 3;
        h.paletteAt = 14 + 12;
        if (h.bpp == 16 || h.bpp == 32) return false;
        h.paletteCount = h.bpp <= 8 ? 1u << h.bpp : 0;
        return true;
    }
    if (infoSize < 40) return false;
    h.width = static_cast<std::int32_t>(r.U32(18));
    const std::int32_t height = static_cast<std::int32_t>(r.U32(22));
    h.topDown = height < 0;
    // Widened before negation, as the most negative 32-bit height has no positive 32-bit
    // counterpart.
    h.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (r.U16(26) != 1) return false;
    h.bpp = static_cast<int>(r.U16(28));
    h.compression = r.U32(30);
    const std::uint32_t used = r.U32(46);
    std::uint64_t after = 14 + static_cast<std::uint64_t>(infoSize);
    if (h.compression == kBiBitfields) {
        if (h.bpp != 16 && h.bpp != 32) return false;
        // Offset 54 is 14 + 40, so the masks lie inside a header of 52 bytes or more, already
        // range-checked.
        if (infoSize >= 52) {
            for (int i = 0; i < 3; ++i) h.masks[i] = r.U32(54 + 4 * i);
        } else {  // the three masks follow the header
            if (!r.Has(after, 12)) return false;
            for (std::size_t i = 0; i < 3; ++i) h.masks[i] = r.U32(static_cast<std::size_t>(after) + 4 * i);
            after += 12;
        }
        h.hasMasks = true;
    } else if (h.compression != kBiRgb) {
        return false;
    }
    h.paletteAt = after;
    if (h.bpp <= 8) {
        const std::uint32_t full = 1u << h.bpp;
        // Zero means a full palette, and a larger count is capped at what the pixel bits can
        // address.
        h.paletteCount = used == 0 || used > full ? full : used;
    }
    return true;
}

// Has to pass before the stride and buffer are computed: it keeps their sizes small and positive.
bool ValidGeometry(const Header& h) {
    switch (h.bpp) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return false;
    }
    return h.width > 0 && h.height > 0 && h.width <= kMaxDimension && h.height <= kMaxDimension;
}

}  // namespace

bool ReadBmp(std::string_view bytes, PixelBuffer& out) {
    const Reader r{bytes};
    Header h;
    if (!ReadHeader(r, h) || !ValidGeometry(h)) return false;

    std::vector<std::uint32_t> palette;
    if (h.bpp <= 8) {
        if (!r.Has(h.paletteAt, h.paletteCount * h.paletteEntrySize)) return false;
        palette.resize(static_cast<std::size_t>(h.paletteCount));
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(h.paletteAt) + i * h.paletteEntrySize;
            palette[i] = r.U8(at + 2) << 16 | r.U8(at + 1) << 8 | r.U8(at);  // stored blue, green, red
        }
    }
    Channel red, green, blue;
    if (h.bpp == 16 || h.bpp == 32) {
        const bool sixteen = h.bpp == 16;
        const std::uint32_t m0 = h.hasMasks ? h.masks[0] : sixteen ? 0x7C00 : 0xFF0000;
        const std::uint32_t m1 = h.hasMasks ? h.masks[1] : sixteen ? 0x03E0 : 0x00FF00;
        const std::uint32_t m2 = h.hasMasks ? h.masks[2] : sixteen ? 0x001F : 0x0000FF;
        // A 16-bit pixel has no bits up there, so such a mask is rejected.
        if (sixteen && ((m0 | m1 | m2) >> 16) != 0) return false;
        if (!red.Set(m0) || !green.Set(m1) || !blue.Set(m2)) return false;
    }

    // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32
    // * 4 = 12 bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(h.width) * h.bpp + 31) / 32 * 4;
    // This single check covers all pixel reads in the loops below.
    if (!r.Has(h.dataAt, stride * static_cast<std::uint64_t>(h.height))) return false;

    PixelBuffer img(static_cast<int>(h.width), static_cast<int>(h.height));
    for (int y = 0; y < img.height; ++y) {
        // Rows are stored bottom first unless the height was negative.
        const int fileRow = h.topDown ? y : img.height - 1 - y;
        const std::size_t row = static_cast<std::size_t>(h.dataAt + stride * static_cast<std::uint64_t>(fileRow));
        for (int x = 0; x < img.width; ++x) {
            std::uint32_t c = 0;
            if (h.bpp <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * h.bpp;
                const std::uint32_t byte = r.U8(row + bit / 8);
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 gives a shift of 8
                // - 4 - 4 = 0, the low half.
                const std::uint32_t index = (byte >> (8 - h.bpp - bit % 8)) & ((1u << h.bpp) - 1);
                c = index < palette.size() ? palette[index] : 0;  // an index past the palette reads black
            } else if (h.bpp == 24) {
                const std::size_t at = row + static_cast<std::size_t>(x) * 3;
                c = r.U8(at + 2) << 16 | r.U8(at + 1) << 8 | r.U8(at);
            } else {
                const std::size_t at = row + static_cast<std::size_t>(x) * (h.bpp / 8);
                const std::uint32_t v = h.bpp == 16 ? r.U16(at) : r.U32(at);
                c = red.Of(v) << 16 | green.Of(v) << 8 | blue.Of(v);
            }
            img.At(x, y) = c;
        }
    }
    // Assigned only after full decoding, so a failed read leaves the caller's buffer untouched.
    out = std::move(img);
    return true;
}

}  // namespace tv
