#pragma once
// The controls of the fake dialogs and where the typing goes. The window a
// dialog lives in (its caption, place, showing) belongs to the forms; this
// fake asks them for it through a small seam.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/Dialogs.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

struct FakeControl {
    ControlDesign design;
    std::u16string text;
    bool visible = true;
    bool digitsOnly = false;  // the edit box refuses any other character
    int left = 0, top = 0;
    int selStart = 0, selLength = 0;
    std::string icon;
};

class FakeDialogs final : public tv::Dialogs {
public:
    // What the dialogs need of the forms: a window made from the design (false
    // when the system refuses one), and the form's FormLoad once the controls
    // are in it.
    struct Windows {
        std::function<bool(FormId, const FormDesign&)> make;
        std::function<void(FormId)> loaded;
    };
    FakeDialogs(Journal& journal, Windows windows) : journal_(journal), windows_(std::move(windows)) {}

    // The forms tell that a dialog's window is gone: its controls go with it.
    void WindowGone(FormId form);
    // The user puts the typing into another window.
    void FocusLeaves(FormId form) { Dialog(form).focus = Ctl::None; }

    // What the user sees of a control; throws std::out_of_range when the dialog has no such control.
    const FakeControl& Control(FormId form, Ctl control) const { return Dialog(form).controls.at(control); }
    // The control that takes the typing, None when no control of the dialog has it.
    Ctl Focus(FormId form) const { return Dialog(form).focus; }

    void CreateForm(FormId form, const FormDesign& design) override;
    void SetControlText(FormId form, Ctl control, const std::u16string& text) override;
    std::u16string GetControlText(FormId form, Ctl control) override;
    void SetControlVisible(FormId form, Ctl control, bool visible) override;
    bool IsControlVisible(FormId form, Ctl control) override;
    void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) override;
    bool FocusControl(FormId form, Ctl control) override;
    void SelectText(FormId form, Ctl control, int start, int length) override;
    void AcceptDigitsOnly(FormId form, Ctl control) override;
    void SetImageIcon(FormId form, Ctl control, const char* resourceName) override;

private:
    struct Controls {
        std::map<Ctl, FakeControl> controls;  // none while the window does not exist
        Ctl focus = Ctl::None;
    };
    Controls& Dialog(FormId form) { return dialogs_[static_cast<std::size_t>(form)]; }
    const Controls& Dialog(FormId form) const { return dialogs_[static_cast<std::size_t>(form)]; }
    FakeControl* Find(FormId form, Ctl control);

    Journal& journal_;
    Windows windows_;
    std::array<Controls, 4> dialogs_{};
};

}  // namespace tv::fake
