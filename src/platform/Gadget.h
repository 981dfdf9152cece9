#pragma once
// The gadget window Form1: its surface, its shape and opacity, the mouse and the keyboard over it.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Gadget {
public:
    virtual ~Gadget() = default;

    virtual void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) = 0;
    // A drag's move: the form's own pixel `grab` goes under the screen point
    // `cursor`. While the form holds the capture, a change of display scale
    // keeps that pixel under the cursor.
    virtual void MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) = 0;
    virtual std::uint32_t GetExStyle(FormId form) = 0;
    virtual void SetExStyle(FormId form, std::uint32_t exStyle) = 0;
    virtual void SetLayeredAlpha(FormId form, std::uint8_t alpha) = 0;   // colour key 0, LWA_ALPHA
    // Region = union of a and b (right and bottom exclusive, in pixels), redrawn at once.
    virtual void SetWindowRegion(FormId form, Rect a, Rect b) = 0;
    virtual void SetCapture(FormId form) = 0;
    virtual void ReleaseCapture() = 0;
    virtual Point GetCursorPos() = 0;                     // screen pixels
    // A window of another process is the foreground one: typing goes there.
    // With no foreground window at all, nobody else has the keyboard.
    virtual bool AnotherProgramHasKeyboard() = 0;
    // Moved by whole pixels of its own (the gadget's sprite pixels), its size kept.
    virtual void NudgeForm(FormId form, int dx, int dy) = 0;
    // The gadget shows this buffer (top-left part, client size); it must outlive the window.
    virtual void AttachBackBuffer(const PixelBuffer* buffer) = 0;
    // Presents the back buffer: repainted from it once the running handler returns.
    virtual void RefreshForm(FormId form) = 0;
    virtual std::uint32_t SystemWindowColor() = 0;        // 0x00RRGGBB
    // The user's skin: any BMP the system's bitmap loader accepts, run-length coded
    // ones included; false for a file with any broken part. Only the top-left
    // maxWidth by maxHeight pixels come back, whatever size the file claims.
    virtual bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) = 0;
};

}  // namespace tv
