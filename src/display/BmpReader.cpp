#include "display/BmpReader.h"

namespace tv {
bool ReadBmp(std::string_view, PixelBuffer&) { return false; }
}  // namespace tv
