#include <array>
#include <cstdint>

#include "platform/win32/BandIconImages.h"
#include "platform/win32/Dib.h"
#include "resources/BandIcons.h"

namespace tv::win32 {

namespace {

constexpr int kSize = kBandIconSize;

struct IconPixels {
    std::array<std::uint32_t, kSize * kSize> rgb{};   // 0x00RRGGBB, top row first
    std::array<bool, kSize * kSize> transparent{};
};

IconPixels Pixels(int k) {
    IconPixels p;
    const auto& image = BandIcon(k);
    const auto& palette = kVgaPalette;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            p.transparent[y * kSize + x] = image.transparent[y][x];
            p.rgb[y * kSize + x] = image.transparent[y][x] ? 0 : palette[image.colorIndex[y][x] & 15];
        }
    return p;
}

}  // namespace

// A colour bitmap and an AND mask (set where transparent, the colour black there).
UniqueIcon MakeBandIcon(int k) {
    const IconPixels pixels = Pixels(k);
    std::array<std::uint16_t, kSize> maskRows{};  // one word per row, most significant bit first
    for (int y = 0; y < kSize; ++y) {
        unsigned row = 0;
        for (int x = 0; x < kSize; ++x)
            if (pixels.transparent[y * kSize + x]) row |= 0x8000u >> x;
        // Monochrome bitmap rows are bytes, high bit first.
        maskRows[y] = static_cast<std::uint16_t>(((row >> 8) & 0xFF) | ((row & 0xFF) << 8));
    }
    UniqueBitmap mask(CreateBitmap(kSize, kSize, 1, 1, maskRows.data()));

    const BITMAPINFO info = TopDownDib32(kSize, kSize);
    WindowDC screen(nullptr);
    UniqueBitmap colour(CreateCompatibleBitmap(screen.get(), kSize, kSize));
    if (!mask || !colour) return UniqueIcon();
    SetDIBits(screen.get(), colour.get(), 0, kSize, pixels.rgb.data(), &info, DIB_RGB_COLORS);

    ICONINFO icon{};
    icon.fIcon = TRUE;
    icon.hbmMask = mask.get();
    icon.hbmColor = colour.get();
    // The icon takes copies; both bitmaps are freed here.
    return UniqueIcon(CreateIconIndirect(&icon));
}

}  // namespace tv::win32
