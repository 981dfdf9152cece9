#pragma once
// The headers of a Windows BMP file, checked against the file's size before
// anything reads its palette or pixels. Both bitmap readers rely on this: the
// test machine's own decoder, and the skin loader, which hands the file to the
// system's loader only once the file holds everything its headers promise.
// A run-length coded file can only promise a stream that starts inside the
// file; the stream itself is checked as it is decoded (platform/BmpRle).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tv {

// Every field the check reads lies in the file's first kBmpHeadBytes bytes.
constexpr std::size_t kBmpHeadBytes = 77;
// Neither side may exceed this, so that no size computed from a header can overflow.
constexpr std::int64_t kBmpMaxDimension = 16384;

constexpr std::uint32_t kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitfields = 3;

struct BmpLayout {
    std::int64_t width = 0, height = 0;  // both 1 to kBmpMaxDimension
    bool topDown = false;  // never with run-length coding
    bool coreHeader = false;  // the 12-byte header, with 3-byte palette entries
    int bpp = 0;  // 1, 4, 8, 16, 24 or 32; 8 with kBmpRle8, 4 with kBmpRle4
    std::uint32_t compression = kBmpRgb;
    std::uint64_t paletteAt = 0, paletteCount = 0;  // entries the file holds, none above 8 bits
    int paletteEntrySize = 4;
    std::uint32_t masks[3] = {};  // red, green, blue when hasMasks
    bool hasMasks = false;
    std::uint64_t dataAt = 0;
    std::uint64_t stride = 0;  // bytes a row, padded to 4; of the decoded rows when run-length coded

    bool RunLength() const { return compression == kBmpRle8 || compression == kBmpRle4; }
};

// head: the file's first bytes (all of them, or at least kBmpHeadBytes);
// fileSize: the whole file's size. True when the file is an uncompressed or
// bit-field BMP whose palette and every pixel row lie inside the file, or a
// bottom-up run-length coded one whose palette lies inside the file and whose
// stream starts there.
bool ReadBmpLayout(std::string_view head, std::uint64_t fileSize, BmpLayout& out);

}  // namespace tv
