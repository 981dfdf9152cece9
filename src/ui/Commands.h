#pragma once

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

}  // namespace tv
