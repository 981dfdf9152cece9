#include "platform/fake/FakePlatform.h"

#include <utility>

namespace tv::fake {

FakePlatform::FakePlatform() {
    forms.onGone = [this](FormId form) { dialogs.WindowGone(form); };
    gadget.readFile = [this](const std::u16string& path) -> const std::string* {
        auto f = files.disk.find(path);
        return f == files.disk.end() || f->second.locked ? nullptr : &f->second.bytes;
    };
}

void FakePlatform::MenuWindowMade(void* self, const std::u16string& caption, TwipRect rect) {
    FakeWindow& f = static_cast<FakePlatform*>(self)->forms.Form(FormId::Form2);
    f.exists = true;
    f.caption = caption;
    f.rect = rect;
}

// Centred on the screen, as a dialog first shows.
bool FakePlatform::MakeDialogWindow(FormId form, const FormDesign& design) {
    if (formsRefused) return false;
    FakeWindow& w = forms.Form(form);
    w = FakeWindow{};
    w.exists = true;
    w.caption = design.caption;
    w.rect = TwipRect{(forms.ScreenWidthTwips() - design.width) / 2, (forms.ScreenHeightTwips() - design.height) / 2,
                      design.width, design.height};
    return true;
}

constexpr NativeHandle kToolTipHandle = 0x7177;

NativeHandle FakePlatform::CreateToolTipWindow(FormId owner) {
    journal.Note("CreateToolTipWindow", owner);
    tip = FakeToolTip{};
    tip.created = true;
    tip.owner = owner;
    return kToolTipHandle;
}
// A message to another window, or about a tool never added, changes nothing.
void FakePlatform::ToolTipAddTool(NativeHandle handle, FormId owner, Rect client) {
    journal.Note("ToolTipAddTool", handle, owner, client);
    if (handle != kToolTipHandle || !tip.created) return;
    tip.hasTool = true;
    tip.owner = owner;
    tip.rect = client;
}
void FakePlatform::ToolTipNewRect(NativeHandle handle, FormId owner, Rect client) {
    journal.Note("ToolTipNewRect", handle, owner, client);
    if (handle == kToolTipHandle && tip.hasTool && owner == tip.owner) tip.rect = client;
}
void FakePlatform::ToolTipUpdateText(NativeHandle handle, FormId owner, Rect client, const std::u16string& text) {
    journal.Note("ToolTipUpdateText", handle, owner, client, text);
    // The control shows the text up to its first NUL.
    if (handle == kToolTipHandle && tip.hasTool && owner == tip.owner) tip.text = text.substr(0, text.find(u'\0'));
}

std::uint16_t FakePlatform::GlobalAddAtom(const char* name) {
    journal.Note("GlobalAddAtom", name);
    atoms[nextAtom] = name;
    return nextAtom++;
}
void FakePlatform::GlobalDeleteAtom(std::uint16_t atom) {
    journal.Note("GlobalDeleteAtom", atom);
    atoms.erase(atom);
}
// One registration per identifier: a second one fails, as the system's does.
void FakePlatform::RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
    journal.Note("RegisterHotKey", form, id, modifiers, vk);
    hotKeys.emplace(id, std::make_pair(modifiers, vk));
}
void FakePlatform::UnregisterHotKey(FormId form, std::int32_t id) {
    journal.Note("UnregisterHotKey", form, id);
    hotKeys.erase(id);
}
NativeHandle FakePlatform::HookGadget(FormId form) {
    journal.Note("HookGadget", form);
    hooked = true;
    return hookedPrevious;
}
void FakePlatform::UnhookGadget(FormId form, NativeHandle previous) {
    journal.Note("UnhookGadget", form, previous);
    hooked = false;
    restoredProc = previous;
}

Platform FakePlatform::Roles() {
    // One role a line, each the object that plays it.
    return Platform{
        .session = session,

        .forms = forms,

        .gadget = gadget,

        .menu = menu,

        .tray = tray,

        .tip = *this,

        .hotKeys = *this,

        .dialogs = dialogs,

        .files = files,

        .profile = profile,

        .machine = machine,

        .shell = shell,
    };
}

}  // namespace tv::fake
