#include "platform/fake/FakePlatform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/fake/BmpReader.h"
#include "platform/fake/FakeIni.h"

namespace tv::fake {

namespace {

[[maybe_unused]] std::string Arg(const std::string& s) { return s; }
std::string Arg(const char* s) { return s ? s : "(null)"; }
std::string Arg(const std::u16string& s) { return Utf8(s); }
std::string Arg(std::u16string_view s) { return Utf8(std::u16string(s)); }
std::string Arg(bool b) { return b ? "true" : "false"; }
std::string Arg(FormId f) { return Str(f); }
std::string Arg(MenuItem m) { return Str(m); }
std::string Arg(Ctl c) { return Str(c); }
std::string Arg(TrayOp o) { return Str(o); }
std::string Arg(const Rect& r) { return Str(r); }
template <class T>
    requires std::is_integral_v<T>
std::string Arg(T v) {
    return std::to_string(v);
}

constexpr const char* kMenuNames[] = {
    "Menu",   "Zyou",   "Bar3",   "DenP",   "HardP",  "PcLock", "ScrK",       "Syouden", "Bar2",
    "IColor", "LK",     "BL",     "BR",     "BLM",    "HoKo",   "AutoStart", "FS",         "Layer(0)", "Layer(1)",
    "Layer(2)", "Layer(3)", "Layer(4)", "Layer(5)", "Layer(6)", "Layer(7)", "Ber5", "ReadmeOpen", "LogOpen",
    "Bar1",   "OfSite", "Ver",    "Bar4",   "End"};
static_assert(std::size(kMenuNames) == static_cast<std::size_t>(MenuItem::Count));

int RoundPx(int twips, int tpp) { return static_cast<int>(std::lround(static_cast<double>(twips) / tpp)); }

// A position near the end of the int range rounds to a pixel whose twips lie
// just beyond it; they are held at the range's end instead of overflowing.
int OnPixel(int twips, int tpp) {
    const long long exact = static_cast<long long>(RoundPx(twips, tpp)) * tpp;
    return static_cast<int>(std::clamp<long long>(exact, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::string Str(FormId f) {
    static constexpr const char* n[] = {"Form1", "Form2", "Form3", "Form4"};
    return n[static_cast<int>(f)];
}
std::string Str(MenuItem m) { return kMenuNames[static_cast<int>(m)]; }
std::string Str(Ctl c) {
    static constexpr const char* n[] = {"None", "Image1", "Label1", "Label2", "Label7",
                                        "Label8", "Text1", "Command1", "Command2"};
    return n[static_cast<int>(c)];
}
std::string Str(TrayOp op) {
    static constexpr const char* n[] = {"NIM_ADD", "NIM_MODIFY", "NIM_DELETE"};
    return n[static_cast<int>(op)];
}
std::string Str(const Rect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h) + ")";
}

std::string Utf8(const std::u16string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::uint32_t c = s[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            out += '?';
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string Utf16(const std::string& s) {
    std::u16string out;
    std::size_t i = 0;
    auto cont = [&](std::size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        std::uint32_t c = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && cont(i + 1)) {
            c = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
            n = 2;
            if (c < 0x80) c = 0xFFFD;
        } else if ((b & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            c = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            n = 3;
            if (c < 0x800 || (c >= 0xD800 && c < 0xE000)) c = 0xFFFD;
        } else if ((b & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            c = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            n = 4;
            if (c < 0x10000 || c > 0x10FFFF) c = 0xFFFD;
        } else {
            // An invalid or truncated sequence: skip its continuation bytes as one unit.
            while (i + n < s.size() && cont(i + n) && n < 4) ++n;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += n;
    }
    return out;
}

FakePlatform::FakePlatform() {
    Form(FormId::Form1).exists = true;  // the gadget window exists before its Load event
    Form(FormId::Form1).caption = u"Tavolen";
}

template <class... A>
void FakePlatform::Rec(const char* op, const A&... args) {
    if (!recording) return;
    calls.push_back(Call{op, {Arg(args)...}});
}

std::vector<Call> FakePlatform::Only(std::initializer_list<const char*> ops) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        for (const char* o : ops)
            if (c.op == o) out.push_back(c);
    return out;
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
    Rec("HandOverToRunningInstance", title);
    return activateSucceeds;
}
void FakePlatform::EndProcessNow() {
    Rec("EndProcessNow");
    endedProcess = true;
}
std::u16string FakePlatform::CurrentDirectory() {
    return currentDirectory;
}
std::u16string FakePlatform::SystemDirectory() { return systemDirectory; }
std::u16string FakePlatform::ProgramDirectory() { return programDirectory; }
void FakePlatform::DoEvents() { Rec("DoEvents"); }

void FakePlatform::CreateMenuWindow(std::span<const MenuEntry> entries) {
    Rec("CreateMenuWindow");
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
    Rec("CreateForm", form);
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
    Rec("DestroyForm", form);
    Form(form) = FakeForm{};
}

void FakePlatform::CloseForm(FormId form) {
    Rec("CloseForm", form);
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
    Rec("SetFormCaption", form, caption);
    Form(form).caption = caption;
}
TwipRect FakePlatform::GetFormRect(FormId form) { return Form(form).rect; }

// Positions are held in whole pixels, as a window is; twips read back as pixels times the factor.
void FakePlatform::SetFormLeft(FormId form, int twips) {
    Rec("SetFormLeft", form, twips);
    Form(form).rect.left = OnPixel(twips, tppX);
}
void FakePlatform::SetFormTop(FormId form, int twips) {
    Rec("SetFormTop", form, twips);
    Form(form).rect.top = OnPixel(twips, tppY);
}
void FakePlatform::SetFormWidth(FormId form, int twips) {
    Rec("SetFormWidth", form, twips);
    Form(form).rect.width = OnPixel(twips, tppX);
}
void FakePlatform::SetFormHeight(FormId form, int twips) {
    Rec("SetFormHeight", form, twips);
    Form(form).rect.height = OnPixel(twips, tppY);
}
void FakePlatform::ShowForm(FormId form) {
    Rec("ShowForm", form);
    Form(form).visible = true;
    Form(form).active = true;
}
void FakePlatform::ShowFormWithoutActivating(FormId form) {
    Rec("ShowFormWithoutActivating", form);
    Form(form).visible = true;
}
void FakePlatform::HideForm(FormId form) {
    Rec("HideForm", form);
    Form(form).visible = false;
}
void FakePlatform::SetTopmost(FormId form) {
    Rec("SetTopmost", form);
    Form(form).topmost = true;
    Form(form).raised = ++raises_;
}
Rect FakePlatform::GetClientRect(FormId form) {
    const TwipRect& r = Form(form).rect;
    return Rect{0, 0, r.width / tppX, r.height / tppY};
}
void FakePlatform::MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) {
    Rec("MoveWindowPixels", form, x, y, w, h, repaint);
    Form(form).rect = TwipRect{x * tppX, y * tppY, w * tppX, h * tppY};
}
// The fake's screen has one scale, 1: a form's pixel is a screen pixel.
void FakePlatform::MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) {
    Rec("MoveWindowGrabbed", form, cursor.x, cursor.y, grab.x, grab.y, w, h, repaint);
    Form(form).rect = TwipRect{(cursor.x - grab.x) * tppX, (cursor.y - grab.y) * tppY, w * tppX, h * tppY};
}
std::uint32_t FakePlatform::GetExStyle(FormId form) {
    return Form(form).exStyle;
}
void FakePlatform::SetExStyle(FormId form, std::uint32_t exStyle) {
    Rec("SetExStyle", form, exStyle);
    Form(form).exStyle = exStyle;
    if (!(exStyle & win::WS_EX_LAYERED)) Form(form).alpha = 255;  // no longer layered: opaque again
}
void FakePlatform::SetLayeredAlpha(FormId form, std::uint8_t alpha) {
    Rec("SetLayeredAlpha", form, alpha);
    // As on the system: only a layered window takes an opacity.
    if (Form(form).exStyle & win::WS_EX_LAYERED) Form(form).alpha = alpha;
}
void FakePlatform::SetWindowRegion(FormId form, Rect a, Rect b) {
    Rec("SetWindowRegion", form, a, b);
    Form(form).region = std::make_pair(a, b);
}
void FakePlatform::SetCapture(FormId form) {
    Rec("SetCapture", form);
    captured = true;
}
void FakePlatform::ReleaseCapture() {
    Rec("ReleaseCapture");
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
    Rec("AttachThreadInput", from, to, attach);
    // Only attaching to the foreground thread lets a window take the foreground.
    if (to == foregroundThread && from != to) inputAttached = attach;
}
void FakePlatform::SetForeground(FormId form) {
    Rec("SetForeground", form);
    foreground = form;
    foregroundWithInput = inputAttached;
}

void FakePlatform::NudgeForm(FormId form, int dx, int dy) {
    Rec("NudgeForm", form, dx, dy);
    Form(form).rect.left += dx * tppX;
    Form(form).rect.top += dy * tppY;
}

void FakePlatform::AttachBackBuffer(const PixelBuffer* buffer) { backBuffer = buffer; }
void FakePlatform::RefreshForm(FormId form) {
    Rec("RefreshForm", form);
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
    Rec("SetTimer1", enabled, intervalMs);
    timerEnabled = enabled;
    timerInterval = intervalMs;
}

void FakePlatform::SetChecked(MenuItem item, bool checked) {
    Rec("SetChecked", item, checked);
    Item(item).checked = checked;
}
void FakePlatform::SetEnabled(MenuItem item, bool enabled) {
    Rec("SetEnabled", item, enabled);
    Item(item).enabled = enabled;
}
void FakePlatform::ShowPopupMenu(std::uint32_t flags) {
    Rec("ShowPopupMenu", flags);
    popupAt = cursor;
}
void FakePlatform::ShowPopupMenuAtForm(std::uint32_t flags, FormId form) {
    Rec("ShowPopupMenuAtForm", flags, form);
    popupAt = Point{Form(form).rect.left / tppX, Form(form).rect.top / tppY};
}

bool FakePlatform::StartupShortcutPointsHere() { return startupShortcut.has_value(); }
void FakePlatform::SetStartupShortcut(bool present, const std::u16string& startIn) {
    Rec("SetStartupShortcut", present, startIn);
    if (present)
        startupShortcut = startIn;
    else
        startupShortcut.reset();
}

constexpr NativeHandle kToolTipHandle = 0x7177;

NativeHandle FakePlatform::CreateToolTipWindow(FormId owner) {
    Rec("CreateToolTipWindow", owner);
    tip = FakeToolTip{};
    tip.created = true;
    tip.owner = owner;
    return kToolTipHandle;
}
// A message to another window, or about a tool never added, changes nothing.
void FakePlatform::ToolTipAddTool(NativeHandle handle, FormId owner, Rect client) {
    Rec("ToolTipAddTool", handle, owner, client);
    if (handle != kToolTipHandle || !tip.created) return;
    tip.hasTool = true;
    tip.owner = owner;
    tip.rect = client;
}
void FakePlatform::ToolTipNewRect(NativeHandle handle, FormId owner, Rect client) {
    Rec("ToolTipNewRect", handle, owner, client);
    if (handle == kToolTipHandle && tip.hasTool && owner == tip.owner) tip.rect = client;
}
void FakePlatform::ToolTipUpdateText(NativeHandle handle, FormId owner, Rect client, const std::u16string& text) {
    Rec("ToolTipUpdateText", handle, owner, client, text);
    // The control shows the text up to its first NUL.
    if (handle == kToolTipHandle && tip.hasTool && owner == tip.owner) tip.text = text.substr(0, text.find(u'\0'));
}

bool FakePlatform::NotifyIcon(TrayOp op, const TrayRecord& record) {
    // The shell reads the tip up to its first NUL; held without allocating, as an idle tick must not.
    const std::u16string_view tipText(record.szTip, std::char_traits<char16_t>::length(record.szTip));
    Rec("NotifyIcon", op, record.hIcon, tipText);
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
    Rec("GlobalAddAtom", name);
    atoms[nextAtom] = name;
    return nextAtom++;
}
void FakePlatform::GlobalDeleteAtom(std::uint16_t atom) {
    Rec("GlobalDeleteAtom", atom);
    atoms.erase(atom);
}
// One registration per identifier: a second one fails, as the system's does.
void FakePlatform::RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
    Rec("RegisterHotKey", form, id, modifiers, vk);
    hotKeys.emplace(id, std::make_pair(modifiers, vk));
}
void FakePlatform::UnregisterHotKey(FormId form, std::int32_t id) {
    Rec("UnregisterHotKey", form, id);
    hotKeys.erase(id);
}
NativeHandle FakePlatform::HookGadget(FormId form) {
    Rec("HookGadget", form);
    hooked = true;
    return hookedPrevious;
}
void FakePlatform::UnhookGadget(FormId form, NativeHandle previous) {
    Rec("UnhookGadget", form, previous);
    hooked = false;
    restoredProc = previous;
}

void FakePlatform::ShellOpen(const std::u16string& file) {
    Rec("ShellOpen", file);
    auto it = files.find(file);
    shellOpened.push_back({file, it == files.end() ? std::nullopt : std::optional<std::string>(it->second.bytes)});
}
void FakePlatform::RunCommandLine(const std::u16string& commandLine, int showState) {
    Rec("RunCommandLine", commandLine, showState);
}
void FakePlatform::LockWorkStation() { Rec("LockWorkStation"); }
void FakePlatform::SendScreenSaveCommand() { Rec("SendScreenSaveCommand"); }

bool FakePlatform::FileExists(const std::u16string& path) {
    return files.count(path) != 0;
}
std::int64_t FakePlatform::FileLength(const std::u16string& path) {
    auto it = files.find(path);
    return it == files.end() ? -1 : static_cast<std::int64_t>(it->second.bytes.size());
}
FileError FakePlatform::RenameFile(const std::u16string& from, const std::u16string& to) {
    Rec("RenameFile", from, to);
    auto it = files.find(from);
    if (it == files.end()) return FileError::NotFound;
    if (it->second.locked) return FileError::PermissionDenied;
    if (files.count(to)) return FileError::Other;  // the target exists
    files[to] = it->second;
    files.erase(from);
    return FileError::None;
}
FileError FakePlatform::OpenFileRW(const std::u16string& path, FileHandle& out) {
    Rec("OpenFileRW", path);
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
    Rec("WriteFromStart", file, bytes);
    auto h = handles_.find(file);
    if (h == handles_.end()) return FileError::Other;
    FakeFile& f = files[h->second];
    if (f.bytes.size() < bytes.size()) f.bytes.resize(bytes.size(), kReservedFill);
    if (f.writeStopsAfterRoom) return FileError::Other;
    std::copy(bytes.begin(), bytes.end(), f.bytes.begin());
    return FileError::None;
}
FileError FakePlatform::SetFileLength(FileHandle file, std::int64_t length) {
    Rec("SetFileLength", file, length);
    auto h = handles_.find(file);
    if (h == handles_.end() || length < 0) return FileError::Other;
    files[h->second].bytes.resize(static_cast<std::size_t>(length));
    return FileError::None;
}
void FakePlatform::CloseFile(FileHandle file) {
    Rec("CloseFile", file);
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
    Rec("WriteProfileString", section, key, value, file);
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
    Rec("BeginProfileUpdate", file);
    auto it = files.find(file);
    profileUpdate_.emplace(file, it == files.end() ? FakeFile{} : it->second);
}
void FakePlatform::CommitProfileUpdate(const std::u16string& file) {
    Rec("CommitProfileUpdate", file);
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
    Rec("SetControlText", form, control, text);
    if (FakeControl* c = Find(Form(form), control)) c->text = text;
}
std::u16string FakePlatform::GetControlText(FormId form, Ctl control) {
    FakeControl* c = Find(Form(form), control);
    return c ? c->text : std::u16string();
}
void FakePlatform::SetControlVisible(FormId form, Ctl control, bool visible) {
    Rec("SetControlVisible", form, control, visible);
    if (FakeControl* c = Find(Form(form), control)) c->visible = visible;
    if (!visible && Form(form).focus == control) Form(form).focus = Ctl::None;
}
bool FakePlatform::IsControlVisible(FormId form, Ctl control) {
    FakeControl* c = Find(Form(form), control);
    return c && c->visible;
}
void FakePlatform::MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) {
    Rec("MoveControl", form, control, leftTwips, topTwips);
    if (FakeControl* c = Find(Form(form), control)) {
        c->left = leftTwips;
        c->top = topTwips;
    }
}
bool FakePlatform::SetFocus(FormId form, Ctl control) {
    Rec("SetFocus", form, control);
    FakeControl* c = Find(Form(form), control);
    if (!c || !c->visible || !Form(form).exists) return false;
    Form(form).focus = control;
    return true;
}
void FakePlatform::SelectText(FormId form, Ctl control, int start, int length) {
    Rec("SelectText", form, control, start, length);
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
    Rec("SetControlStyle", form, control, style);
    if (FakeControl* c = Find(Form(form), control)) c->style = style;
}
void FakePlatform::SetImageIcon(FormId form, Ctl control, const char* resourceName) {
    Rec("SetImageIcon", form, control, resourceName);
    if (FakeControl* c = Find(Form(form), control)) c->icon = resourceName;
}

}  // namespace tv::fake
