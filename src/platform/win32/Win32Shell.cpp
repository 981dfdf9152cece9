#include "platform/win32/Win32Shell.h"

#include "platform/win32/ShellLibrary.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32StartupShortcut.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// What is opened, and the program that opens it, starts in the system folder:
// the gadget's working directory may be a downloads folder, where a started
// program would find a planted DLL through its current directory.
std::wstring StartFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    return n > 0 && n < MAX_PATH ? std::wstring(folder, n) : std::wstring();
}

}  // namespace

void Shell::Open(const std::u16string& file) { ShellExecuteOpen(AsWide(file), StartFolder().c_str()); }

// The logic names the program by its full path, so no search of the current
// directory or the PATH takes part; it starts in the system folder, as
// above. The process is not waited for.
void Shell::Start(const std::u16string& commandLine, StartShown shown) {
    std::wstring line = ToWide(commandLine);  // CreateProcessW may write into it
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(shown == StartShown::Minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    PROCESS_INFORMATION process{};
    const std::wstring folder = StartFolder();
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return;
    UniqueKernelHandle processHandle(process.hProcess);
    UniqueKernelHandle threadHandle(process.hThread);
}

void Shell::LockSession() { ::LockWorkStation(); }

// The desktop starts the user's screen saver as if the idle time had run out.
void Shell::StartScreenSaver() { ::SendMessageW(::GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0); }

bool Shell::StartupShortcutPointsHere() { return StartupShortcut().PointsAt(ThisProgramPath()); }

void Shell::SetStartupShortcut(bool present, const std::u16string& startIn) {
    const StartupShortcut shortcut;
    if (present)
        shortcut.Create(ThisProgramPath(), ToWide(startIn));
    else
        shortcut.Remove();
}

}  // namespace tv::win32
