#pragma once
// The layout of the program's pixel buffers as a device-independent bitmap:
// 32 bits a pixel, 0x00RRGGBB, top row first.

#include <windows.h>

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

}  // namespace tv::win32
