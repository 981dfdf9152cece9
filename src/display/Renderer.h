/*
 * Draws the gadget from the sprite sheet; LoadSkin refreshes that sheet, then redraws through
 * RedrawGadget.
 */
#pragma once
#include <cstdint>

namespace tv {
struct AppContext;

std::int32_t GaugeLevel(std::int32_t battPer);

void RedrawGadget(AppContext& app);
void DrawStatus(AppContext& app);
void DrawAcMark(AppContext& app, std::int32_t acStat);
void LoadSkin(AppContext& app);
void IColor_Click(AppContext& app);

}  // namespace tv
