// The programs the commands start run in the system folder, whatever the
// gadget's current directory: a downloads folder would otherwise be their
// current directory and a place to find planted libraries.
#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The text cmd.exe wrote, once it is complete, without its line end.
std::wstring WaitForLine(Win32Platform& platform, const std::u16string& path) {
    for (int i = 0; i < 200 && platform.Roles().files.FileLength(path) <= 0; ++i) ::Sleep(50);
    ::Sleep(200);  // let cmd.exe finish the line and close the file
    std::ifstream in(std::filesystem::path(Wide(path)), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) bytes.pop_back();
    return std::wstring(bytes.begin(), bytes.end());  // a folder path in ASCII
}

TEST(Win32StartFolder, StartedProgramsRunInTheSystemFolder) {
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    const std::u16string system = platform.Roles().session.SystemDirectory();
    ASSERT_FALSE(system.empty());
    wchar_t previous[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryW(Wide(folder.File(L"")).c_str()));

    const std::u16string script = folder.File(L"where.cmd");
    const std::u16string opened = folder.File(L"opened.txt");
    {
        std::ofstream out(std::filesystem::path(Wide(script)), std::ios::binary);
        out << "@cd> \"" << std::string(opened.begin(), opened.end()) << "\"\r\n";
    }
    struct Case {
        const char* how;
        std::function<void()> start;
        std::u16string written;
    };
    const std::u16string run = folder.File(L"run.txt");
    const Case cases[] = {
        {"Start",
         [&] { platform.Roles().shell.Start(system + u"\\cmd.exe /c cd> \"" + run + u"\"", StartShown::Minimized); },
         run},
        {"Open", [&] { platform.Roles().shell.Open(script); }, opened},
    };
    for (const Case& c : cases) {
        c.start();
        EXPECT_EQ(Lower(WaitForLine(platform, c.written)), Lower(Wide(system))) << c.how;
    }
    ::SetCurrentDirectoryW(previous);
}

}  // namespace
}  // namespace tv::win32
