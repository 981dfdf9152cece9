#pragma once
// What the program asks of the machine outside its own windows: the folders
// and the foreground.

#include "platform/Platform.h"

#include <windows.h>

namespace tv::win32 {

class SystemQueries {
public:
    SystemQueries() = default;
    SystemQueries(const SystemQueries&) = delete;
    SystemQueries& operator=(const SystemQueries&) = delete;

    std::u16string CurrentDirectory();
    std::u16string SystemDirectory();
    std::uint32_t ForegroundThreadId();
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach);
};

}  // namespace tv::win32
