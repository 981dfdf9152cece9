#include "platform/BmpHeader.h"

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "display/BmpFixtures.h"

namespace tv {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TV_TEST_DATA) + "/bmp/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The skin loader reads only the file's first kBmpHeadBytes bytes and knows
// the rest by its size: that must give the same verdict and layout as the
// whole file, for every header form (the 40-byte one with masks after it
// reads furthest).
TEST(BmpHeader, TheHeadAndTheFileSizeSufficeForEveryForm) {
    const auto zero = [](int, int) { return 0u; };
    std::string core = test::MakeBmp({.width = 2, .height = 2, .bpp = 24}, zero);
    core = core.substr(0, 14) + std::string("\x0C\0\0\0\x02\0\x02\0\x01\0\x18\0", 12) + core.substr(54);
    core[10] = 26;  // pixel data right after the 12-byte core header
    const std::string fields =
        test::MakeBmp({.width = 3, .height = -2, .bpp = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}}, zero);
    std::string odd = fields;  // an unknown 44-byte header: its masks follow it
    odd.insert(54, 4, '\0');
    odd[14] = 44;
    odd[10] = static_cast<char>(odd[10] + 4);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"1 bit, v5 header", Fixture("im1.bmp")},
        {"32 bits, v5 header with fields", Fixture("im32.bmp")},
        {"8 bits, 40-byte header", Fixture("im8.bmp")},
        {"core header", core},
        {"core header with a palette", Fixture("core8.bmp")},
        {"8-bit coded", Fixture("rle8.bmp")},
        {"4-bit coded", Fixture("rle4.bmp")},
        {"fields after a 40-byte header", fields},
        {"fields after a 44-byte header", odd},
        {"data cut short", Fixture("im24.bmp").substr(0, 80)},
    };
    for (const Case& c : cases) {
        BmpLayout whole, head;
        const bool ok = ReadBmpLayout(c.bytes, c.bytes.size(), whole);
        EXPECT_EQ(ReadBmpLayout(std::string_view(c.bytes).substr(0, kBmpHeadBytes), c.bytes.size(), head), ok)
            << c.name;
        EXPECT_EQ(ok, std::string(c.name) != "data cut short") << c.name;
        EXPECT_EQ(head.width, whole.width) << c.name;
        EXPECT_EQ(head.height, whole.height) << c.name;
        EXPECT_EQ(head.bpp, whole.bpp) << c.name;
        EXPECT_EQ(head.dataAt, whole.dataAt) << c.name;
        EXPECT_EQ(head.masks[0], whole.masks[0]) << c.name;
        EXPECT_EQ(head.compression, whole.compression) << c.name;
        EXPECT_EQ(head.coreHeader, whole.coreHeader) << c.name;
        EXPECT_EQ(whole.coreHeader, std::string(c.name).starts_with("core")) << c.name;
        // Cut anywhere before the end of its last pixel row (inside or just
        // after a header, in the palette, in the pixels), the file is refused;
        // a coded file, anywhere before its stream's first byte.
        const std::uint64_t end = !ok                ? 0
                                  : whole.RunLength() ? whole.dataAt + 1
                                                      : whole.dataAt + whole.stride * static_cast<std::uint64_t>(whole.height);
        for (std::uint64_t size = 0; size < end; ++size) {
            BmpLayout cut;
            if (ReadBmpLayout(std::string_view(c.bytes).substr(0, size), size, cut)) {
                ADD_FAILURE() << c.name << ": cut to " << size << " of " << end << " bytes, accepted";
                break;
            }
        }
    }
}

}  // namespace
}  // namespace tv
