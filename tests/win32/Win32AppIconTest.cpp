// The program's icon group as the system loads it from the program file, the
// large sizes from their PNG images.
#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

#include "resources/AppIcon.h"

namespace tv::win32 {
namespace {

// The icon's colour pixels as 0xAARRGGBB, top row first; empty if the system
// gives no 32-bit colour bitmap.
std::vector<std::uint32_t> IconPixels(HICON icon, int size) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = size;
    bmi.bmiHeader.biHeight = -size;  // top row first
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC dc = ::GetDC(nullptr);
    const int rows = info.hbmColor ? ::GetDIBits(dc, info.hbmColor, 0, size, pixels.data(), &bmi, DIB_RGB_COLORS) : 0;
    ::ReleaseDC(nullptr, dc);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    if (rows != size) pixels.clear();
    return pixels;
}

TEST(AppIconGroup, LoadsAtEachSizeWithThePicturesPixels) {
    for (int size : {16, 32, 48, 64, 256}) {
        SCOPED_TRACE(size);
        HICON icon = static_cast<HICON>(
            ::LoadImageW(::GetModuleHandleW(nullptr), L"APPICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        const std::vector<std::uint32_t> pixels = IconPixels(icon, size);
        ::DestroyIcon(icon);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size) * size);
        const IconBitmap want = AppIconBitmap(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(pixels[static_cast<std::size_t>(y) * size + x], want.At(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace tv::win32
