#pragma once
#include <span>

#include "platform/Design.h"

namespace tv {
struct App;

using MenuHandler = void (*)(App&);

// The items below the top-level Menu of Form2, in display order; the Layer
// items hang below FS. Every item starts unchecked.
std::span<const MenuEntry> MenuTable();
// What choosing an item runs; nullptr for separators, FS and Menu itself.
MenuHandler MenuClickHandler(MenuItem item);

void CreateMenuWindow(App& app);
void ShowCommandMenu(App& app);
void Menu_Click(App& app, MenuItem item);

}  // namespace tv
