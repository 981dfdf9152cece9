// The built-in sheet checked region by region against its description.
#include "resources/BuiltInSheet.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Palette.h"

namespace tv {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kSilver = 0xC0C0C0, kGrey = 0x808080,
                        kBlue = 0x0000FF, kLime = 0x00FF00;

// The pixels of a rectangle as one character each, by colour.
std::vector<std::string> Picture(int x0, int y0, int w, int h) {
    const PixelBuffer& s = BuiltInSheet();
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string r;
        for (int x = x0; x < x0 + w; ++x) {
            const std::uint32_t c = s.At(x, y);
            r += c == kBlack ? '.' : c == kWhite ? 'W' : c == kSilver ? 'S' : c == kGrey ? 'G' : c == kBlue ? 'B'
               : c == kLime ? '#' : '?';
        }
        rows.push_back(r);
    }
    return rows;
}

bool AllOf(int x0, int y0, int w, int h, std::uint32_t colour) {
    const PixelBuffer& s = BuiltInSheet();
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (s.At(x, y) != colour) return false;
    return true;
}

TEST(BuiltInSheet, FrameRows) {
    EXPECT_EQ(BuiltInSheet().width, 182);
    EXPECT_EQ(BuiltInSheet().height, 39);
    // Row by row, with the long runs shortened: columns 0 to 19 and 97 to 101.
    const std::vector<std::string> left = Picture(0, 0, 20, 23), right = Picture(97, 0, 5, 23);
    const std::string l[23] = {
        "SSSSSSSSSSSSSSSSSSSS", "SWWWWWWWWWWWWWWWWWWW", "SWSSSSSSSSSSSSSSSSSS", "SWSSSSSSSSSSSSSSGWSS",
        "SWSSSSSSSSSSSSSSGWSS", "SWSSSSSSSSSSSSSSGWSS", "SWSSSSSSSSSSSSSSGWSS", "SWSSSSSSSSSSSSSSGWSS",
        "SWSSSSSSSSSSSSSSGWSS", "SWSSSSSSSSSSSSSSSSSS", "SGGGGGGGGGGGGGGGGGGG", "....................",
        ".G..................", ".G..................", ".G..................", ".G..................",
        ".G..................", ".G..................", ".G..................", ".G..................",
        ".G..................", "..GGGGGGGGGGGGGGGGGG", "W...................",
    };
    const std::string r[23] = {
        "SSSS.", "WWWG.", "SSSG.", "SSSG.", "SSSG.", "SSSG.", "SSSG.", "SSSG.", "SSSG.", "SSSG.", "GGGG.", ".....",
        "...G.", "...G.", "...G.", "...G.", "...G.", "...G.", "...G.", "...G.", "...G.", "GGG..", "....W",
    };
    for (int y = 0; y < 23; ++y) {
        EXPECT_EQ(left[y], l[y]) << "row " << y;
        EXPECT_EQ(right[y], r[y]) << "row " << y;
        // The middle of each row repeats column 19.
        EXPECT_EQ(Picture(19, y, 78, 1)[0], std::string(78, left[y][19])) << "row " << y;
    }
}

TEST(BuiltInSheet, GaugeCellsBrightOnDark) {
    struct Zone {
        int litX;
        std::uint32_t bright, dark;
    } zones[] = {{102, 0xFF0000, 0x800000}, {108, 0xFFFF00, 0x808000}, {114, 0x00FF00, 0x008000}};
    const PixelBuffer& s = BuiltInSheet();
    for (const Zone& z : zones)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(s.At(z.litX + x, y), x < 2 && y < 5 ? z.bright : z.dark) << z.litX << " lit " << x << "," << y;
                EXPECT_EQ(s.At(z.litX + 3 + x, y), z.dark) << z.litX << " unlit " << x << "," << y;
            }
}

TEST(BuiltInSheet, AcSpritesAndMask) {
    const std::vector<std::string> on = {
        "..............", ".....BB..BBB..", "....B.B.B...B.", "....B.B.B.....",
        "...B..B.B.....", "...BBBB.B...B.", "..B...B..BBB..", "..............",
    };
    EXPECT_EQ(Picture(102, 6, 14, 8), on);
    EXPECT_TRUE(AllOf(116, 6, 14, 8, kBlack));
    // The mask is white exactly where the "on" sprite is black.
    std::vector<std::string> mask = on;
    for (std::string& row : mask)
        for (char& c : row) c = c == 'B' ? '.' : 'W';
    EXPECT_EQ(Picture(130, 6, 14, 8), mask);
}

TEST(BuiltInSheet, GlyphsLimeOnBlackWithSpacing) {
    struct Glyph {
        int x, y;
        std::vector<std::string> rows;
    } glyphs[] = {
        {0, 23, {".####..", "##...#.", "##...#.", "##...#.", "######.", "##...#.", "##...#.", "......."}},  // A
        {7 * 12, 23, {"#####..", "##.#.#.", "##.#.#.", "##.#.#.", "##.#.#.", "##.#.#.", "##.#.#.", "......."}},  // M
        {7 * 25, 23, {"######.", "....##.", "...##..", "..##...", ".##....", "##.....", "######.", "......."}},  // Z
        {0, 31, {".####..", "##...#.", "##..##.", "##.#.#.", "###..#.", "##...#.", ".####..", "......."}},  // 0
        {70, 31, {".......", "..##...", "..##...", ".......", "..##...", "..##...", ".......", "......."}},  // :
        {77, 31, {"##..##.", "##.##..", "...#...", "..##...", "..#....", ".##.##.", "##..##.", "......."}},  // %
        {84, 31, {".##.##.", ".##.##.", ".##.##.", ".##.##.", ".......", ".##.##.", ".##.##.", "......."}},  // !
    };
    for (const Glyph& g : glyphs) EXPECT_EQ(Picture(g.x, g.y, 7, 8), g.rows) << "glyph at " << g.x << "," << g.y;
    // Every glyph cell: only lime on black, with column 6 and row 7 black.
    for (int k = 0; k < 26 + 13; ++k) {
        const int gx = k < 26 ? 7 * k : 7 * (k - 26), gy = k < 26 ? 23 : 31;
        for (const std::string& row : Picture(gx, gy, 7, 8)) EXPECT_EQ(row.find_first_not_of(".#"), std::string::npos);
        EXPECT_TRUE(AllOf(gx + 6, gy, 1, 8, kBlack));
        EXPECT_TRUE(AllOf(gx, gy + 7, 7, 1, kBlack));
    }
}

TEST(BuiltInSheet, UnusedAreasAndBlanks) {
    EXPECT_TRUE(AllOf(120, 0, 62, 6, kWhite));
    EXPECT_TRUE(AllOf(144, 6, 38, 8, kWhite));
    EXPECT_TRUE(AllOf(102, 14, 80, 9, kWhite));
    EXPECT_TRUE(AllOf(0, 30, 182, 1, kBlack));
    EXPECT_TRUE(AllOf(91, 31, 91, 8, kBlack));  // the blank glyph and everything to its right
}

// Painted over a canvas that held another sheet: the sheet's area comes out
// exactly as the sheet, with nothing of the old picture left, and the rest of
// the canvas is untouched. A canvas too small for it is left as it was.
TEST(BuiltInSheet, PaintedInPlaceOverTheCanvasTopLeft) {
    const PixelBuffer sheet = BuiltInSheet();
    PixelBuffer canvas(200, 60, 0x123456);
    PaintBuiltInSheet(canvas);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t want = x < 182 && y < 39 ? sheet.At(x, y) : 0x123456;
            ASSERT_EQ(canvas.At(x, y), want) << x << "," << y;
        }
    PixelBuffer small(181, 60, 0x123456);
    PaintBuiltInSheet(small);
    EXPECT_EQ(small.px, std::vector<std::uint32_t>(181 * 60, 0x123456));
}

}  // namespace
}  // namespace tv
