#include "platform/fake/FakeFiles.h"

#include <algorithm>

namespace tv::fake {

bool FakeFiles::FileExists(const std::u16string& path) { return disk.count(path) != 0; }
std::int64_t FakeFiles::FileLength(const std::u16string& path) {
    auto it = disk.find(path);
    return it == disk.end() ? -1 : static_cast<std::int64_t>(it->second.bytes.size());
}
FileError FakeFiles::RenameFile(const std::u16string& from, const std::u16string& to) {
    journal_.Note("RenameFile", from, to);
    auto it = disk.find(from);
    if (it == disk.end()) return FileError::NotFound;
    if (it->second.locked) return FileError::PermissionDenied;
    if (disk.count(to)) return FileError::Other;  // the target exists
    disk[to] = it->second;
    disk.erase(from);
    return FileError::None;
}
FileError FakeFiles::OpenForReadWrite(const std::u16string& path, FileHandle& out) {
    journal_.Note("OpenForReadWrite", path);
    out = 0;
    auto it = disk.find(path);
    if (it != disk.end() && it->second.locked) return FileError::PermissionDenied;
    if (it == disk.end()) disk[path] = FakeFile{};
    out = nextHandle_++;
    handles_[out] = path;
    return FileError::None;
}
FileError FakeFiles::ReadWholeFile(FileHandle file, std::string& bytes) {
    auto h = handles_.find(file);
    if (h == handles_.end()) return FileError::Other;
    if (disk[h->second].readError != FileError::None) return disk[h->second].readError;
    bytes = disk[h->second].bytes;
    return FileError::None;
}
FileError FakeFiles::WriteFromStart(FileHandle file, const std::string& bytes) {
    journal_.Note("WriteFromStart", file, bytes);
    auto h = handles_.find(file);
    if (h == handles_.end()) return FileError::Other;
    FakeFile& f = disk[h->second];
    if (f.bytes.size() < bytes.size()) f.bytes.resize(bytes.size(), kReservedFill);
    if (f.writeStopsAfterRoom) return FileError::Other;
    std::copy(bytes.begin(), bytes.end(), f.bytes.begin());
    return FileError::None;
}
FileError FakeFiles::SetFileLength(FileHandle file, std::int64_t length) {
    journal_.Note("SetFileLength", file, length);
    auto h = handles_.find(file);
    if (h == handles_.end() || length < 0) return FileError::Other;
    disk[h->second].bytes.resize(static_cast<std::size_t>(length));
    return FileError::None;
}
void FakeFiles::CloseFile(FileHandle file) {
    journal_.Note("CloseFile", file);
    handles_.erase(file);
}

bool FakeFiles::ToAnsi(const std::u16string& text, std::string& out) {
    out = in.toAnsiFails ? std::string() : Ansi(text);
    return !in.toAnsiFails;
}
bool FakeFiles::FromAnsi(const std::string& bytes, std::u16string& out) {
    out = in.fromAnsiFails ? std::u16string() : Utf16(bytes);
    return !in.fromAnsiFails;
}
std::string FakeFiles::Ansi(const std::u16string& text) {
    std::string out = Utf8(text);
    // U+FFFD has no place in the fake code page: it becomes the default character.
    std::string r;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i + 2 < out.size() && out.compare(i, 3, "\xEF\xBF\xBD") == 0) {
            r += '?';
            i += 2;
        } else {
            r += out[i];
        }
    }
    return r;
}

}  // namespace tv::fake
