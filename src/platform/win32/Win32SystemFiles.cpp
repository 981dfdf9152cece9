// The power log's file operations.
#include <algorithm>
#include <cstdint>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Platform.h"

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

HANDLE Win32Platform::OpenedFile(FileHandle file) const {
    const auto h = reinterpret_cast<HANDLE>(file);
    const bool known = file != 0 && std::any_of(files_.begin(), files_.end(),
                                                [h](const UniqueFile& f) { return f.get() == h; });
    return known ? h : INVALID_HANDLE_VALUE;
}

bool Win32Platform::FileExists(const std::u16string& path) {
    const DWORD attributes = ::GetFileAttributesW(AsWide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::int64_t Win32Platform::FileLength(const std::u16string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(AsWide(path), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// An existing target is not replaced, so an older rotated log survives.
FileError Win32Platform::RenameFile(const std::u16string& from, const std::u16string& to) {
    return ::MoveFileW(AsWide(from), AsWide(to)) ? FileError::None : LastError();
}

// The log stays open for the whole run. Others may read it (the viewer the log
// command starts) and write it (a viewer that saves); the program rewrites the
// whole text from the first byte at every write anyway.
FileError Win32Platform::OpenFileRW(const std::u16string& path, FileHandle& out) {
    out = 0;
    UniqueFile file(::CreateFileW(AsWide(path), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return LastError();
    out = reinterpret_cast<FileHandle>(file.get());
    files_.push_back(std::move(file));
    return FileError::None;
}

FileError Win32Platform::ReadWholeFile(FileHandle file, std::string& bytes) {
    bytes.clear();
    const HANDLE h = OpenedFile(file);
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

// Writes bytes[from, to) at the file position from.
FileError WriteRange(HANDLE h, const std::string& bytes, std::size_t from, std::size_t to) {
    if (!Rewind(h, static_cast<std::int64_t>(from))) return LastError();
    while (from < to) {
        DWORD put = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(to - from, 1u << 30));
        if (!::WriteFile(h, bytes.data() + from, want, &put, nullptr)) return LastError();
        if (put == 0) return FileError::Other;
        from += put;
    }
    return FileError::None;
}

}  // namespace

// The new text is the old one with lines in front, so it is longer than the
// file. Overwriting from the first byte on a full disk would stop where the
// space ends, with new lines in front of a cut remainder of the old ones. So
// the file first grows to its new length by writing the part that lies past
// its old end; that takes real space (unlike a longer end of file, which may
// stay a hole until written). When that fails, the file is cut back to its
// old length and left as it was. Overwriting the old length needs no more
// space.
FileError Win32Platform::WriteFromStart(FileHandle file, const std::string& bytes) {
    const HANDLE h = OpenedFile(file);
    LARGE_INTEGER size;
    if (h == INVALID_HANDLE_VALUE || !::GetFileSizeEx(h, &size) || size.QuadPart < 0 ||
        static_cast<std::uint64_t>(size.QuadPart) > SIZE_MAX)
        return FileError::Other;
    const auto old = static_cast<std::size_t>(size.QuadPart);
    if (bytes.size() > old) {
        const FileError grown = WriteRange(h, bytes, old, bytes.size());
        if (grown != FileError::None) {
            if (Rewind(h, size.QuadPart)) ::SetEndOfFile(h);
            return grown;
        }
    }
    return WriteRange(h, bytes, 0, std::min(old, bytes.size()));
}

FileError Win32Platform::SetFileLength(FileHandle file, std::int64_t length) {
    const HANDLE h = OpenedFile(file);
    if (h == INVALID_HANDLE_VALUE || length < 0 || !Rewind(h, length)) return FileError::Other;
    return ::SetEndOfFile(h) ? FileError::None : LastError();
}

void Win32Platform::CloseFile(FileHandle file) {
    const auto h = reinterpret_cast<HANDLE>(file);
    std::erase_if(files_, [h](const UniqueFile& f) { return f.get() == h; });
}

}  // namespace tv::win32
