/*
 * Registers Win-key shortcuts and runs their actions from messages of the hooked gadget window.
 */
#pragma once
#include <cstdint>

namespace tv {
struct AppContext;

void RegisterHotKeys(AppContext& app);
void UnregisterHotKeys(AppContext& app);
void HookGadget(AppContext& app);
void UnhookGadget(AppContext& app);
void GadgetWndProc(AppContext& app, std::uint32_t message, std::uint64_t wParam);

}  // namespace tv
