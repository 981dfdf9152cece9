#pragma once
// Twips (1/1440 inch) and screen pixels.

#include <algorithm>
#include <cmath>
#include <limits>

namespace tv::win32 {

constexpr int kTwipsPerInch = 1440;

// 15 at 96 dots per inch, 12 at 120.
inline int TwipsPerPixelFromDpi(int dpi) {
    if (dpi <= 0) return 15;
    return static_cast<int>(std::lround(static_cast<double>(kTwipsPerInch) / dpi));
}

// To the nearest whole pixel, halves away from zero.
inline int TwipsToPixels(int twips, int twipsPerPixel) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

// A window far off the screen can lie further out in twips than an int
// reaches; it is held at the range's end instead of overflowing.
inline int PixelsToTwips(long long pixels, int twipsPerPixel) {
    return static_cast<int>(std::clamp<long long>(pixels * twipsPerPixel, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace tv::win32
