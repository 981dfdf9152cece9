// Covers tv::ReadBmp, the bitmap reader of the fake platform and the host
// tools, with the header check and the run-length decoder that it shares with
// the Windows skin loader. The shipped program reads a plain skin with the
// system's LoadImageA, which cannot run here;
// tests/win32/Win32ReadersOnFuzzInputsTest.cpp feeds this corpus and broken
// bitmaps through it under Wine.
//
// On arbitrary bytes the reader must reject or read, never touch memory
// outside the file, and leave the output alone on rejection. The canvas's
// part, which is all the skin loader asks for, must be the top-left corner
// of the whole picture, and a file must be refused or read alike either way:
// a broken coded stream is refused even where it lies outside the part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/BmpHeader.h"
#include "platform/fake/BmpReader.h"

namespace {

constexpr int kCanvasW = 200, kCanvasH = 60;

void Check(bool ok, const tv::PixelBuffer& out, int maxW, int maxH) {
    if (!ok && (out.width != 3 || out.height != 2 || out.px.size() != 6 || out.px[5] != 0x123456)) std::abort();
    if (ok && (out.width <= 0 || out.height <= 0 || out.width > maxW || out.height > maxH ||
               out.px.size() != static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tv::PixelBuffer part(3, 2, 0x123456);
    const bool ok = tv::ReadBmp(bytes, part, kCanvasW, kCanvasH);
    Check(ok, part, kCanvasW, kCanvasH);

    // A coded file can claim a picture far larger than itself; read the whole
    // only where that stays small.
    tv::BmpLayout layout;
    if (!tv::ReadBmpLayout(bytes, size, layout) || layout.width * layout.height > (1 << 20)) return 0;
    tv::PixelBuffer whole(3, 2, 0x123456);
    const bool wholeOk = tv::ReadBmp(bytes, whole);
    Check(wholeOk, whole, tv::kBmpMaxDimension, tv::kBmpMaxDimension);
    if (wholeOk != ok) std::abort();
    for (int y = 0; ok && y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            if (part.At(x, y) != whole.At(x, y)) std::abort();
    return 0;
}
