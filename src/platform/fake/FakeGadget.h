#pragma once
// The gadget window as the user sees it: how opaque it is, its shape, the
// pictures it has shown, whether a drag holds the mouse; and the desktop
// around it, as the test arranges.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/Gadget.h"
#include "platform/fake/FakeForms.h"

namespace tv::fake {

class FakeGadget final : public tv::Gadget {
public:
    struct In {
        Point cursor{100, 100};                      // screen pixels
        std::uint32_t windowColor = 0xFFFFFF;
        bool anotherProgramHasKeyboard = false;      // a window of another program is in front
        std::map<std::u16string, PixelBuffer> bitmaps;  // a picture the system's loader returns for a path
    } in;
    // The bytes of a file for the skin loader, or none (missing, or locked by another program).
    std::function<const std::string*(const std::u16string& path)> readFile;

    struct Seen {
        bool translucent = false;  // the window is see-through at `alpha`; false: an ordinary opaque window
        std::uint8_t alpha = 255;
        std::optional<std::pair<Rect, Rect>> shape;
        bool holdsMouse = false;   // between the start and the end of a drag
        int presents = 0;          // pictures of the back buffer put on the screen
        const PixelBuffer* backBuffer = nullptr;
    };
    const Seen& seen() const { return seen_; }

    explicit FakeGadget(FakeForms& forms) : forms_(forms) {}

    void SetOpacity(std::uint8_t alpha) override;
    void SetShape(Rect a, Rect b) override { seen_.shape = std::make_pair(a, b); }
    void StartDrag() override { seen_.holdsMouse = true; }
    void FollowMouse(Point grab) override;
    void EndDrag() override { seen_.holdsMouse = false; }
    void Nudge(int dx, int dy) override { forms_.MoveByPixels(FormId::Form1, dx, dy); }
    void AttachBackBuffer(const PixelBuffer* buffer) override { seen_.backBuffer = buffer; }
    void PresentBackBuffer() override { ++seen_.presents; }
    bool AnotherProgramHasKeyboard() override { return in.anotherProgramHasKeyboard; }
    std::uint32_t WindowBackgroundColor() override { return in.windowColor; }
    bool LoadSkin(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;

private:
    FakeForms& forms_;
    Seen seen_;
};

}  // namespace tv::fake
