/*
 * Checks the icon in its three forms: the two indexed pictures, the true-colour bitmaps scaled up
 * from them, and the icon file that packs both. The pictures are tested on their own first,
 * because the other tests take them as the reference. The file is then parsed from its directory
 * down to single pixels and mask bits, and the bitmaps are rebuilt from the pictures block by
 * block. Colours are compared through kVgaPalette, which turns a picture's index into 0x00RRGGBB.
 */
#include "resources/AppIcon.h"

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "AppIconFile.h"
#include "platform/Palette.h"
#include "../../tools/Png.h"

namespace tv {
namespace {

TEST(AppIcon, PicturesAreSquareGridsOfPaletteIndexesOrTransparency) {
    const auto pictures = AppIconPictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].size, 32);
    EXPECT_EQ(pictures[1].size, 16);
    for (const IconPicture& p : pictures) {
        SCOPED_TRACE(p.size);
        // Asserted, not just expected: the loops below index rows and characters up to size, so a
        // picture with too few rows or a short row would be read out of bounds.
        ASSERT_EQ(static_cast<int>(p.rows.size()), p.size);
        int opaque = 0;
        std::set<int> colours;
        for (int y = 0; y < p.size; ++y) {
            ASSERT_EQ(static_cast<int>(std::strlen(p.rows[y])), p.size) << "row " << y;
            for (int x = 0; x < p.size; ++x) {
                const char c = p.rows[y][x];
                ASSERT_TRUE(c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << x << "," << y;
                if (!p.Transparent(x, y)) {
                    ++opaque;
                    colours.insert(p.ColourIndex(x, y));
                } else {
                    EXPECT_EQ(p.ColourIndex(x, y), 0);  // transparent pixels must not tint the screen
                }
            }
        }
        // A shape, not a square: the corners show the desktop, the battery covers a good part.
        const int last = p.size - 1;
        EXPECT_TRUE(p.Transparent(0, 0) && p.Transparent(last, 0) && p.Transparent(0, last) &&
                    p.Transparent(last, last));
        // More than a third of the square: at least 342 of the 1024 pixels at size 32, and 86 of
        // the 256 at size 16.
        EXPECT_GT(opaque, p.size * p.size / 3);
        EXPECT_GE(colours.size(), 4u);
    }
}

// The case is silver and the unlit cells grey, in both sizes.
TEST(AppIcon, CaseIsSilverAndUnlitCellsGrey) {
    // The field picture is a position in AppIconPictures(): 0 is the 32-pixel picture, 1 the
    // 16-pixel one.
    const struct {
        int picture, x, y;
        std::uint32_t rgb;
    } cases[] = {
        {0, 1, 10, 0xC0C0C0}, {0, 22, 10, 0x808080}, {0, 1, 23, 0x808080},
        {1, 11, 6, 0x808080}, {1, 1, 6, 0x000000},
    };
    for (const auto& c : cases) {
        const IconPicture& p = AppIconPictures()[static_cast<std::size_t>(c.picture)];
        EXPECT_EQ(kVgaPalette[static_cast<std::size_t>(p.ColourIndex(c.x, c.y))], c.rgb)
            << p.size << ": " << c.x << "," << c.y;
    }
}

// Little-endian: the bytes 20 01 read as 0x0120. Without the casts a byte from 0x80 up could be
// negative where char is signed, and its sign bits would spill over the other byte.
std::uint32_t U16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
// The low half comes first in the file. U16 returns an unsigned value, so shifting the high half
// by 16 cannot overflow a signed int.
std::uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Reads the icon file back the way the system does and compares every pixel
// and mask bit with the pictures: the 4-bit images first, then the 32-bit ones,
// the large ones as PNG files.
TEST(AppIcon, IconFileDecodesBackToThePictures) {
    const std::string file = AppIconFile();
    const auto pictures = AppIconPictures();
    const auto trueColour = AppIconTrueColourSizes();
    const std::size_t count = pictures.size() + trueColour.size();
    // Six bytes of header and 16 for each directory entry; with two pictures and seven true-colour
    // sizes the images start at byte 150. Asserted, because the entries are read without further
    // bounds checks.
    ASSERT_GE(file.size(), 6 + count * 16);
    EXPECT_EQ(U16(file, 0), 0u);
    EXPECT_EQ(U16(file, 2), 1u);
    ASSERT_EQ(U16(file, 4), count);
    // Where the next image has to begin: first right after the directory, then at the end of the
    // image before it.
    std::size_t end = 6 + count * 16;
    for (std::size_t i = 0; i < count; ++i) {
        const bool paletted = i < pictures.size();
        const int size = paletted ? pictures[i].size : trueColour[i - pictures.size()];
        const int bits = paletted ? 4 : 32;
        SCOPED_TRACE(testing::Message() << size << " px, " << bits << " bits");
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<unsigned char>(file[entry]), size & 0xFF);  // 0 for 256
        EXPECT_EQ(static_cast<unsigned char>(file[entry + 1]), size & 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(file[entry + 2]), paletted ? 16 : 0);
        EXPECT_EQ(U16(file, entry + 4), 1u);
        EXPECT_EQ(U16(file, entry + 6), static_cast<std::uint32_t>(bits));
        const std::uint32_t bytes = U32(file, entry + 8), offset = U32(file, entry + 12);
        ASSERT_EQ(offset, end);  // images follow one another without gaps
        end = offset + bytes;
        ASSERT_LE(end, file.size());

        const bool stored = !paletted;  // every 32-bit image is a PNG
        // Compared in both directions: a 32-bit image must begin with the PNG signature, and a
        // 4-bit one must not.
        EXPECT_EQ(file.compare(offset, 8, "\x89PNG\r\n\x1a\n") == 0, stored);
        if (stored) {
            const auto image = png::Decode(std::string_view(file).substr(offset, bytes));
            ASSERT_TRUE(image.has_value());
            ASSERT_EQ(image->width, size);
            ASSERT_EQ(image->height, size);
            EXPECT_TRUE(image->argb == AppIconBitmap(size).argb);
            // A PNG carries its own header and its transparency in the alpha channel, so the
            // bitmap header, palette and mask checks below do not apply to it.
            continue;
        }
        const std::size_t dib = offset;
        EXPECT_EQ(U32(file, dib), 40u);
        EXPECT_EQ(U32(file, dib + 4), static_cast<std::uint32_t>(size));
        // An icon's bitmap header gives twice the height, since it counts the colour rows and the
        // mask rows together: 64 for the 32-pixel picture.
        EXPECT_EQ(U32(file, dib + 8), static_cast<std::uint32_t>(2 * size));
        EXPECT_EQ(U16(file, dib + 14), static_cast<std::uint32_t>(bits));
        if (paletted) {
            for (int k = 0; k < 16; ++k) {
                // Blue, green, red, zero: read as a little-endian number that is 0x00RRGGBB.
                EXPECT_EQ(U32(file, dib + 40 + 4 * k), kVgaPalette[k]) << k;
            }
        }
        // The pixels follow the 40-byte header and, in a 4-bit image, the palette of 16 entries of
        // four bytes.
        const std::size_t xorStart = dib + 40 + (paletted ? 64 : 0);
        // Rows are padded to whole groups of four bytes. At 4 bits, 32 pixels take 16 bytes and 16
        // pixels take 8; a mask row takes 4 bytes at either size, half of it padding for the
        // 16-pixel picture.
        const std::size_t xorRow = static_cast<std::size_t>((size * bits + 31) / 32 * 4);
        const std::size_t andRow = static_cast<std::size_t>((size + 31) / 32 * 4);
        const std::size_t andStart = xorStart + xorRow * size;
        // Header, palette, pixels and mask must fill the image exactly: 40 + 64 + 512 + 128 = 744
        // bytes at size 32. This also keeps the pixel reads below inside the image.
        ASSERT_EQ(andStart + andRow * size, end);
        const IconBitmap scaled = paletted ? IconBitmap{} : AppIconBitmap(size);
        for (int y = 0; y < size; ++y) {
            // Bitmap rows are stored from the bottom up, so the picture's top row, y = 0, is the
            // last one in both the pixels and the mask.
            const std::size_t fromBottom = static_cast<std::size_t>(size - 1 - y);
            for (int x = 0; x < size; ++x) {
                const auto maskByte = static_cast<unsigned char>(file[andStart + fromBottom * andRow + x / 8]);
                // The leftmost pixel is the highest bit, and a set bit means transparent: x = 10
                // is bit 0x20 of the row's second byte.
                const bool transparent = (maskByte & (0x80 >> (x % 8))) != 0;
                if (paletted) {
                    const IconPicture& p = pictures[i];
                    const auto nibbles = static_cast<unsigned char>(file[xorStart + fromBottom * xorRow + x / 2]);
                    // Two pixels share a byte, the left one in the high half.
                    const int index = x % 2 == 0 ? nibbles >> 4 : nibbles & 0xF;
                    ASSERT_EQ(index, p.ColourIndex(x, y)) << x << "," << y;
                    ASSERT_EQ(transparent, p.Transparent(x, y)) << x << "," << y;
                } else {
                    // Blue, green, red, alpha: the little-endian form of 0xAARRGGBB.
                    ASSERT_EQ(U32(file, xorStart + fromBottom * xorRow + 4 * static_cast<std::size_t>(x)),
                              scaled.At(x, y)) << x << "," << y;
                    ASSERT_EQ(transparent, scaled.Transparent(x, y)) << x << "," << y;
                }
            }
        }
    }
    EXPECT_EQ(end, file.size());
}

// The program file embeds the icon file whole: uncompressed, its 256 image
// alone would take a quarter of a megabyte.
TEST(AppIcon, IconFileStaysSmall) { EXPECT_LT(AppIconFile().size(), 32u * 1024); }

// Every true-colour size is one of the two pictures in whole blocks, centred:
// the one that covers the most, the more detailed on a tie.
TEST(AppIcon, TrueColourImagesAreThePicturesInWholeBlocks) {
    struct Case { int size, picture, factor, margin; };
    // At 48 the 32-pixel picture fits only once, but the 16-pixel one fits three times and fills
    // the square, so it is chosen. At 64 both fill it and the 32-pixel one wins the tie. At 24 one
    // block of 16 leaves a margin of (24 - 16) / 2 = 4.
    constexpr Case kCases[] = {
        {16, 16, 1, 0}, {20, 16, 1, 2}, {24, 16, 1, 4}, {32, 32, 1, 0},
        {48, 16, 3, 0}, {64, 32, 2, 0}, {256, 32, 8, 0},
    };
    ASSERT_EQ(AppIconTrueColourSizes().size(), std::size(kCases));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.size);
        EXPECT_EQ(AppIconTrueColourSizes()[i], c.size);
        const IconPicture& p = AppIconPictures()[c.picture == 32 ? 0 : 1];
        const IconBitmap icon = AppIconBitmap(c.size);
        ASSERT_EQ(icon.size, c.size);
        ASSERT_EQ(icon.argb.size(), static_cast<std::size_t>(c.size) * c.size);
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                const int ax = x - c.margin, ay = y - c.margin, extent = p.size * c.factor;
                // Tested before any division by the factor: pixels in the margin have no
                // counterpart in the picture, and the short circuit below keeps them from being
                // looked up there.
                const bool art = ax >= 0 && ay >= 0 && ax < extent && ay < extent;
                const bool clear = !art || p.Transparent(ax / c.factor, ay / c.factor);
                // A clear pixel must be zero in its colour bits as well as its alpha; any other is
                // fully opaque.
                const std::uint32_t want =
                    clear ? 0u : 0xFF000000u | kVgaPalette[p.ColourIndex(ax / c.factor, ay / c.factor)];
                ASSERT_EQ(icon.At(x, y), want) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace tv
