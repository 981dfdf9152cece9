#pragma once
// The shell's library, loaded on first use. An idle gadget never needs it:
// only the tray icon and the "open" commands do, and loading it at start
// would cost every run the memory of the shell and the libraries it pulls in.

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace tv::win32 {

BOOL ShellNotifyIcon(DWORD message, NOTIFYICONDATAW* data);
void ShellExecuteOpen(const wchar_t* file, const wchar_t* directory);
// The user's Startup folder, made first when create is set; empty when unknown.
std::wstring ShellStartupFolder(bool create);

}  // namespace tv::win32
