#include "platform/fake/FakeDialogs.h"

namespace tv::fake {

void FakeDialogs::CreateForm(FormId form, const FormDesign& design) {
    journal_.Note("CreateForm", form);
    if (!windows_.make || !windows_.make(form, design)) return;
    Dialog(form) = Controls{};
    for (const ControlDesign& c : design.controls) {
        FakeControl fc;
        fc.design = c;
        fc.text = c.caption;
        fc.visible = (c.flags & kHidden) == 0;
        fc.left = c.left;
        fc.top = c.top;
        Dialog(form).controls[c.id] = fc;
    }
    if (windows_.loaded) windows_.loaded(form);
}

void FakeDialogs::WindowGone(FormId form) { Dialog(form) = Controls{}; }

FakeControl* FakeDialogs::Find(FormId form, Ctl control) {
    auto& controls = Dialog(form).controls;
    auto it = controls.find(control);
    return it == controls.end() ? nullptr : &it->second;
}

void FakeDialogs::SetControlText(FormId form, Ctl control, const std::u16string& text) {
    journal_.Note("SetControlText", form, control, text);
    if (FakeControl* c = Find(form, control)) c->text = text;
}
std::u16string FakeDialogs::GetControlText(FormId form, Ctl control) {
    FakeControl* c = Find(form, control);
    return c ? c->text : std::u16string();
}
void FakeDialogs::SetControlVisible(FormId form, Ctl control, bool visible) {
    journal_.Note("SetControlVisible", form, control, visible);
    if (FakeControl* c = Find(form, control)) c->visible = visible;
    if (!visible && Dialog(form).focus == control) Dialog(form).focus = Ctl::None;
}
bool FakeDialogs::IsControlVisible(FormId form, Ctl control) {
    FakeControl* c = Find(form, control);
    return c && c->visible;
}
void FakeDialogs::MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) {
    journal_.Note("MoveControl", form, control, leftTwips, topTwips);
    if (FakeControl* c = Find(form, control)) {
        c->left = leftTwips;
        c->top = topTwips;
    }
}
// A control exists only while its window does, so a closed dialog takes no focus.
bool FakeDialogs::FocusControl(FormId form, Ctl control) {
    journal_.Note("FocusControl", form, control);
    FakeControl* c = Find(form, control);
    if (!c || !c->visible) return false;
    Dialog(form).focus = control;
    return true;
}
void FakeDialogs::SelectText(FormId form, Ctl control, int start, int length) {
    journal_.Note("SelectText", form, control, start, length);
    if (FakeControl* c = Find(form, control)) {
        c->selStart = start;
        c->selLength = length;
    }
}
void FakeDialogs::AcceptDigitsOnly(FormId form, Ctl control) {
    journal_.Note("AcceptDigitsOnly", form, control);
    if (FakeControl* c = Find(form, control)) c->digitsOnly = true;
}
void FakeDialogs::SetImageIcon(FormId form, Ctl control, const char* resourceName) {
    journal_.Note("SetImageIcon", form, control, resourceName);
    if (FakeControl* c = Find(form, control)) c->icon = resourceName;
}

}  // namespace tv::fake
