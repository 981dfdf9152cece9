#include "shell/HotKeys.h"

#include "core/App.h"

namespace tv {
void RegisterHotKeys(App&) {}
void UnregisterHotKeys(App&) {}
void HookGadget(App&) {}
void UnhookGadget(App&) {}
void GadgetWndProc(App&, std::uint32_t, std::uint64_t) {}
}  // namespace tv
