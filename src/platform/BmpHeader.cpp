#include "platform/BmpHeader.h"

namespace tv {

namespace {

// Little-endian fields of the head, and ranges of the whole file; both fail
// instead of running past the end. All arithmetic is in 64 bits, on values
// of at most 32 bits, so nothing wraps on a 32-bit machine either.
struct Reader {
    std::string_view head;
    std::uint64_t size;

    bool Has(std::uint64_t offset, std::uint64_t count) const { return offset <= size && count <= size - offset; }
    bool InHead(std::uint64_t offset, std::uint64_t count) const {
        return offset <= head.size() && count <= head.size() - offset;
    }
    std::uint32_t U8(std::size_t at) const { return static_cast<unsigned char>(head[at]); }
    std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
};

bool ReadHeader(const Reader& r, BmpLayout& h) {
    if (!r.InHead(0, 18) || !r.Has(0, 18) || r.head[0] != 'B' || r.head[1] != 'M') return false;
    h.dataAt = r.U32(10);
    const std::uint32_t infoSize = r.U32(14);
    if (!r.Has(14, infoSize)) return false;
    if (infoSize == 12) {  // the old core header: 16-bit sizes, 3-byte palette entries
        if (!r.InHead(18, 8)) return false;
        h.width = r.U16(18);
        h.height = r.U16(20);
        if (r.U16(22) != 1) return false;
        h.bpp = static_cast<int>(r.U16(24));
        h.paletteEntrySize = 3;
        h.coreHeader = true;
        h.paletteAt = 14 + 12;
        if (h.bpp == 16 || h.bpp == 32) return false;
        h.paletteCount = h.bpp <= 8 ? 1u << h.bpp : 0;
        return true;
    }
    if (infoSize < 40 || !r.InHead(18, 32)) return false;
    h.width = static_cast<std::int32_t>(r.U32(18));
    const std::int32_t height = static_cast<std::int32_t>(r.U32(22));
    h.topDown = height < 0;
    h.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    if (r.U16(26) != 1) return false;
    h.bpp = static_cast<int>(r.U16(28));
    h.compression = r.U32(30);
    const std::uint32_t used = r.U32(46);
    std::uint64_t after = 14 + static_cast<std::uint64_t>(infoSize);
    if (h.compression == kBmpBitfields) {
        if (h.bpp != 16 && h.bpp != 32) return false;
        // The masks close a longer header, or follow a 40-byte one.
        const std::uint64_t masksAt = infoSize >= 52 ? 54 : after;
        if (!r.Has(masksAt, 12) || !r.InHead(masksAt, 12)) return false;
        for (std::size_t i = 0; i < 3; ++i) h.masks[i] = r.U32(static_cast<std::size_t>(masksAt) + 4 * i);
        if (infoSize < 52) after += 12;
        h.hasMasks = true;
    } else if (h.compression == kBmpRle8 || h.compression == kBmpRle4) {
        // Coded files are bottom-up only; the system's loader refuses a top-down one too.
        if (h.bpp != (h.compression == kBmpRle8 ? 8 : 4) || h.topDown) return false;
    } else if (h.compression != kBmpRgb) {
        return false;
    }
    h.paletteAt = after;
    if (h.bpp <= 8) {
        const std::uint32_t full = 1u << h.bpp;
        h.paletteCount = used == 0 || used > full ? full : used;
    }
    return true;
}

bool ValidGeometry(const BmpLayout& h) {
    switch (h.bpp) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return false;
    }
    return h.width > 0 && h.height > 0 && h.width <= kBmpMaxDimension && h.height <= kBmpMaxDimension;
}

}  // namespace

bool ReadBmpLayout(std::string_view head, std::uint64_t fileSize, BmpLayout& out) {
    const Reader r{head, fileSize};
    BmpLayout h;
    if (!ReadHeader(r, h) || !ValidGeometry(h)) return false;
    if (!r.Has(h.paletteAt, h.paletteCount * static_cast<std::uint64_t>(h.paletteEntrySize))) return false;
    // At most 16384 * 32 bits a row and 16384 rows: far inside 64 bits.
    h.stride = (static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.bpp) + 31) / 32 * 4;
    // A coded stream holds at least its end-of-bitmap mark.
    const std::uint64_t dataBytes = h.RunLength() ? 2 : h.stride * static_cast<std::uint64_t>(h.height);
    if (!r.Has(h.dataAt, dataBytes)) return false;
    out = h;
    return true;
}

}  // namespace tv
