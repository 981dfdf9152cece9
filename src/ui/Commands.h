#pragma once
#include <string>
#include <string_view>

namespace tv {
struct App;

void DenP_Click(App& app);
void HardP_Click(App& app);
void PcLock_Click(App& app);
void ScrK_Click(App& app);
void Syouden_Click(App& app);
void LK_Click(App& app);
void BL_Click(App& app);
void BLM_Click(App& app);
void ReadmeOpen_Click(App& app);
void LogOpen_Click(App& app);
void OfSite_Click(App& app);
void End_Click(App& app);
void AutoStart_Click(App& app);
// The start-with-Windows mark shows whether the Startup folder's shortcut starts this program.
void RefreshAutoStartMark(App& app);

// A program or file of the system folder, by its full path.
std::u16string SystemProgramPath(App& app, std::u16string_view fileName);
// rundll32 of the system folder opening a control-panel module on its first page.
std::u16string ControlPanelCommandLine(App& app, std::u16string_view module);

}  // namespace tv
