#pragma once
// The pixels of a Windows BMP file whose headers have been checked.

#include <string_view>

#include "platform/BmpHeader.h"
#include "platform/PixelBuffer.h"

namespace tv {

// file: the whole file; layout: what ReadBmpLayout found in it. Gives only the
// top-left part, at most maxWidth by maxHeight, as 0x00RRGGBB rows, top row
// first. False, with out left alone, when a run-length coded stream is broken
// anywhere, even outside that part, or a bit-field mask has gaps.
bool ReadBmpPixels(std::string_view file, const BmpLayout& layout, int maxWidth, int maxHeight, PixelBuffer& out);

}  // namespace tv
