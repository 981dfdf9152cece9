#pragma once
#include <cstdint>

#include "display/GadgetView.h"
#include "platform/Platform.h"

namespace tv {

void Placement_MouseDown(Platform& p, GadgetView& view, int button, int shift, int x, int y);
void Placement_MouseMove(Platform& p, const GadgetView& view, int button, int shift, int x, int y);
// Answers whether the release was of the right button, which asks for the
// command menu; the caller opens it.
bool Placement_MouseUp(Platform& p, GadgetView& view, int button, int shift, int x, int y);
// The arrow keys move the gadget by one sprite pixel, ten with Shift; the key
// going up drops it, with the snap of a mouse drop. Other keys do nothing.
void Placement_KeyDown(Platform& p, const GadgetView& view, int keyCode, int shift);
void Placement_KeyUp(Platform& p, const GadgetView& view, int keyCode);
void SnapToScreen(Platform& p, const GadgetView& view);
void ClampStartPosition(Platform& p, const GadgetView& view);
void SetFormAlpha(Platform& p, std::int32_t alpha);
void Layer_Click(Platform& p, GadgetView& view, int n);
void ApplyStartTransparency(Platform& p, const GadgetView& view, const OsVersion& os);
void HoKo_Click(Platform& p);

}  // namespace tv
