#pragma once
// The command menu: the one table of its items and what each runs. It names
// the commands of every feature, so it lives with the program that routes the
// events; the gadget, the tray icon and the keyboard all open it from here.

#include <cstdint>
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
// From the keyboard the menu opens at the gadget, as the system places a
// context menu opened from the keyboard; from the mouse, at the cursor.
enum class MenuOpenedBy : std::uint8_t { Mouse, Keyboard };
void ShowCommandMenu(AppContext& app, MenuOpenedBy by = MenuOpenedBy::Mouse);
void Menu_Click(AppContext& app, MenuItem item);
// Switches the sheet and passes the texts of the new drawing on.
void IColor_Click(AppContext& app);
// Opens the power log's chart window, or brings it to the front.
void LogChart_Click(AppContext& app);

}  // namespace tv
