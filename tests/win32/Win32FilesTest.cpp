#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include "win32/Win32TestSupport.h"

namespace tv::win32 {
namespace {

using fixture::TempFolder;
using fixture::Wide;

std::string ReadWithOtherHandle(const std::u16string& path, DWORD share) {
    HANDLE h = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<refused>";
    char buffer[256];
    DWORD got = 0;
    ::ReadFile(h, buffer, sizeof buffer, &got, nullptr);
    ::CloseHandle(h);
    return std::string(buffer, got);
}

void WriteFileBytes(const std::u16string& path, const std::string& bytes) {
    HANDLE h = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    ::CloseHandle(h);
}

class Win32Files : public ::testing::Test {
protected:
    Win32Platform platform{::GetModuleHandleW(nullptr)};
    TempFolder folder;
    std::u16string log = folder.File(L"tv.log");
};

// The log writes its whole text from the first byte and never shortens the
// file by itself; a shorter write leaves the old tail until the length is set.
TEST_F(Win32Files, CreatesMissingFileAndRewritesFromTheFirstByte) {
    EXPECT_FALSE(platform.Roles().files.FileExists(log));
    EXPECT_EQ(platform.Roles().files.FileLength(log), -1);
    FileHandle file = 0;
    ASSERT_EQ(platform.Roles().files.OpenForReadWrite(log, file), FileError::None);
    ASSERT_NE(file, 0);
    EXPECT_TRUE(platform.Roles().files.FileExists(log));
    EXPECT_EQ(platform.Roles().files.FileLength(log), 0);

    EXPECT_EQ(platform.Roles().files.WriteFromStart(file, "line two\r\nline one\r\n"), FileError::None);
    EXPECT_EQ(platform.Roles().files.WriteFromStart(file, "LINE"), FileError::None);
    std::string bytes;
    EXPECT_EQ(platform.Roles().files.ReadWholeFile(file, bytes), FileError::None);
    EXPECT_EQ(bytes, "LINE two\r\nline one\r\n");
    EXPECT_EQ(platform.Roles().files.SetFileLength(file, 4), FileError::None);
    EXPECT_EQ(platform.Roles().files.ReadWholeFile(file, bytes), FileError::None);
    EXPECT_EQ(bytes, "LINE");
    platform.Roles().files.CloseFile(file);
    EXPECT_EQ(platform.Roles().files.FileLength(log), 4);
    // A closed handle is no longer the platform's to use.
    EXPECT_EQ(platform.Roles().files.ReadWholeFile(file, bytes), FileError::Other);
}

TEST_F(Win32Files, ReadsAnExistingFileWhole) {
    const std::string text(70000, 'x');
    WriteFileBytes(log, text + "end");
    FileHandle file = 0;
    ASSERT_EQ(platform.Roles().files.OpenForReadWrite(log, file), FileError::None);
    std::string bytes;
    EXPECT_EQ(platform.Roles().files.ReadWholeFile(file, bytes), FileError::None);
    EXPECT_EQ(bytes.size(), text.size() + 3);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "end");
    platform.Roles().files.CloseFile(file);
}

// The viewer the log command starts must be able to read the file the
// program holds open for the whole run.
TEST_F(Win32Files, AnotherProgramCanReadTheOpenLog) {
    FileHandle file = 0;
    ASSERT_EQ(platform.Roles().files.OpenForReadWrite(log, file), FileError::None);
    ASSERT_EQ(platform.Roles().files.WriteFromStart(file, "05-01-2016 12:34:56,AC, 87,App Start\r\n"), FileError::None);
    EXPECT_EQ(ReadWithOtherHandle(log, FILE_SHARE_READ | FILE_SHARE_WRITE), "05-01-2016 12:34:56,AC, 87,App Start\r\n");
    platform.Roles().files.CloseFile(file);
}

// A file held by another program shows as permission denied, whichever
// operation meets it, so the log can switch its items off.
TEST_F(Win32Files, FileHeldByAnotherProgramIsPermissionDenied) {
    WriteFileBytes(log, "held");
    HANDLE holder = ::CreateFileW(Wide(log).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    FileHandle file = 123;
    EXPECT_EQ(platform.Roles().files.OpenForReadWrite(log, file), FileError::PermissionDenied);
    EXPECT_EQ(file, 0);
    EXPECT_EQ(platform.Roles().files.RenameFile(log, folder.File(L"tv160501123456.log")), FileError::PermissionDenied);
    ::CloseHandle(holder);
    EXPECT_EQ(platform.Roles().files.RenameFile(log, folder.File(L"tv160501123456.log")), FileError::None);
}

TEST_F(Win32Files, RenameReportsWhatWentWrong) {
    const std::u16string rotated = folder.File(L"tv160501123456.log");
    EXPECT_EQ(platform.Roles().files.RenameFile(log, rotated), FileError::NotFound);
    WriteFileBytes(log, "new");
    WriteFileBytes(rotated, "older rotation");
    // An older rotated log of the same name is kept, not replaced.
    EXPECT_EQ(platform.Roles().files.RenameFile(log, rotated), FileError::Other);
    EXPECT_EQ(ReadWithOtherHandle(rotated, FILE_SHARE_READ), "older rotation");
    EXPECT_TRUE(platform.Roles().files.FileExists(log));
}

// Stands in for a viewer's lock on the file's first bytes: the write from the
// first byte fails, after keeping what the file held at that moment, which is
// what a crash there would leave.
std::u16string lockedPath;
std::string leftByACrash;
BOOL WINAPI WriteLockedAtTheStart(HANDLE file, LPCVOID data, DWORD size, LPDWORD put, LPOVERLAPPED overlapped) {
    LARGE_INTEGER zero{}, at{};
    ::SetFilePointerEx(file, zero, &at, FILE_CURRENT);
    if (at.QuadPart != 0) return ::WriteFile(file, data, size, put, overlapped);
    leftByACrash = ReadWithOtherHandle(lockedPath, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ::SetLastError(ERROR_LOCK_VIOLATION);
    return FALSE;
}

// A write of a longer text that fails, or stops, after it has made room
// leaves the old lines whole and nothing after them that reads as a line.
TEST_F(Win32Files, AWriteThatFailsHalfwayLeavesTheOldLines) {
    const std::string old = "05-01-2016 12:00:00,AC, 90,App End\r\n05-01-2016 11:00:00,AC, 91,App Start\r\n";
    WriteFileBytes(log, old);
    lockedPath = log;
    leftByACrash.clear();
    Files files{&WriteLockedAtTheStart};
    FileHandle file = 0;
    ASSERT_EQ(files.OpenForReadWrite(log, file), FileError::None);
    EXPECT_EQ(files.WriteFromStart(file, "05-01-2016 12:34:56,AC, 87,App Start\r\n" + old),
              FileError::PermissionDenied);
    files.CloseFile(file);
    EXPECT_EQ(ReadWithOtherHandle(log, FILE_SHARE_READ), old);
    // A crash just before the failed write: the room, taken with filler only.
    ASSERT_GT(leftByACrash.size(), old.size());
    EXPECT_EQ(leftByACrash.substr(0, old.size()), old);
    EXPECT_EQ(leftByACrash.find_first_not_of(kReservedFill, old.size()), std::string::npos) << leftByACrash;
}

TEST_F(Win32Files, MissingFolderOrAFolderIsNoFile) {
    FileHandle file = 0;
    EXPECT_EQ(platform.Roles().files.OpenForReadWrite(folder.File(L"missing\\tv.log"), file), FileError::NotFound);
    ::CreateDirectoryW(Wide(folder.File(L"dir.log")).c_str(), nullptr);
    EXPECT_FALSE(platform.Roles().files.FileExists(folder.File(L"dir.log")));
}

}  // namespace
}  // namespace tv::win32
