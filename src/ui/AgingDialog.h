#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Design.h"

namespace tv {
struct AppContext;

FormDesign Form4Design();
// The texts of Label1: the aging-rate prompt, and the notice for a percentage.
std::u16string AgingPrompt();
std::u16string NoticeMessage(std::int32_t percent);
void ShowAgingDialog(AppContext& app);
void ShowLowBatteryNotice(AppContext& app, std::int32_t percent);
void CommitAgingRate(AppContext& app);

// The leading decimal number of a text (sign, digits, fraction), 0 when there is none.
double LeadingNumber(const std::u16string& text);
// The aging rate an entry gives, or nothing when it lies outside 0 to 100.
std::optional<std::int16_t> AgingRateFromText(const std::u16string& text);

// Event handlers of Form4 and its controls.
void Form4_GotFocus(AppContext& app);
void Form4_QueryUnload(AppContext& app);
void Form4_ControlClick(AppContext& app, Ctl control);
bool Form4_ControlKeyPress(AppContext& app, Ctl control, int keyAscii);

// Closes whichever dialog is still open when the program ends, committing
// nothing, so that no window outlives the gadget.
void CloseDialogsForExit(AppContext& app);

}  // namespace tv
