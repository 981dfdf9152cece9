#pragma once
// The eleven band icons of the tray, Image1(0) to Image1(10), as icon handles.

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

// Icon k (0 to 10) at 16 by 16 pixels, built from the program's picture data.
UniqueIcon MakeBandIcon(int k);

}  // namespace tv::win32
