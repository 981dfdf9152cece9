#include "ui/VersionDialog.h"

#include "core/Topmost.h"
#include "resources/AppIcon.h"
#include "resources/Texts.h"

namespace tv {

namespace {

constexpr FormId kForm = FormId::Form3;

bool ClosesDialog(int keyAscii) { return keyAscii == ascii::Return || keyAscii == ascii::Escape; }

void HideEditBox(Platform& p) { p.dialogs.SetControlVisible(kForm, Ctl::Text1, false); }

}  // namespace

// Label8 is right-aligned and sizes itself to its text, so it keeps ending at
// 2850 twips, where the edit box laid over it ends too.
FormDesign Form3Design() {
    FormDesign d;
    d.caption = Text(TextId::VersionTitle);
    d.width = 3300;
    d.height = 1635;
    d.controls = {
        {Ctl::Command1, ControlKind::Button, Text(TextId::ButtonOK), 1020, 1140, 1260, 310, 0, kDefaultButton},
        {Ctl::Label1, ControlKind::Label, Text(TextId::VersionProduct), 810, 135, 2235, 180, 1, kAutoSize},
        {Ctl::Label2, ControlKind::Label, Text(TextId::VersionCopyright), 930, 420, 2190, 180, 2, kAutoSize},
        {Ctl::Label7, ControlKind::Label, Text(TextId::VersionUserName), 375, 735, 900, 180, 3, kAutoSize | kNotifyDblClick},
        {Ctl::Label8, ControlKind::Label, u"", 2790, 735, 60, 180, 4, kRightAlign | kAutoSize},
        {Ctl::Text1, ControlKind::Edit, u"", 1575, 735, 1275, 180, 5, kNoBorder | kHidden},
        {Ctl::Image1, ControlKind::Image, u"", 180, 125, 480, 480, 6, 0},
    };
    return d;
}

// A second call while the dialog is open only brings it to the top: the
// window is not created again, so its load handler does not run again.
void ShowVersionDialog(Platform& p, DialogState& dialogs) {
    MakeTopmost(p, kForm, &Form3Design);
    // Without its window the flag would stop drags, the mouse menu and the
    // tray icon for the rest of the run.
    if (!p.forms.FormExists(kForm)) return;
    dialogs.Opened();
    p.forms.ShowForm(kForm);
}

void Form3_Load(Platform& p, const DialogState& dialogs) {
    p.dialogs.SetControlText(kForm, Ctl::Label8, dialogs.UserName());
}

void Form3_Activate(Platform& p) { p.dialogs.SetImageIcon(kForm, Ctl::Image1, kAppIconName); }

// A refused focus change is ignored.
void Form3_GotFocus(Platform& p) { p.dialogs.FocusControl(kForm, Ctl::Command1); }

void Form3_KeyPress(Platform& p, int keyAscii) {
    if (ClosesDialog(keyAscii)) p.forms.CloseForm(kForm);
}

void Form3_QueryUnload(DialogState& dialogs) { dialogs.Closed(); }

void Form3_ControlClick(Platform& p, Ctl control) {
    if (control == Ctl::Command1) p.forms.CloseForm(kForm);
}

// The label toggles the edit box; hiding it again drops the edit.
void Form3_ControlDblClick(Platform& p, const DialogState& dialogs, Ctl control) {
    if (control != Ctl::Label7) return;
    if (p.dialogs.IsControlVisible(kForm, Ctl::Text1)) {
        HideEditBox(p);
        return;
    }
    p.dialogs.SetControlVisible(kForm, Ctl::Text1, true);
    p.dialogs.SetControlText(kForm, Ctl::Text1, dialogs.UserName());
    p.dialogs.SelectText(kForm, Ctl::Text1, 0, static_cast<int>(dialogs.UserName().size()));
    p.dialogs.FocusControl(kForm, Ctl::Text1);
}

// The focus reaching OK ends an edit that Enter did not confirm.
void Form3_ControlGotFocus(Platform& p, Ctl control) {
    if (control == Ctl::Command1) HideEditBox(p);
}

// Returns true when the key is consumed. In the edit box only Enter is the
// program's; Esc there is ordinary editing and leaves the dialog open.
bool Form3_ControlKeyPress(Platform& p, DialogState& dialogs, Ctl control, int keyAscii) {
    if (control == Ctl::Text1 && keyAscii == ascii::Return) {
        const std::u16string text = p.dialogs.GetControlText(kForm, Ctl::Text1);
        dialogs.SetUserName(text.empty() ? Text(TextId::NoUserName) : text);
        p.dialogs.SetControlText(kForm, Ctl::Label8, dialogs.UserName());
        HideEditBox(p);
        return true;
    }
    if (control == Ctl::Command1 && ClosesDialog(keyAscii)) {
        p.forms.CloseForm(kForm);
        return true;
    }
    return false;
}

}  // namespace tv
