#pragma once
// The gadget window Form1: its mouse and keys, its timer, its opacity and
// shape, the back buffer it shows, the drag, and the message loop that serves
// every program window.

#include "platform/win32/Win32Forms.h"

#include <functional>

namespace tv::win32 {

class Dialogs;

class GadgetWindow final : public tv::Gadget {
public:
    explicit GadgetWindow(Forms& forms) : forms_(forms) {}
    GadgetWindow(const GadgetWindow&) = delete;
    GadgetWindow& operator=(const GadgetWindow&) = delete;

    // Hidden, before the program's Load event.
    bool Create();
    void SetTimer1(bool enabled, int intervalMs);

    void SetOpacity(std::uint8_t alpha) override;
    void SetShape(Rect a, Rect b) override { forms_.SetRegion(FormId::Form1, a, b); }
    void StartDrag() override;
    void FollowMouse(Point grab) override;
    void EndDrag() override;
    void Nudge(int dx, int dy) override { forms_.Nudge(FormId::Form1, dx, dy); }
    void AttachBackBuffer(const PixelBuffer* buffer) override { backBuffer_ = buffer; }
    void PresentBackBuffer() override { forms_.Refresh(FormId::Form1); }
    bool AnotherProgramHasKeyboard() override;
    std::uint32_t WindowBackgroundColor() override;
    bool LoadSkin(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;
    // Called once the gadget has taken a new scale, for what else follows it.
    void OnRescaled(std::function<void()> rescaled) { rescaled_ = std::move(rescaled); }

    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc, HWND window);
    void OnDpiChanged(HWND window, int dpi, const RECT& suggested);
    void RunShutdownOnce();

    Forms& forms_;
    const PixelBuffer* backBuffer_ = nullptr;
    PixelBuffer scaled_;   // the back buffer in S x S blocks, kept between paints
    std::function<void()> rescaled_;
    bool shutdownRun_ = false;   // Form1's QueryUnload has run
};

// Until the last window is gone; returns the exit code.
int RunMessageLoop(Dialogs& dialogs);
// What is queued now; a quit message is left for the loop.
void PumpMessages(Dialogs& dialogs);

}  // namespace tv::win32
