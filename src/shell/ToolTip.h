#pragma once
#include <string>

namespace tv {
struct App;

void CreateToolTip(App& app);
void UpdateToolTip(App& app, const std::u16string& tipText);

}  // namespace tv
