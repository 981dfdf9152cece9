#include "platform/fake/BmpReader.h"

#include "platform/BmpPixels.h"

namespace tv {

bool ReadBmp(std::string_view bytes, PixelBuffer& out, int maxWidth, int maxHeight) {
    BmpLayout h;
    return ReadBmpLayout(bytes, bytes.size(), h) && ReadBmpPixels(bytes, h, maxWidth, maxHeight, out);
}

}  // namespace tv
