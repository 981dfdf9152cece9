#include "ui/AgingDialog.h"

#include "core/App.h"

namespace tv {
FormDesign Form4Design() { return {}; }
void ShowAgingDialog(App&) {}
void ShowLowBatteryNotice(App&, std::int32_t) {}
void CommitAgingRate(App&) {}
void Form4_GotFocus(App&) {}
void Form4_QueryUnload(App& app) { app.S.DialogOpen = 0; }
void Form4_ControlClick(App&, Ctl) {}
bool Form4_ControlKeyPress(App&, Ctl, int) { return false; }
}  // namespace tv
