#pragma once
// The fake machine's disk, and its ANSI code page, which is UTF-8.

#include <cstddef>
#include <map>
#include <string>

#include "platform/Files.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

struct FakeFile {
    std::string bytes;
    bool locked = false;  // held by another process without sharing
    FileError readError = FileError::None;  // what reading it answers
    // A write stops once it has made room for a longer text, as a crash or
    // another program's lock can leave it.
    bool writeStopsAfterRoom = false;
};

class FakeFiles final : public tv::Files {
public:
    explicit FakeFiles(Journal& journal) : journal_(journal) {}

    struct Inputs {
        bool toAnsiFails = false, fromAnsiFails = false;  // the text conversions report failure
    } in;
    // The disk by full path: what the test puts there, and what the program leaves.
    std::map<std::u16string, FakeFile> disk;

    // Files opened and not closed yet.
    std::size_t OpenCount() const { return handles_.size(); }
    // A text in the fake code page; what it cannot hold becomes '?'.
    static std::string Ansi(const std::u16string& text);

    bool FileExists(const std::u16string& path) override;
    std::int64_t FileLength(const std::u16string& path) override;
    FileError RenameFile(const std::u16string& from, const std::u16string& to) override;
    FileError OpenForReadWrite(const std::u16string& path, FileHandle& out) override;
    FileError ReadWholeFile(FileHandle file, std::string& bytes) override;
    FileError WriteFromStart(FileHandle file, const std::string& bytes) override;
    FileError SetFileLength(FileHandle file, std::int64_t length) override;
    void CloseFile(FileHandle file) override;
    bool ToAnsi(const std::u16string& text, std::string& out) override;
    bool FromAnsi(const std::string& bytes, std::u16string& out) override;

private:
    Journal& journal_;
    std::map<FileHandle, std::u16string> handles_;
    FileHandle nextHandle_ = 1;
};

}  // namespace tv::fake
