#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/fake/BmpReader.h"

namespace tv::fake {

namespace {

int RoundPx(int twips, int tpp) { return static_cast<int>(std::lround(static_cast<double>(twips) / tpp)); }

// A position near the end of the int range rounds to a pixel whose twips lie
// just beyond it; they are held at the range's end instead of overflowing.
int OnPixel(int twips, int tpp) {
    const long long exact = static_cast<long long>(RoundPx(twips, tpp)) * tpp;
    return static_cast<int>(std::clamp<long long>(exact, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

FakePlatform::FakePlatform() {
    Form(FormId::Form1).exists = true;  // the gadget window exists before its Load event
    Form(FormId::Form1).caption = u"Tavolen";
}

bool FakePlatform::AnotherInstanceRunning() {
    return anotherInstance;
}
bool FakePlatform::HandOverToRunningInstance(const std::u16string& title) {
    journal.Note("HandOverToRunningInstance", title);
    return activateSucceeds;
}
void FakePlatform::EndProcessNow() {
    journal.Note("EndProcessNow");
    endedProcess = true;
}
std::u16string FakePlatform::CurrentDirectory() {
    return currentDirectory;
}
std::u16string FakePlatform::SystemDirectory() { return systemDirectory; }
std::u16string FakePlatform::ProgramDirectory() { return programDirectory; }
void FakePlatform::DoEvents() { journal.Note("DoEvents"); }

void FakePlatform::MenuWindowMade(void* self, const std::u16string& caption, TwipRect rect) {
    FakeForm& f = static_cast<FakePlatform*>(self)->Form(FormId::Form2);
    f.exists = true;
    f.caption = caption;
    f.rect = rect;
}

bool FakePlatform::MakeDialogWindow(FormId form, const FormDesign& design) {
    if (formsRefused) return false;
    FakeForm& f = Form(form);
    f = FakeForm{};
    f.exists = true;
    f.caption = design.caption;
    f.rect = TwipRect{(ScreenWidthTwips() - design.width) / 2, (ScreenHeightTwips() - design.height) / 2,
                      design.width, design.height};
    return true;
}

bool FakePlatform::FormExists(FormId form) { return Form(form).exists; }

void FakePlatform::DestroyForm(FormId form) {
    journal.Note("DestroyForm", form);
    Form(form) = FakeForm{};
    dialogs.WindowGone(form);
}

void FakePlatform::CloseForm(FormId form) {
    journal.Note("CloseForm", form);
    if (!Form(form).exists) return;
    if (sink) {
        if (form == FormId::Form1)
            sink->Form1_QueryUnload();
        else
            sink->FormQueryUnload(form);
    }
    Form(form) = FakeForm{};
    dialogs.WindowGone(form);
}

void FakePlatform::SetFormCaption(FormId form, const std::u16string& caption) {
    journal.Note("SetFormCaption", form, caption);
    Form(form).caption = caption;
}
TwipRect FakePlatform::GetFormRect(FormId form) { return Form(form).rect; }

// Positions are held in whole pixels, as a window is; twips read back as pixels times the factor.
void FakePlatform::SetFormLeft(FormId form, int twips) {
    journal.Note("SetFormLeft", form, twips);
    Form(form).rect.left = OnPixel(twips, tppX);
}
void FakePlatform::SetFormTop(FormId form, int twips) {
    journal.Note("SetFormTop", form, twips);
    Form(form).rect.top = OnPixel(twips, tppY);
}
void FakePlatform::SetFormWidth(FormId form, int twips) {
    journal.Note("SetFormWidth", form, twips);
    Form(form).rect.width = OnPixel(twips, tppX);
}
void FakePlatform::SetFormHeight(FormId form, int twips) {
    journal.Note("SetFormHeight", form, twips);
    Form(form).rect.height = OnPixel(twips, tppY);
}
void FakePlatform::ShowForm(FormId form) {
    journal.Note("ShowForm", form);
    Form(form).visible = true;
    Form(form).active = true;
}
void FakePlatform::ShowFormWithoutActivating(FormId form) {
    journal.Note("ShowFormWithoutActivating", form);
    Form(form).visible = true;
}
void FakePlatform::HideForm(FormId form) {
    journal.Note("HideForm", form);
    Form(form).visible = false;
}
void FakePlatform::SetTopmost(FormId form) {
    journal.Note("SetTopmost", form);
    Form(form).topmost = true;
    Form(form).raised = ++raises_;
}
Rect FakePlatform::GetClientRect(FormId form) {
    const TwipRect& r = Form(form).rect;
    return Rect{0, 0, r.width / tppX, r.height / tppY};
}
void FakePlatform::MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) {
    journal.Note("MoveWindowPixels", form, x, y, w, h, repaint);
    Form(form).rect = TwipRect{x * tppX, y * tppY, w * tppX, h * tppY};
}
// The fake's screen has one scale, 1: a form's pixel is a screen pixel.
void FakePlatform::MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) {
    journal.Note("MoveWindowGrabbed", form, cursor.x, cursor.y, grab.x, grab.y, w, h, repaint);
    Form(form).rect = TwipRect{(cursor.x - grab.x) * tppX, (cursor.y - grab.y) * tppY, w * tppX, h * tppY};
}
std::uint32_t FakePlatform::GetExStyle(FormId form) {
    return Form(form).exStyle;
}
void FakePlatform::SetExStyle(FormId form, std::uint32_t exStyle) {
    journal.Note("SetExStyle", form, exStyle);
    Form(form).exStyle = exStyle;
    if (!(exStyle & win::WS_EX_LAYERED)) Form(form).alpha = 255;  // no longer layered: opaque again
}
void FakePlatform::SetLayeredAlpha(FormId form, std::uint8_t alpha) {
    journal.Note("SetLayeredAlpha", form, alpha);
    // As on the system: only a layered window takes an opacity.
    if (Form(form).exStyle & win::WS_EX_LAYERED) Form(form).alpha = alpha;
}
void FakePlatform::SetWindowRegion(FormId form, Rect a, Rect b) {
    journal.Note("SetWindowRegion", form, a, b);
    Form(form).region = std::make_pair(a, b);
}
void FakePlatform::SetCapture(FormId form) {
    journal.Note("SetCapture", form);
    captured = true;
}
void FakePlatform::ReleaseCapture() {
    journal.Note("ReleaseCapture");
    captured = false;
}
Point FakePlatform::GetCursorPos() { return cursor; }

void FakePlatform::NudgeForm(FormId form, int dx, int dy) {
    journal.Note("NudgeForm", form, dx, dy);
    Form(form).rect.left += dx * tppX;
    Form(form).rect.top += dy * tppY;
}

void FakePlatform::AttachBackBuffer(const PixelBuffer* buffer) { backBuffer = buffer; }
void FakePlatform::RefreshForm(FormId form) {
    journal.Note("RefreshForm", form);
    ++Form(form).refreshes;
}
bool FakePlatform::LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) {
    // Like the real loader, hand back only the top-left part that was asked for.
    maxWidth = std::max(maxWidth, 0);
    maxHeight = std::max(maxHeight, 0);
    if (auto it = bitmaps.find(path); it != bitmaps.end()) {
        const PixelBuffer& whole = it->second;
        PixelBuffer part(std::min(whole.width, maxWidth), std::min(whole.height, maxHeight));
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x) part.At(x, y) = whole.At(x, y);
        out = std::move(part);
        return true;
    }
    auto f = files.disk.find(path);
    return f != files.disk.end() && !f->second.locked && ReadBmp(f->second.bytes, out, maxWidth, maxHeight);
}

void FakePlatform::SetTimer1(bool enabled, int intervalMs) {
    journal.Note("SetTimer1", enabled, intervalMs);
    timerEnabled = enabled;
    timerInterval = intervalMs;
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
        .session = *this,

        .forms = *this,

        .gadget = *this,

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
