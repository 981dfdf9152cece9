#pragma once
#include <cstdint>

namespace tv {
struct App;

int BandIconIndex(std::int32_t battPer);
void FillTrayRecord(App& app);       // the fixed fields, startup step 11
void UpdateTrayIcon(App& app);
void RefreshTray(App& app);
void TrayCallback(App& app, std::uint32_t mouseMessage);
void ShowTrayMenu(App& app);
void Zyou_Click(App& app);
void Form2_Unload(App& app);         // deletes the icon and closes the menu window

}  // namespace tv
