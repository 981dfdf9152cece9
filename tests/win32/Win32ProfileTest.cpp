// The profile update's swap of its copy for tv.ini, when the swap fails.
#include "platform/win32/Win32Profile.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::FileText;
using fixture::Wide;

bool Exists(const std::u16string& path) { return std::filesystem::exists(std::filesystem::path(Wide(path))); }

// How the stand-in for ReplaceFileW fails, and what it leaves.
struct Failure {
    bool takesTheFileAway;  // ERROR_UNABLE_TO_MOVE_REPLACEMENT: the file is gone, the copy keeps its name
    bool copyHeld;          // then another program holds the copy without sharing
};
Failure failure{};
HANDLE holder = INVALID_HANDLE_VALUE;

BOOL WINAPI FailingReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR, DWORD, LPVOID, LPVOID) {
    if (failure.takesTheFileAway) ::DeleteFileW(replaced);
    if (failure.copyHeld) holder = ::CreateFileW(replacement, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ::SetLastError(failure.takesTheFileAway ? ERROR_UNABLE_TO_MOVE_REPLACEMENT : ERROR_SHARING_VIOLATION);
    return FALSE;
}

// Whatever the swap leaves, the new text is in tv.ini or, while tv.ini is
// missing, in its copy, which the next start moves back and reads.
TEST(Win32ProfileSwap, AFailedSwapLeavesTheNewTextInTheFileOrItsCopy) {
    const struct {
        const char* name;
        Failure failure;
        bool inCopy;  // where the new text is until the next start
    } cases[] = {
        {"the file taken away", {true, false}, false},
        {"the file taken away and the copy held", {true, true}, true},
        {"the file left as it was", {false, false}, false},
    };
    const std::string before = "[MINE]\r\nLAST=kept\r\n[POINT]\r\nLEFT=9\r\n";
    const std::string after = "[MINE]\r\nLAST=kept\r\n[POINT]\r\nLEFT=1530\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::u16string ini = folder.File(L"tv.ini"), copy = ini + u".tmp";
        std::ofstream(std::filesystem::path(Wide(ini)), std::ios::binary) << before;
        failure = c.failure;
        {
            Profile profile{&FailingReplace};
            profile.BeginUpdate(ini);
            profile.WriteValue(u"POINT", u"LEFT", u"1530", ini);
            profile.CommitUpdate(ini);
        }
        if (holder != INVALID_HANDLE_VALUE) ::CloseHandle(holder);
        holder = INVALID_HANDLE_VALUE;
        EXPECT_EQ(FileText(c.inCopy ? copy : ini), after);
        EXPECT_FALSE(Exists(c.inCopy ? ini : copy));

        Profile next;
        EXPECT_EQ(next.ReadValue(u"POINT", u"LEFT", u"0", ini), u"1530");
        EXPECT_EQ(FileText(ini), after);
        EXPECT_FALSE(Exists(copy));
    }
}

}  // namespace
}  // namespace tv::win32
