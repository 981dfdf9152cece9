#include "ui/AgingDialog.h"

#include <cmath>
#include <string>

#include "core/AppContext.h"
#include "log/PowerLog.h"
#include "resources/Texts.h"
#include "settings/ValueForms.h"

namespace tv {

namespace {

constexpr FormId kForm = FormId::Form4;

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

void CloseForm4(AppContext& app) { app.P.forms.CloseForm(kForm); }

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
void ShowAgingDialog(AppContext& app) {
    MakeTopmost(app, kForm, &Form4Design);
    // Without its window the flag would stop drags, the mouse menu and the
    // tray icon for the rest of the run.
    if (!app.P.forms.FormExists(kForm)) return;
    app.S.DialogOpen = 1;
    app.S.DialogMode = DialogKind::AgingRate;
    app.P.dialogs.SetControlText(kForm, Ctl::Text1, Ascii(std::to_string(app.S.AgingRate)));
    app.P.forms.SetFormCaption(kForm, Text(TextId::AgingTitle));
    app.P.dialogs.SetControlText(kForm, Ctl::Label1, AgingPrompt());
    app.P.forms.ShowForm(kForm);
}

void ShowLowBatteryNotice(AppContext& app, std::int32_t percent) {
    MakeTopmost(app, kForm, &Form4Design);
    if (!app.P.forms.FormExists(kForm)) return;
    app.S.DialogOpen = 1;
    app.S.DialogMode = DialogKind::Notice;
    // The label keeps its size, so the smaller window cuts it off.
    app.P.dialogs.MoveControl(kForm, Ctl::Label1, 180, 180);
    app.P.forms.SetFormWidth(kForm, 2400);
    app.P.forms.SetFormHeight(kForm, 1400);
    app.P.dialogs.SetControlVisible(kForm, Ctl::Text1, false);
    app.P.dialogs.SetControlVisible(kForm, Ctl::Command2, false);
    app.P.dialogs.MoveControl(kForm, Ctl::Command1, 530, 530);
    app.P.forms.SetFormCaption(kForm, Text(TextId::NoticeTitle));
    app.P.dialogs.SetControlText(kForm, Ctl::Label1, NoticeMessage(percent));
    // Someone typing in another program would otherwise type into the notice,
    // and an Enter would close it unread: it comes up on top and waits there.
    if (app.P.gadget.AnotherProgramHasKeyboard())
        app.P.forms.ShowFormWithoutActivating(kForm);
    else
        app.P.forms.ShowForm(kForm);
}

// However long the fraction, the number is the nearest double, so a pasted
// half with trailing zeros is still exactly a half.
double LeadingNumber(const std::u16string& text) { return ReadPlainDecimal(text); }

std::optional<std::int16_t> AgingRateFromText(const std::u16string& text) {
    const double v = LeadingNumber(text);
    if (!(v >= 0 && v <= 100)) return std::nullopt;
    return static_cast<std::int16_t>(RoundHalfEven(v));
}

void CommitAgingRate(AppContext& app) {
    const std::u16string text = app.P.dialogs.GetControlText(kForm, Ctl::Text1);
    if (text.empty()) return;
    const std::optional<std::int16_t> rate = AgingRateFromText(text);
    if (!rate) {
        // No message: the entry is selected so that the user can type over it.
        // In the notice layout the box is hidden and the focus simply fails.
        app.P.dialogs.SelectText(kForm, Ctl::Text1, 0, static_cast<int>(text.size()));
        app.P.dialogs.FocusControl(kForm, Ctl::Text1);
        return;
    }
    app.S.AgingRate = *rate;
    LogEvent(app, LogCode::BatteryPercent);
    CloseForm4(app);
}

void Form4_GotFocus(AppContext& app) {
    app.P.dialogs.AcceptDigitsOnly(kForm, Ctl::Text1);
    const int length = static_cast<int>(app.P.dialogs.GetControlText(kForm, Ctl::Text1).size());
    app.P.dialogs.SelectText(kForm, Ctl::Text1, 0, length);
    if (!app.P.dialogs.FocusControl(kForm, Ctl::Text1)) app.P.dialogs.FocusControl(kForm, Ctl::Command1);
}

void Form4_QueryUnload(AppContext& app) { app.S.DialogOpen = 0; }

void Form4_ControlClick(AppContext& app, Ctl control) {
    if (control == Ctl::Command1) {
        if (app.S.DialogMode == DialogKind::AgingRate) CommitAgingRate(app);
        else if (app.S.DialogMode == DialogKind::Notice) CloseForm4(app);
    } else if (control == Ctl::Command2) {
        CloseForm4(app);
    }
}

// Returns true when the key is consumed; a key that closed the window must
// not travel on to a control that no longer exists.
bool Form4_ControlKeyPress(AppContext& app, Ctl control, int keyAscii) {
    if (control == Ctl::Text1 && keyAscii == ascii::Return) {
        CommitAgingRate(app);
        return true;
    }
    const bool closes = control == Ctl::Text1 || control == Ctl::Command1 || control == Ctl::Command2;
    if (closes && keyAscii == ascii::Escape) {
        CloseForm4(app);
        return true;
    }
    return false;
}

void CloseDialogsForExit(AppContext& app) {
    for (FormId form : {FormId::Form3, FormId::Form4})
        if (app.P.forms.FormExists(form)) app.P.forms.CloseForm(form);
}

}  // namespace tv
