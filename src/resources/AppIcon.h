#pragma once
// The pictures of the program's icon group "APPICON": a battery whose gauge
// cells light in the gadget's colours, drawn at 32 by 32 and 16 by 16 pixels
// of 16 colours, and scaled from those to the true-colour sizes.

#include <cstdint>
#include <span>
#include <string>

#include "platform/IconBitmap.h"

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
// The sizes of the icon file's 32-bit images with alpha.
std::span<const int> AppIconTrueColourSizes();
// The icon at size by size pixels, from the picture that covers the most of
// it at a whole factor (the more detailed one on a tie).
IconBitmap AppIconBitmap(int size);

}  // namespace tv
