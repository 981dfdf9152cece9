#pragma once
// The standard 16-colour palette, in the order the design numbers it: the
// built-in sheet, the program icon and the band icons all index into it.

#include <array>
#include <cstdint>

namespace tv {

enum Vga : std::uint8_t {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Grey,
    Silver, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White,
};

// The colours as 0x00RRGGBB, by index.
inline constexpr std::array<std::uint32_t, 16> kVgaPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

}  // namespace tv
