// The eleven tray band icons against their description: a grey meter of five
// two-row compartments, filled from the bottom in red, yellow or green.
#include <gtest/gtest.h>

#include "platform/BandIcons.h"

namespace tv {
namespace {

// The tests below also use the literals 14 and 15 for the last inner column and the bottom row,
// which fit a size of 16, so a change of size means changing those too.
constexpr int kN = kBandIconSize;
// With the frame rows 0 and 15 these part the picture into the compartments 1-2, 4-5, 7-8, 10-11
// and 13-14.
constexpr int kSeparatorRows[] = {3, 6, 9, 12};
// The fillable rows from the bottom: fill row j (1 to 10) is kFillRows[j - 1].
constexpr int kFillRows[] = {14, 13, 11, 10, 8, 7, 5, 4, 2, 1};

TEST(BandIcons, PaletteHoldsTheColoursThePicturesUse) {
    const auto& palette = kVgaPalette;
    EXPECT_EQ(palette[kBandGrey], 0x808080u);
    EXPECT_EQ(palette[kBandRed], 0xFF0000u);
    EXPECT_EQ(palette[kBandYellow], 0xFFFF00u);
    EXPECT_EQ(palette[kBandLime], 0x00FF00u);
    EXPECT_EQ(palette[kBandWhite], 0xFFFFFFu);
    EXPECT_EQ(palette[kBandMaroon], 0x800000u);
}

TEST(BandIcons, EveryIconIsAGreyMeterWithTransparentOuterColumns) {
    for (int k = 0; k < kBandIconCount; ++k) {
        SCOPED_TRACE(k);
        const IconImage& icon = BandIcon(k);
        for (int y = 0; y < kN; ++y)
            for (int x = 0; x < kN; ++x)
                EXPECT_EQ(icon.transparent[y][x], x == 0 || x == kN - 1) << x << "," << y;
        for (int y = 0; y < kN; ++y) {
            EXPECT_EQ(icon.colorIndex[y][1], kBandGrey) << y;
            EXPECT_EQ(icon.colorIndex[y][14], kBandGrey) << y;
        }
        for (int x = 1; x <= 14; ++x) {
            EXPECT_EQ(icon.colorIndex[0][x], kBandGrey) << x;
            EXPECT_EQ(icon.colorIndex[15][x], kBandGrey) << x;
        }
    }
}

TEST(BandIcons, IconKFillsTheLowestKRowsInTheColourOfItsBand) {
    for (int k = 1; k < kBandIconCount; ++k) {
        SCOPED_TRACE(k);
        const IconImage& icon = BandIcon(k);
        // The bands are k = 1 to 3 red, 4 to 6 yellow and 7 upwards lime. One colour fills the
        // whole bar: for k = 5, rows 14, 13, 11, 10 and 8 are all yellow and the other five stay
        // white.
        const BandColour fill = k <= 3 ? kBandRed : k <= 6 ? kBandYellow : kBandLime;
        for (int j = 1; j <= 10; ++j)
            for (int x = 2; x <= 13; ++x)
                EXPECT_EQ(icon.colorIndex[kFillRows[j - 1]][x], j <= k ? fill : kBandWhite) << "row " << j;
        // Separators stay grey below the fill level too, so they never count as filled rows.
        for (int y : kSeparatorRows)
            for (int x = 2; x <= 13; ++x) EXPECT_EQ(icon.colorIndex[y][x], kBandGrey) << y;
    }
}

TEST(BandIcons, EmptyIconIsWhiteWithARedAndDarkRedTickInTheLowerLeft) {
    const IconImage& icon = BandIcon(0);
    int red = 0, maroon = 0;
    for (int y = 1; y <= 14; ++y)
        for (int x = 2; x <= 13; ++x) {
            const std::uint8_t c = icon.colorIndex[y][x];
            const bool lowerLeft = y >= 8 && x <= 9;
            // Tick pixels are picked out before the background is checked, so the tick may cross a
            // separator row.
            if (c == kBandRed || c == kBandMaroon) {
                EXPECT_TRUE(lowerLeft) << x << "," << y;
                (c == kBandRed ? red : maroon)++;
            } else {
                // Between rows 1 and 14 the multiples of 3 are exactly the rows of kSeparatorRows.
                const bool separator = y % 3 == 0;
                EXPECT_EQ(c, separator ? kBandGrey : kBandWhite) << x << "," << y;
            }
        }
    // The tick's exact shape is left open: only its colours, its region and a least number of
    // pixels are fixed.
    EXPECT_GE(red, 5);
    EXPECT_GE(maroon, 5);
    // The upper compartments and the right of the lower ones stay empty.
    EXPECT_EQ(icon.colorIndex[1][5], kBandWhite);
    EXPECT_EQ(icon.colorIndex[14][13], kBandWhite);
}

TEST(BandIcons, AnIndexOutsideTheBandsGivesTheEmptyIcon) {
    // Comparing addresses demands the very same image object, not an equal copy; -1 and 11 lie
    // just outside the valid 0 to 10.
    EXPECT_EQ(&BandIcon(-1), &BandIcon(0));
    EXPECT_EQ(&BandIcon(11), &BandIcon(0));
}

}  // namespace
}  // namespace tv
