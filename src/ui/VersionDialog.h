#pragma once
#include "platform/Design.h"

namespace tv {
struct App;

FormDesign Form3Design();
void ShowVersionDialog(App& app);

// Event handlers of Form3 and its controls.
void Form3_Load(App& app);
void Form3_Activate(App& app);
void Form3_GotFocus(App& app);
void Form3_KeyPress(App& app, int keyAscii);
void Form3_QueryUnload(App& app);
void Form3_ControlClick(App& app, Ctl control);
void Form3_ControlDblClick(App& app, Ctl control);
void Form3_ControlGotFocus(App& app, Ctl control);
bool Form3_ControlKeyPress(App& app, Ctl control, int keyAscii);

}  // namespace tv
