#pragma once
// The pictures of the program's icon group "APPICON": a battery whose gauge
// cells light in the gadget's colours, at 32 by 32 and 16 by 16 pixels of 16 colours.

#include <cstdint>
#include <span>
#include <string>

namespace tv {

inline constexpr char kAppIconName[] = "APPICON";

// One picture, top row first, one character per pixel: '0' to '9' and 'A' to
// 'F' are indexes into kVgaPalette, '.' is transparent (AND mask bit set, colour 0).
struct IconPicture {
    int size = 0;  // width and height in pixels
    std::span<const char* const> rows;

    bool Transparent(int x, int y) const { return rows[y][x] == '.'; }
    int ColourIndex(int x, int y) const;  // 0 where transparent
};

// The 32 by 32 picture first, then the 16 by 16 one.
std::span<const IconPicture> AppIconPictures();
// The pictures as the bytes of an icon file: one 4-bit image with its AND mask each.
std::string AppIconFile();

}  // namespace tv
