// The PNG writer behind the gadget images and the golden files.
#include <string>

#include <gtest/gtest.h>

#include "../../tools/Png.h"

namespace tv {
namespace {

TEST(Png, ChecksumsMatchTheirStandardValues) {
    EXPECT_EQ(png::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(png::Crc32("IEND"), 0xAE426082u);
    EXPECT_EQ(png::Adler32("Wikipedia"), 0x11E60398u);
}

TEST(Png, ImageLargerThanOneStoredBlockReadsBack) {
    png::Image img{200, 100, {}};
    for (int i = 0; i < 200 * 100; ++i) img.argb.push_back(static_cast<std::uint32_t>(i) * 2654435761u);
    const std::string file = png::Encode(img);
    const auto back = png::Decode(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 200);
    EXPECT_EQ(back->argb, img.argb);
    std::string broken = file;
    broken[40] ^= 1;  // inside the image data: its chunk checksum no longer holds
    EXPECT_FALSE(png::Decode(broken).has_value());
}

// Made by another deflate coder with fixed codes only: literals of both code
// lengths, back-references, the end code.
TEST(Png, InflatesAFixedCodeStreamOfAnotherCoder) {
    std::string want;
    for (int i = 0; i < 5; ++i) want += "battery ";
    want += "abcabcabc";
    for (int c = 130; c < 160; ++c) want += static_cast<char>(c);
    constexpr char kStream[] =
        "\x78\x01\x4b\x4a\x2c\x29\x49\x2d\xaa\x54\x48\x22\x40\x27\x26\x25\x43\x50\x53\x73\x4b\x6b\x5b"
        "\x7b\x47\x67\x57\x77\x4f\x6f\x5f\xff\x84\x89\x93\x26\x4f\x99\x3a\x6d\xfa\x8c\x99\xb3\x66\xcf"
        "\x99\x3b\x6f\x3e\x00\x16\x47\x23\xe9";
    const std::string z(kStream, sizeof kStream - 1);
    EXPECT_EQ(png::detail::Inflate(z, 1000), want);
    EXPECT_FALSE(png::detail::Inflate(z, want.size() - 1).has_value());  // more than the image can hold
}

// Art in whole blocks, as the icon's large images are, and noise that finds no
// matches: both read back exactly, and the blocks shrink to a small part.
TEST(Png, CompressedImagesReadBack) {
    png::Image blocks{256, 256, {}}, noise{64, 48, {}};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            blocks.argb.push_back(((x / 8 + y / 8) % 3 == 0) ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x / 8 * 0x0801 + y / 8 * 0x10000));
    for (int i = 0; i < 64 * 48; ++i) noise.argb.push_back(static_cast<std::uint32_t>(i) * 2654435761u);
    for (const png::Image* img : {&blocks, &noise}) {
        const std::string file = png::Encode(*img, png::Compression::Fixed);
        const auto back = png::Decode(file);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, img->width);
        EXPECT_EQ(back->height, img->height);
        EXPECT_TRUE(back->argb == img->argb);
    }
    EXPECT_LT(png::Encode(blocks, png::Compression::Fixed).size(), 256u * 256 * 4 / 20);
}

}  // namespace
}  // namespace tv
