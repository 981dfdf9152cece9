/*
 * Joins the separate fakes into one machine. A window that goes away is reported to the dialogs,
 * skins are read from the fake disk, and the menu and dialog windows are kept in FakeForms.
 */
#include "platform/fake/FakePlatform.h"

#include <utility>

namespace tv::fake {

FakePlatform::FakePlatform() {
    forms.onGone = [this](FormId form) { dialogs.WindowGone(form); };
    gadget.readFile = [this](const std::u16string& path) -> const std::string* {
        auto f = files.disk.find(path);
        // Points into the disk's own entry, so it must not be used after that file is erased.
        return f == files.disk.end() || f->second.locked ? nullptr : &f->second.bytes;
    };
}

void FakePlatform::MenuWindowMade(void* self, const std::u16string& caption, TwipRect rect) {
    // The fields not set here keep their values, whereas MakeDialogWindow starts from a fresh
    // window.
    FakeWindow& f = static_cast<FakePlatform*>(self)->forms.Form(FormId::Form2);
    f.exists = true;
    f.caption = caption;
    f.rect = rect;
}

// Centred on the screen, as a dialog first shows.
bool FakePlatform::MakeDialogWindow(FormId form, const FormDesign& design) {
    if (forms.in.dialogsRefused) return false;
    FakeWindow& w = forms.Form(form);
    w = FakeWindow{};
    w.exists = true;
    w.caption = design.caption;
    // At 1920 by 1080 pixels and 15 twips each, a 6000 by 3000 design lands at 11400,6600.
    w.rect = TwipRect{(forms.ScreenWidthTwips() - design.width) / 2, (forms.ScreenHeightTwips() - design.height) / 2,
                      design.width, design.height};
    return true;
}

Platform FakePlatform::Roles() {
    // Each role is played by the object that owns that part of the machine.
    return Platform{
        .session = session,
        .forms = forms,
        .gadget = gadget,
        .menu = menu,
        .tray = tray,
        .tip = tip,
        .hotKeys = hotKeys,
        .dialogs = dialogs,
        .files = files,
        .profile = profile,
        .machine = machine,
        .shell = shell,
        .chart = chart,
    };
}

}  // namespace tv::fake
