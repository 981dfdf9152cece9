#pragma once
// The command menu: the one table of its items and what each runs. It names
// the commands of every feature, so it lives with the program that routes the
// events; the gadget, the tray icon and the keyboard all open it from here.

#include <cstdint>
#include <span>

#include "platform/CommandMenu.h"
#include "platform/Design.h"

namespace tv {
struct App;

// Each handler hands its feature the parts that feature works on.
using MenuHandler = void (*)(App&);

// The items below the top-level Menu of Form2, in display order; the Layer
// items hang below FS. Every item starts unchecked.
std::span<const MenuEntry> MenuTable();
// What choosing an item runs; nullptr for separators, FS and Menu itself.
MenuHandler MenuClickHandler(MenuItem item);

void CreateMenuWindow(App& app);
void ShowCommandMenu(App& app, MenuOpenedBy by);
void Menu_Click(App& app, MenuItem item);

}  // namespace tv
