#include "core/AppContext.h"

namespace tv {

AppContext::AppContext(const Platform& platform)
    : P(platform), Picture1(kCanvasWidth, kCanvasHeight), BackBuffer(kBackBufferWidth, kBackBufferHeight) {}

void MakeTopmost(AppContext& app, FormId form, FormDesignFn design) {
    if (design != nullptr && !app.P.forms.FormExists(form)) app.P.dialogs.CreateForm(form, design());
    app.P.forms.SetTopmost(form);
}

}  // namespace tv
