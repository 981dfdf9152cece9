// Covers tv::fake::IniRead and IniWrite, the fake platform's profile file,
// which the host tests read tv.ini through. The shipped program uses the
// system's GetPrivateProfileStringA instead;
// tests/win32/Win32ReadersOnFuzzInputsTest.cpp feeds this corpus through it
// under Wine.
//
// On arbitrary file bytes a value written must read back, and reading never
// fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/fake/FakeIni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    (void)tv::fake::IniRead(file, "BCONF", "OLDBATT%", "0");
    (void)tv::fake::IniRead(file, "USER", "NAME", "default");
    const std::string written = tv::fake::IniWrite(file, "FCONF", "LAYERLV", " 3");
    const std::string back = tv::fake::IniRead(written, "FCONF", "LAYERLV", "missing");
    if (back.find('3') == std::string::npos) std::abort();
    return 0;
}
