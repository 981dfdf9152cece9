/*
 * Declares the version dialog: the design of its window, the call that opens it, and the handlers
 * its form and control events go to.
 */
#pragma once
#include "platform/Design.h"

namespace tv {
struct AppContext;

FormDesign Form3Design();
void ShowVersionDialog(AppContext& app);

// Event handlers of Form3 and its controls.
void Form3_Load(AppContext& app);
void Form3_Activate(AppContext& app);
void Form3_GotFocus(AppContext& app);
void Form3_KeyPress(AppContext& app, int keyAscii);
// Clears the DialogOpen flag that ShowVersionDialog sets.
void Form3_QueryUnload(AppContext& app);
void Form3_ControlClick(AppContext& app, Ctl control);
void Form3_ControlDblClick(AppContext& app, Ctl control);
void Form3_ControlGotFocus(AppContext& app, Ctl control);
bool Form3_ControlKeyPress(AppContext& app, Ctl control, int keyAscii);

}  // namespace tv
