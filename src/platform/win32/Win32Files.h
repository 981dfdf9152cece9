#pragma once
// The files the program opens (the power log): the one owner of their
// handles, and the path queries around them.

#include "platform/Platform.h"

#include <windows.h>

#include <vector>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class Files final : public tv::Files {
public:
    // The system's WriteFile unless a test puts a failing one in its place.
    using WriteCall = decltype(&::WriteFile);

    explicit Files(WriteCall write = &::WriteFile) : write_(write) {}
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    bool FileExists(const std::u16string& path) override;
    std::int64_t FileLength(const std::u16string& path) override;
    FileError RenameFile(const std::u16string& from, const std::u16string& to) override;
    FileError OpenForReadWrite(const std::u16string& path, FileHandle& out) override;
    FileError ReadWholeFile(FileHandle file, std::string& bytes) override;
    FileError WriteFromStart(FileHandle file, const std::string& bytes) override;
    FileError SetFileLength(FileHandle file, std::int64_t length) override;
    void CloseFile(FileHandle file) override;
    // In the system's ANSI code page (platform/win32/Win32Profile.h).
    bool ToAnsi(const std::u16string& text, std::string& out) override;
    bool FromAnsi(const std::string& bytes, std::u16string& out) override;

private:
    HANDLE Opened(FileHandle file) const;   // INVALID_HANDLE_VALUE unless handed out here

    WriteCall write_;
    std::vector<UniqueFile> files_;
};

}  // namespace tv::win32
