// The user's skin file, read by the system's own bitmap loader.
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Dib.h"

namespace tv::win32 {

// Whatever depth the file has, the pixels come back as 32-bit top-down rows.
bool Win32Platform::LoadBitmapFile(const std::u16string& path, PixelBuffer& out) {
    UniqueBitmap bitmap(static_cast<HBITMAP>(::LoadImageA(nullptr, ToAnsi(path).c_str(), IMAGE_BITMAP, 0, 0,
                                                          LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    if (!bitmap) return false;
    BITMAP info{};
    if (!::GetObjectW(bitmap.get(), sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;

    BITMAPINFO request = TopDownDib32(info.bmWidth, info.bmHeight);
    PixelBuffer pixels(info.bmWidth, info.bmHeight);
    WindowDC screen(nullptr);
    const int rows = ::GetDIBits(screen.get(), bitmap.get(), 0, static_cast<UINT>(info.bmHeight), pixels.px.data(),
                                 &request, DIB_RGB_COLORS);
    if (rows != info.bmHeight) return false;
    for (std::uint32_t& p : pixels.px) p &= 0x00FFFFFF;
    out = std::move(pixels);
    return true;
}

}  // namespace tv::win32
