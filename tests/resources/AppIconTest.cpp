#include "resources/AppIcon.h"

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "resources/Palette.h"

namespace tv {
namespace {

TEST(AppIcon, PicturesAreSquareGridsOfPaletteIndexesOrTransparency) {
    const auto pictures = AppIconPictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].size, 32);
    EXPECT_EQ(pictures[1].size, 16);
    for (const IconPicture& p : pictures) {
        SCOPED_TRACE(p.size);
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
        EXPECT_GT(opaque, p.size * p.size / 3);
        EXPECT_GE(colours.size(), 4u);
    }
}

// The case is silver and the unlit cells grey, in both sizes.
TEST(AppIcon, CaseIsSilverAndUnlitCellsGrey) {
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

std::uint32_t U16(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
std::uint32_t U32(const std::string& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

// Reads the icon file back the way the system does and compares every pixel
// and mask bit with the pictures.
TEST(AppIcon, IconFileDecodesBackToThePictures) {
    const std::string file = AppIconFile();
    ASSERT_GE(file.size(), 6u + 2 * 16);
    EXPECT_EQ(U16(file, 0), 0u);
    EXPECT_EQ(U16(file, 2), 1u);
    ASSERT_EQ(U16(file, 4), 2u);
    std::size_t end = 6 + 2 * 16;
    for (std::size_t i = 0; i < 2; ++i) {
        const IconPicture& p = AppIconPictures()[i];
        SCOPED_TRACE(p.size);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(static_cast<unsigned char>(file[entry]), p.size);
        EXPECT_EQ(static_cast<unsigned char>(file[entry + 1]), p.size);
        EXPECT_EQ(static_cast<unsigned char>(file[entry + 2]), 16);
        EXPECT_EQ(U16(file, entry + 6), 4u);
        const std::uint32_t bytes = U32(file, entry + 8), offset = U32(file, entry + 12);
        ASSERT_EQ(offset, end);  // images follow one another without gaps
        end = offset + bytes;
        ASSERT_LE(end, file.size());

        const std::size_t dib = offset;
        EXPECT_EQ(U32(file, dib), 40u);
        EXPECT_EQ(U32(file, dib + 4), static_cast<std::uint32_t>(p.size));
        EXPECT_EQ(U32(file, dib + 8), static_cast<std::uint32_t>(2 * p.size));
        EXPECT_EQ(U16(file, dib + 14), 4u);
        for (int k = 0; k < 16; ++k) {
            // Blue, green, red, zero: read as a little-endian number that is 0x00RRGGBB.
            EXPECT_EQ(U32(file, dib + 40 + 4 * k), kVgaPalette[k]) << k;
        }
        const std::size_t xorStart = dib + 40 + 64;
        const std::size_t xorRow = static_cast<std::size_t>((p.size * 4 + 31) / 32 * 4);
        const std::size_t andRow = static_cast<std::size_t>((p.size + 31) / 32 * 4);
        const std::size_t andStart = xorStart + xorRow * p.size;
        ASSERT_EQ(andStart + andRow * p.size, end);
        for (int y = 0; y < p.size; ++y) {
            const std::size_t fromBottom = static_cast<std::size_t>(p.size - 1 - y);
            for (int x = 0; x < p.size; ++x) {
                const auto nibbles = static_cast<unsigned char>(file[xorStart + fromBottom * xorRow + x / 2]);
                const int index = x % 2 == 0 ? nibbles >> 4 : nibbles & 0xF;
                const auto maskByte = static_cast<unsigned char>(file[andStart + fromBottom * andRow + x / 8]);
                const bool transparent = (maskByte & (0x80 >> (x % 8))) != 0;
                ASSERT_EQ(index, p.ColourIndex(x, y)) << x << "," << y;
                ASSERT_EQ(transparent, p.Transparent(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(end, file.size());
}

}  // namespace
}  // namespace tv
