#include "ui/VersionDialog.h"

#include "core/App.h"

namespace tv {
FormDesign Form3Design() { return {}; }
void ShowVersionDialog(App&) {}
void Form3_Load(App&) {}
void Form3_Activate(App&) {}
void Form3_GotFocus(App&) {}
void Form3_KeyPress(App&, int) {}
void Form3_QueryUnload(App& app) { app.S.DialogOpen = 0; }
void Form3_ControlClick(App&, Ctl) {}
void Form3_ControlDblClick(App&, Ctl) {}
void Form3_ControlGotFocus(App&, Ctl) {}
bool Form3_ControlKeyPress(App&, Ctl, int) { return false; }
}  // namespace tv
