#pragma once
#include <cstdint>

namespace tv {
struct AppContext;

void Placement_MouseDown(AppContext& app, int button, int shift, int x, int y);
void Placement_MouseMove(AppContext& app, int button, int shift, int x, int y);
// Answers whether the release asks for the command menu, which the caller opens.
bool Placement_MouseUp(AppContext& app, int button, int shift, int x, int y);
// The arrow keys move the gadget by one sprite pixel, ten with Shift; the key
// going up drops it, with the snap of a mouse drop. Other keys do nothing.
void Placement_KeyDown(AppContext& app, int keyCode, int shift);
void Placement_KeyUp(AppContext& app, int keyCode);
void SnapToScreen(AppContext& app);
void ClampStartPosition(AppContext& app);
void SetFormAlpha(AppContext& app, std::int32_t alpha);
void Layer_Click(AppContext& app, int n);
void ApplyStartTransparency(AppContext& app);
void HoKo_Click(AppContext& app);

}  // namespace tv
