#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/fake/BmpReader.h"
#include "platform/fake/FakeIni.h"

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

void FakePlatform::SetPower(std::uint8_t ac, std::uint8_t percent, std::uint32_t seconds) {
    power = PowerStatusRecord{};
    power.ACLineStatus = ac;
    power.BatteryLifePercent = percent;
    power.BatteryLifeTime = seconds;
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

void FakePlatform::CreateMenuWindow(std::span<const MenuEntry> entries) {
    journal.Note("CreateMenuWindow");
    FakeForm& f = Form(FormId::Form2);
    f.exists = true;
    f.caption = u"Tavolen Menu Window";
    f.rect = TwipRect{-245715, -245145, 1485, 585};
    for (const MenuEntry& e : entries) {
        MenuState& m = Item(e.id);
        m = MenuState{false, e.enabled, e.visible, true};
    }
}

void FakePlatform::CreateForm(FormId form, const FormDesign& design) {
    journal.Note("CreateForm", form);
    if (formsRefused) return;
    FakeForm& f = Form(form);
    f = FakeForm{};
    f.exists = true;
    f.caption = design.caption;
    f.rect = TwipRect{(ScreenWidthTwips() - design.width) / 2, (ScreenHeightTwips() - design.height) / 2,
                      design.width, design.height};
    for (const ControlDesign& c : design.controls) {
        FakeControl fc;
        fc.design = c;
        fc.text = c.caption;
        fc.visible = (c.flags & kHidden) == 0;
        fc.left = c.left;
        fc.top = c.top;
        f.controls[c.id] = fc;
    }
    if (sink) sink->FormLoad(form);
}

bool FakePlatform::FormExists(FormId form) { return Form(form).exists; }

void FakePlatform::DestroyForm(FormId form) {
    journal.Note("DestroyForm", form);
    Form(form) = FakeForm{};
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
std::uint32_t FakePlatform::ForegroundThreadId() {
    return foregroundThread;
}
std::uint32_t FakePlatform::FormThreadId(FormId) {
    return ownThread;
}
void FakePlatform::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    journal.Note("AttachThreadInput", from, to, attach);
    // Only attaching to the foreground thread lets a window take the foreground.
    if (to == foregroundThread && from != to) inputAttached = attach;
}
void FakePlatform::SetForeground(FormId form) {
    journal.Note("SetForeground", form);
    foreground = form;
    foregroundWithInput = inputAttached;
}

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
    auto f = files.find(path);
    return f != files.end() && !f->second.locked && ReadBmp(f->second.bytes, out, maxWidth, maxHeight);
}

void FakePlatform::SetTimer1(bool enabled, int intervalMs) {
    journal.Note("SetTimer1", enabled, intervalMs);
    timerEnabled = enabled;
    timerInterval = intervalMs;
}

void FakePlatform::SetChecked(MenuItem item, bool checked) {
    journal.Note("SetChecked", item, checked);
    Item(item).checked = checked;
}
void FakePlatform::SetEnabled(MenuItem item, bool enabled) {
    journal.Note("SetEnabled", item, enabled);
    Item(item).enabled = enabled;
}
void FakePlatform::ShowPopupMenu(std::uint32_t flags) {
    journal.Note("ShowPopupMenu", flags);
    popupAt = cursor;
}
void FakePlatform::ShowPopupMenuAtForm(std::uint32_t flags, FormId form) {
    journal.Note("ShowPopupMenuAtForm", flags, form);
    popupAt = Point{Form(form).rect.left / tppX, Form(form).rect.top / tppY};
}

bool FakePlatform::StartupShortcutPointsHere() { return startupShortcut.has_value(); }
void FakePlatform::SetStartupShortcut(bool present, const std::u16string& startIn) {
    journal.Note("SetStartupShortcut", present, startIn);
    if (present)
        startupShortcut = startIn;
    else
        startupShortcut.reset();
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

bool FakePlatform::NotifyIcon(TrayOp op, const TrayRecord& record) {
    // The shell reads the tip up to its first NUL; held without allocating, as an idle tick must not.
    const std::u16string_view tipText(record.szTip, std::char_traits<char16_t>::length(record.szTip));
    journal.Note("NotifyIcon", op, record.hIcon, tipText);
    switch (op) {
        case TrayOp::Add:
            tray.shown = true;
            tray.icon = record.hIcon;
            tray.tip.assign(tipText);
            return true;
        case TrayOp::Modify:
            if (trayModifyFailures > 0) {
                --trayModifyFailures;
                return false;
            }
            if (!tray.shown) return false;
            tray.icon = record.hIcon;
            tray.tip.assign(tipText);
            return true;
        case TrayOp::Delete:
            if (!tray.shown) return false;
            tray = FakeTray{};
            return true;
    }
    return false;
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

void FakePlatform::ShellOpen(const std::u16string& file) {
    journal.Note("ShellOpen", file);
    auto it = files.find(file);
    shellOpened.push_back({file, it == files.end() ? std::nullopt : std::optional<std::string>(it->second.bytes)});
}
void FakePlatform::RunCommandLine(const std::u16string& commandLine, int showState) {
    journal.Note("RunCommandLine", commandLine, showState);
}
void FakePlatform::LockWorkStation() { journal.Note("LockWorkStation"); }
void FakePlatform::SendScreenSaveCommand() { journal.Note("SendScreenSaveCommand"); }

bool FakePlatform::FileExists(const std::u16string& path) {
    return files.count(path) != 0;
}
std::int64_t FakePlatform::FileLength(const std::u16string& path) {
    auto it = files.find(path);
    return it == files.end() ? -1 : static_cast<std::int64_t>(it->second.bytes.size());
}
FileError FakePlatform::RenameFile(const std::u16string& from, const std::u16string& to) {
    journal.Note("RenameFile", from, to);
    auto it = files.find(from);
    if (it == files.end()) return FileError::NotFound;
    if (it->second.locked) return FileError::PermissionDenied;
    if (files.count(to)) return FileError::Other;  // the target exists
    files[to] = it->second;
    files.erase(from);
    return FileError::None;
}
FileError FakePlatform::OpenFileRW(const std::u16string& path, FileHandle& out) {
    journal.Note("OpenFileRW", path);
    out = 0;
    auto it = files.find(path);
    if (it != files.end() && it->second.locked) return FileError::PermissionDenied;
    if (it == files.end()) files[path] = FakeFile{};
    out = nextHandle_++;
    handles_[out] = path;
    return FileError::None;
}
FileError FakePlatform::ReadWholeFile(FileHandle file, std::string& bytes) {
    auto h = handles_.find(file);
    if (h == handles_.end()) return FileError::Other;
    if (files[h->second].readError != FileError::None) return files[h->second].readError;
    bytes = files[h->second].bytes;
    return FileError::None;
}
FileError FakePlatform::WriteFromStart(FileHandle file, const std::string& bytes) {
    journal.Note("WriteFromStart", file, bytes);
    auto h = handles_.find(file);
    if (h == handles_.end()) return FileError::Other;
    FakeFile& f = files[h->second];
    if (f.bytes.size() < bytes.size()) f.bytes.resize(bytes.size(), kReservedFill);
    if (f.writeStopsAfterRoom) return FileError::Other;
    std::copy(bytes.begin(), bytes.end(), f.bytes.begin());
    return FileError::None;
}
FileError FakePlatform::SetFileLength(FileHandle file, std::int64_t length) {
    journal.Note("SetFileLength", file, length);
    auto h = handles_.find(file);
    if (h == handles_.end() || length < 0) return FileError::Other;
    files[h->second].bytes.resize(static_cast<std::size_t>(length));
    return FileError::None;
}
void FakePlatform::CloseFile(FileHandle file) {
    journal.Note("CloseFile", file);
    handles_.erase(file);
}

bool FakePlatform::ToAnsi(const std::u16string& text, std::string& out) {
    out = toAnsiFails ? std::string() : ToAnsi(text);
    return !toAnsiFails;
}
bool FakePlatform::FromAnsi(const std::string& bytes, std::u16string& out) {
    out = fromAnsiFails ? std::u16string() : Utf16(bytes);
    return !fromAnsiFails;
}
std::string FakePlatform::ToAnsi(const std::u16string& text) {
    std::string out = Utf8(text);
    // U+FFFD has no place in the fake code page: it becomes the default character.
    std::string r;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i + 2 < out.size() && out.compare(i, 3, "\xEF\xBF\xBD") == 0) {
            r += '?';
            i += 2;
        } else {
            r += out[i];
        }
    }
    return r;
}

std::u16string FakePlatform::GetProfileString(const std::u16string& section, const std::u16string& key,
                                              const std::u16string& defaultText, const std::u16string& file) {
    auto it = files.find(file);
    const std::string content = it == files.end() || it->second.locked ? std::string() : it->second.bytes;
    std::string value = IniRead(content, ToAnsi(section), ToAnsi(key), ToAnsi(defaultText));
    if (value.size() > 1023) value.resize(1023);
    if (auto nul = value.find('\0'); nul != std::string::npos) value.resize(nul);
    return Utf16(value);
}
void FakePlatform::WriteProfileString(const std::u16string& section, const std::u16string& key,
                                      const std::u16string& value, const std::u16string& file) {
    journal.Note("WriteProfileString", section, key, value, file);
    if (profileUpdate_ && profileUpdate_->first == file) {
        FakeFile& staged = profileUpdate_->second;
        staged.bytes = IniWrite(staged.bytes, ToAnsi(section), ToAnsi(key), ToAnsi(value));
        return;
    }
    auto it = files.find(file);
    if (it != files.end() && it->second.locked) return;
    const std::string content = it == files.end() ? std::string() : it->second.bytes;
    files[file].bytes = IniWrite(content, ToAnsi(section), ToAnsi(key), ToAnsi(value));
}
void FakePlatform::BeginProfileUpdate(const std::u16string& file) {
    journal.Note("BeginProfileUpdate", file);
    auto it = files.find(file);
    profileUpdate_.emplace(file, it == files.end() ? FakeFile{} : it->second);
}
void FakePlatform::CommitProfileUpdate(const std::u16string& file) {
    journal.Note("CommitProfileUpdate", file);
    if (!profileUpdate_ || profileUpdate_->first != file) return;
    auto it = files.find(file);
    const bool locked = it != files.end() && it->second.locked;
    if (!locked && !profileCommitFails) files[file] = profileUpdate_->second;
    profileUpdate_.reset();
}

DateTime FakePlatform::Now() { return now; }
OsVersion FakePlatform::GetVersion() {
    return version;
}
bool FakePlatform::GetSystemPowerStatus(PowerStatusRecord& record) {
    if (!powerOk) return false;
    record = power;
    return true;
}

namespace {
FakeControl* Find(FakeForm& f, Ctl c) {
    auto it = f.controls.find(c);
    return it == f.controls.end() ? nullptr : &it->second;
}
}  // namespace

void FakePlatform::SetControlText(FormId form, Ctl control, const std::u16string& text) {
    journal.Note("SetControlText", form, control, text);
    if (FakeControl* c = Find(Form(form), control)) c->text = text;
}
std::u16string FakePlatform::GetControlText(FormId form, Ctl control) {
    FakeControl* c = Find(Form(form), control);
    return c ? c->text : std::u16string();
}
void FakePlatform::SetControlVisible(FormId form, Ctl control, bool visible) {
    journal.Note("SetControlVisible", form, control, visible);
    if (FakeControl* c = Find(Form(form), control)) c->visible = visible;
    if (!visible && Form(form).focus == control) Form(form).focus = Ctl::None;
}
bool FakePlatform::IsControlVisible(FormId form, Ctl control) {
    FakeControl* c = Find(Form(form), control);
    return c && c->visible;
}
void FakePlatform::MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) {
    journal.Note("MoveControl", form, control, leftTwips, topTwips);
    if (FakeControl* c = Find(Form(form), control)) {
        c->left = leftTwips;
        c->top = topTwips;
    }
}
bool FakePlatform::SetFocus(FormId form, Ctl control) {
    journal.Note("SetFocus", form, control);
    FakeControl* c = Find(Form(form), control);
    if (!c || !c->visible || !Form(form).exists) return false;
    Form(form).focus = control;
    return true;
}
void FakePlatform::SelectText(FormId form, Ctl control, int start, int length) {
    journal.Note("SelectText", form, control, start, length);
    if (FakeControl* c = Find(Form(form), control)) {
        c->selStart = start;
        c->selLength = length;
    }
}
std::uint32_t FakePlatform::GetControlStyle(FormId form, Ctl control) {
    FakeControl* c = Find(Form(form), control);
    return c ? c->style : 0;
}
void FakePlatform::SetControlStyle(FormId form, Ctl control, std::uint32_t style) {
    journal.Note("SetControlStyle", form, control, style);
    if (FakeControl* c = Find(Form(form), control)) c->style = style;
}
void FakePlatform::SetImageIcon(FormId form, Ctl control, const char* resourceName) {
    journal.Note("SetImageIcon", form, control, resourceName);
    if (FakeControl* c = Find(Form(form), control)) c->icon = resourceName;
}

Platform FakePlatform::Roles() {
    // One role a line, each the object that plays it.
    return Platform{
        .session = *this,

        .forms = *this,

        .gadget = *this,

        .menu = *this,

        .tray = *this,

        .tip = *this,

        .hotKeys = *this,

        .dialogs = *this,

        .files = *this,

        .profile = *this,

        .machine = *this,

        .shell = *this,

        .chart = chart,
    };
}

}  // namespace tv::fake
