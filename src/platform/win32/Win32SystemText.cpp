// Text in the system's ANSI code page, and the profile file that is kept in it.
#include <climits>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Platform.h"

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

// False when the file cannot be created or written whole; denied tells
// that the folder does not let it be created.
bool WriteNew(const std::u16string& path, const std::string& bytes, bool& denied) {
    UniqueFile file(::CreateFileW(AsWide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    denied = !file && ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD put = 0;
    if (!file) return false;
    if (bytes.empty()) return true;
    return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) &&
           put == bytes.size() && ::FlushFileBuffers(file.get());
}

}  // namespace

// Characters the code page lacks become its default character. A text too
// long for the system call, or a call that fails, is reported, never passed
// on as an empty text.
bool Win32Platform::ToAnsi(const std::u16string& text, std::string& out) {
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

bool Win32Platform::FromAnsi(const std::string& bytes, std::u16string& out) {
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

std::string Win32Platform::ToAnsi(const std::u16string& text) {
    std::string out;
    ToAnsi(text, out);
    return out;
}

// The system copies at most 1023 characters and ends them with a NUL; the
// text is what stands before the first NUL, cut further to whole characters
// that fit in 1023 bytes of the code page the file is kept in.
std::u16string Win32Platform::GetProfileString(const std::u16string& section, const std::u16string& key,
                                               const std::u16string& defaultText, const std::u16string& file) {
    wchar_t buffer[kProfileBuffer] = {};
    ::GetPrivateProfileStringW(AsWide(section), AsWide(key), AsWide(defaultText), buffer, kProfileBuffer,
                               AsWide(file));
    buffer[kProfileBuffer - 1] = L'\0';
    std::u16string text(reinterpret_cast<const char16_t*>(buffer));
    std::string bytes;
    while (!text.empty() && ToAnsi(text, bytes) && bytes.size() > kProfileValueBytes) {
        const bool pair = text.size() >= 2 && text.back() >= 0xDC00 && text.back() <= 0xDFFF;
        text.resize(text.size() - (pair ? 2 : 1));
    }
    return text;
}

void Win32Platform::WriteProfileString(const std::u16string& section, const std::u16string& key,
                                       const std::u16string& value, const std::u16string& file) {
    if (profileUpdate_ && *profileUpdate_ == file) {
        profileWrites_.push_back({section, key, value});
        return;
    }
    ::WritePrivateProfileStringW(AsWide(section), AsWide(key), AsWide(value), AsWide(file));
}

void Win32Platform::BeginProfileUpdate(const std::u16string& file) {
    profileUpdate_ = file;
    profileWrites_.clear();
}

// The profile functions rewrite the whole file at every call, and a rewrite
// that runs out of disk space leaves the file cut wherever the space ended,
// without reporting it. So the writes go to a copy beside the file, and only
// once there is room for all of them; the copy then replaces the file in one
// step. The copy gets exactly the bytes the profile functions would have
// written to the file itself.
void Win32Platform::CommitProfileUpdate(const std::u16string& file) {
    if (!profileUpdate_ || *profileUpdate_ != file) return;
    profileUpdate_.reset();
    const std::vector<ProfileWrite> writes = std::move(profileWrites_);
    profileWrites_.clear();

    const DWORD attributes = ::GetFileAttributesW(AsWide(file));
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) return;
    std::string old;
    if (exists && !ReadAll(file, old)) return;

    // Room for the copy while the old file is still there: its bytes, and
    // every write as a new section with a new key, three bytes a character
    // for any encoding the file may be in, plus the last block's slack.
    ULONGLONG need = old.size() + 8192;
    for (const ProfileWrite& w : writes) need += 3 * (w.section.size() + w.key.size() + w.value.size()) + 16;
    ULARGE_INTEGER available;
    if (!::GetDiskFreeSpaceExW(AsWide(FolderOf(file)), &available, nullptr, nullptr) || available.QuadPart < need)
        return;

    const std::u16string copy = file + u".tmp";
    bool denied = false;
    bool done = WriteNew(copy, old, denied);
    // A folder that takes no new file may still hold a file that can be
    // written: that one gets the writes in place, as the profile functions
    // would do, once the room for them is known to be there.
    if (!done && denied && exists) {
        for (const ProfileWrite& w : writes)
            ::WritePrivateProfileStringW(AsWide(w.section), AsWide(w.key), AsWide(w.value), AsWide(file));
        return;
    }
    for (std::size_t i = 0; done && i < writes.size(); ++i)
        done = ::WritePrivateProfileStringW(AsWide(writes[i].section), AsWide(writes[i].key),
                                            AsWide(writes[i].value), AsWide(copy)) != 0;
    if (done) ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, AsWide(copy));
    // ReplaceFile keeps the file's attributes and security; a new file is moved in place.
    if (done)
        done = exists ? ::ReplaceFileW(AsWide(file), AsWide(copy), nullptr, 0, nullptr, nullptr) != 0 ||
                            ::MoveFileExW(AsWide(copy), AsWide(file), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                      : ::MoveFileExW(AsWide(copy), AsWide(file), MOVEFILE_WRITE_THROUGH) != 0;
    if (!done) ::DeleteFileW(AsWide(copy));
}

}  // namespace tv::win32
