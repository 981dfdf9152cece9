// Start with Windows: Tavolen.lnk is written through the shell's link object
// and read back here through the same interface, independently of the program.
#include "win32/WindowsTestSupport.h"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <optional>

#include "app/App.h"
#include "app/Menu.h"
#include "platform/win32/ShellLibrary.h"
#include "platform/win32/Win32StartupShortcut.h"
#include "ui/Commands.h"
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

// An empty file, also at a path past MAX_PATH; false when it cannot be made.
bool MakeFile(const std::wstring& path) {
    const std::wstring prefixed = path.size() < MAX_PATH ? path : L"\\\\?\\" + path;
    for (std::size_t at = prefixed.find(L'\\', 7); at != std::wstring::npos; at = prefixed.find(L'\\', at + 1))
        ::CreateDirectoryW(prefixed.substr(0, at).c_str(), nullptr);
    const HANDLE file = ::CreateFileW(prefixed.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

// Started through another name of its file, the program is given that name
// as its own path: the 8.3 short form of a folder and file with long names.
// The mark still finds the shortcut, whichever form the shortcut holds. A
// path past MAX_PATH, which a shortcut cannot hold, is stored in its short
// form and found again from the long one.
TEST(StartupShortcut, FindsItsShortcutThroughAnotherNameOfTheProgram) {
    fixture::TempFolder folder, programs;
    const StartupShortcut shortcut(fixture::Wide(folder.File(L"")));
    const std::wstring program = fixture::Wide(programs.File(L"Battery Gadget\\Tavolen Gadget.exe"));
    std::wstring deep = fixture::Wide(programs.File(L"x"));
    deep.pop_back();
    deep.pop_back();   // no separator at the end: the long-path prefix takes the text as it is
    while (deep.size() < 300) deep += L"\\a folder with a long name";
    deep += L"\\Tavolen.exe";
    ASSERT_TRUE(MakeFile(program));
    ASSERT_TRUE(MakeFile(deep));
    wchar_t shortForm[MAX_PATH] = {};
    ASSERT_GT(::GetShortPathNameW(program.c_str(), shortForm, MAX_PATH), 0u);
    ASSERT_NE(Upper(shortForm), Upper(program)) << "the system gives no other form of the name";

    struct Case {
        std::wstring target, program;
        bool pointsAt;
    };
    const Case cases[] = {
        {program, shortForm, true},
        {shortForm, program, true},
        {deep, deep, true},
        {program, deep, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(shortcut.Create(c.target, fixture::Wide(programs.File(L"")))) << c.target;
        EXPECT_EQ(shortcut.PointsAt(c.program), c.pointsAt) << c.target << " checked as " << c.program;
    }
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
    platform.Roles().menu.CreateMenuWindow(MenuTable());
    App app{platform.Roles()};
    const std::wstring workDir = fixture::Wide(platform.Roles().session.CurrentDirectory());

    RefreshAutoStartMark(app.P);
    EXPECT_FALSE(platform.Roles().menu.IsChecked(MenuItem::AutoStart));

    app.MenuClick(MenuItem::AutoStart);
    const auto content = ReadLink(path);
    ASSERT_TRUE(content);
    EXPECT_EQ(Upper(content->target), Upper(ThisProgramPath()));
    EXPECT_EQ(content->startIn, workDir);
    EXPECT_TRUE(platform.Roles().menu.IsChecked(MenuItem::AutoStart));

    // The mark follows the folder, not the last choice.
    ::DeleteFileW(path.c_str());
    RefreshAutoStartMark(app.P);
    EXPECT_FALSE(platform.Roles().menu.IsChecked(MenuItem::AutoStart));
    app.MenuClick(MenuItem::AutoStart);
    ASSERT_TRUE(ReadLink(path));
    RefreshAutoStartMark(app.P);
    EXPECT_TRUE(platform.Roles().menu.IsChecked(MenuItem::AutoStart));

    app.MenuClick(MenuItem::AutoStart);
    EXPECT_FALSE(ReadLink(path));
    EXPECT_FALSE(platform.Roles().menu.IsChecked(MenuItem::AutoStart));
    platform.Roles().forms.DestroyForm(FormId::Form2);
}

}  // namespace
}  // namespace tv::win32::test
