#include "display/Placement.h"

#include "core/App.h"

namespace tv {
void Placement_MouseDown(App&, int, int, int, int) {}
void Placement_MouseMove(App&, int, int, int, int) {}
void Placement_MouseUp(App&, int, int, int, int) {}
void SnapToScreen(App&) {}
void ClampStartPosition(App&) {}
void SetFormAlpha(App&, std::int32_t) {}
void Layer_Click(App&, int) {}
void ApplyStartTransparency(App&) {}
void HoKo_Click(App&) {}
}  // namespace tv
