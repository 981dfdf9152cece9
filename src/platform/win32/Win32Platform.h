#pragma once
// The real platform: it owns one object per concern (the form table, the
// gadget window and the loop, the menu window, the tray, the tooltip, the hot
// keys, the dialogs, files, the profile, the machine, the shell and the
// session), each playing its role for the program itself.

#include "platform/Platform.h"

#include <windows.h>

#include <memory>

namespace tv::win32 {

class Win32Platform final {
public:
    // The roles this object plays for the program.
    Platform Roles();
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform();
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

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace tv::win32
