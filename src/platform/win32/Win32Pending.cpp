// Platform methods added to the interface whose Win32 bodies are not written yet.
#include "platform/win32/Win32Platform.h"

namespace tv::win32 {}  // namespace tv::win32
