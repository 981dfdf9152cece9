// The program's entry: the library search limited to the system folder, the
// platform, the program on it, the gadget window, the Load event, then the
// message loop until the last window is gone.
#include "app/App.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/Win32Platform.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    tv::win32::RestrictDllSearch();
    tv::win32::Win32Platform platform(instance);
    tv::App app(platform);
    platform.SetEventSink(&app);
    if (!platform.CreateGadgetWindow()) return 1;
    if (!app.Form1_Load()) return 0;
    const int exitCode = platform.Run();
    // No event may reach the program while the platform takes its windows down.
    platform.SetEventSink(nullptr);
    return exitCode;
}
