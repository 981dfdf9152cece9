// Start with Windows: Tavolen.lnk is written through the shell's link object
// and read back here through the same interface, independently of the program.
#include "win32/WindowsTestSupport.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <optional>

#include "app/App.h"
#include "platform/win32/ShellLibrary.h"
#include "platform/win32/Win32StartupShortcut.h"
#include "ui/Commands.h"
#include "ui/Menu.h"
#include "win32/Win32TestSupport.h"

namespace tv::win32::test {
namespace {

struct LinkContent {
    std::wstring target, startIn;
};

// In an apartment of its own, so that the program's code is tested opening and closing its own.
std::optional<LinkContent> ReadLink(const std::wstring& path) {
    if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    if (FAILED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return std::nullopt;
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link)))) {
        ::CoUninitialize();
        return std::nullopt;
    }
    std::optional<LinkContent> content;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(path.c_str(), STGM_READ))) {
            wchar_t target[MAX_PATH] = {}, startIn[MAX_PATH] = {};
            link->GetPath(target, MAX_PATH, nullptr, 0);
            link->GetWorkingDirectory(startIn, MAX_PATH);
            content = LinkContent{target, startIn};
        }
        file->Release();
    }
    link->Release();
    ::CoUninitialize();
    return content;
}

std::wstring Upper(std::wstring s) {
    ::CharUpperBuffW(s.data(), static_cast<DWORD>(s.size()));
    return s;
}

TEST(StartupShortcut, CreatesReadsAndRemovesTheShortcutInItsFolder) {
    fixture::TempFolder folder, workDir;
    const StartupShortcut shortcut(fixture::Wide(folder.File(L"")));
    const std::wstring program = ThisProgramPath(), startIn = fixture::Wide(workDir.File(L""));
    const std::wstring path = fixture::Wide(folder.File(L"Tavolen.lnk"));
    EXPECT_EQ(shortcut.Path(), path);
    EXPECT_FALSE(shortcut.PointsAt(program));

    ASSERT_TRUE(shortcut.Create(program, startIn));
    const auto content = ReadLink(path);
    ASSERT_TRUE(content);
    EXPECT_EQ(Upper(content->target), Upper(program));
    EXPECT_EQ(content->startIn, startIn);

    struct Case {
        std::wstring program;
        bool pointsAt;
    };
    const Case cases[] = {
        {program, true},
        {Upper(program), true},  // file names ignore letter case
        {program + L".old", false},
        {fixture::Wide(workDir.File(L"Tavolen.exe")), false},
    };
    for (const Case& c : cases) EXPECT_EQ(shortcut.PointsAt(c.program), c.pointsAt) << c.program;

    EXPECT_TRUE(shortcut.Remove());
    EXPECT_FALSE(ReadLink(path));
    EXPECT_FALSE(shortcut.PointsAt(program));
}

// The menu command over the real platform, in the user's Startup folder. Under
// Wine that folder belongs to the test's copy of the prefix; elsewhere a
// shortcut of the user's own is never touched.
TEST(StartupShortcut, MenuItemTogglesTheStartupFolderShortcutAndItsMark) {
    const std::wstring path = StartupShortcut().Path(true);
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(path, ShellStartupFolder(false) + L"\\Tavolen.lnk");
    if (!fixture::RunningOnWine() && ReadLink(path)) GTEST_SKIP() << "the user has a Tavolen.lnk of their own";
    ::DeleteFileW(path.c_str());

    Win32Platform platform(::GetModuleHandleW(nullptr));
    platform.CreateMenuWindow(MenuTable());
    App app{platform};
    const std::wstring workDir = fixture::Wide(platform.CurrentDirectory());

    RefreshAutoStartMark(app);
    EXPECT_FALSE(platform.IsChecked(MenuItem::AutoStart));

    AutoStart_Click(app);
    const auto content = ReadLink(path);
    ASSERT_TRUE(content);
    EXPECT_EQ(Upper(content->target), Upper(ThisProgramPath()));
    EXPECT_EQ(content->startIn, workDir);
    EXPECT_TRUE(platform.IsChecked(MenuItem::AutoStart));

    // The mark follows the folder, not the last choice.
    ::DeleteFileW(path.c_str());
    RefreshAutoStartMark(app);
    EXPECT_FALSE(platform.IsChecked(MenuItem::AutoStart));
    AutoStart_Click(app);
    ASSERT_TRUE(ReadLink(path));
    RefreshAutoStartMark(app);
    EXPECT_TRUE(platform.IsChecked(MenuItem::AutoStart));

    AutoStart_Click(app);
    EXPECT_FALSE(ReadLink(path));
    EXPECT_FALSE(platform.IsChecked(MenuItem::AutoStart));
    platform.DestroyForm(FormId::Form2);
}

}  // namespace
}  // namespace tv::win32::test
