#include "shell/ToolTip.h"

#include "core/App.h"

namespace tv {
void CreateToolTip(App&) {}
void UpdateToolTip(App&, const std::u16string&) {}
}  // namespace tv
