#pragma once
#include <cstdint>

#include "platform/Events.h"

namespace tv {
struct AppContext;

int BandIconIndex(std::int32_t battPer);
// In tray mode: the icon shows the band of the charge and the tip of now, and
// the gadget stays hidden.
void UpdateTrayIcon(AppContext& app);
// In tray mode: the icon shows the band and the tip of now, and comes back if
// the notification area lost it.
void RefreshTray(AppContext& app);
// Answers whether the click asks for the command menu, which the caller then
// opens, for the tray.
bool TrayIcon_Click(AppContext& app, TrayButton button);
void Zyou_Click(AppContext& app);
void Form2_Unload(AppContext& app);         // deletes the icon and closes the menu window

}  // namespace tv
