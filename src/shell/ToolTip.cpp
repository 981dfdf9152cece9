#include "shell/ToolTip.h"

namespace tv {

// The tip has no text until the first status is drawn.
void CreateToolTip(Platform& p) { p.tip.CreateOverGadget(); }

// Every drawing ends here, after any change of the gadget's height, so the
// tip also follows a change of view.
void UpdateToolTip(Platform& p, const std::u16string& tipText) { p.tip.SetText(tipText); }

}  // namespace tv
