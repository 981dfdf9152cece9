#pragma once
#include <string_view>

#include "platform/PixelBuffer.h"

namespace tv {
// The test machine's bitmap loader: reads an uncompressed Windows BMP (1, 4, 8,
// 16, 24 or 32 bits, bottom-up or top-down). Returns false for a malformed or
// truncated file and leaves out as it was.
bool ReadBmp(std::string_view bytes, PixelBuffer& out);
}  // namespace tv
