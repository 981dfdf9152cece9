#pragma once
// The files the program opens (the power log): the one owner of their
// handles, and the path queries around them.

#include "platform/Platform.h"

#include <windows.h>

#include <vector>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class Files {
public:
    // The system's WriteFile unless a test puts a failing one in its place.
    using WriteCall = decltype(&::WriteFile);

    explicit Files(WriteCall write = &::WriteFile) : write_(write) {}
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    bool Exists(const std::u16string& path) const;
    std::int64_t Length(const std::u16string& path) const;
    FileError Rename(const std::u16string& from, const std::u16string& to);
    FileError OpenRW(const std::u16string& path, FileHandle& out);
    FileError ReadWhole(FileHandle file, std::string& bytes);
    FileError WriteFromStart(FileHandle file, const std::string& bytes);
    FileError SetLength(FileHandle file, std::int64_t length);
    void Close(FileHandle file);

private:
    HANDLE Opened(FileHandle file) const;   // INVALID_HANDLE_VALUE unless handed out here

    WriteCall write_;
    std::vector<UniqueFile> files_;
};

}  // namespace tv::win32
