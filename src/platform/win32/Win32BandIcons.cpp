#include <cstring>
#include <vector>

#include "platform/BandIcons.h"
#include "platform/win32/BandIconImages.h"
#include "platform/win32/Dib.h"

namespace tv::win32 {

// A 32-bit colour bitmap with alpha and an AND mask (set where transparent),
// which the shell uses where it draws without alpha.
UniqueIcon MakeBandIcon(int k, int size) {
    const IconBitmap art = BandIconBitmap(k, size);
    if (art.size <= 0) return UniqueIcon();
    const int n = art.size;

    // Monochrome rows are whole words, high bit first.
    const int stride = ((n + 15) / 16) * 2;
    std::vector<std::uint8_t> maskBits(static_cast<std::size_t>(stride) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (art.Transparent(x, y)) maskBits[static_cast<std::size_t>(y) * stride + x / 8] |= 0x80u >> (x % 8);
    UniqueBitmap mask(CreateBitmap(n, n, 1, 1, maskBits.data()));

    BITMAPINFO info = TopDownDib32(n, n);
    void* bits = nullptr;
    UniqueBitmap colour(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!mask || !colour || !bits) return UniqueIcon();
    // 0xAARRGGBB is the memory layout of a 32-bit DIB's pixel with its alpha.
    std::memcpy(bits, art.argb.data(), art.argb.size() * sizeof(std::uint32_t));
    GdiFlush();

    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = mask.get();
    icon.hbmColor = colour.get();
    // The icon takes copies; both bitmaps are freed here.
    return UniqueIcon(CreateIconIndirect(&icon));
}

}  // namespace tv::win32
