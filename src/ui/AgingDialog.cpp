#include "ui/AgingDialog.h"

#include <cmath>
#include <string>

#include "core/Topmost.h"
#include "log/PowerLog.h"
#include "resources/Texts.h"
#include "settings/ValueForms.h"

namespace tv {

namespace {

constexpr FormId kForm = FormId::Form4;

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

void CloseForm4(Platform& p) { p.forms.CloseForm(kForm); }

}  // namespace

FormDesign Form4Design() {
    FormDesign d;
    d.caption = Text(TextId::NoticeTitle);  // replaced by each set-up before the window is shown
    d.width = 3900;
    d.height = 1935;
    d.controls = {
        {Ctl::Label1, ControlKind::Label, u"", 135, 90, 3750, 735, 1, 0},
        {Ctl::Text1, ControlKind::Edit, u"", 1350, 990, 1095, 285, 0, kRightAlign},
        {Ctl::Command1, ControlKind::Button, Text(TextId::ButtonOK), 495, 1440, 1260, 310, 2, kDefaultButton},
        {Ctl::Command2, ControlKind::Button, Text(TextId::ButtonCancel), 2070, 1440, 1260, 310, 3, 0},
    };
    return d;
}

std::u16string AgingPrompt() { return Text(TextId::AgingPrompt); }

std::u16string NoticeMessage(std::int32_t percent) {
    return FormatText(TextId::NoticeMessage, {Ascii(std::to_string(percent))});
}

// The layout is left as it is: the design's, or the notice's when the notice
// is still open and is being turned into the aging-rate dialog.
void ShowAgingDialog(Platform& p, DialogState& dialogs, const PowerSample& sample) {
    MakeTopmost(p, kForm, &Form4Design);
    // Without its window the flag would stop drags, the mouse menu and the
    // tray icon for the rest of the run.
    if (!p.forms.FormExists(kForm)) return;
    dialogs.Opened(DialogKind::AgingRate);
    p.dialogs.SetControlText(kForm, Ctl::Text1, Ascii(std::to_string(sample.AgingRate())));
    p.forms.SetFormCaption(kForm, Text(TextId::AgingTitle));
    p.dialogs.SetControlText(kForm, Ctl::Label1, AgingPrompt());
    p.forms.ShowForm(kForm);
}

void ShowLowBatteryNotice(Platform& p, DialogState& dialogs, std::int32_t percent) {
    MakeTopmost(p, kForm, &Form4Design);
    if (!p.forms.FormExists(kForm)) return;
    dialogs.Opened(DialogKind::Notice);
    // The label keeps its size, so the smaller window cuts it off.
    p.dialogs.MoveControl(kForm, Ctl::Label1, 180, 180);
    p.forms.SetFormWidth(kForm, 2400);
    p.forms.SetFormHeight(kForm, 1400);
    p.dialogs.SetControlVisible(kForm, Ctl::Text1, false);
    p.dialogs.SetControlVisible(kForm, Ctl::Command2, false);
    p.dialogs.MoveControl(kForm, Ctl::Command1, 530, 530);
    p.forms.SetFormCaption(kForm, Text(TextId::NoticeTitle));
    p.dialogs.SetControlText(kForm, Ctl::Label1, NoticeMessage(percent));
    // Someone typing in another program would otherwise type into the notice,
    // and an Enter would close it unread: it comes up on top and waits there.
    if (p.gadget.AnotherProgramHasKeyboard())
        p.forms.ShowFormWithoutActivating(kForm);
    else
        p.forms.ShowForm(kForm);
}

// However long the fraction, the number is the nearest double, so a pasted
// half with trailing zeros is still exactly a half.
double LeadingNumber(const std::u16string& text) { return ReadPlainDecimal(text); }

std::optional<std::int16_t> AgingRateFromText(const std::u16string& text) {
    const double v = LeadingNumber(text);
    if (!(v >= 0 && v <= 100)) return std::nullopt;
    return static_cast<std::int16_t>(RoundHalfEven(v));
}

void CommitAgingRate(Platform& p, PowerSample& sample, PowerLog& log) {
    const std::u16string text = p.dialogs.GetControlText(kForm, Ctl::Text1);
    if (text.empty()) return;
    const std::optional<std::int16_t> rate = AgingRateFromText(text);
    if (!rate) {
        // No message: the entry is selected so that the user can type over it.
        // In the notice layout the box is hidden and the focus simply fails.
        p.dialogs.SelectText(kForm, Ctl::Text1, 0, static_cast<int>(text.size()));
        p.dialogs.FocusControl(kForm, Ctl::Text1);
        return;
    }
    sample.SetAgingRate(*rate);
    LogEvent(p, log, sample, LogCode::BatteryPercent);
    CloseForm4(p);
}

void Form4_GotFocus(Platform& p) {
    p.dialogs.AcceptDigitsOnly(kForm, Ctl::Text1);
    const int length = static_cast<int>(p.dialogs.GetControlText(kForm, Ctl::Text1).size());
    p.dialogs.SelectText(kForm, Ctl::Text1, 0, length);
    if (!p.dialogs.FocusControl(kForm, Ctl::Text1)) p.dialogs.FocusControl(kForm, Ctl::Command1);
}

void Form4_QueryUnload(DialogState& dialogs) { dialogs.Closed(); }

void Form4_ControlClick(Platform& p, const DialogState& dialogs, PowerSample& sample, PowerLog& log, Ctl control) {
    if (control == Ctl::Command1) {
        if (dialogs.DialogMode() == DialogKind::AgingRate) CommitAgingRate(p, sample, log);
        else if (dialogs.DialogMode() == DialogKind::Notice) CloseForm4(p);
    } else if (control == Ctl::Command2) {
        CloseForm4(p);
    }
}

// Returns true when the key is consumed; a key that closed the window must
// not travel on to a control that no longer exists.
bool Form4_ControlKeyPress(Platform& p, PowerSample& sample, PowerLog& log, Ctl control, int keyAscii) {
    if (control == Ctl::Text1 && keyAscii == ascii::Return) {
        CommitAgingRate(p, sample, log);
        return true;
    }
    const bool closes = control == Ctl::Text1 || control == Ctl::Command1 || control == Ctl::Command2;
    if (closes && keyAscii == ascii::Escape) {
        CloseForm4(p);
        return true;
    }
    return false;
}

void CloseDialogsForExit(Platform& p) {
    for (FormId form : {FormId::Form3, FormId::Form4})
        if (p.forms.FormExists(form)) p.forms.CloseForm(form);
}

}  // namespace tv
