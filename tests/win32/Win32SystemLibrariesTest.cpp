#include "platform/win32/SystemLibraries.h"

#include <gtest/gtest.h>

#include <string>

namespace tv::win32 {
namespace {

using AnyCall = void(WINAPI*)();

struct Binding {
    const wchar_t* library;
    const char* name;
    bool onWindows7;
};

// Calls of each library the program binds from, and whether Windows 7 has them.
constexpr Binding kBindings[] = {
    {L"kernel32.dll", "SetDefaultDllDirectories", false},
    {L"kernel32.dll", "SetDllDirectoryW", true},
    {L"user32.dll", "GetDpiForWindow", false},
    {L"user32.dll", "AdjustWindowRectExForDpi", false},
    {L"user32.dll", "GetSystemMetrics", true},
    {L"shcore.dll", "GetDpiForMonitor", false},
    {L"shell32.dll", "Shell_NotifyIconW", true},
    {L"ole32.dll", "CoCreateInstance", true},
};

// The call as the system folder's copy of the library exports it.
void* SystemFoldersOwn(const wchar_t* library, const char* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    HMODULE module = ::LoadLibraryW((std::wstring(folder, n) + L"\\" + library).c_str());
    return module ? reinterpret_cast<void*>(::GetProcAddress(module, name)) : nullptr;
}

// Runs as it is, and in a build that can act as Windows 7 once more with
// TAVOLEN_AS_WINDOWS7=1 (win32.win7.unit).
TEST(SystemFunction, BindsTheSystemFoldersCallAndNoneThatWindows7LacksWhenActingAsIt) {
    bool asWindows7 = false;
#ifdef TAVOLEN_WIN7_APIS
    wchar_t value[8] = {};
    asWindows7 = ::GetEnvironmentVariableW(L"TAVOLEN_AS_WINDOWS7", value, 8) == 1 && value[0] == L'1';
    ASSERT_EQ(ActsAsWindows7(), asWindows7);
#endif
    for (const Binding& b : kBindings) {
        SystemFunction<AnyCall> call{b.library, b.name};
        const void* bound = reinterpret_cast<void*>(call.Get());
        if (asWindows7 && !b.onWindows7) {
            EXPECT_EQ(bound, nullptr) << b.name;
        } else {
            EXPECT_NE(bound, nullptr) << b.name;
            EXPECT_EQ(bound, SystemFoldersOwn(b.library, b.name)) << b.name;
        }
        EXPECT_EQ(reinterpret_cast<void*>(call.Get()), bound) << b.name << " asked again";
    }
}

}  // namespace
}  // namespace tv::win32
