#pragma once
// The gadget window Form1: its shape, its opacity, the picture it shows, the
// moves the user makes with the mouse and the arrow keys, and what it asks
// of the desktop around it. Sizes and places are the design's sprite pixels
// (see Forms.h).

#include <cstdint>
#include <string>

#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Gadget {
public:
    virtual ~Gadget() = default;

    // 255: an ordinary opaque window. Below it the whole gadget is
    // translucent at that opacity, over anything behind it.
    virtual void SetOpacity(std::uint8_t alpha) = 0;
    // Only the union of a and b (right and bottom exclusive) is the gadget;
    // the rest shows what lies behind it. Redrawn at once.
    virtual void SetShape(Rect a, Rect b) = 0;

    // A drag: from its start until its end the gadget keeps getting the
    // mouse, also while the cursor is off it. Each follow puts the gadget's
    // own pixel `grab` under the cursor, its size kept, also when it crosses
    // onto a monitor of another scale.
    virtual void StartDrag() = 0;
    virtual void FollowMouse(Point grab) = 0;
    virtual void EndDrag() = 0;
    // Moved by whole sprite pixels, its size kept.
    virtual void Nudge(int dx, int dy) = 0;

    // The gadget shows this buffer (top-left part, client size); it must
    // outlive the window.
    virtual void AttachBackBuffer(const PixelBuffer* buffer) = 0;
    // The buffer's picture reaches the screen once the running handler returns.
    virtual void PresentBackBuffer() = 0;

    // A window of another program is in front and takes the typing. With no
    // window in front at all, nobody else has the keyboard.
    virtual bool AnotherProgramHasKeyboard() = 0;
    // The desktop's colour for the inside of a window, 0x00RRGGBB.
    virtual std::uint32_t WindowBackgroundColor() = 0;
    // The user's skin: any BMP the system's own picture loader reads,
    // run-length coded ones included; false for a file with any broken part.
    // Only the top-left maxWidth by maxHeight pixels come back, whatever
    // size the file claims.
    virtual bool LoadSkin(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) = 0;
};

}  // namespace tv
