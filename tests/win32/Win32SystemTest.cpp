#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

// The manifest carries no Windows 8.1 or 10 entry, so from Windows 8 on the
// version query reports 6.2 and every version-dependent item is offered.
TEST(Win32System, VersionFollowsTheManifest) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    const OsVersion v = platform.Roles().machine.SystemVersion();
    EXPECT_GE(v.major, 6);
    if (v.major == 6) {
        EXPECT_LE(v.minor, 2);  // never 6.3: that needs the 8.1 entry
    }
    EXPECT_NE(v.major, 10);
}

TEST(Win32System, FoldersHaveNoTrailingBackslash) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string dir = folder.File(L"");
    const std::u16string noSlash = dir.substr(0, dir.size() - 1);
    wchar_t previous[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryW(Wide(noSlash).c_str()));
    EXPECT_EQ(platform.Roles().session.CurrentDirectory(), noSlash);
    ::SetCurrentDirectoryW(previous);

    const std::u16string system = platform.Roles().session.SystemDirectory();
    ASSERT_FALSE(system.empty());
    EXPECT_NE(system.back(), u'\\');
    EXPECT_EQ(::GetFileAttributesW((Wide(system) + L"\\cmd.exe").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

// The command line is handed over writable and the program runs on its own.
TEST(Win32System, StartRunsTheProgramByItsPath) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string marker = folder.File(L"started.txt");
    platform.Roles().shell.Start(platform.Roles().session.SystemDirectory() + u"\\cmd.exe /c echo started> \"" + marker + u"\"",
                                 StartShown::Minimized);
    bool appeared = false;
    for (int i = 0; i < 200 && !appeared; ++i) {
        appeared = platform.Roles().files.FileLength(marker) > 0;
        if (!appeared) ::Sleep(50);
    }
    EXPECT_TRUE(appeared);
    ::Sleep(200);  // let cmd.exe close the file before the folder goes
}

TEST(Win32System, PowerStatusIsTheSystemsByteForByte) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    SYSTEM_POWER_STATUS expected{};
    ASSERT_TRUE(::GetSystemPowerStatus(&expected));
    PowerStatus status;
    ASSERT_TRUE(platform.Roles().machine.ReadPowerStatus(status));
    EXPECT_EQ(status.lineStatus, expected.ACLineStatus);
    EXPECT_EQ(status.batteryFlags, expected.BatteryFlag);
    EXPECT_EQ(status.percent, expected.BatteryLifePercent);
    EXPECT_EQ(status.secondsLeft, expected.BatteryLifeTime);
    EXPECT_EQ(status.secondsWhenFull, expected.BatteryFullLifeTime);
}

}  // namespace
}  // namespace tv::win32
