#include "resources/AppIcon.h"

#include <array>

namespace tv {

namespace {

// 0 black, 1 maroon, 2 green, 3 olive, 4 navy, 5 purple, 6 teal, 7 silver,
// 8 grey, 9 red, A lime, B yellow, C blue, D fuchsia, E aqua, F white.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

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
    "07000000000000000000000000070...",
    "070990990BB0BB0AA0AA088088070...",
    "070990990BB0BB0AA0AA088088070...",
    "070990990BB0BB0AA0AA08808807000.",
    "070990990BB0BB0AA0AA088088070770",
    "070990990BB0BB0AA0AA088088070770",
    "070990990BB0BB0AA0AA088088070770",
    "070990990BB0BB0AA0AA088088070770",
    "070990990BB0BB0AA0AA088088070770",
    "070990990BB0BB0AA0AA088088070770",
    "070990990BB0BB0AA0AA08808807000.",
    "070990990BB0BB0AA0AA088088070...",
    "07011011033033022022088088070...",
    "07000000000000000000000000070...",
    "08888888888888888888888888880...",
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
    "00990BB0AA08800.",
    "00990BB0AA088000",
    "00990BB0AA088000",
    "00990BB0AA088000",
    "00990BB0AA088000",
    "00990BB0AA08800.",
    "000000000000000.",
    ".0000000000000..",
    "................",
    "................",
    "................",
};

const std::array<IconPicture, 2> kPictures = {{{32, kIcon32}, {16, kIcon16}}};

// The small icon at 100 % to 200 %, the large one at 100 %, 150 % and 200 %,
// and 256 for Explorer's largest views; the shell shrinks the next larger
// image for the sizes in between.
constexpr std::array<int, 7> kTrueColourSizes = {16, 20, 24, 32, 48, 64, 256};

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

int TrueColourImageBytes(int size) { return 40 + (size * 4 + RowBytes(size)) * size; }

void PutHeader(std::string& out, int size, int bits, std::uint32_t imageBytes, std::uint32_t colours) {
    // The header's height counts the colour and the mask bitmap together.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0);
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, colours);
    Put32(out, 0);
}

// Bottom row first, one bit a pixel, set where the desktop shows through.
template <class IsTransparent>
void PutMask(std::string& out, int size, IsTransparent transparent) {
    const int andRow = RowBytes(size);
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(andRow), '\0');
        for (int x = 0; x < size; ++x)
            if (transparent(x, y)) row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        out += row;
    }
}

// Blue, green, red and alpha bytes, bottom row first: each pixel is the
// little-endian form of its 0xAARRGGBB value. Systems that ignore the alpha
// still get the mask.
void PutTrueColourImage(std::string& out, const IconBitmap& icon) {
    PutHeader(out, icon.size, 32, static_cast<std::uint32_t>(TrueColourImageBytes(icon.size) - 40), 0);
    for (int y = icon.size - 1; y >= 0; --y)
        for (int x = 0; x < icon.size; ++x) Put32(out, icon.At(x, y));
    PutMask(out, icon.size, [&](int x, int y) { return icon.Transparent(x, y); });
}

void PutImage(std::string& out, const IconPicture& p) {
    const int xorRow = RowBytes(p.size * 4);
    PutHeader(out, p.size, 4, static_cast<std::uint32_t>(ImageBytes(p) - 40 - 16 * 4), 16);
    for (std::uint32_t rgb : kPalette) {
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
            row[static_cast<std::size_t>(x / 2)] |= static_cast<char>(p.ColourIndex(x, y) << shift);
        }
        out += row;
    }
    PutMask(out, p.size, [&](int x, int y) { return p.Transparent(x, y); });
}

}  // namespace

int IconPicture::ColourIndex(int x, int y) const {
    const char c = rows[y][x];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::span<const std::uint32_t, 16> AppIconPalette() { return kPalette; }

std::span<const IconPicture> AppIconPictures() { return kPictures; }

std::span<const int> AppIconTrueColourSizes() { return kTrueColourSizes; }

IconBitmap AppIconBitmap(int size) {
    const IconPicture* best = &kPictures.back();
    int bestCover = 0;
    for (const IconPicture& p : kPictures) {  // the larger, more detailed picture first
        const int cover = p.size * IconScaleFactor(p.size, size);
        if (cover <= size && cover > bestCover) {
            best = &p;
            bestCover = cover;
        }
    }
    std::vector<std::uint32_t> art(static_cast<std::size_t>(best->size) * best->size);
    for (int y = 0; y < best->size; ++y)
        for (int x = 0; x < best->size; ++x)
            if (!best->Transparent(x, y))
                art[static_cast<std::size_t>(y) * best->size + x] = kIconOpaque | kPalette[best->ColourIndex(x, y)];
    return ScaleIconArt(art, best->size, size);
}

namespace {

// The directory's width and height are one byte each; 0 stands for 256.
void PutEntry(std::string& out, int size, int colours, int bits, std::uint32_t bytes, std::uint32_t offset) {
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(colours);
    out += '\0';
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, bytes);
    Put32(out, offset);
}

}  // namespace

std::string AppIconFile() {
    std::string out;
    const std::size_t count = kPictures.size() + kTrueColourSizes.size();
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(count));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(count);
    for (const IconPicture& p : kPictures) {
        PutEntry(out, p.size, 16, 4, static_cast<std::uint32_t>(ImageBytes(p)), offset);
        offset += static_cast<std::uint32_t>(ImageBytes(p));
    }
    for (int size : kTrueColourSizes) {
        PutEntry(out, size, 0, 32, static_cast<std::uint32_t>(TrueColourImageBytes(size)), offset);
        offset += static_cast<std::uint32_t>(TrueColourImageBytes(size));
    }
    for (const IconPicture& p : kPictures) PutImage(out, p);
    for (int size : kTrueColourSizes) PutTrueColourImage(out, AppIconBitmap(size));
    return out;
}

}  // namespace tv
