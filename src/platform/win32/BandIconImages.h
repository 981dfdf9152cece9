#pragma once
// The eleven band icons of the tray, Image1(0) to Image1(10), as icon handles.

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

// Icon k (0 to 10) at size by size pixels: the 16-pixel art in whole-pixel
// blocks on a transparent margin, 32 bits with alpha.
UniqueIcon MakeBandIcon(int k, int size);

}  // namespace tv::win32
