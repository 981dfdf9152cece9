// The front of the real platform: every call goes to the object of its concern.
#include "platform/win32/Win32Platform.h"

#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Forms.h"
#include "platform/win32/Win32GadgetWindow.h"
#include "platform/win32/Win32HotKeys.h"
#include "platform/win32/Win32Machine.h"
#include "platform/win32/Win32MenuWindow.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32SkinBitmap.h"
#include "platform/win32/Win32StartupShortcut.h"
#include "platform/win32/Win32SystemQueries.h"
#include "platform/win32/Win32ToolTip.h"
#include "platform/win32/Win32Tray.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

// Everything the platform holds. The form table comes first: the others
// reach the windows and the event sink through it.
struct Win32Platform::Backend {
    explicit Backend(HINSTANCE instance)
        : forms(instance), tray(forms), menu(forms, tray, system, dialogs), gadget(forms), toolTip(forms), hotKeys(forms),
          dialogs(forms) {}

    win32::Forms forms;
    win32::SystemQueries system;
    win32::Tray tray;
    win32::MenuWindow menu;
    win32::GadgetWindow gadget;
    win32::ToolTip toolTip;
    win32::HotKeys hotKeys;
    win32::Dialogs dialogs;
    win32::Files files;
    win32::Profile profile;
    win32::Machine machine;
    win32::Shell shell;
};

Win32Platform::Win32Platform(HINSTANCE instance) : backend_(std::make_unique<Backend>(instance)) {
    Backend& b = *backend_;
    b.toolTip.Prepare();
    b.gadget.OnRescaled([&b] { b.toolTip.Rescale(); });
}

// The windows go first, while every object that handles their last messages
// is still there. The icons and the menu outlive them.
Win32Platform::~Win32Platform() { backend_->forms.DestroyAll(); }

bool Win32Platform::CreateGadgetWindow() { return backend_->gadget.Create(); }
int Win32Platform::Run() {
    backend_->forms.ApplyPendingPlacement();
    return RunMessageLoop(backend_->dialogs);
}
HWND Win32Platform::Hwnd(FormId form) const { return backend_->forms.Hwnd(form); }
HMENU Win32Platform::CommandMenu() const { return backend_->menu.Menu(); }

// --- Process, instance, system -------------------------------------------------------

void Win32Platform::SetEventSink(EventSink* sink) { backend_->forms.SetSink(sink); }
bool Win32Platform::AnotherInstanceRunning() { return backend_->system.AnotherInstanceRunning(); }
bool Win32Platform::HandOverToRunningInstance(const std::u16string& title) {
    return backend_->system.HandOverToRunningInstance(title);
}
void Win32Platform::EndProcessNow() { backend_->system.EndProcessNow(); }
std::u16string Win32Platform::CurrentDirectory() { return backend_->system.CurrentDirectory(); }
std::u16string Win32Platform::SystemDirectory() { return backend_->system.SystemDirectory(); }
std::u16string Win32Platform::ProgramDirectory() {
    const std::wstring program = ThisProgramPath();
    const std::size_t slash = program.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::u16string()
                                       : std::u16string(reinterpret_cast<const char16_t*>(program.data()), slash);
}
void Win32Platform::DoEvents() { PumpMessages(backend_->dialogs); }
void Win32Platform::StartupStepDone(int step) {
    if (stepObserver_) stepObserver_(step, stepContext_);
}
std::uint32_t Win32Platform::SystemWindowColor() { return backend_->system.SystemWindowColor(); }
Point Win32Platform::GetCursorPos() { return backend_->system.GetCursorPos(); }
void Win32Platform::ReleaseCapture() { backend_->system.ReleaseCapture(); }

// --- Any form ------------------------------------------------------------------------

bool Win32Platform::FormExists(FormId form) { return backend_->forms.Exists(form); }
void Win32Platform::DestroyForm(FormId form) { backend_->forms.Destroy(form); }
void Win32Platform::CloseForm(FormId form) { backend_->forms.Close(form); }
void Win32Platform::SetFormCaption(FormId form, const std::u16string& caption) {
    backend_->forms.SetCaption(form, caption);
}
TwipRect Win32Platform::GetFormRect(FormId form) { return backend_->forms.GetRect(form); }
void Win32Platform::SetFormLeft(FormId form, int twips) { backend_->forms.SetLeft(form, twips); }
void Win32Platform::SetFormTop(FormId form, int twips) { backend_->forms.SetTop(form, twips); }
// The dialogs keep the size for a layout at another DPI; the gadget's is its own.
void Win32Platform::SetFormWidth(FormId form, int twips) {
    if (form == FormId::Form3 || form == FormId::Form4) backend_->dialogs.SetWidth(form, twips);
    else backend_->forms.SetWidth(form, twips);
}
void Win32Platform::SetFormHeight(FormId form, int twips) {
    if (form == FormId::Form3 || form == FormId::Form4) backend_->dialogs.SetHeight(form, twips);
    else backend_->forms.SetHeight(form, twips);
}
void Win32Platform::ShowForm(FormId form) { backend_->forms.Show(form); }
void Win32Platform::ShowFormWithoutActivating(FormId form) { backend_->forms.ShowWithoutActivating(form); }
void Win32Platform::HideForm(FormId form) { backend_->forms.Hide(form); }
void Win32Platform::SetTopmost(FormId form) { backend_->forms.SetTopmost(form); }
int Win32Platform::TwipsPerPixelX() { return backend_->forms.TwipsPerPixelX(); }
int Win32Platform::TwipsPerPixelY() { return backend_->forms.TwipsPerPixelY(); }
int Win32Platform::ScreenWidthTwips() { return backend_->forms.ScreenWidthTwips(); }
int Win32Platform::ScreenHeightTwips() { return backend_->forms.ScreenHeightTwips(); }
Rect Win32Platform::GetClientRect(FormId form) { return backend_->forms.GetClientRect(form); }
void Win32Platform::MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) {
    backend_->forms.MovePixels(form, x, y, w, h, repaint);
}
void Win32Platform::MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) {
    backend_->forms.MoveGrabbed(form, cursor, grab, w, h, repaint);
}
std::uint32_t Win32Platform::GetExStyle(FormId form) { return backend_->forms.GetExStyle(form); }
void Win32Platform::SetExStyle(FormId form, std::uint32_t exStyle) { backend_->forms.SetExStyle(form, exStyle); }
void Win32Platform::SetLayeredAlpha(FormId form, std::uint8_t alpha) { backend_->forms.SetLayeredAlpha(form, alpha); }
void Win32Platform::SetWindowRegion(FormId form, Rect a, Rect b) { backend_->forms.SetRegion(form, a, b); }
void Win32Platform::SetCapture(FormId form) { backend_->forms.SetCapture(form); }
bool Win32Platform::AnotherProgramHasKeyboard() { return backend_->system.AnotherProgramHasKeyboard(); }
void Win32Platform::NudgeForm(FormId form, int dx, int dy) { backend_->forms.Nudge(form, dx, dy); }
void Win32Platform::RefreshForm(FormId form) { backend_->forms.Refresh(form); }

// --- Gadget window -------------------------------------------------------------------

void Win32Platform::AttachBackBuffer(const PixelBuffer* buffer) { backend_->gadget.AttachBackBuffer(buffer); }
bool Win32Platform::LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) {
    return LoadSkinBitmap(path, maxWidth, maxHeight, out);
}
void Win32Platform::SetTimer1(bool enabled, int intervalMs) { backend_->gadget.SetTimer1(enabled, intervalMs); }


// --- Tooltip -------------------------------------------------------------------------

NativeHandle Win32Platform::CreateToolTipWindow(FormId owner) { return backend_->toolTip.Create(owner); }
void Win32Platform::ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) {
    backend_->toolTip.AddTool(tip, owner, client);
}
void Win32Platform::ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) {
    backend_->toolTip.NewRect(tip, owner, client);
}
void Win32Platform::ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) {
    backend_->toolTip.UpdateText(tip, owner, client, text);
}

// --- Hot keys and the subclass -------------------------------------------------------

std::uint16_t Win32Platform::GlobalAddAtom(const char* name) { return backend_->hotKeys.AddAtom(name); }
void Win32Platform::GlobalDeleteAtom(std::uint16_t atom) { backend_->hotKeys.DeleteAtom(atom); }
void Win32Platform::RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
    backend_->hotKeys.Register(form, id, modifiers, vk);
}
void Win32Platform::UnregisterHotKey(FormId form, std::int32_t id) { backend_->hotKeys.Unregister(form, id); }
NativeHandle Win32Platform::HookGadget(FormId form) { return backend_->hotKeys.Hook(form); }
void Win32Platform::UnhookGadget(FormId form, NativeHandle previous) { backend_->hotKeys.Unhook(form, previous); }

Platform Win32Platform::Roles() {
    // One role a line, each the object that plays it.
    return Platform{
        .session = *this,

        .forms = *this,

        .gadget = *this,

        .menu = backend_->menu,

        .tray = backend_->tray,

        .tip = *this,

        .hotKeys = *this,

        .dialogs = backend_->dialogs,

        .files = backend_->files,

        .profile = backend_->profile,

        .machine = backend_->machine,

        .shell = backend_->shell,
    };
}

}  // namespace tv::win32
