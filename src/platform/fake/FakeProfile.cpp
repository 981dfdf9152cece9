/*
 * Reads and writes settings as INI bytes on the fake disk. Between BeginUpdate and CommitUpdate,
 * writes to that one file collect in a staged copy while reads still see the disk; writes to other
 * files go straight through.
 */
#include "platform/fake/FakeProfile.h"

#include "platform/fake/FakeIni.h"

namespace tv::fake {

std::u16string FakeProfile::ReadValue(const std::u16string& section, const std::u16string& key,
                                      const std::u16string& defaultText, const std::u16string& file) {
    auto it = files_.disk.find(file);
    // A missing or locked file reads as empty, so IniRead falls back to the default text.
    const std::string content = it == files_.disk.end() || it->second.locked ? std::string() : it->second.bytes;
    std::string value =
        IniRead(content, FakeFiles::Ansi(section), FakeFiles::Ansi(key), FakeFiles::Ansi(defaultText));
    if (value.size() > 1023) value.resize(1023);
    // The value ends at its first NUL byte, as a C string would.
    if (auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
    return Utf16(value);
}
void FakeProfile::WriteValue(const std::u16string& section, const std::u16string& key, const std::u16string& value,
                             const std::u16string& file) {
    journal_.Note("WriteValue", section, key, value, file);
    if (update_ && update_->first == file) {
        FakeFile& staged = update_->second;
        staged.bytes = IniWrite(staged.bytes, FakeFiles::Ansi(section), FakeFiles::Ansi(key), FakeFiles::Ansi(value));
        return;
    }
    auto it = files_.disk.find(file);
    if (it != files_.disk.end() && it->second.locked) return;
    const std::string content = it == files_.disk.end() ? std::string() : it->second.bytes;
    files_.disk[file].bytes = IniWrite(content, FakeFiles::Ansi(section), FakeFiles::Ansi(key), FakeFiles::Ansi(value));
}
void FakeProfile::BeginUpdate(const std::u16string& file) {
    journal_.Note("BeginUpdate", file);
    auto it = files_.disk.find(file);
    // Replaces an update still open, whichever file it was for, and its staged writes are lost.
    update_.emplace(file, it == files_.disk.end() ? FakeFile{} : it->second);
}
void FakeProfile::CommitUpdate(const std::u16string& file) {
    journal_.Note("CommitUpdate", file);
    // A commit for another file leaves the open update as it is.
    if (!update_ || update_->first != file) return;
    auto it = files_.disk.find(file);
    const bool locked = it != files_.disk.end() && it->second.locked;
    if (!locked && !in.commitFails) files_.disk[file] = update_->second;
    // The staged copy is dropped even when it was not stored, so a second commit does nothing.
    update_.reset();
}

}  // namespace tv::fake
