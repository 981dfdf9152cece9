// The machine's clock, version and power state, its folders, the single
// instance, and the shell, process and session requests of the commands and
// hot keys.
#include "platform/win32/Win32SystemQueries.h"

#include "platform/win32/ShellLibrary.h"
#include "platform/win32/WideText.h"

#include <shellapi.h>

#include <cstring>

namespace tv::win32 {

namespace {

// Both folder queries report the length they need when the buffer is short.
template <typename Query>
std::u16string FolderText(Query query) {
    std::u16string text(MAX_PATH, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const UINT length = query(static_cast<UINT>(text.size()), reinterpret_cast<wchar_t*>(text.data()));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.assign(length, u'\0');
    }
    return {};
}

}  // namespace

DateTime SystemQueries::Now() {
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

// Without a compatibility entry for Windows 8.1 or 10 in the manifest the
// system reports 6.2 from Windows 8 on; the program's manifest has none.
OsVersion SystemQueries::GetVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    static_assert(sizeof(OSVERSIONINFOA) == 148);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExA(&info)) return {};
#pragma GCC diagnostic pop
    return {static_cast<std::uint8_t>(info.dwMajorVersion), static_cast<std::uint8_t>(info.dwMinorVersion)};
}

bool SystemQueries::GetSystemPowerStatus(PowerStatusRecord& record) {
    SYSTEM_POWER_STATUS status{};
    static_assert(sizeof(status) == sizeof(record));
    const bool ok = ::GetSystemPowerStatus(&status) != 0;
    std::memcpy(static_cast<void*>(&record), &status, sizeof(record));
    return ok;
}

std::u16string SystemQueries::CurrentDirectory() {
    return FolderText([](UINT size, wchar_t* buffer) { return static_cast<UINT>(::GetCurrentDirectoryW(size, buffer)); });
}

std::u16string SystemQueries::SystemDirectory() {
    std::u16string folder = FolderText([](UINT size, wchar_t* buffer) { return ::GetSystemDirectoryW(buffer, size); });
    if (folder.size() > 3 && folder.back() == u'\\') folder.pop_back();
    return folder;
}

// What is opened, and the program that opens it, starts in the system folder:
// the gadget's working directory may be a downloads folder, where a started
// program would find a planted DLL through its current directory.
void SystemQueries::ShellOpen(const std::u16string& file) {
    ShellExecuteOpen(AsWide(file), AsWide(SystemDirectory()));
}

// The logic names the program by its full path, so no search of the current
// directory or the PATH takes part; it starts in the system folder, as
// above. The process is not waited for.
void SystemQueries::RunCommandLine(const std::u16string& commandLine, int showState) {
    std::wstring line = ToWide(commandLine);  // CreateProcessW may write into it
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showState);
    PROCESS_INFORMATION process{};
    const std::u16string folder = SystemDirectory();
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : AsWide(folder), &startup, &process))
        return;
    UniqueKernelHandle processHandle(process.hProcess);
    UniqueKernelHandle threadHandle(process.hThread);
}

void SystemQueries::LockWorkStation() { ::LockWorkStation(); }

void SystemQueries::SendScreenSaveCommand() { ::SendMessageW(::GetDesktopWindow(), WM_SYSCOMMAND, SC_SCREENSAVE, 0); }

std::uint32_t SystemQueries::ForegroundThreadId() {
    HWND foreground = GetForegroundWindow();
    return foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
}

void SystemQueries::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    ::AttachThreadInput(from, to, attach ? TRUE : FALSE);
}

}  // namespace tv::win32
