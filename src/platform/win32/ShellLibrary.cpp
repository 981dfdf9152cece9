#include "platform/win32/ShellLibrary.h"

#include <string>

#include "platform/win32/SystemLibraries.h"

namespace tv::win32 {

namespace {

using NotifyIconFn = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);
using ExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
using FolderPathFn = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

// Values of the shell's folder query, kept here rather than pulling in its large header.
constexpr int kCsidlStartup = 0x0007, kCsidlFlagCreate = 0x8000;

constexpr wchar_t kShell[] = L"shell32.dll";
SystemFunction<NotifyIconFn> notifyIcon{kShell, "Shell_NotifyIconW"};
SystemFunction<ExecuteFn> execute{kShell, "ShellExecuteW"};
// The older query of the two: present on every version the program runs on.
SystemFunction<FolderPathFn> folderPath{kShell, "SHGetFolderPathW"};

}  // namespace

BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
    const auto call = notifyIcon.Get();
    return call ? call(message, data) : FALSE;
}

void ShellExecuteOpen(const wchar_t* file, const wchar_t* directory) {
    if (const auto call = execute.Get()) call(::GetDesktopWindow(), L"open", file, nullptr, directory, SW_SHOW);
}

std::wstring ShellStartupFolder(bool create) {
    const auto call = folderPath.Get();
    wchar_t folder[MAX_PATH] = {};
    const int which = kCsidlStartup | (create ? kCsidlFlagCreate : 0);
    if (!call || FAILED(call(nullptr, which, nullptr, 0, folder))) return {};
    return folder;
}

}  // namespace tv::win32
