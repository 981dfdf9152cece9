// Icon art at the shell's sizes: whole blocks, centred on a transparent margin.
#include "platform/IconBitmap.h"

#include <gtest/gtest.h>

#include "platform/BandIcons.h"

namespace tv {
namespace {

// The small-icon sizes from 100 % to 300 %.
TEST(IconBitmap, BandIconsAreTheArtInWholeBlocksOnACentredMargin) {
    // The factor is how many whole times the 16-pixel art fits, and the margin is half of what
    // remains: for 40, factor 2 and (40 - 32) / 2 = 4.
    struct Case { int size, factor, margin; };
    constexpr Case kCases[] = {
        {16, 1, 0}, {20, 1, 2}, {24, 1, 4}, {28, 1, 6}, {32, 2, 0}, {40, 2, 4}, {48, 3, 0},
    };
    for (const Case& c : kCases)
        for (int k = 0; k < kBandIconCount; ++k) {
            SCOPED_TRACE(testing::Message() << c.size << " px, icon " << k);
            const IconImage& art = BandIcon(k);
            const IconBitmap icon = BandIconBitmap(k, c.size);
            EXPECT_EQ(IconScaleFactor(kBandIconSize, c.size), c.factor);
            ASSERT_EQ(icon.size, c.size);
            ASSERT_EQ(icon.argb.size(), static_cast<std::size_t>(c.size) * c.size);
            for (int y = 0; y < c.size; ++y)
                for (int x = 0; x < c.size; ++x) {
                    const int ax = (x - c.margin) / c.factor, ay = (y - c.margin) / c.factor;
                    // The lower bounds are tested on x and y, not on ax and ay, because division
                    // rounds towards zero: at size 40, x = 3 gives -1 / 2 = 0, which would pass
                    // for the first art column.
                    const bool inside = x >= c.margin && y >= c.margin && ax < kBandIconSize && ay < kBandIconSize;
                    std::uint32_t want = 0;
                    // Art pixels become fully opaque; transparent ones and the margin are 0 in all
                    // four channels.
                    if (inside && !art.transparent[ay][ax]) want = 0xFF000000u | kVgaPalette[art.colorIndex[ay][ax]];
                    ASSERT_EQ(icon.At(x, y), want) << x << "," << y;
                }
        }
}

// Sizes off the shell's list: an odd margin puts its extra pixel right and
// below; a square smaller than the art shows the art's middle.
TEST(IconBitmap, OddMarginsAndSmallSquares) {
    std::vector<std::uint32_t> art(4 * 4);
    // Every pixel gets its own value, so a shifted, swapped or mirrored block can't match by
    // chance.
    for (std::size_t i = 0; i < art.size(); ++i) art[i] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
    struct Case { int size; int factor; int margin; };
    // The factor never drops below 1. Size 7 leaves 3 pixels, 1 before the art and 2 after. Size 2
    // has margin -1 and shows art rows and columns 1 and 2; size 0 must give an empty image.
    constexpr Case kCases[] = {{4, 1, 0}, {7, 1, 1}, {9, 2, 0}, {13, 3, 0}, {2, 1, -1}, {0, 1, -2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(IconScaleFactor(4, c.size), c.factor);
        const IconBitmap icon = ScaleIconArt(art, 4, c.size);
        ASSERT_EQ(icon.size, c.size);
        ASSERT_EQ(icon.argb.size(), static_cast<std::size_t>(c.size) * c.size);
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) {
                const int ax = x - c.margin, ay = y - c.margin;
                const bool inside = ax >= 0 && ay >= 0 && ax < 4 * c.factor && ay < 4 * c.factor;
                // Dividing before multiplying by 4 picks the whole art row. At size 2 the first
                // pixel has ax = ay = 1 and reads art[5].
                const std::uint32_t want = inside ? art[static_cast<std::size_t>(ay / c.factor * 4 + ax / c.factor)] : 0u;
                ASSERT_EQ(icon.At(x, y), want) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace tv
