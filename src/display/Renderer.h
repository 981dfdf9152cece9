#pragma once
#include <cstdint>

#include "core/FilePaths.h"
#include "core/PowerSample.h"
#include "display/GadgetView.h"
#include "display/StatusTexts.h"
#include "platform/Platform.h"

namespace tv {

std::int32_t GaugeLevel(std::int32_t battPer);

// The drawing shows the status in the gadget and hands back the texts it
// drew, for the caller to pass on to the tooltip and the tray.
StatusTexts RedrawGadget(Platform& p, GadgetView& view, const PowerSample& sample);
StatusTexts DrawStatus(GadgetView& view, const PowerSample& sample);
void DrawAcMark(GadgetView& view, std::int32_t acStat);
StatusTexts LoadSkin(Platform& p, GadgetView& view, const PowerSample& sample, const FilePaths& paths);
// The IColor mark switches between the user's sheet and the built-in one.
StatusTexts ToggleUserSkin(Platform& p, GadgetView& view, const PowerSample& sample, const FilePaths& paths);

}  // namespace tv
