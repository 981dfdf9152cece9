#pragma once
// A simulated machine for tests. It keeps the state that the commands leave
// behind (windows, marks, files, the tray icon, the tip...), so that tests can
// check the outcome; every command is also recorded, as its name and its
// arguments in text, for the few places where the order is the behaviour.
// Queries answer what the test arranged and are not recorded. It asserts nothing.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/fake/FakeLogChartWindow.h"
#include "platform/fake/FakeText.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

struct FakeControl {
    ControlDesign design;
    std::u16string text;
    bool visible = true;
    std::uint32_t style = 0;
    int left = 0, top = 0;
    int selStart = 0, selLength = 0;
    std::string icon;
};

struct FakeForm {
    bool exists = false;
    bool visible = false;
    bool topmost = false;
    std::u16string caption;
    TwipRect rect;
    std::uint32_t exStyle = 0;
    std::uint8_t alpha = 255;
    std::optional<std::pair<Rect, Rect>> region;
    std::map<Ctl, FakeControl> controls;
    Ctl focus = Ctl::None;
    bool active = false;  // shown by ShowForm, which also activates; not by ShowFormWithoutActivating
    int raised = 0;     // when SetTopmost last put it in front (0: never); the highest is in front
    int refreshes = 0;  // frames presented
};

// The notification-area icon as the shell shows it.
struct FakeTray {
    bool shown = false;
    int icon = -1;      // band icon index
    std::u16string tip;
};

struct FakeToolTip {
    bool created = false, hasTool = false;
    FormId owner = FormId::Form1;
    Rect rect{};
    std::u16string text;
};

struct FakeFile {
    std::string bytes;
    bool locked = false;  // held by another process without sharing
    FileError readError = FileError::None;  // what reading it answers
    // A write stops once it has made room for a longer text, as a crash or
    // another program's lock can leave it.
    bool writeStopsAfterRoom = false;
};

// A file the shell was asked to open, with what it held at that moment.
struct ShellOpened {
    std::u16string path;
    std::optional<std::string> bytes;  // none: no such file in the fake
};

struct MenuState {
    bool checked = false, enabled = true, visible = true, exists = false;
};

class FakePlatform final : public tv::Session, public tv::Forms, public tv::Gadget, public tv::CommandMenu, public tv::Tray, public tv::ToolTip, public tv::HotKeys, public tv::Dialogs, public tv::Files, public tv::Profile, public tv::Machine, public tv::Shell {
public:
    FakePlatform();
    // The roles this object plays for the program.
    Platform Roles();

    // --- Arranged by the test -------------------------------------------------
    Journal journal;  // what the program asked of the machine, in order
    FakeLogChartWindow chart{journal};
    EventSink* sink = nullptr;

    bool anotherInstance = false;
    bool activateSucceeds = true;
    bool endedProcess = false;
    std::u16string currentDirectory = u"C:\\Tools";
    std::u16string systemDirectory = u"C:\\Windows\\system32";
    std::u16string programDirectory = u"C:\\Apps\\Tavolen";
    int tppX = 15, tppY = 15;
    int screenWidthPx = 1920, screenHeightPx = 1080;
    Point cursor{100, 100};
    std::uint32_t windowColor = 0xFFFFFF;
    std::uint32_t foregroundThread = 7, ownThread = 1;
    OsVersion version{10, 0};
    DateTime now{2016, 5, 1, 12, 34, 56};
    PowerStatusRecord power{};
    bool powerOk = true;
    int trayModifyFailures = 0;     // that many NIM_MODIFY calls fail
    FakeTray tray;
    FakeToolTip tip;
    std::uint16_t nextAtom = 0xC000;
    bool formsRefused = false;      // CreateForm makes no window, as when the system refuses one
    bool timerEnabled = false;
    int timerInterval = 0;
    bool captured = false;
    std::optional<FormId> foreground;
    bool anotherProgramHasKeyboard = false;  // a window of another process is the foreground one
    std::optional<Point> popupAt;           // where the last popup menu opened, in screen pixels
    bool inputAttached = false;             // between the two AttachThreadInput calls
    bool foregroundWithInput = false;       // the last SetForeground came while input was attached
    std::map<std::uint16_t, std::string> atoms;                              // live atoms by value
    std::map<std::int32_t, std::pair<std::uint32_t, std::uint32_t>> hotKeys;  // id: modifiers, key
    // Tavolen.lnk of the Startup folder, when it starts this program: its "Start in" folder.
    std::optional<std::u16string> startupShortcut;
    NativeHandle hookedPrevious = 0x5150;
    bool hooked = false;                    // the program's procedure is in front of the gadget's
    NativeHandle restoredProc = 0;          // what the unhook put back
    std::map<std::u16string, FakeFile> files;
    std::vector<ShellOpened> shellOpened;
    std::map<std::u16string, PixelBuffer> bitmaps;  // a bitmap the "system loader" returns for a path
    std::array<MenuState, static_cast<std::size_t>(MenuItem::Count)> menu{};
    std::array<FakeForm, 4> forms{};
    const PixelBuffer* backBuffer = nullptr;
    bool toAnsiFails = false, fromAnsiFails = false;  // the text conversions report failure
    bool profileCommitFails = false;  // an update's writes never reach the file (disk full)

    FakeForm& Form(FormId f) { return forms[static_cast<std::size_t>(f)]; }
    // Files opened and not closed yet.
    std::size_t OpenFileCount() const { return handles_.size(); }
    MenuState& Item(MenuItem m) { return menu[static_cast<std::size_t>(m)]; }

    // --- Platform -------------------------------------------------------------
    void SetEventSink(EventSink* s) override { sink = s; }
    bool AnotherInstanceRunning() override;
    bool HandOverToRunningInstance(const std::u16string& title) override;
    void EndProcessNow() override;
    std::u16string CurrentDirectory() override;
    std::u16string SystemDirectory() override;
    std::u16string ProgramDirectory() override;
    void DoEvents() override;

    void CreateMenuWindow(std::span<const MenuEntry> menu) override;
    void CreateForm(FormId form, const FormDesign& design) override;
    bool FormExists(FormId form) override;
    void DestroyForm(FormId form) override;
    void CloseForm(FormId form) override;
    void SetFormCaption(FormId form, const std::u16string& caption) override;
    TwipRect GetFormRect(FormId form) override;
    void SetFormLeft(FormId form, int twips) override;
    void SetFormTop(FormId form, int twips) override;
    void SetFormWidth(FormId form, int twips) override;
    void SetFormHeight(FormId form, int twips) override;
    void ShowForm(FormId form) override;
    void ShowFormWithoutActivating(FormId form) override;
    void HideForm(FormId form) override;
    void SetTopmost(FormId form) override;
    int TwipsPerPixelX() override { return tppX; }
    int TwipsPerPixelY() override { return tppY; }
    int ScreenWidthTwips() override { return screenWidthPx * tppX; }
    int ScreenHeightTwips() override { return screenHeightPx * tppY; }
    Rect GetClientRect(FormId form) override;
    void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) override;
    void MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) override;
    std::uint32_t GetExStyle(FormId form) override;
    void SetExStyle(FormId form, std::uint32_t exStyle) override;
    void SetLayeredAlpha(FormId form, std::uint8_t alpha) override;
    void SetWindowRegion(FormId form, Rect a, Rect b) override;
    void SetCapture(FormId form) override;
    void ReleaseCapture() override;
    Point GetCursorPos() override;
    std::uint32_t ForegroundThreadId() override;
    std::uint32_t FormThreadId(FormId form) override;
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
    void SetForeground(FormId form) override;
    bool AnotherProgramHasKeyboard() override { return anotherProgramHasKeyboard; }
    void NudgeForm(FormId form, int dx, int dy) override;

    void AttachBackBuffer(const PixelBuffer* buffer) override;
    void RefreshForm(FormId form) override;
    std::uint32_t SystemWindowColor() override { return windowColor; }
    bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;

    void SetTimer1(bool enabled, int intervalMs) override;

    bool IsChecked(MenuItem item) override { return Item(item).checked; }
    void SetChecked(MenuItem item, bool checked) override;
    bool IsEnabled(MenuItem item) override { return Item(item).enabled; }
    void SetEnabled(MenuItem item, bool enabled) override;
    void ShowPopupMenu(std::uint32_t flags) override;
    void ShowPopupMenuAtForm(std::uint32_t flags, FormId form) override;

    NativeHandle CreateToolTipWindow(FormId owner) override;
    void ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) override;
    void ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) override;
    void ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) override;

    std::uint32_t TrayRecordSize() override { return 88; }
    bool NotifyIcon(TrayOp op, const TrayRecord& record) override;

    std::uint16_t GlobalAddAtom(const char* name) override;
    void GlobalDeleteAtom(std::uint16_t atom) override;
    void RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) override;
    void UnregisterHotKey(FormId form, std::int32_t id) override;
    NativeHandle HookGadget(FormId form) override;
    void UnhookGadget(FormId form, NativeHandle previous) override;

    void ShellOpen(const std::u16string& file) override;
    void RunCommandLine(const std::u16string& commandLine, int showState) override;
    void LockWorkStation() override;
    void SendScreenSaveCommand() override;

    bool StartupShortcutPointsHere() override;
    void SetStartupShortcut(bool present, const std::u16string& startIn) override;

    bool FileExists(const std::u16string& path) override;
    std::int64_t FileLength(const std::u16string& path) override;
    FileError RenameFile(const std::u16string& from, const std::u16string& to) override;
    FileError OpenFileRW(const std::u16string& path, FileHandle& out) override;
    FileError ReadWholeFile(FileHandle file, std::string& bytes) override;
    FileError WriteFromStart(FileHandle file, const std::string& bytes) override;
    FileError SetFileLength(FileHandle file, std::int64_t length) override;
    void CloseFile(FileHandle file) override;

    // The fake's ANSI code page is UTF-8; what cannot be encoded becomes '?'.
    bool ToAnsi(const std::u16string& text, std::string& out) override;
    bool FromAnsi(const std::string& bytes, std::u16string& out) override;
    std::string ToAnsi(const std::u16string& text);  // empty when it fails

    std::u16string GetProfileString(const std::u16string& section, const std::u16string& key,
                                    const std::u16string& defaultText, const std::u16string& file) override;
    void WriteProfileString(const std::u16string& section, const std::u16string& key, const std::u16string& value,
                            const std::u16string& file) override;
    void BeginProfileUpdate(const std::u16string& file) override;
    void CommitProfileUpdate(const std::u16string& file) override;

    DateTime Now() override;
    OsVersion GetVersion() override;
    bool GetSystemPowerStatus(PowerStatusRecord& record) override;

    void SetControlText(FormId form, Ctl control, const std::u16string& text) override;
    std::u16string GetControlText(FormId form, Ctl control) override;
    void SetControlVisible(FormId form, Ctl control, bool visible) override;
    bool IsControlVisible(FormId form, Ctl control) override;
    void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) override;
    bool SetFocus(FormId form, Ctl control) override;
    void SelectText(FormId form, Ctl control, int start, int length) override;
    std::uint32_t GetControlStyle(FormId form, Ctl control) override;
    void SetControlStyle(FormId form, Ctl control, std::uint32_t style) override;
    void SetImageIcon(FormId form, Ctl control, const char* resourceName) override;

    // Helpers for tests: the power status in one call, a file's text.
    void SetPower(std::uint8_t ac, std::uint8_t percent, std::uint32_t seconds);

private:
    std::map<FileHandle, std::u16string> handles_;
    std::optional<std::pair<std::u16string, FakeFile>> profileUpdate_;  // the file and its staged copy
    FileHandle nextHandle_ = 1;
    int raises_ = 0;
};

}  // namespace tv::fake
