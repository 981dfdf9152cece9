// Covers tv::ReadBmp, the bitmap reader of the fake platform and the host
// tools, and the header check that it shares with the Windows skin loader.
// The shipped program reads the skin with the system's LoadImageA, which
// cannot run here; tests/win32/Win32ReadersOnFuzzInputsTest.cpp feeds this
// corpus and broken bitmaps through it under Wine.
//
// On arbitrary bytes the reader must reject or read, never touch memory
// outside the file, and leave the output alone on rejection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/fake/BmpReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tv::PixelBuffer out(3, 2, 0x123456);
    const bool ok = tv::ReadBmp(std::string_view(reinterpret_cast<const char*>(data), size), out);
    if (!ok && (out.width != 3 || out.height != 2 || out.px.size() != 6 || out.px[5] != 0x123456)) std::abort();
    if (ok && out.px.size() != static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height)) std::abort();
    return 0;
}
