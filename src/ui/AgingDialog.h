#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/PowerSample.h"
#include "log/PowerLog.h"
#include "platform/Design.h"
#include "platform/Platform.h"
#include "ui/DialogState.h"

namespace tv {

FormDesign Form4Design();
// The texts of Label1: the aging-rate prompt, and the notice for a percentage.
std::u16string AgingPrompt();
std::u16string NoticeMessage(std::int32_t percent);
void ShowAgingDialog(Platform& p, DialogState& dialogs, const PowerSample& sample);
void ShowLowBatteryNotice(Platform& p, DialogState& dialogs, std::int32_t percent);
// A valid entry becomes the aging rate, is logged and closes the window.
void CommitAgingRate(Platform& p, PowerSample& sample, PowerLog& log);

// The leading decimal number of a text (sign, digits, fraction), 0 when there is none.
double LeadingNumber(const std::u16string& text);
// The aging rate an entry gives, or nothing when it lies outside 0 to 100.
std::optional<std::int16_t> AgingRateFromText(const std::u16string& text);

// Event handlers of Form4 and its controls.
void Form4_GotFocus(Platform& p);
void Form4_QueryUnload(DialogState& dialogs);
void Form4_ControlClick(Platform& p, const DialogState& dialogs, PowerSample& sample, PowerLog& log, Ctl control);
bool Form4_ControlKeyPress(Platform& p, PowerSample& sample, PowerLog& log, Ctl control, int keyAscii);

// Closes whichever dialog is still open when the program ends, committing
// nothing, so that no window outlives the gadget.
void CloseDialogsForExit(Platform& p);

}  // namespace tv
