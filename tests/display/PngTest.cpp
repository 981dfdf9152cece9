// The PNG writer behind the gadget images and the golden files.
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
    const auto back = png::DecodeStored(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 200);
    EXPECT_EQ(back->argb, img.argb);
    std::string broken = file;
    broken[40] ^= 1;  // inside the image data: its chunk checksum no longer holds
    EXPECT_FALSE(png::DecodeStored(broken).has_value());
}

}  // namespace
}  // namespace tv
