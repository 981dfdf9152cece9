#pragma once
// The program's windows Form1 to Form4 and what can be done to any of them:
// the one owner of their handles, the event sink they report to, and the
// screen's twips and each window's DPI. Each window's own concern creates it
// and hands it over here.

#include "platform/Platform.h"

#include <windows.h>

#include <array>
#include <optional>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class Dialogs;

class Forms final : public tv::Forms {
public:
    explicit Forms(HINSTANCE instance);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;
    // The dialogs keep the sizes they are given, for a layout at another DPI.
    void KeepDialogSizesWith(Dialogs& dialogs) { dialogs_ = &dialogs; }

    HINSTANCE Instance() const { return instance_; }
    EventSink* Sink() const { return sink_; }
    void SetSink(EventSink* sink) { sink_ = sink; }
    // The gadget's design sizes are sprite pixels of 15 twips each.
    int TwipsPerPixelX() override { return kTwipsPerSpritePixel; }
    int TwipsPerPixelY() override { return kTwipsPerSpritePixel; }
    // Screen positions are twips at the primary monitor's DPI.
    int PositionDpi() const { return positionDpi_; }
    // The DPI a window is laid out at: the gadget's gives its scale, a
    // dialog's the size of its twips.
    int Dpi(FormId form) const { return dpi_[Index(form)]; }
    void SetDpi(FormId form, int dpi);
    // Each sprite pixel of the gadget is this many device pixels square.
    int GadgetScale() const { return gadgetScale_; }
    // A rectangle of the gadget's sprite pixels on the device (other forms' as they are).
    Rect ToDevice(FormId form, Rect r) const;

    HWND Hwnd(FormId form) const { return windows_[Index(form)].get(); }
    void Adopt(FormId form, HWND window);
    // The gadget's DPI, known once it exists: it sits at the top-left of the
    // primary monitor, so it is also the DPI of the screen's twips.
    void AdoptGadgetDpi(int dpi);
    // Puts the gadget's kept placement on its window (see pending_).
    void ApplyPendingPlacement();
    // A window's last message (WM_NCDESTROY): it is forgotten, and when none
    // of Form1 to Form4 is left the message loop ends.
    void Gone(FormId form);
    // Form1 to Form4 in turn, each through its own last message.
    void DestroyAll();

    // Owner of the gadget and the dialogs: an owned window never gets a
    // taskbar button, whatever extended style the transparency levels give it.
    void CreateOwner();
    HWND Owner() const { return owner_.get(); }

    bool FormExists(FormId form) override;
    void CloseForm(FormId form) override;
    void DestroyForm(FormId form) override;
    void SetFormCaption(FormId form, const std::u16string& caption) override;
    TwipRect FormRect(FormId form) override;
    void SetFormLeft(FormId form, int twips) override;
    void SetFormTop(FormId form, int twips) override;
    void SetFormWidth(FormId form, int twips) override;
    void SetFormHeight(FormId form, int twips) override;
    void ShowForm(FormId form) override;
    void ShowFormWithoutActivating(FormId form) override;
    void HideForm(FormId form) override;
    void SetTopmost(FormId form) override;
    int ScreenWidthTwips() override;
    int ScreenHeightTwips() override;
    Rect ClientArea(FormId form) override;

    // The window's own size, also a dialog's, whose own record keeps it.
    void SetWidth(FormId form, int twips);
    void SetHeight(FormId form, int twips);
    // The place in screen pixels, the size in the form's own.
    void MovePixels(FormId form, int x, int y, int w, int h, bool repaint);
    void MoveGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint);
    // The gadget's pixel under the cursor in the drag going on, if one is.
    const std::optional<Point>& Grab() const { return grab_; }
    void EndGrab() { grab_.reset(); }
    void SetRegion(FormId form, Rect a, Rect b);
    std::uint32_t ThreadId(FormId form) const;
    void SetForeground(FormId form);
    // By whole pixels of the form's own: S device pixels each for the gadget.
    void Nudge(FormId form, int dx, int dy);
    void Refresh(FormId form);

private:
    static std::size_t Index(FormId form) { return static_cast<std::size_t>(form); }

    HINSTANCE instance_;
    EventSink* sink_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    static constexpr int kTwipsPerSpritePixel = 15;
    int Scale(FormId form) const { return form == FormId::Form1 ? gadgetScale_ : 1; }
    int SizeToPixels(FormId form, int twips) const;
    void ApplyRegion(HWND window) const;
    RECT WindowRectOf(FormId form, HWND window) const;
    void Place(FormId form, HWND window, int x, int y, int w, int h, UINT keep);
    static void ApplyRegion(HWND window, Rect a, Rect b);

    int positionDpi_ = 96;
    int gadgetScale_ = 1;
    std::array<int, 4> dpi_{96, 96, 96, 96};
    // The gadget's region in sprite pixels, put on again at a new scale.
    bool hasRegion_ = false;
    Rect regionA_{}, regionB_{};
    // Until the gadget is first shown or hidden, its place, size and z-order
    // are only kept here and go onto the window in one call: the start sets
    // them six times on the hidden window, and each SetWindowPos is a trip to
    // the window system that nobody sees the result of.
    struct Placement {
        RECT rect;
        bool topmost;
    };
    std::optional<Placement> pending_;
    // Kept in sprite pixels, so that a drag onto a monitor of another scale
    // keeps the same spot of the picture under the cursor.
    std::optional<Point> grab_;
    // The kept placement, when form is the gadget and it has one.
    const Placement* PendingFor(FormId form) const;
    UniqueWindow owner_;
    std::array<UniqueWindow, 4> windows_;   // indexed by FormId; empty while the window does not exist
};

}  // namespace tv::win32
