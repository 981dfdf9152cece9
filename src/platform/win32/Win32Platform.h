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

class Win32Platform final : public tv::ToolTip, public tv::HotKeys {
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
    void ObserveStartupSteps(void (*observer)(int step, void* context), void* context);
    // The window of a form, null while it does not exist.
    HWND Hwnd(FormId form) const;
    // The menu that the popup shows.
    HMENU CommandMenu() const;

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
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace tv::win32
