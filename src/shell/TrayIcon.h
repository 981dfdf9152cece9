#pragma once
#include <cstdint>
#include <string>

#include "platform/Events.h"
#include "platform/Platform.h"

namespace tv {

int BandIconIndex(std::int32_t battPer);
// In tray mode: the icon shows the band of the charge and the tip of now, and
// the gadget stays hidden.
void UpdateTrayIcon(Platform& p, std::int32_t battPer, const std::u16string& tip);
// In tray mode: the icon shows the band and the tip of now, and comes back if
// the notification area lost it.
void RefreshTray(Platform& p, std::int32_t battPer, const std::u16string& tip);
// Answers whether the click asks for the command menu, which the caller then
// opens, for the tray. The caller passes no click on while a dialog is open.
bool TrayCallback(Platform& p, TrayButton button);
void Zyou_Click(Platform& p, std::int32_t battPer, const std::u16string& tip);
void Form2_Unload(Platform& p);  // deletes the icon and closes the menu window

}  // namespace tv
