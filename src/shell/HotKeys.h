#pragma once
#include "platform/HotKeys.h"

namespace tv {
struct AppContext;

// What the hot key of that slot does, once the platform has delivered it.
void GadgetWndProc(AppContext& app, HotKeySlot slot);

}  // namespace tv
