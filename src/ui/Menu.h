#pragma once
#include <span>

#include "platform/Design.h"

namespace tv {
struct AppContext;

using MenuHandler = void (*)(AppContext&);

// The items below the top-level Menu of Form2, in display order; the Layer
// items hang below FS. Every item starts unchecked.
std::span<const MenuEntry> MenuTable();
// What choosing an item runs; nullptr for separators, FS and Menu itself.
MenuHandler MenuClickHandler(MenuItem item);

void CreateMenuWindow(AppContext& app);
void ShowCommandMenu(AppContext& app);
void Menu_Click(AppContext& app, MenuItem item);

}  // namespace tv
