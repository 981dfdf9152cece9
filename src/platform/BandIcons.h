#pragma once
// The eleven band icons of the tray, Image1(0) to Image1(10): a vertical meter
// that shows the charge in ten-percent steps, 16 by 16 pixels of 16 colours.

#include <cstdint>

#include "platform/IconBitmap.h"
#include "platform/Palette.h"

namespace tv {

inline constexpr int kBandIconSize = 16;
inline constexpr int kBandIconCount = 11;

// The colours of kVgaPalette that the pictures use.
enum BandColour : std::uint8_t {
    kBandBlack = Black,
    kBandMaroon = Maroon,
    kBandGrey = Grey,
    kBandRed = Red,
    kBandLime = Lime,
    kBandYellow = Yellow,
    kBandWhite = White,
};

// One picture, top row first: a palette index per pixel and the AND mask
// (true where the desktop shows through; the colour index is 0 there).
struct IconImage {
    std::uint8_t colorIndex[kBandIconSize][kBandIconSize];
    bool transparent[kBandIconSize][kBandIconSize];
};

// Icon k, 0 to 10; k outside that range gives icon 0.
const IconImage& BandIcon(int k);
// Icon k at size by size pixels, the shell's small-icon size for the DPI (16,
// 20, 24, 28, 32, 40 or 48): the art at IconScaleFactor, centred.
IconBitmap BandIconBitmap(int k, int size);

}  // namespace tv
