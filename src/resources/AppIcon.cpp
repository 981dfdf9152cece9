#include "resources/AppIcon.h"

#include <array>

#include "resources/Palette.h"

namespace tv {

namespace {

// The characters index kVgaPalette: 0 black, 1 maroon, 2 green, 3 olive,
// 7 grey, 8 silver, 9 red, A lime, B yellow, F white.
// A battery in a silver case on a dark face: two red, two yellow and two
// green cells lit, two left grey, as the gadget's gauge shows a part charge.
constexpr const char* kIcon32[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".000000000000000000000000000....",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFFF0...",
    "08000000000000000000000000080...",
    "080990990BB0BB0AA0AA077077080...",
    "080990990BB0BB0AA0AA077077080...",
    "080990990BB0BB0AA0AA07707708000.",
    "080990990BB0BB0AA0AA077077080880",
    "080990990BB0BB0AA0AA077077080880",
    "080990990BB0BB0AA0AA077077080880",
    "080990990BB0BB0AA0AA077077080880",
    "080990990BB0BB0AA0AA077077080880",
    "080990990BB0BB0AA0AA077077080880",
    "080990990BB0BB0AA0AA07707708000.",
    "080990990BB0BB0AA0AA077077080...",
    "08011011033033022022077077080...",
    "08000000000000000000000000080...",
    "07777777777777777777777777770...",
    ".000000000000000000000000000....",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The same battery reduced to one cell of each colour and one unlit.
constexpr const char* kIcon16[] = {
    "................",
    "................",
    "................",
    ".0000000000000..",
    "000000000000000.",
    "00990BB0AA07700.",
    "00990BB0AA077000",
    "00990BB0AA077000",
    "00990BB0AA077000",
    "00990BB0AA077000",
    "00990BB0AA07700.",
    "000000000000000.",
    ".0000000000000..",
    "................",
    "................",
    "................",
};

const std::array<IconPicture, 2> kPictures = {{{32, kIcon32}, {16, kIcon16}}};

void Put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Rows of a device-independent bitmap are padded to four bytes.
int RowBytes(int bits) { return (bits + 31) / 32 * 4; }
int ImageBytes(const IconPicture& p) {
    return 40 + 16 * 4 + (RowBytes(p.size * 4) + RowBytes(p.size)) * p.size;
}

void PutImage(std::string& out, const IconPicture& p) {
    const int xorRow = RowBytes(p.size * 4), andRow = RowBytes(p.size);
    // The header's height counts the colour and the mask bitmap together.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(p.size));
    Put32(out, static_cast<std::uint32_t>(p.size * 2));
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>((xorRow + andRow) * p.size));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    for (std::uint32_t rgb : kVgaPalette) {
        out += static_cast<char>(rgb & 0xFF);
        out += static_cast<char>((rgb >> 8) & 0xFF);
        out += static_cast<char>((rgb >> 16) & 0xFF);
        out += '\0';
    }
    // Both bitmaps are stored bottom row first.
    for (int y = p.size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(xorRow), '\0');
        for (int x = 0; x < p.size; ++x) {
            const int shift = (x % 2 == 0) ? 4 : 0;
            char& pair = row[static_cast<std::size_t>(x / 2)];
            pair = static_cast<char>(pair | (p.ColourIndex(x, y) << shift));
        }
        out += row;
    }
    for (int y = p.size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(andRow), '\0');
        for (int x = 0; x < p.size; ++x)
            if (p.Transparent(x, y)) {
                char& eight = row[static_cast<std::size_t>(x / 8)];
                eight = static_cast<char>(eight | (0x80 >> (x % 8)));
            }
        out += row;
    }
}

}  // namespace

int IconPicture::ColourIndex(int x, int y) const {
    const char c = rows[y][x];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::span<const IconPicture> AppIconPictures() { return kPictures; }

std::string AppIconFile() {
    std::string out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(kPictures.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(kPictures.size());
    for (const IconPicture& p : kPictures) {
        out += static_cast<char>(p.size);
        out += static_cast<char>(p.size);
        out += static_cast<char>(16);
        out += '\0';
        Put16(out, 1);
        Put16(out, 4);
        Put32(out, static_cast<std::uint32_t>(ImageBytes(p)));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(ImageBytes(p));
    }
    for (const IconPicture& p : kPictures) PutImage(out, p);
    return out;
}

}  // namespace tv
