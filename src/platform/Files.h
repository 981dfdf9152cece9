#pragma once
// Files by full path, and text in the system's ANSI code page.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Files {
public:
    virtual ~Files() = default;

    virtual bool FileExists(const std::u16string& path) = 0;
    virtual std::int64_t FileLength(const std::u16string& path) = 0;    // -1 on failure
    virtual FileError RenameFile(const std::u16string& from, const std::u16string& to) = 0;
    // Opens for reading and writing, creating the file when it is missing.
    virtual FileError OpenForReadWrite(const std::u16string& path, FileHandle& out) = 0;
    virtual FileError ReadWholeFile(FileHandle file, std::string& bytes) = 0;
    // Writes bytes from the first byte on; never shortens the file (kReservedFill).
    virtual FileError WriteFromStart(FileHandle file, const std::string& bytes) = 0;
    virtual FileError SetFileLength(FileHandle file, std::int64_t length) = 0;
    virtual void CloseFile(FileHandle file) = 0;
    // Both report a failed conversion: false, and out is left empty.
    virtual bool ToAnsi(const std::u16string& text, std::string& out) = 0;
    virtual bool FromAnsi(const std::string& bytes, std::u16string& out) = 0;
};

}  // namespace tv
