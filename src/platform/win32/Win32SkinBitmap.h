#pragma once
// The user's skin file, read by the system's own bitmap loader.

#include "platform/PixelBuffer.h"

#include <string>

namespace tv::win32 {

// Only the top-left maxWidth by maxHeight pixels, as 32-bit top-down rows.
bool LoadSkinBitmap(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out);

}  // namespace tv::win32
