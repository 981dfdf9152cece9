// The power log's file operations.
#include "platform/win32/Win32Files.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/win32/Win32Profile.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// A file held by another process shows as one of three errors, depending on
// how the holder opened or locked it; the log reacts to all of them alike.
FileError MapError(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS: return FileError::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileError::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return FileError::PermissionDenied;
    default: return FileError::Other;
    }
}

FileError LastError() {
    const FileError e = MapError(::GetLastError());
    return e == FileError::None ? FileError::Other : e;
}

bool Rewind(HANDLE h, std::int64_t to = 0) {
    LARGE_INTEGER pos;
    pos.QuadPart = to;
    return ::SetFilePointerEx(h, pos, nullptr, FILE_BEGIN) != 0;
}

}  // namespace

HANDLE Files::Opened(FileHandle file) const {
    const auto h = reinterpret_cast<HANDLE>(file);
    const bool known = file != 0 && std::any_of(files_.begin(), files_.end(),
                                                [h](const UniqueFile& f) { return f.get() == h; });
    return known ? h : INVALID_HANDLE_VALUE;
}

bool Files::FileExists(const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(AsWide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::int64_t Files::FileLength(const std::u16string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(AsWide(path), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// An existing target is not replaced, so an older rotated log survives.
FileError Files::RenameFile(const std::u16string& from, const std::u16string& to) {
    return ::MoveFileW(AsWide(from), AsWide(to)) ? FileError::None : LastError();
}

// The log stays open for the whole run. Others may read it (the viewer the log
// command starts) and write it (a viewer that saves); the program rewrites the
// whole text from the first byte at every write anyway.
FileError Files::OpenForReadWrite(const std::u16string& path, FileHandle& out) {
    out = 0;
    UniqueFile file(::CreateFileW(AsWide(path), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastError();
    out = reinterpret_cast<FileHandle>(file.get());
    files_.push_back(std::move(file));
    return FileError::None;
}

FileError Files::ReadWholeFile(FileHandle file, std::string& bytes) {
    bytes.clear();
    const HANDLE h = Opened(file);
    LARGE_INTEGER size;
    if (h == INVALID_HANDLE_VALUE || !::GetFileSizeEx(h, &size) || !Rewind(h)) return FileError::Other;
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        if (!::ReadFile(h, bytes.data() + done, want, &got, nullptr)) {
            const FileError e = LastError();
            bytes.clear();
            return e;
        }
        if (got == 0) break;  // shortened by another process meanwhile
        done += got;
    }
    bytes.resize(done);
    return FileError::None;
}

namespace {

// Writes bytes at the file position at.
FileError WriteAt(Files::WriteCall write, HANDLE h, std::string_view bytes, std::size_t at) {
    if (!Rewind(h, static_cast<std::int64_t>(at))) return LastError();
    while (!bytes.empty()) {
        DWORD put = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!write(h, bytes.data(), want, &put, nullptr)) return LastError();
        if (put == 0) return FileError::Other;
        bytes.remove_prefix(put);
    }
    return FileError::None;
}

}  // namespace

// The new text is the old one with lines in front, so it is longer than the
// file. Overwriting from the first byte on a full disk would stop where the
// space ends, with new lines in front of a cut remainder of the old ones. So
// the file first grows to its new length with filler that forms no line;
// that takes real space (unlike a longer end of file, which may stay a hole
// until written), and when it fails the file is cut back to its old length
// and left as it was. The text then goes over the whole file in one write,
// which needs no more space. A write that fails there (a viewer's lock on the
// file) also gives the room back; a crash in between leaves only the filler
// after the old lines, which the log drops when it reads the file.
FileError Files::WriteFromStart(FileHandle file, const std::string& bytes) {
    const HANDLE h = Opened(file);
    LARGE_INTEGER size;
    if (h == INVALID_HANDLE_VALUE || !::GetFileSizeEx(h, &size) || size.QuadPart < 0 ||
        static_cast<std::uint64_t>(size.QuadPart) > SIZE_MAX)
        return FileError::Other;
    const auto old = static_cast<std::size_t>(size.QuadPart);
    const bool grows = bytes.size() > old;
    FileError result =
        grows ? WriteAt(write_, h, std::string(bytes.size() - old, kReservedFill), old) : FileError::None;
    if (result == FileError::None) result = WriteAt(write_, h, bytes, 0);
    if (result != FileError::None && grows && Rewind(h, size.QuadPart)) ::SetEndOfFile(h);
    return result;
}

FileError Files::SetFileLength(FileHandle file, std::int64_t length) {
    const HANDLE h = Opened(file);
    if (h == INVALID_HANDLE_VALUE || length < 0 || !Rewind(h, length)) return FileError::Other;
    return ::SetEndOfFile(h) ? FileError::None : LastError();
}

void Files::CloseFile(FileHandle file) {
    const auto h = reinterpret_cast<HANDLE>(file);
    std::erase_if(files_, [h](const UniqueFile& f) { return f.get() == h; });
}

bool Files::ToAnsi(const std::u16string& text, std::string& out) { return win32::ToAnsi(text, out); }
bool Files::FromAnsi(const std::string& bytes, std::u16string& out) { return win32::FromAnsi(bytes, out); }

}  // namespace tv::win32
