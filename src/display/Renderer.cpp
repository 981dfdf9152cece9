#include "display/Renderer.h"

#include "core/App.h"

namespace tv {
std::int32_t GaugeLevel(std::int32_t) { return -1; }
void RedrawGadget(App&) {}
void DrawStatus(App&) {}
void DrawAcMark(App&, std::int32_t) {}
void DrawGlyphText(App&, std::u16string_view) {}
void LoadSkin(App&) {}
void IColor_Click(App&) {}
}  // namespace tv
