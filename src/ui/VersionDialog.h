#pragma once
#include "platform/Design.h"
#include "platform/Platform.h"
#include "ui/DialogState.h"

namespace tv {

FormDesign Form3Design();
void ShowVersionDialog(Platform& p, DialogState& dialogs);

// Event handlers of Form3 and its controls.
void Form3_Load(Platform& p, const DialogState& dialogs);
void Form3_Activate(Platform& p);
void Form3_GotFocus(Platform& p);
void Form3_KeyPress(Platform& p, int keyAscii);
void Form3_QueryUnload(DialogState& dialogs);
void Form3_ControlClick(Platform& p, Ctl control);
void Form3_ControlDblClick(Platform& p, const DialogState& dialogs, Ctl control);
void Form3_ControlGotFocus(Platform& p, Ctl control);
bool Form3_ControlKeyPress(Platform& p, DialogState& dialogs, Ctl control, int keyAscii);

}  // namespace tv
