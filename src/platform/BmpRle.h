#pragma once
// The run-length coded pixels of a 4- or 8-bit Windows BMP file.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tv {

// stream: the coded pixels, from the file's pixel offset to its end; bpp 4 or
// 8; width and height: the picture's, stored bottom-up as every coded file is.
// Gives the palette indices of the top-left keepWidth by keepHeight pixels
// (cut to the picture), top row first, and index 0 wherever the stream skips.
// The whole stream is read, up to its end-of-bitmap mark: false, with indices
// left alone, when any run, skip or end-of-line leaves the picture, or the
// stream ends before the mark or inside a run.
bool DecodeBmpRle(std::string_view stream, int bpp, std::int64_t width, std::int64_t height, int keepWidth,
                  int keepHeight, std::vector<std::uint8_t>& indices);

}  // namespace tv
