#include "shell/TrayIcon.h"

#include "core/App.h"

namespace tv {
int BandIconIndex(std::int32_t) { return 0; }
void FillTrayRecord(App&) {}
void UpdateTrayIcon(App&) {}
void RefreshTray(App&) {}
void TrayCallback(App&, std::uint32_t) {}
void ShowTrayMenu(App&) {}
void Zyou_Click(App&) {}
void Form2_Unload(App& app) { app.P.DestroyForm(FormId::Form2); }
}  // namespace tv
