#include "shell/ToolTip.h"

#include "core/AppContext.h"

namespace tv {

// The tool covers the gadget's client area; it has no text until the first
// status is drawn. A failed creation leaves TipWnd 0 and the messages go nowhere.
void CreateToolTip(AppContext& app) {
    app.S.TipWnd = app.P.tip.CreateToolTipWindow(FormId::Form1);
    app.P.tip.ToolTipAddTool(app.S.TipWnd, FormId::Form1, app.P.forms.ClientArea(FormId::Form1));
}

// The rectangle is renewed with the text, so a change of view also moves the tool.
void UpdateToolTip(AppContext& app, const std::u16string& tipText) {
    const Rect client = app.P.forms.ClientArea(FormId::Form1);
    app.P.tip.ToolTipNewRect(app.S.TipWnd, FormId::Form1, client);
    app.P.tip.ToolTipUpdateText(app.S.TipWnd, FormId::Form1, client, tipText);
}

}  // namespace tv
