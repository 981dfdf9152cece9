#pragma once
// What the gadget window shows on the fake platform: the client area of Form1
// taken from the back buffer, with the pixels outside the window's shape (the
// cut corners of the two-row view) fully transparent.

#include "platform/PixelBuffer.h"
#include "platform/fake/FakePlatform.h"
#include "Png.h"

namespace tv::png {

inline bool InRect(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

inline Image GadgetImage(fake::FakePlatform& fp, const PixelBuffer& back) {
    const Rect client = fp.forms.ClientArea(FormId::Form1);
    const auto& region = fp.gadget.seen().shape;
    Image img{client.w, client.h, {}};
    img.argb.resize(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const bool shown = !region || InRect(region->first, x, y) || InRect(region->second, x, y);
            const bool drawn = x < back.width && y < back.height;
            img.argb[static_cast<std::size_t>(y) * img.width + x] =
                shown && drawn ? 0xFF000000u | back.At(x, y) : 0u;
        }
    return img;
}

}  // namespace tv::png
