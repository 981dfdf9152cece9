#pragma once
// Text in the system's ANSI code page, and the profile file that is kept in
// it, with the writes that are collected to reach the file together.

#include "platform/Platform.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace tv::win32 {

// Both report a failed conversion: false, and out is left empty.
bool ToAnsi(const std::u16string& text, std::string& out);
bool FromAnsi(const std::string& bytes, std::u16string& out);
// For a text handed to an A function, where an empty text makes the call fail.
std::string ToAnsi(const std::u16string& text);

class Profile final : public tv::Profile {
public:
    // The system's ReplaceFileW unless a test puts a failing one in its place.
    using ReplaceCall = decltype(&::ReplaceFileW);

    explicit Profile(ReplaceCall replace = &::ReplaceFileW) : replace_(replace) {}
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    std::u16string ReadValue(const std::u16string& section, const std::u16string& key,
                             const std::u16string& defaultText, const std::u16string& file) override;
    void WriteValue(const std::u16string& section, const std::u16string& key, const std::u16string& value,
                    const std::u16string& file) override;
    void BeginUpdate(const std::u16string& file) override;
    void CommitUpdate(const std::u16string& file) override;

private:
    struct Entry {
        std::u16string section, key, value;
    };
    ReplaceCall replace_;
    std::optional<std::u16string> updating_;   // the file whose writes are being collected
    std::vector<Entry> writes_;
};

}  // namespace tv::win32
