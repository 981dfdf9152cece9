/*
 * Forwards calls to three shell functions through one shared table of pointers looked up at run
 * time. The first call to a wrapper fills the table; later calls reuse it, even after a failed
 * load, which is not retried. A function that was not found stays null, and its wrapper then gives
 * FALSE, does nothing or returns an empty string.
 */
#include "platform/win32/ShellLibrary.h"

#include <string>

#include "platform/win32/SystemLibraries.h"
#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

namespace {

using NotifyIconFn = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);
using ExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
using FolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

// Values of the shell's folder query, kept here rather than pulling in its large header.
constexpr int kCsidlStartup = 0x0007, kCsidlFlagCreate = 0x8000;

// The pointers lead into the module's code, so its owning handle stays beside them for as long as
// they are used.
struct Shell {
    UniqueModule module;
    NotifyIconFn notifyIcon = nullptr;
    ExecuteFn execute = nullptr;
    FolderPathFn folderPath = nullptr;
};

const Shell& TheShell() {
    static const Shell shell = [] {
        Shell s;
        s.module.reset(LoadSystemLibrary(L"shell32.dll"));
        if (!s.module) return s;
        s.notifyIcon = Resolve<NotifyIconFn>(s.module.get(), "Shell_NotifyIconW");
        s.execute = Resolve<ExecuteFn>(s.module.get(), "ShellExecuteW");
        // The older query of the two: present on every version the program runs on.
        s.folderPath = Resolve<FolderPathFn>(s.module.get(), "SHGetFolderPathW");
        return s;
    }();
    return shell;
}

}  // namespace

BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
    const Shell& shell = TheShell();
    return shell.notifyIcon ? shell.notifyIcon(message, data) : FALSE;
}

void ShellExecuteOpen(const wchar_t* file, const wchar_t* directory) {
    const Shell& shell = TheShell();
    if (shell.execute) shell.execute(::GetDesktopWindow(), L"open", file, nullptr, directory, SW_SHOW);
}

std::wstring ShellStartupFolder(bool create) {
    const Shell& shell = TheShell();
    wchar_t folder[MAX_PATH] = {};
    // Folder and flag share one argument: with create set, 0x0007 | 0x8000 gives 0x8007.
    const int which = kCsidlStartup | (create ? kCsidlFlagCreate : 0);
    // FAILED lets S_FALSE through; the zeroed buffer then reads as empty if nothing was written.
    if (!shell.folderPath || FAILED(shell.folderPath(nullptr, which, nullptr, 0, folder))) return {};
    return folder;
}

}  // namespace tv::win32
