#include "core/Topmost.h"

namespace tv {

void MakeTopmost(Platform& p, FormId form, FormDesignFn design) {
    if (design != nullptr && !p.forms.FormExists(form)) p.dialogs.CreateForm(form, design());
    p.forms.SetTopmost(form);
}

}  // namespace tv
