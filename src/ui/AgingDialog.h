#pragma once
#include <cstdint>

#include "platform/Design.h"

namespace tv {
struct App;

FormDesign Form4Design();
void ShowAgingDialog(App& app);
void ShowLowBatteryNotice(App& app, std::int32_t percent);
void CommitAgingRate(App& app);

// Event handlers of Form4 and its controls.
void Form4_GotFocus(App& app);
void Form4_QueryUnload(App& app);
void Form4_ControlClick(App& app, Ctl control);
bool Form4_ControlKeyPress(App& app, Ctl control, int keyAscii);

}  // namespace tv
