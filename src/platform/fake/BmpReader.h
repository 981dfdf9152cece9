#pragma once
#include <string_view>

#include "platform/BmpHeader.h"
#include "platform/PixelBuffer.h"

namespace tv {
// The test machine's bitmap loader: reads a Windows BMP (1, 4, 8, 16, 24 or 32
// bits, bottom-up or top-down, 4- or 8-bit run-length coded, with any header
// the skin loader accepts), or only its top-left maxWidth by maxHeight pixels.
// Returns false for a malformed or truncated file and leaves out as it was.
bool ReadBmp(std::string_view bytes, PixelBuffer& out, int maxWidth = kBmpMaxDimension,
             int maxHeight = kBmpMaxDimension);
}  // namespace tv
