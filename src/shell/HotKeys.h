#pragma once
#include <cstdint>

namespace tv {
struct App;

void RegisterHotKeys(App& app);
void UnregisterHotKeys(App& app);
void HookGadget(App& app);
void UnhookGadget(App& app);
void GadgetWndProc(App& app, std::uint32_t message, std::uint64_t wParam);

}  // namespace tv
