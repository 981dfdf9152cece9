#include "ui/Commands.h"

#include "core/App.h"

namespace tv {
void DenP_Click(App&) {}
void HardP_Click(App&) {}
void PcLock_Click(App&) {}
void ScrK_Click(App&) {}
void Syouden_Click(App&) {}
void LK_Click(App&) {}
void BL_Click(App&) {}
void BLM_Click(App&) {}
void ReadmeOpen_Click(App&) {}
void LogOpen_Click(App&) {}
void OfSite_Click(App&) {}
void End_Click(App& app) { app.P.CloseForm(FormId::Form1); }
}  // namespace tv
