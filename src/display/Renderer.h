#pragma once
#include <cstdint>

#include "display/StatusTexts.h"

namespace tv {
struct AppContext;

std::int32_t GaugeLevel(std::int32_t battPer);

// The drawing shows the status in the gadget and hands back the texts it
// drew, for the caller to pass on to the tooltip and the tray.
StatusTexts RedrawGadget(AppContext& app);
StatusTexts DrawStatus(AppContext& app);
void DrawAcMark(AppContext& app, std::int32_t acStat);
StatusTexts LoadSkin(AppContext& app);
// The IColor mark switches between the user's sheet and the built-in one.
StatusTexts ToggleUserSkin(AppContext& app);

}  // namespace tv
