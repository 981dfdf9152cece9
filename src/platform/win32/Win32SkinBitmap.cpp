// The user's skin file, read by the system's own bitmap loader where it reads
// the file right, and by the program's own reader elsewhere.
#include "platform/win32/Win32SkinBitmap.h"

// The program's headers name constants that <windows.h> defines as macros.
#include "platform/BmpHeader.h"
#include "platform/BmpPixels.h"
#include "platform/win32/Win32Profile.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/win32/Dib.h"
#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

namespace {

// The system's loader trusts the headers: a pixel offset or a size that runs
// past the end of the file makes it read outside the file (under Wine it
// faults). So the headers are checked against the file's real size first.
bool HeadersFitTheFile(HANDLE file, std::uint64_t& fileSize, BmpLayout& layout) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0) return false;
    char head[kBmpHeadBytes];
    DWORD got = 0;
    if (!::ReadFile(file, head, sizeof head, &got, nullptr)) return false;
    fileSize = static_cast<std::uint64_t>(size.QuadPart);
    return ReadBmpLayout(std::string_view(head, got), fileSize, layout);
}

// A coded stream must be read to its end to tell whether it is whole, which
// no system loader reports; Wine's loader reads a top-down file as black and
// takes the wrong colours from the 3-byte palette of a core header. The
// program reads these files itself, through a view of the file, so that even
// a large one costs no heap.
bool SystemLoaderReads(const BmpLayout& layout) {
    return !layout.RunLength() && !layout.topDown && !layout.coreHeader;
}

bool ReadThroughView(HANDLE file, std::uint64_t fileSize, const BmpLayout& layout, int maxWidth, int maxHeight,
                     PixelBuffer& out) {
    if (maxWidth <= 0 || maxHeight <= 0 || fileSize > SIZE_MAX) return false;
    const UniqueKernelHandle mapping(::CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (!mapping) return false;
    const UniqueView view(::MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, 0));
    if (!view) return false;
    const std::string_view bytes(static_cast<const char*>(view.get()), static_cast<std::size_t>(fileSize));
    return ReadBmpPixels(bytes, layout, maxWidth, maxHeight, out);
}

bool ReadThroughSystemLoader(const std::string& name, int maxWidth, int maxHeight, PixelBuffer& out) {
    UniqueBitmap bitmap(static_cast<HBITMAP>(
        ::LoadImageA(nullptr, name.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    if (!bitmap) return false;
    BITMAP info{};
    if (!::GetObjectW(bitmap.get(), sizeof(info), &info) || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
    const int width = std::min<LONG>(info.bmWidth, maxWidth);
    const int height = std::min<LONG>(info.bmHeight, maxHeight);
    if (width <= 0 || height <= 0) return false;

    // Copying through two device contexts puts the bitmap's top row at y 0
    // and leaves out everything right of and below the part.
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

}  // namespace

// Whatever depth the file has, the pixels come back as 32-bit top-down rows,
// and only the top-left part that was asked for: nothing is ever sized from
// the file's own dimensions.
bool LoadSkinBitmap(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) {
    const std::string name = ToAnsi(path);
    // Held open without write sharing while the file is read, so that the
    // bytes read are the bytes that were checked.
    UniqueFile file(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    std::uint64_t size = 0;
    BmpLayout layout;
    if (!file || !HeadersFitTheFile(file.get(), size, layout)) return false;
    return SystemLoaderReads(layout) ? ReadThroughSystemLoader(name, maxWidth, maxHeight, out)
                                     : ReadThroughView(file.get(), size, layout, maxWidth, maxHeight, out);
}

}  // namespace tv::win32
