/*
 * Checks that LoadSkin turns bitmap files of several depths and codings into a top-down
 * PixelBuffer of 0xRRGGBB values, and that a refused file leaves the buffer as it was.
 * Uncompressed files are built byte by byte in memory from one small picture; coded and
 * core-header files are read from the test data, and some are damaged on purpose. The bytes are
 * saved as TV.BMP in a temporary folder, loaded through the platform's gadget role and compared
 * pixel by pixel. Each test makes its own platform and folder, so no test depends on another
 * having run.
 */
#include "platform/win32/Win32Platform.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

// A 3 by 2 picture: red, green, blue over white, grey, black.
constexpr std::uint32_t kPixels[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0x808080, 0x000000}};

// Appends the low bytes of v, least significant first, as the bitmap headers need whatever the
// host's byte order. Put(out, 40, 4) gives 28 00 00 00 in hex.
void Put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A Windows bitmap file of the picture at the given depth; palette depths use
// the six colours as their first entries.
std::string BmpFile(int bits, bool topDown) {
    const int w = 3, h = 2;
    const int paletteSize = bits <= 8 ? (1 << bits) : 0;
    // Rows are padded to a multiple of four bytes: three pixels at 24 bits are 72 bits, so (72 +
    // 31) / 32 * 4 = 12 bytes; at 4 bits they take 4.
    const int rowBytes = (w * bits + 31) / 32 * 4;
    std::string rows;
    for (int r = 0; r < h; ++r) {
        // A bottom-up file stores the last picture row first, so r = 0 takes y = 1.
        const int y = topDown ? r : h - 1 - r;
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < w; ++x) {
            const std::uint32_t rgb = kPixels[y][x];
            const int index = y * w + x;
            if (bits == 24 || bits == 32) {
                // Colours are stored blue, green, red. At 32 bits the fourth byte stays zero from
                // the row's initial fill.
                const std::size_t at = static_cast<std::size_t>(x * bits / 8);
                row[at] = static_cast<char>(rgb & 0xFF);
                row[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);
                row[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);
            } else {
                const int bit = x * bits;
                // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts
                // by 4 and x = 1 by 0. The mask cuts the index to the depth, so at 1 bit index 5
                // becomes 1.
                row[static_cast<std::size_t>(bit / 8)] |= static_cast<char>((index & ((1 << bits) - 1)) << (8 - bits - bit % 8));
            }
        }
        rows += row;
    }
    std::string palette;
    // Put's byte order turns 0xRRGGBB into blue, green, red and a zero byte, the layout of a
    // palette entry. Entries past the sixth are black.
    for (int i = 0; i < paletteSize; ++i) Put(palette, i < 6 ? kPixels[i / 3][i % 3] : 0, 4);
    if (bits == 1) palette.clear();  // two colours cannot hold six; written below
    std::string out = "BM";
    // The pixel data starts after the 14-byte file header, the 40-byte info header and the
    // palette, which at 1 bit is two entries of 4 bytes: 62 in all.
    const int offset = 14 + 40 + (bits == 1 ? 8 : static_cast<int>(palette.size()));
    Put(out, static_cast<std::uint32_t>(offset + rows.size()), 4);
    Put(out, 0, 4);
    Put(out, static_cast<std::uint32_t>(offset), 4);
    Put(out, 40, 4);
    Put(out, w, 4);
    // A negative height marks the file as top-down; the cast keeps its two's complement bits.
    Put(out, static_cast<std::uint32_t>(topDown ? -h : h), 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(bits), 2);
    Put(out, 0, 4);
    Put(out, static_cast<std::uint32_t>(rows.size()), 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, static_cast<std::uint32_t>(paletteSize), 4);
    Put(out, 0, 4);
    if (bits == 1) {
        Put(out, 0x000000, 4);
        Put(out, 0xFFFFFF, 4);
    }
    return out + palette + rows;
}

// Binary mode keeps bytes equal to a newline from being expanded. The stream is a temporary,
// closed at the end of the statement, so the file is complete before it is loaded.
void Save(const std::u16string& path, const std::string& bytes) {
    std::ofstream(std::filesystem::path(Wide(path)), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives an empty string when the file cannot be opened, so callers must check for that.
std::string Fixture(const std::string& name) {
    std::string path = std::string(TV_TEST_DATA) + "/bmp/" + name;
    if (path.front() == '/') path = "Z:" + path;  // a Unix path from the build: Wine's drive Z:
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Win32Bitmap, LoadsEveryDepthAsTopDownRgb) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    // Wine's own loader reads every top-down file as black; they must come out whole all the same.
    for (const auto& [bits, topDown] : {std::pair{4, false}, {8, false}, {24, false}, {32, false}, {4, true},
                                        {8, true}, {24, true}, {32, true}}) {
        SCOPED_TRACE(std::to_string(bits) + (topDown ? " top-down" : ""));
        const std::u16string path = folder.File(L"TV.BMP");
        Save(path, BmpFile(bits, topDown));
        PixelBuffer out;
        ASSERT_TRUE(platform.Roles().gadget.LoadSkin(path, 200, 60, out));
        ASSERT_EQ(out.width, 3);
        ASSERT_EQ(out.height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(out.At(x, y), kPixels[y][x]) << x << "," << y;
    }
}

// Index bits select palette entries: 1 is white, 0 black.
TEST(Win32Bitmap, LoadsMonochromeThroughItsPalette) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        const std::u16string path = folder.File(L"TV.BMP");
        Save(path, BmpFile(1, topDown));  // index = y * 3 + x, low bit decides
        PixelBuffer out;
        ASSERT_TRUE(platform.Roles().gadget.LoadSkin(path, 200, 60, out));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(out.At(x, y), ((y * 3 + x) & 1) ? 0xFFFFFFu : 0u) << x << "," << y;
    }
}

// The 16 VGA colours of the fixtures written by tests/data/bmp/make_coded_fixtures.py.
constexpr std::uint32_t kVga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Overwrites four bytes at the offset, lowest first, in its own copy; at() throws if the string is
// too short.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + static_cast<std::size_t>(i)) = static_cast<char>(value >> (8 * i));
    return bytes;
}

// Coded files and core headers, which Windows' own loader accepts: whole
// pictures come out as drawn, and a file with any broken part is refused.
TEST(Win32Bitmap, LoadsRunLengthCodedAndCoreHeaderFiles) {
    // Offsets from the start of the file: the 14-byte file header plus 8 for the height and 16 for
    // the compression in the info header.
    constexpr std::size_t kHeight = 22, kCompression = 30;
    const std::string rle8 = Fixture("rle8.bmp"), rle4 = Fixture("rle4.bmp"), core8 = Fixture("core8.bmp");
    // A missing fixture ends the test here, before Patched would throw on an empty string.
    ASSERT_FALSE(rle8.empty() || rle4.empty() || core8.empty());
    struct Case {
        const char* name;
        std::string bytes;
        int w, h;
        const char* digits;  // VGA index of each pixel, top row first; none: refused
    } cases[] = {
        {"8-bit coded", rle8, 7, 4, "1112345" "0000666" "789789A" "2222222"},
        {"4-bit coded", rle4, 7, 4, "1212100" "0000000" "0034567" "9999999"},
        {"core header, 8 bits", core8, 5, 3, "9ACF0" "12345" "678BD"},
        {"8-bit coded, top-down", Patched(rle8, kHeight, static_cast<std::uint32_t>(-4)), 0, 0, nullptr},
        {"8-bit coded, no end-of-bitmap", rle8.substr(0, rle8.size() - 2), 0, 0, nullptr},
        {"4-bit coding on 8 bits", Patched(rle8, kCompression, 2), 0, 0, nullptr},
    };
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string path = folder.File(L"TV.BMP");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(path, c.bytes);
        // The filled buffer shows whether a refused load wrote to it, even in part.
        PixelBuffer out(5, 5, 0x123456);
        const bool loaded = platform.Roles().gadget.LoadSkin(path, 200, 60, out);
        ASSERT_EQ(loaded, c.digits != nullptr);
        if (!loaded) {
            EXPECT_EQ(out.px, std::vector<std::uint32_t>(25, 0x123456));
            continue;
        }
        ASSERT_EQ(out.width, c.w);
        ASSERT_EQ(out.height, c.h);
        // Each digit is read as hexadecimal: 'A' is entry 10, 0x00FF00.
        for (int i = 0; i < c.w * c.h; ++i)
            EXPECT_EQ(out.px[static_cast<std::size_t>(i)], kVga[std::stoi(std::string(1, c.digits[i]), nullptr, 16)])
                << i % c.w << "," << i / c.w;
    }
}

// Both failures run on the same buffer: first no file at all, then one that has the BM signature
// but no valid header after it.
TEST(Win32Bitmap, MissingOrBrokenFileLeavesTheBufferAlone) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    PixelBuffer out(5, 5, 0x123456);
    EXPECT_FALSE(platform.Roles().gadget.LoadSkin(folder.File(L"TV.BMP"), 200, 60, out));
    Save(folder.File(L"TV.BMP"), "BM not a bitmap");
    EXPECT_FALSE(platform.Roles().gadget.LoadSkin(folder.File(L"TV.BMP"), 200, 60, out));
    EXPECT_EQ(out.width, 5);
    EXPECT_EQ(out.At(4, 4), 0x123456u);
}

}  // namespace
}  // namespace tv::win32
