#pragma once
#include <cstdint>
#include <string_view>

namespace tv {
struct App;

std::int32_t GaugeLevel(std::int32_t battPer);

void RedrawGadget(App& app);
void DrawStatus(App& app);
void DrawAcMark(App& app, std::int32_t acStat);
void DrawGlyphText(App& app, std::u16string_view text);
void LoadSkin(App& app);
void IColor_Click(App& app);

}  // namespace tv
