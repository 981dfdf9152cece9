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
#include "platform/fake/FakeForms.h"
#include "platform/fake/FakeGadget.h"
#include "platform/fake/FakeSession.h"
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

// A dialog's contents; its window is in FakeForms.
struct FakeForm {
    std::map<Ctl, FakeControl> controls;
    Ctl focus = Ctl::None;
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

class FakePlatform final : public tv::CommandMenu, public tv::Tray, public tv::ToolTip, public tv::HotKeys, public tv::Dialogs, public tv::Files, public tv::Profile, public tv::Machine, public tv::Shell {
public:
    FakePlatform();
    // The roles this object plays for the program.
    Platform Roles();

    // --- Arranged by the test -------------------------------------------------
    Journal journal;  // what the program asked of the machine, in order
    FakeSession session{journal};
    FakeForms forms{journal, session.Sink()};
    FakeGadget gadget{forms};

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
    std::optional<FormId> foreground;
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
    std::array<MenuState, static_cast<std::size_t>(MenuItem::Count)> menu{};
    std::array<FakeForm, 4> dialogContents{};
    bool toAnsiFails = false, fromAnsiFails = false;  // the text conversions report failure
    bool profileCommitFails = false;  // an update's writes never reach the file (disk full)

    FakeForm& Form(FormId f) { return dialogContents[static_cast<std::size_t>(f)]; }
    // Files opened and not closed yet.
    std::size_t OpenFileCount() const { return handles_.size(); }
    MenuState& Item(MenuItem m) { return menu[static_cast<std::size_t>(m)]; }

    // --- Platform -------------------------------------------------------------

    void CreateMenuWindow(std::span<const MenuEntry> menu) override;
    void CreateForm(FormId form, const FormDesign& design) override;
    std::uint32_t ForegroundThreadId() override;
    std::uint32_t FormThreadId(FormId form) override;
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
    void SetForeground(FormId form) override;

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
};

}  // namespace tv::fake
