/*
 * Checks the palette table through the named indices, one name and its 0xRRGGBB value at a time,
 * so a reordering of the names or the table alone fails.
 */
#include "platform/Palette.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(Palette, IsTheStandardSixteenColoursWithGreyBeforeSilver) {
    const struct {
        Vga index;
        std::uint32_t rgb;
    } cases[] = {
        {Black, 0x000000}, {Maroon, 0x800000}, {Green, 0x008000}, {Olive, 0x808000},
        {Navy, 0x000080},  {Purple, 0x800080}, {Teal, 0x008080},  {Grey, 0x808080},
        {Silver, 0xC0C0C0}, {Red, 0xFF0000},   {Lime, 0x00FF00},  {Yellow, 0xFFFF00},
        {Blue, 0x0000FF},  {Fuchsia, 0xFF00FF}, {Aqua, 0x00FFFF}, {White, 0xFFFFFF},
    };
    // The cast makes a failure print the index as a number.
    for (const auto& c : cases) EXPECT_EQ(kVgaPalette[c.index], c.rgb) << static_cast<int>(c.index);
}

}  // namespace
}  // namespace tv
