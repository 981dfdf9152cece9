#pragma once
// The real platform: a thin front over one object per concern (the form
// table, the gadget window and the loop, the menu window, the tray, the
// tooltip, the hot keys, the dialogs, files and the profile, the system, the
// startup shortcut).
// The interface's own header says what each method does.

// The program's own headers come before <windows.h>: they name constants
// (tv::win::WM_MOUSEMOVE, ...) that the system header defines as macros.
#include "platform/Platform.h"

#include <windows.h>
// Names of the interface that the system header maps to its A/W forms.
#undef GlobalAddAtom

#include <memory>

namespace tv::win32 {

class Win32Platform final : public tv::Session, public tv::Forms, public tv::Gadget, public tv::ToolTip, public tv::HotKeys {
public:
    // The roles this object plays for the program.
    Platform Roles();
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Creates the gadget window Form1 (hidden) before the program's Load event.
    bool CreateGadgetWindow();
    // Runs the message loop until the last window is gone; returns the exit code.
    int Run();
    // Called at the end of each startup step (a benchmark build's timing).
    void ObserveStartupSteps(void (*observer)(int step, void* context), void* context) {
        stepObserver_ = observer;
        stepContext_ = context;
    }
    // The window of a form, null while it does not exist.
    HWND Hwnd(FormId form) const;
    // The menu that the popup shows.
    HMENU CommandMenu() const;

    // Process, instance, system
    void SetEventSink(EventSink* sink) override;
    bool AnotherInstanceRunning() override;
    bool HandOverToRunningInstance(const std::u16string& title) override;
    void EndProcessNow() override;
    std::u16string CurrentDirectory() override;
    std::u16string SystemDirectory() override;
    std::u16string ProgramDirectory() override;
    void DoEvents() override;
    void StartupStepDone(int step) override;
    std::uint32_t SystemWindowColor() override;
    Point GetCursorPos() override;
    void ReleaseCapture() override;

    // Any form
    bool FormExists(FormId form) override;
    void DestroyForm(FormId form) override;
    void CloseForm(FormId form) override;
    void SetFormCaption(FormId form, const std::u16string& caption) override;
    TwipRect GetFormRect(FormId form) override;
    void SetFormLeft(FormId form, int twips) override;
    void SetFormTop(FormId form, int twips) override;
    void SetFormWidth(FormId form, int twips) override;
    void SetFormHeight(FormId form, int twips) override;
    void ShowForm(FormId form) override;
    void ShowFormWithoutActivating(FormId form) override;
    void HideForm(FormId form) override;
    void SetTopmost(FormId form) override;
    int TwipsPerPixelX() override;
    int TwipsPerPixelY() override;
    int ScreenWidthTwips() override;
    int ScreenHeightTwips() override;
    Rect GetClientRect(FormId form) override;
    void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) override;
    void MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) override;
    std::uint32_t GetExStyle(FormId form) override;
    void SetExStyle(FormId form, std::uint32_t exStyle) override;
    void SetLayeredAlpha(FormId form, std::uint8_t alpha) override;
    void SetWindowRegion(FormId form, Rect a, Rect b) override;
    void SetCapture(FormId form) override;
    bool AnotherProgramHasKeyboard() override;
    void NudgeForm(FormId form, int dx, int dy) override;
    void RefreshForm(FormId form) override;

    // Gadget window
    void AttachBackBuffer(const PixelBuffer* buffer) override;
    bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;
    void SetTimer1(bool enabled, int intervalMs) override;

    // Tooltip
    NativeHandle CreateToolTipWindow(FormId owner) override;
    void ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) override;
    void ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) override;
    void ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) override;

    // Hot keys and the subclass
    std::uint16_t GlobalAddAtom(const char* name) override;
    void GlobalDeleteAtom(std::uint16_t atom) override;
    void RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) override;
    void UnregisterHotKey(FormId form, std::int32_t id) override;
    NativeHandle HookGadget(FormId form) override;
    void UnhookGadget(FormId form, NativeHandle previous) override;

private:
    void (*stepObserver_)(int, void*) = nullptr;
    void* stepContext_ = nullptr;
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace tv::win32
