/*
 * Checks the decoding of whole BMP files into 0xRRGGBB pixels, top row first, whatever depth, row
 * order, coding or header the file uses. The input comes from two sources: stored fixture files,
 * and images built in memory from a shape and a function giving each raw pixel. Valid files are
 * compared pixel by pixel with hand-written colours, some of them through a size limit that keeps
 * the top-left part. Broken files are mostly made by patching a few bytes of a good one, and must
 * be refused with the caller's buffer left as it was.
 */
#include "platform/fake/BmpReader.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "display/BmpFixtures.h"

namespace tv {
namespace {

using test::BmpShape;
using test::MakeBmp;

std::string Fixture(const std::string& name) {
    // Binary mode keeps the bytes as stored on systems that translate line ends. A file that can't
    // be opened gives an empty string, which then shows up as a failed read in the calling test.
    std::ifstream in(std::string(TV_TEST_DATA) + "/bmp/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::uint32_t> Pixels(const std::string& bytes, int& w, int& h) {
    PixelBuffer out;
    // A refused file gives an empty vector and leaves w and h alone. Callers start both at 0, so a
    // refusal fails their size checks as well.
    if (!ReadBmp(bytes, out)) return {};
    w = out.width;
    h = out.height;
    return out.px;
}

// The 15 colours of the fixtures written by tests/data/bmp/make_fixtures.sh, top row first.
const std::vector<std::uint32_t> kColours15 = {
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000,  //
    0xFFFF00, 0x00FFFF, 0xFF00FF, 0x808080, 0xC0C0C0,  //
    0x800000, 0x008000, 0x000080, 0x808000, 0x008080,
};

TEST(BmpReader, ReadsFilesWrittenByAnotherProgram) {
    const std::uint32_t extra[] = {0x28323C, 0x0A141E, 0xC86432};
    std::vector<std::uint32_t> colours18;
    // The 8-bit fixture is six pixels wide: each row is five of the shared colours followed by one
    // extra, so row 0 ends in 0x28323C.
    for (int y = 0; y < 3; ++y) {
        colours18.insert(colours18.end(), kColours15.begin() + 5 * y, kColours15.begin() + 5 * y + 5);
        colours18.push_back(extra[y]);
    }
    constexpr std::uint32_t W = 0xFFFFFF;
    // Two rows of nine pixels. At one bit a pixel the ninth falls into a second byte, so this
    // covers a row that doesn't end on a byte boundary.
    const std::vector<std::uint32_t> mono = {0, W, W, W, W, W, W, W, 0, W, W, W, 0, W, W, W, 0, W};
    struct Case {
        const char* file;
        int w, h;
        std::vector<std::uint32_t> px;
    } cases[] = {
        {"im1.bmp", 9, 2, mono},
        {"im4.bmp", 5, 3, kColours15},
        {"im8.bmp", 6, 3, colours18},
        {"im24.bmp", 5, 3, kColours15},
        {"im32.bmp", 5, 3, kColours15},  // version 5 header with bit fields
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(Pixels(Fixture(c.file), w, h), c.px) << c.file;
        EXPECT_EQ(w, c.w) << c.file;
        EXPECT_EQ(h, c.h) << c.file;
    }
}

// The 16 VGA colours of the fixtures written by tests/data/bmp/make_coded_fixtures.py.
const std::uint32_t kVga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// One hex digit a pixel, the colour's VGA index, top row first.
std::vector<std::uint32_t> Vga(const std::string& digits) {
    std::vector<std::uint32_t> px;
    // Each digit is parsed alone in base 16: 'A' gives 10, hence 0x00FF00.
    for (char d : digits) px.push_back(kVga[std::stoi(std::string(1, d), nullptr, 16)]);
    return px;
}

TEST(BmpReader, ReadsRunLengthCodedAndCoreHeaderFiles) {
    struct Case {
        const char* file;
        // The largest size to keep. 200 by 60 exceeds every fixture here and so changes nothing,
        // while 3 by 2 on the 7 by 4 picture keeps the first three pixels of its top two rows,
        // "111" and "000".
        int maxW, maxH;
        int w, h;
        std::string digits;
    } cases[] = {
        {"rle8.bmp", 200, 60, 7, 4, "1112345" "0000666" "789789A" "2222222"},
        {"rle4.bmp", 200, 60, 7, 4, "1212100" "0000000" "0034567" "9999999"},
        {"core8.bmp", 200, 60, 5, 3, "9ACF0" "12345" "678BD"},
        {"rle8.bmp", 3, 2, 3, 2, "111" "000"},  // the top-left part alone
        {"core8.bmp", 2, 2, 2, 2, "9A" "12"},
    };
    for (const Case& c : cases) {
        PixelBuffer out;
        ASSERT_TRUE(ReadBmp(Fixture(c.file), out, c.maxW, c.maxH)) << c.file;
        EXPECT_EQ(out.width, c.w) << c.file;
        EXPECT_EQ(out.height, c.h) << c.file;
        EXPECT_EQ(out.px, Vga(c.digits)) << c.file << " " << c.maxW;
    }
}

// A 3 by 2 image as each depth stores it; odd widths exercise the row padding.
TEST(BmpReader, ReadsEachDepthAndOrientation) {
    const std::vector<std::uint32_t> want = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
    const std::vector<std::uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x808080};
    // Raw pixel value for the indexed depths: the position in the picture, row by row from the
    // top. The pixel at x = 2, y = 1 gets 3 * 1 + 2 = 5, the grey entry, so each pixel uses a
    // different palette entry.
    const auto index = [](int x, int y) { return static_cast<std::uint32_t>(3 * y + x); };
    const auto rgb = [&](int x, int y) { return want[3 * y + x]; };
    // 5-5-5 and 5-6-5 forms of the six colours; grey is 16 of 31 (132 of 255), or 32 of 63 (130).
    const std::uint32_t p555[] = {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0, 0x4210};
    const std::uint32_t p565[] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0, 0x8410};
    std::vector<std::uint32_t> want555 = want, want565 = want;
    // Channels are scaled to 0-255 and rounded to nearest: 16 * 255 / 31 is 131.6, giving 132 or
    // 0x84. In 5-6-5 the green channel has six bits, and 32 * 255 / 63 is 129.5, giving 0x82, so
    // that grey comes back slightly uneven.
    want555[5] = 0x848484;
    want565[5] = 0x848284;
    struct Case {
        const char* name;
        BmpShape shape;
        // Gives the stored value for a picture position. The bottom-up and top-down cases share
        // the same function and expected pixels, so the row order in the file must not show in the
        // result. The plain 32-bit case sets the top byte to 0xFF, which must not reach the
        // output.
        std::function<std::uint32_t(int, int)> raw;
        std::vector<std::uint32_t> px;
    } cases[] = {
        {"8 bits", {.width = 3, .height = 2, .bpp = 8, .palette = palette, .clrUsed = 6}, index, want},
        {"8 bits top-down", {.width = 3, .height = -2, .bpp = 8, .palette = palette, .clrUsed = 6}, index, want},
        {"4 bits", {.width = 3, .height = 2, .bpp = 4, .palette = palette, .clrUsed = 6}, index, want},
        {"24 bits", {.width = 3, .height = 2, .bpp = 24}, rgb, want},
        {"24 bits top-down", {.width = 3, .height = -2, .bpp = 24}, rgb, want},
        {"32 bits", {.width = 3, .height = 2, .bpp = 32}, [&](int x, int y) { return 0xFF000000 | rgb(x, y); }, want},
        {"32 bits, fields", {.width = 3, .height = 2, .bpp = 32, .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}},
         [&](int x, int y) {
             const std::uint32_t c = rgb(x, y);
             // Swaps red and blue, because this case's masks put red in the low byte: 0xFF0000 is
             // stored as 0x0000FF. A reader that ignored the masks would return the two exchanged.
             return (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16;
         },
         want},
        {"16 bits", {.width = 3, .height = 2, .bpp = 16}, [&](int x, int y) { return p555[3 * y + x]; }, want555},
        {"16 bits 5-6-5", {.width = 3, .height = -2, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}},
         [&](int x, int y) { return p565[3 * y + x]; }, want565},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(Pixels(MakeBmp(c.shape, c.raw), w, h), c.px) << c.name;
        EXPECT_EQ(w, 3) << c.name;
        EXPECT_EQ(h, 2) << c.name;
    }
}

TEST(BmpReader, IndexPastTheStoredPaletteReadsBlack) {
    int w = 0, h = 0;
    // Two entries are stored but four bits can hold up to 15. Index 1 gives the second entry, and
    // index 9 gives black without the file being refused.
    const std::string bmp = MakeBmp({.width = 2, .height = 1, .bpp = 4, .palette = {0x112233, 0x445566}, .clrUsed = 2},
                                    [](int x, int) { return x == 0 ? 1u : 9u; });
    EXPECT_EQ(Pixels(bmp, w, h), (std::vector<std::uint32_t>{0x445566, 0}));
}

// Offsets into the file of a 40-byte-header BMP.
constexpr std::size_t kDataOffset = 10, kInfoSize = 14, kWidth = 18, kHeight = 22, kPlanes = 26, kBpp = 28,
                      kCompression = 30, kClrUsed = 46;

// Overwrites a little-endian field in a copy of the file, low byte first: 16385 is 0x4001 and
// becomes 01 40 00 00. Planes and depth need bytes = 2, since they adjoin and a four-byte write to
// the first would also change the second. The at() call throws if the field lies outside the
// string.
std::string Patch(std::string s, std::size_t at, std::uint32_t v, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) s.at(at + i) = static_cast<char>(v >> (8 * i));
    return s;
}

TEST(BmpReader, RejectsBrokenFilesAndLeavesTheOutputAlone) {
    // The base for most cases, valid before patching, so that a refusal comes from the one change
    // named. The size cases sit at the limit: 16385 is one past it, whereas 16384 by 16384 is
    // within it and must fail for want of data.
    const std::string good = MakeBmp({.width = 3, .height = 2, .bpp = 24}, [](int, int) { return 0x123456u; });
    // All pixel bytes are 0. Relabelled as run-length coded they read as end-of-line codes only,
    // so the stream never reaches an end-of-bitmap.
    const std::string pal =
        MakeBmp({.width = 3, .height = 2, .bpp = 8, .palette = {1, 2, 3}, .clrUsed = 3}, [](int, int) { return 0u; });
    // The three masks follow the 40-byte header at offsets 54, 58 and 62. Patching at 54 changes
    // the red one, and a cut to 60 bytes ends inside the green one.
    const std::string fields =
        MakeBmp({.width = 1, .height = 1, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}},
                [](int, int) { return 0u; });
    const std::string rle8 = Fixture("rle8.bmp"), rle4 = Fixture("rle4.bmp");
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"file header only", good.substr(0, 14)},
        {"cut in the info header", good.substr(0, 30)},
        {"last row cut", good.substr(0, good.size() - 1)},
        {"not BM", Patch(good, 0, 'X', 1)},
        {"info size past the end", Patch(good, kInfoSize, 0x7FFFFFFF)},
        {"unknown info size", Patch(good, kInfoSize, 20)},
        {"zero width", Patch(good, kWidth, 0)},
        {"negative width", Patch(good, kWidth, static_cast<std::uint32_t>(-3))},
        {"zero height", Patch(good, kHeight, 0)},
        {"most negative height", Patch(good, kHeight, 0x80000000u)},
        {"width past the cap", Patch(good, kWidth, 16385)},
        {"height past the cap", Patch(good, kHeight, 16385)},
        {"huge size, little data", Patch(Patch(good, kWidth, 16384), kHeight, 16384)},
        {"two planes", Patch(good, kPlanes, 2, 2)},
        {"7 bits", Patch(good, kBpp, 7, 2)},
        {"run-length coded, no end-of-bitmap", Patch(pal, kCompression, 1)},
        {"run-length coded top-down", Patch(rle8, kHeight, static_cast<std::uint32_t>(-4))},
        {"8-bit coding on 4 bits", Patch(rle4, kCompression, 1)},
        {"4-bit coding on 8 bits", Patch(rle8, kCompression, 2)},
        {"coded stream starts at the end", Patch(rle8, kDataOffset, static_cast<std::uint32_t>(rle8.size()))},
        {"coded stream cut short", rle8.substr(0, rle8.size() - 1)},
        {"core header cut in its palette", Fixture("core8.bmp").substr(0, 26 + 300)},
        {"bit fields on 24 bits", Patch(good, kCompression, 3)},
        {"data offset past the end", Patch(good, kDataOffset, 0xFFFFFFF0u)},
        {"palette past the end", Patch(pal, kClrUsed, 0)},  // 256 entries claimed, 3 stored
        {"gaps in a mask", Patch(fields, 54, 0xF0F0)},
        {"mask wider than the pixel", Patch(fields, 54, 0x1F0000)},
        {"masks cut off", fields.substr(0, 60)},
    };
    for (const Case& c : cases) {
        // A recognisable buffer, of a size no case would produce, shows any write made before the
        // refusal.
        PixelBuffer out(2, 1, 0xABCDEF);
        EXPECT_FALSE(ReadBmp(c.bytes, out)) << c.name;
        EXPECT_EQ(out.width, 2) << c.name;
        EXPECT_EQ(out.px, std::vector<std::uint32_t>(2, 0xABCDEF)) << c.name;
    }
}

}  // namespace
}  // namespace tv
