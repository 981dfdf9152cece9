#pragma once
// What the program asks of the machine outside its own windows: the clock,
// the version and the power state, the folders, the foreground, and the
// shell, process and session requests.

#include "platform/Platform.h"

#include <windows.h>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class SystemQueries {
public:
    SystemQueries() = default;
    SystemQueries(const SystemQueries&) = delete;
    SystemQueries& operator=(const SystemQueries&) = delete;

    std::u16string CurrentDirectory();
    std::u16string SystemDirectory();
    DateTime Now();
    OsVersion GetVersion();
    bool GetSystemPowerStatus(PowerStatusRecord& record);
    std::uint32_t ForegroundThreadId();
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach);
    void ShellOpen(const std::u16string& file);
    void RunCommandLine(const std::u16string& commandLine, int showState);
    void LockWorkStation();
    void SendScreenSaveCommand();
};

}  // namespace tv::win32
