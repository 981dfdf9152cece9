#pragma once
#include <cstdint>

namespace tv {
struct AppContext;

int BandIconIndex(std::int32_t battPer);
void FillTrayRecord(AppContext& app);       // the fixed fields, startup step 11
void UpdateTrayIcon(AppContext& app);
void RefreshTray(AppContext& app);
// Answers whether the click asks for the command menu, which the caller then
// opens: the menu window is already in the foreground for it.
bool TrayCallback(AppContext& app, std::uint32_t mouseMessage);
void PrepareTrayMenu(AppContext& app);
void Zyou_Click(AppContext& app);
void Form2_Unload(AppContext& app);         // deletes the icon and closes the menu window

}  // namespace tv
