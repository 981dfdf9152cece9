#pragma once
// The program's windows Form1 to Form4 and what can be done to any of them:
// the one owner of their handles, the event sink they report to, and the
// screen's twips. Each window's own concern creates it and hands it over here.

#include "platform/Platform.h"

#include <windows.h>

#include <array>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class Forms {
public:
    explicit Forms(HINSTANCE instance);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    HINSTANCE Instance() const { return instance_; }
    EventSink* Sink() const { return sink_; }
    void SetSink(EventSink* sink) { sink_ = sink; }
    int TwipsPerPixelX() const { return tppX_; }
    int TwipsPerPixelY() const { return tppY_; }

    HWND Hwnd(FormId form) const { return windows_[Index(form)].get(); }
    void Adopt(FormId form, HWND window) { windows_[Index(form)].reset(window); }
    // A window's last message (WM_NCDESTROY): it is forgotten, and when none
    // of Form1 to Form4 is left the message loop ends.
    void Gone(FormId form);
    // Form1 to Form4 in turn, each through its own last message.
    void DestroyAll();

    // Owner of the gadget and the dialogs: an owned window never gets a
    // taskbar button, whatever extended style the transparency levels give it.
    void CreateOwner();
    HWND Owner() const { return owner_.get(); }

    bool Exists(FormId form) const;
    void Close(FormId form);
    void Destroy(FormId form);
    void SetCaption(FormId form, const std::u16string& caption);
    TwipRect GetRect(FormId form) const;
    void SetLeft(FormId form, int twips);
    void SetTop(FormId form, int twips);
    void SetWidth(FormId form, int twips);
    void SetHeight(FormId form, int twips);
    void Show(FormId form);
    void Hide(FormId form);
    void SetTopmost(FormId form);
    int ScreenWidthTwips() const;
    int ScreenHeightTwips() const;
    Rect GetClientRect(FormId form) const;
    void MovePixels(FormId form, int x, int y, int w, int h, bool repaint);
    std::uint32_t GetExStyle(FormId form) const;
    void SetExStyle(FormId form, std::uint32_t exStyle);
    void SetLayeredAlpha(FormId form, std::uint8_t alpha);
    void SetRegion(FormId form, Rect a, Rect b);
    void SetCapture(FormId form);
    std::uint32_t ThreadId(FormId form) const;
    void SetForeground(FormId form);
    void Refresh(FormId form);

private:
    static std::size_t Index(FormId form) { return static_cast<std::size_t>(form); }

    HINSTANCE instance_;
    EventSink* sink_ = nullptr;
    int tppX_ = 15, tppY_ = 15;
    UniqueWindow owner_;
    std::array<UniqueWindow, 4> windows_;   // indexed by FormId; empty while the window does not exist
};

}  // namespace tv::win32
