#pragma once
// A profile-file implementation of our own over the bytes of an INI file,
// following the system's rules: names compared without regard to case, a
// value replaced in place, a new key at the end of its section, a new section
// at the end of the file, values cut to 1023 bytes.
#include <string>
#include <string_view>

namespace tv::fake {

// The value of section/key, or defaultValue when the key is missing; cut to 1023 bytes.
std::string IniRead(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view defaultValue);
// The file's bytes after writing section/key = value (an empty file gets created content).
std::string IniWrite(std::string_view file, std::string_view section, std::string_view key,
                     std::string_view value);

}  // namespace tv::fake
