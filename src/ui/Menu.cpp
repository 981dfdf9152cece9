#include "ui/Menu.h"

#include "core/App.h"

namespace tv {
std::span<const MenuEntry> MenuTable() { return {}; }
void CreateMenuWindow(App& app) { app.P.CreateMenuWindow(MenuTable()); }
void ShowCommandMenu(App&) {}
void Menu_Click(App&, MenuItem) {}
}  // namespace tv
