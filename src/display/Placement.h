#pragma once
#include <cstdint>

namespace tv {
struct App;

void Placement_MouseDown(App& app, int button, int shift, int x, int y);
void Placement_MouseMove(App& app, int button, int shift, int x, int y);
void Placement_MouseUp(App& app, int button, int shift, int x, int y);
void SnapToScreen(App& app);
void ClampStartPosition(App& app);
void SetFormAlpha(App& app, std::int32_t alpha);
void Layer_Click(App& app, int n);
void ApplyStartTransparency(App& app);
void HoKo_Click(App& app);

}  // namespace tv
