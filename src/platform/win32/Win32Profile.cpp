// Text in the system's ANSI code page, and the profile file that is kept in it.
#include "platform/win32/Win32Profile.h"

#include <climits>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

constexpr DWORD kProfileBuffer = 1024;
constexpr std::size_t kProfileValueBytes = kProfileBuffer - 1;

std::u16string FolderOf(const std::u16string& file) {
    const std::size_t slash = file.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string(u".") : file.substr(0, slash + 1);
}

bool ReadAll(const std::u16string& path, std::string& bytes) {
    bytes.clear();
    UniqueFile file(::CreateFileW(AsWide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !::GetFileSizeEx(file.get(), &size) || size.QuadPart > (1 << 30)) return false;
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    if (!bytes.empty() && (!::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) ||
                           got != bytes.size()))
        return false;
    return true;
}

bool WriteNew(const std::u16string& path, const std::string& bytes) {
    UniqueFile file(
        ::CreateFileW(AsWide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD put = 0;
    if (!file) return false;
    return bytes.empty() || (::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) &&
                             put == bytes.size());
}

bool FlushToDisk(const std::u16string& path) {
    UniqueFile file(::CreateFileW(AsWide(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && ::FlushFileBuffers(file.get());
}

bool PathExists(const std::u16string& path) { return ::GetFileAttributesW(AsWide(path)) != INVALID_FILE_ATTRIBUTES; }

std::u16string CopyOf(const std::u16string& file) { return file + u".tmp"; }

// A scanner, the search indexer or a sync client may hold a freshly closed
// file for a moment, so the move is tried a few times before the copy is
// left where it is for the next start to bring back.
constexpr int kMoveAttempts = 5;
constexpr DWORD kMoveWaitMs = 100;

void MoveIn(const std::u16string& copy, const std::u16string& file) {
    for (int attempt = 0; attempt < kMoveAttempts; ++attempt) {
        if (attempt > 0) ::Sleep(kMoveWaitMs);
        if (::MoveFileExW(AsWide(copy), AsWide(file), MOVEFILE_WRITE_THROUGH)) return;
    }
}

// A swap cut short after the file was taken away leaves the text only in the
// copy. The copy becomes the file again; while it cannot be moved, it is the
// file to read, and nothing writes over it.
std::u16string ProfileFileToUse(const std::u16string& file) {
    if (PathExists(file)) return file;
    std::u16string copy = CopyOf(file);
    if (!PathExists(copy) || ::MoveFileExW(AsWide(copy), AsWide(file), MOVEFILE_WRITE_THROUGH)) return file;
    return copy;
}

}  // namespace

// Characters the code page lacks become its default character. A text too
// long for the system call, or a call that fails, is reported, never passed
// on as an empty text.
bool ToAnsi(const std::u16string& text, std::string& out) {
    out.clear();
    if (text.empty()) return true;
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const int wideLength = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(CP_ACP, 0, AsWide(text), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return false;
    out.assign(static_cast<std::size_t>(length), '\0');
    if (::WideCharToMultiByte(CP_ACP, 0, AsWide(text), wideLength, out.data(), length, nullptr, nullptr) != length) {
        out.clear();
        return false;
    }
    return true;
}

bool FromAnsi(const std::string& bytes, std::u16string& out) {
    out.clear();
    if (bytes.empty()) return true;
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return false;
    const int byteLength = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteLength, nullptr, 0);
    if (length <= 0) return false;
    out.assign(static_cast<std::size_t>(length), u'\0');
    if (::MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteLength, reinterpret_cast<wchar_t*>(out.data()),
                              length) != length) {
        out.clear();
        return false;
    }
    return true;
}

std::string ToAnsi(const std::u16string& text) {
    std::string out;
    ToAnsi(text, out);
    return out;
}

// The system copies at most 1023 characters and ends them with a NUL; the
// text is what stands before the first NUL, cut further to whole characters
// that fit in 1023 bytes of the code page the file is kept in.
std::u16string Profile::ReadValue(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& defaultText, const std::u16string& file) {
    wchar_t buffer[kProfileBuffer] = {};
    ::GetPrivateProfileStringW(AsWide(section), AsWide(key), AsWide(defaultText), buffer, kProfileBuffer,
                               AsWide(ProfileFileToUse(file)));
    buffer[kProfileBuffer - 1] = L'\0';
    std::u16string text(reinterpret_cast<const char16_t*>(buffer));
    std::string bytes;
    while (!text.empty() && ToAnsi(text, bytes) && bytes.size() > kProfileValueBytes) {
        const bool pair = text.size() >= 2 && text.back() >= 0xDC00 && text.back() <= 0xDFFF;
        text.resize(text.size() - (pair ? 2 : 1));
    }
    return text;
}

void Profile::WriteValue(const std::u16string& section, const std::u16string& key,
                         const std::u16string& value, const std::u16string& file) {
    if (updating_ && *updating_ == file) {
        writes_.push_back({section, key, value});
        return;
    }
    ::WritePrivateProfileStringW(AsWide(section), AsWide(key), AsWide(value), AsWide(file));
}

void Profile::BeginUpdate(const std::u16string& file) {
    updating_ = file;
    writes_.clear();
}

// The profile functions rewrite the whole file at every call, and a rewrite
// that runs out of disk space leaves the file cut wherever the space ended,
// without reporting it. So the writes go to a copy beside the file, and only
// once there is room for all of them; the copy then replaces the file in one
// step. The copy gets exactly the bytes the profile functions would have
// written to the file itself. When the copy cannot be made or swapped in
// (held by another program, a path too long for its name) while the file is
// still there, the file takes the writes in place, as the profile functions
// would do, and the copy goes. While the file is missing, the copy is never
// deleted: it may hold the only text.
void Profile::CommitUpdate(const std::u16string& file) {
    if (!updating_ || *updating_ != file) return;
    updating_.reset();
    const std::vector<Entry> writes = std::move(writes_);
    writes_.clear();

    if (ProfileFileToUse(file) != file) return;
    const DWORD attributes = ::GetFileAttributesW(AsWide(file));
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) return;
    std::string old;
    if (exists && !ReadAll(file, old)) return;

    // Room for the copy while the old file is still there: its bytes, and
    // every write as a new section with a new key, three bytes a character
    // for any encoding the file may be in, plus the last block's slack.
    ULONGLONG need = old.size() + 8192;
    for (const Entry& w : writes) need += 3 * (w.section.size() + w.key.size() + w.value.size()) + 16;
    ULARGE_INTEGER available;
    if (!::GetDiskFreeSpaceExW(AsWide(FolderOf(file)), &available, nullptr, nullptr) || available.QuadPart < need)
        return;

    const std::u16string copy = CopyOf(file);
    bool made = WriteNew(copy, old);
    for (std::size_t i = 0; made && i < writes.size(); ++i)
        made = ::WritePrivateProfileStringW(AsWide(writes[i].section), AsWide(writes[i].key), AsWide(writes[i].value),
                                            AsWide(copy)) != 0;
    if (made) ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, AsWide(copy));
    // On the disk before the swap, so that a power cut cannot leave a file
    // whose end was never written.
    made = made && FlushToDisk(copy);
    if (made) {
        // ReplaceFile keeps the file's attributes and security.
        if (exists && replace_(AsWide(file), AsWide(copy), nullptr, 0, nullptr, nullptr)) return;
        // No file, or a swap that took it away and then could not move the
        // copy in (ERROR_UNABLE_TO_MOVE_REPLACEMENT): the copy holds the text.
        if (!PathExists(file)) {
            MoveIn(copy, file);
            return;
        }
    }
    for (const Entry& w : writes)
        ::WritePrivateProfileStringW(AsWide(w.section), AsWide(w.key), AsWide(w.value), AsWide(file));
    ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, AsWide(file));
    ::DeleteFileW(AsWide(copy));
}

}  // namespace tv::win32
