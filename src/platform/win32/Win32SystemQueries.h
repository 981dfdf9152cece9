#pragma once
// What the program asks of the machine outside its own windows: the single
// instance, the folders, the cursor and the foreground.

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
    std::uint32_t SystemWindowColor();
    Point GetCursorPos();
    std::uint32_t ForegroundThreadId();
    bool AnotherProgramHasKeyboard();
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach);
    void ReleaseCapture();

private:
    UniqueKernelHandle instanceMutex_;   // held for the whole run
};

}  // namespace tv::win32
