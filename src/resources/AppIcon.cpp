#include "resources/AppIcon.h"

#include <array>

#include "platform/Palette.h"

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

// The small icon at 100 % to 200 %, the large one at 100 %, 150 % and 200 %,
// and 256 for Explorer's largest views; the shell shrinks the next larger
// image for the sizes in between.
constexpr std::array<int, 7> kTrueColourSizes = {16, 20, 24, 32, 48, 64, 256};

}  // namespace

int IconPicture::ColourIndex(int x, int y) const {
    const char c = rows[y][x];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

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
                art[static_cast<std::size_t>(y) * best->size + x] = kIconOpaque | kVgaPalette[best->ColourIndex(x, y)];
    return ScaleIconArt(art, best->size, size);
}

}  // namespace tv
