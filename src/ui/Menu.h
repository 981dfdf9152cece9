#pragma once
#include <span>

#include "platform/Design.h"

namespace tv {
struct App;

std::span<const MenuEntry> MenuTable();
void CreateMenuWindow(App& app);
void ShowCommandMenu(App& app);
void Menu_Click(App& app, MenuItem item);

}  // namespace tv
