/*
 * Acts out the gadget window for tests: opacity goes into seen_, a drag moves the Form1 rectangle
 * kept by FakeForms, and a skin comes from the arranged bitmaps first, then from file bytes.
 */
#include "platform/fake/FakeGadget.h"

#include <algorithm>

#include "platform/fake/BmpReader.h"

namespace tv::fake {

void FakeGadget::SetOpacity(std::uint8_t alpha) {
    seen_.translucent = alpha != 255;
    seen_.alpha = alpha;
}

void FakeGadget::FollowMouse(Point grab) {
    // With the cursor at 100,100 and a grab of 10,20, the corner goes to pixel 90,80, kept as
    // 1350,1200 at 15 twips per pixel.
    forms_.PlaceAtPixels(FormId::Form1, in.cursor.x - grab.x, in.cursor.y - grab.y);
}

bool FakeGadget::LoadSkin(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) {
    // Like the real loader, hand back only the top-left part that was asked for.
    maxWidth = std::max(maxWidth, 0);
    maxHeight = std::max(maxHeight, 0);
    if (auto it = in.bitmaps.find(path); it != in.bitmaps.end()) {
        const PixelBuffer& whole = it->second;
        PixelBuffer part(std::min(whole.width, maxWidth), std::min(whole.height, maxHeight));
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) part.At(x, y) = whole.At(x, y);
        out = std::move(part);
        return true;
    }
    const std::string* bytes = readFile ? readFile(path) : nullptr;
    return bytes && ReadBmp(*bytes, out, maxWidth, maxHeight);
}

}  // namespace tv::fake
