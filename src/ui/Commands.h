#pragma once
#include <string>
#include <string_view>

namespace tv {
struct AppContext;

void DenP_Click(AppContext& app);
void HardP_Click(AppContext& app);
void PcLock_Click(AppContext& app);
void ScrK_Click(AppContext& app);
void Syouden_Click(AppContext& app);
void LK_Click(AppContext& app);
void BL_Click(AppContext& app);
void BLM_Click(AppContext& app);
void ReadmeOpen_Click(AppContext& app);
void LogOpen_Click(AppContext& app);
void OfSite_Click(AppContext& app);
void End_Click(AppContext& app);
void AutoStart_Click(AppContext& app);
// The start-with-Windows mark shows whether the Startup folder's shortcut starts this program.
void RefreshAutoStartMark(AppContext& app);

// A program or file of the system folder, by its full path.
std::u16string SystemProgramPath(AppContext& app, std::u16string_view fileName);
// rundll32 of the system folder opening a control-panel module on its first page.
std::u16string ControlPanelCommandLine(AppContext& app, std::u16string_view module);

}  // namespace tv
