// Text in the system's ANSI code page, and the profile file that is kept in it.
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Platform.h"

namespace tv::win32 {

namespace {

constexpr DWORD kProfileBuffer = 1024;

}  // namespace

// Characters the code page lacks become its default character.
std::string Win32Platform::ToAnsi(const std::u16string& text) {
    if (text.empty()) return {};
    const int wideLength = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(CP_ACP, 0, AsWide(text), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, AsWide(text), wideLength, out.data(), length, nullptr, nullptr);
    return out;
}

std::u16string Win32Platform::FromAnsi(const std::string& bytes) {
    if (bytes.empty()) return {};
    const int byteLength = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteLength, nullptr, 0);
    if (length <= 0) return {};
    std::u16string out(static_cast<std::size_t>(length), u'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), byteLength, reinterpret_cast<wchar_t*>(out.data()), length);
    return out;
}

// The system copies at most 1023 bytes and ends them with a NUL; the text is
// what stands before the first NUL.
std::u16string Win32Platform::GetProfileString(const std::u16string& section, const std::u16string& key,
                                               const std::u16string& defaultText, const std::u16string& file) {
    char buffer[kProfileBuffer] = {};
    ::GetPrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), ToAnsi(defaultText).c_str(), buffer,
                               kProfileBuffer, ToAnsi(file).c_str());
    buffer[kProfileBuffer - 1] = '\0';
    return FromAnsi(buffer);
}

void Win32Platform::WriteProfileString(const std::u16string& section, const std::u16string& key,
                                       const std::u16string& value, const std::u16string& file) {
    ::WritePrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), ToAnsi(value).c_str(),
                                 ToAnsi(file).c_str());
}

}  // namespace tv::win32
