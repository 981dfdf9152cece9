#pragma once
// The command menu: the one table of its items and what each runs. It names
// the commands of every feature, so it lives with the program that routes the
// events; the gadget, the tray icon and the keyboard all open it from here.

#include <cstdint>
#include <span>

#include "platform/CommandMenu.h"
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
void ShowCommandMenu(AppContext& app, MenuOpenedBy by);
void Menu_Click(AppContext& app, MenuItem item);
// Switches the sheet and passes the texts of the new drawing on.
void IColor_Click(AppContext& app);
// Opens the power log's chart window, or brings it to the front.
void LogChart_Click(AppContext& app);

}  // namespace tv
