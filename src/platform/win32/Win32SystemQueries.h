#pragma once
// What the program asks of the machine outside its own windows: the single
// instance, the clock, the version and the power state, the folders, the
// cursor and the foreground, and the shell, process and session requests.

#include "platform/Platform.h"

#include <windows.h>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class SystemQueries {
public:
    SystemQueries() = default;
    SystemQueries(const SystemQueries&) = delete;
    SystemQueries& operator=(const SystemQueries&) = delete;

    bool AnotherInstanceRunning();
    bool HandOverToRunningInstance(const std::u16string& title);
    void EndProcessNow();
    std::u16string CurrentDirectory();
    std::u16string SystemDirectory();
    DateTime Now();
    OsVersion GetVersion();
    bool GetSystemPowerStatus(PowerStatusRecord& record);
    std::uint32_t SystemWindowColor();
    Point GetCursorPos();
    std::uint32_t ForegroundThreadId();
    bool AnotherProgramHasKeyboard();
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach);
    void ReleaseCapture();
    void ShellOpen(const std::u16string& file);
    void RunCommandLine(const std::u16string& commandLine, int showState);
    void LockWorkStation();
    void SendScreenSaveCommand();

private:
    UniqueKernelHandle instanceMutex_;   // held for the whole run
};

}  // namespace tv::win32
