#pragma once
#include <string>
#include <string_view>

#include "core/FilePaths.h"
#include "core/PowerSample.h"
#include "log/PowerLog.h"
#include "platform/Platform.h"

namespace tv {

void DenP_Click(Platform& p);
void HardP_Click(Platform& p);
void PcLock_Click(Platform& p);
void ScrK_Click(Platform& p);
void Syouden_Click(Platform& p);
void LK_Click(Platform& p, PowerLog& log, const PowerSample& sample);
void BL_Click(Platform& p, PowerLog& log, const PowerSample& sample);
void BLM_Click(Platform& p);
void ReadmeOpen_Click(Platform& p, const FilePaths& paths);
void LogOpen_Click(Platform& p, PowerLog& log, const PowerSample& sample, const FilePaths& paths);
void OfSite_Click(Platform& p);
void End_Click(Platform& p);
void AutoStart_Click(Platform& p);
// The start-with-Windows mark shows whether the Startup folder's shortcut starts this program.
void RefreshAutoStartMark(Platform& p);

// A program or file of the system folder, by its full path.
std::u16string SystemProgramPath(Platform& p, std::u16string_view fileName);
// rundll32 of the system folder opening a control-panel module on its first page.
std::u16string ControlPanelCommandLine(Platform& p, std::u16string_view module);

}  // namespace tv
