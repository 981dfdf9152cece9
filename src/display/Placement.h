/*
 * Moves the gadget window by mouse, keeps it on screen and sets its transparency; press, move and
 * release share the drag state held in AppContext.
 */
#pragma once
#include <cstdint>

namespace tv {
struct AppContext;

void Placement_MouseDown(AppContext& app, int button, int shift, int x, int y);
void Placement_MouseMove(AppContext& app, int button, int shift, int x, int y);
void Placement_MouseUp(AppContext& app, int button, int shift, int x, int y);
void SnapToScreen(AppContext& app);
void ClampStartPosition(AppContext& app);
void SetFormAlpha(AppContext& app, std::int32_t alpha);
void Layer_Click(AppContext& app, int n);
void ApplyStartTransparency(AppContext& app);
void HoKo_Click(AppContext& app);

}  // namespace tv
