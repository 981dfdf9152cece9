/*
 * Sizes the shared pixel buffers when the context is built, and creates a missing dialog before
 * raising it topmost.
 */
#include "core/AppContext.h"

namespace tv {

AppContext::AppContext(Platform& platform)
    : P(platform), Picture1(kCanvasWidth, kCanvasHeight), BackBuffer(kBackBufferWidth, kBackBufferHeight) {}

void MakeTopmost(AppContext& app, FormId form, FormDesignFn design) {
    if (design != nullptr && !app.P.FormExists(form)) app.P.CreateForm(form, design());
    app.P.SetTopmost(form);
}

}  // namespace tv
