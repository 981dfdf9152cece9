/*
 * Creates the gadget's tooltip first; updates then renew rectangle and text.
 */
#pragma once
#include <string>

namespace tv {
struct AppContext;

void CreateToolTip(AppContext& app);
void UpdateToolTip(AppContext& app, const std::u16string& tipText);

}  // namespace tv
