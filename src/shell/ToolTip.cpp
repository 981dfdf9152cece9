#include "shell/ToolTip.h"

#include "core/AppContext.h"

namespace tv {

// The tip has no text until the first status is drawn.
void CreateToolTip(AppContext& app) { app.P.tip.CreateOverGadget(); }

// Every drawing ends here, after any change of the gadget's height, so the
// tip also follows a change of view.
void UpdateToolTip(AppContext& app, const std::u16string& tipText) { app.P.tip.SetText(tipText); }

}  // namespace tv
