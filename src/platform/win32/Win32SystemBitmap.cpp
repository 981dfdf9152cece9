// The user's skin file, read by the system's own bitmap loader.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/BmpHeader.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Dib.h"

namespace tv::win32 {

namespace {

// The system's loader trusts the headers: a pixel offset or a size that runs
// past the end of the file makes it read outside the file (under Wine it
// faults). So the headers are checked against the file's real size first.
bool HeadersFitTheFile(HANDLE file) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0) return false;
    char head[kBmpHeadBytes];
    DWORD got = 0;
    if (!::ReadFile(file, head, sizeof head, &got, nullptr)) return false;
    BmpLayout layout;
    return ReadBmpLayout(std::string_view(head, got), static_cast<std::uint64_t>(size.QuadPart), layout);
}

}  // namespace

// Whatever depth the file has, the pixels come back as 32-bit top-down rows,
// and only the top-left part that was asked for: nothing is ever sized from
// the file's own dimensions.
bool Win32Platform::LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) {
    const std::string name = ToAnsi(path);
    // Held open without write sharing while the system's loader reads the
    // file, so that the bytes it reads are the bytes that were checked.
    UniqueFile file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file || !HeadersFitTheFile(file.get())) return false;

    UniqueBitmap bitmap(static_cast<HBITMAP>(
        ::LoadImageA(nullptr, name.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    file.reset();
    if (!bitmap) return false;
    BITMAP info{};
    if (!::GetObjectW(bitmap.get(), sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
    const int width = std::min<LONG>(info.bmWidth, maxWidth);
    const int height = std::min<LONG>(info.bmHeight, maxHeight);
    if (width <= 0 || height <= 0) return false;

    // Copying through two device contexts puts the bitmap's top row at y 0
    // whether the file stores its rows bottom-up or top-down, and leaves out
    // everything right of and below the part.
    WindowDC screen(nullptr);
    const BITMAPINFO request = TopDownDib32(width, height);
    void* bits = nullptr;
    UniqueBitmap part(::CreateDIBSection(screen.get(), &request, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDC from(::CreateCompatibleDC(screen.get()));
    UniqueMemoryDC to(::CreateCompatibleDC(screen.get()));
    if (!part || !bits || !from || !to) return false;
    {
        SelectGuard source(from.get(), bitmap.get());
        SelectGuard target(to.get(), part.get());
        if (!::BitBlt(to.get(), 0, 0, width, height, from.get(), 0, 0, SRCCOPY)) return false;
    }
    ::GdiFlush();
    PixelBuffer pixels(width, height);
    const auto* rows = static_cast<const std::uint32_t*>(bits);
    std::transform(rows, rows + pixels.px.size(), pixels.px.begin(), [](std::uint32_t p) { return p & 0x00FFFFFF; });
    out = std::move(pixels);
    return true;
}

}  // namespace tv::win32
