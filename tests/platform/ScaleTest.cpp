// The display scale: the whole-number factor, the block upscale and the
// twips conversions the window positions go through.
#include "platform/Scale.h"

#include <limits>

#include <gtest/gtest.h>

namespace tv {
namespace {

// 96 DPI times 1, 1.25, 1.5, 1.75, 2, 2.5 and 3. The icon size test pairs these by position with
// its own list, so a change here needs the same change there.
constexpr int kDpis[] = {96, 120, 144, 168, 192, 240, 288};

TEST(Scale, GadgetScaleIsTheNearestWholeFactorHalvesUp) {
    // The factor is dpi / 96 rounded, but at least 1: 143 / 96 is 1.49 and gives 1, 144 / 96 is
    // exactly 1.5 and gives 2. The values 0 and 72 show the lower limit.
    struct Case { int dpi, scale; };
    constexpr Case kCases[] = {
        {0, 1},   {72, 1},  {96, 1},  {120, 1}, {143, 1}, {144, 2}, {168, 2},
        {192, 2}, {239, 2}, {240, 3}, {288, 3}, {336, 4}, {384, 4},
    };
    for (const Case& c : kCases) EXPECT_EQ(GadgetScale(c.dpi), c.scale) << c.dpi;
}

// A picture with a different colour in every pixel.
PixelBuffer Numbered(int w, int h) {
    // Row and column are both counted from 1 in the colour, so no pixel equals a blank 0: the
    // pixel at x = 4, y = 3 is 0x040005. Columns must stay below 255 to keep to the low byte.
    PixelBuffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.At(x, y) = static_cast<std::uint32_t>(0x010000 * (y + 1) + x + 1);
    return b;
}

TEST(Scale, UpscaleMakesEverySourcePixelAnExactBlock) {
    const PixelBuffer src = Numbered(5, 4);
    struct Case { Rect region; int scale; Rect clipped; };
    const Case kCases[] = {
        {{0, 0, 5, 4}, 1, {0, 0, 5, 4}},
        {{0, 0, 5, 4}, 2, {0, 0, 5, 4}},
        {{1, 1, 3, 2}, 3, {1, 1, 3, 2}},
        {{3, 2, 9, 9}, 2, {3, 2, 2, 2}},   // beyond the picture: clipped to it
        {{-2, -1, 4, 3}, 2, {0, 0, 2, 2}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.region.x << "," << c.region.y << " x" << c.scale);
        PixelBuffer out;
        UpscaleNearest(src, c.region, c.scale, out);
        ASSERT_EQ(out.width, c.clipped.w * c.scale);
        ASSERT_EQ(out.height, c.clipped.h * c.scale);
        ASSERT_EQ(out.px.size(), static_cast<std::size_t>(out.width) * out.height);
        // Whole-number division maps each output pixel to its source: at scale 3, output columns 0
        // to 2 all come from the region's first column. The size checks above are ASSERTs because
        // this loop indexes by them.
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                ASSERT_EQ(out.At(x, y), src.At(c.clipped.x + x / c.scale, c.clipped.y + y / c.scale)) << x << "," << y;
    }
}

TEST(Scale, UpscaleReusesTheOutputBufferAndEmptiesOnAnEmptyRegion) {
    const PixelBuffer src = Numbered(102, 24);
    PixelBuffer out;
    UpscaleNearest(src, {0, 0, 102, 24}, 3, out);
    // The first call needs 306 by 72 pixels and the second only 204 by 24, so the storage must not
    // move. The second call's last pixel, at 203, 23, is then compared with source pixel 101, 11
    // to show that the contents were renewed.
    const std::uint32_t* before = out.px.data();
    UpscaleNearest(src, {0, 0, 102, 12}, 2, out);  // smaller: same storage
    EXPECT_EQ(out.px.data(), before);
    EXPECT_EQ(out.At(203, 23), src.At(101, 11));
    UpscaleNearest(src, {0, 0, 0, 12}, 2, out);
    EXPECT_TRUE(out.Empty());
}

TEST(Scale, PixelsComeBackFromTheirTwipsAtEveryDpi) {
    // A pixel is at least 5 twips here (1440 / 288), so rounding to a whole twip moves a position
    // by at most a tenth of a pixel, and the way back rounds to the same pixel.
    for (int dpi : kDpis)
        for (int px = -3000; px <= 3000; ++px) ASSERT_EQ(TwipsToPixels(PixelsToTwips(px, dpi), dpi), px) << dpi;
}

TEST(Scale, ConversionsAreExactNotThroughRoundedTwipsPerPixel) {
    struct Case { int dpi; int px; int twips; };
    // Twips are px * 1440 / dpi, rounded once at the end with halves away from zero. At 192 DPI a
    // pixel is 7.5 twips: 1 gives 8 and -1 gives -8, but 2 gives 15, not twice 8. Rounding the
    // factor first would turn 820 pixels into 6560 instead of 6150.
    constexpr Case kCases[] = {
        {96, 1, 15},      {96, 820, 12300}, {120, 1, 12},     {144, 3, 30},     {168, 7, 60},
        {168, 1, 9},      {192, 1, 8},      {192, 2, 15},     {192, 820, 6150}, {240, 1, 6},
        {288, 5, 25},     {192, -1, -8},    {168, -1, -9},    {192, 0, 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(PixelsToTwips(c.px, c.dpi), c.twips) << c.dpi << " " << c.px;
}

// Twips saved by a build the system drew at 96 DPI (15 a pixel) land on the
// same spot of the screen: the old pixel times dpi / 96.
TEST(Scale, TwipsSavedAtFifteenAPixelLandWhereTheyWereShown) {
    for (int dpi : kDpis)
        for (int oldPx = -2000; oldPx <= 2000; ++oldPx) {
            const long long exact2 = 2LL * oldPx * dpi;  // twice the true position in device pixels
            // Adding half the divisor rounds to the nearest pixel. Division truncates toward zero,
            // so negatives are mirrored first: at 144 DPI, old pixel 1 gives (288 + 96) / 192 = 2
            // and -1 gives -2.
            const int expected = static_cast<int>(exact2 >= 0 ? (exact2 + 96) / 192 : -((-exact2 + 96) / 192));
            ASSERT_EQ(TwipsToPixels(15 * oldPx, dpi), expected) << dpi << " " << oldPx;
        }
    EXPECT_EQ(TwipsToPixels(6150, 192), 820);
    EXPECT_EQ(TwipsToPixels(5580, 192), 744);
}

TEST(Scale, ConversionsHoldAtTheIntRangeEnds) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case { long long in; int dpi; int toTwips, toPixels; };
    // Inputs are 64-bit but results must fit an int. Holding the input at the int range first also
    // keeps the product in range: 2^62 * 1440 would overflow even 64 bits.
    constexpr Case kCases[] = {
        {kMax, 96, kMax, 143165576},
        {kMin, 96, kMin, -143165577},
        {1LL << 40, 192, kMax, 286331153},   // held at the int range's end first
        {-(1LL << 40), 192, kMin, -286331153},
        {kMax, kMax, 1440, kMax},
        {kMax, 0, kMax, 143165576},   // no DPI: read as 96
        {-(1LL << 62), 1, kMin, -1491308},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(PixelsToTwips(c.in, c.dpi), c.toTwips) << c.in << " at " << c.dpi;
        EXPECT_EQ(TwipsToPixels(c.in, c.dpi), c.toPixels) << c.in << " at " << c.dpi;
    }
}

TEST(Scale, SmallIconSizeFollowsTheDpi) {
    constexpr int kSizes[] = {16, 20, 24, 28, 32, 40, 48};
    // Each size is 16 * dpi / 96, for example 16 * 120 / 96 = 20.
    for (std::size_t i = 0; i < std::size(kDpis); ++i) EXPECT_EQ(SmallIconSizeForDpi(kDpis[i]), kSizes[i]) << kDpis[i];
}

}  // namespace
}  // namespace tv
