#pragma once
// The layout of the program's pixel buffers as a device-independent bitmap:
// 32 bits a pixel, 0x00RRGGBB, top row first.

#include <windows.h>

#include <algorithm>
#include <cstddef>

#include "platform/PixelBuffer.h"

namespace tv::win32 {

inline BITMAPINFO TopDownDib32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Paints the top `rows` rows of a picture at the client's top-left corner,
// cut to the client, and the rest of the client black. A missing or broken
// picture leaves the whole client black.
inline void PaintTopLeft(HDC dc, const RECT& client, const PixelBuffer* picture, int rows) {
    int w = 0, h = 0;
    if (picture && !picture->Empty() &&
        picture->px.size() >= static_cast<std::size_t>(picture->width) * picture->height) {
        w = std::min<int>(picture->width, client.right);
        h = std::min({rows, picture->height, static_cast<int>(client.bottom)});
        // The top h rows alone are a top-down picture of their own, which
        // leaves no doubt about where the source rectangle starts.
        if (w > 0 && h > 0) {
            const BITMAPINFO info = TopDownDib32(picture->width, h);
            StretchDIBits(dc, 0, 0, w, h, 0, 0, w, h, picture->px.data(), &info, DIB_RGB_COLORS, SRCCOPY);
        }
    }
    auto* black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));  // stock object: never deleted
    if (client.right > w) {
        const RECT right{w, 0, client.right, client.bottom};
        FillRect(dc, &right, black);
    }
    if (client.bottom > h) {
        const RECT below{0, h, w, client.bottom};
        FillRect(dc, &below, black);
    }
}

}  // namespace tv::win32
