#pragma once
#include <string>

namespace tv {

// The pictures as the bytes of an icon file: one 4-bit image with its AND mask
// each, then a 32-bit image with alpha at each true-colour size, with an AND
// mask below 64 pixels and as a compressed PNG from 64 on.
std::string AppIconFile();

}  // namespace tv
