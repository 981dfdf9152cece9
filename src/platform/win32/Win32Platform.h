#pragma once
// The real platform: a thin front over one object per concern (the form
// table, the gadget window and the loop, the menu window, the tray, the
// tooltip, the hot keys, the dialogs, files and the profile, the system, the
// startup shortcut).
// The interface's own header says what each method does.

// The program's own headers come before <windows.h>: they name constants
// (tv::win::WM_MOUSEMOVE, ...) that the system header defines as macros.
#include "platform/Platform.h"

#include <windows.h>
// Names of the interface that the system header maps to its A/W forms.
#undef GetProfileString
#undef WriteProfileString

#include <memory>

namespace tv::win32 {

class Win32Platform final : public tv::Session, public tv::Forms, public tv::Gadget, public tv::CommandMenu, public tv::Tray, public tv::Dialogs, public tv::Files, public tv::Profile, public tv::Machine, public tv::Shell {
public:
    // The roles this object plays for the program.
    Platform Roles();
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Creates the gadget window Form1 (hidden) before the program's Load event.
    bool CreateGadgetWindow();
    // Runs the message loop until the last window is gone; returns the exit code.
    int Run();
    // Called at the end of each startup step (a benchmark build's timing).
    void ObserveStartupSteps(void (*observer)(int step, void* context), void* context) {
        stepObserver_ = observer;
        stepContext_ = context;
    }
    // The window of a form, null while it does not exist.
    HWND Hwnd(FormId form) const;
    // The menu that the popup shows.
    HMENU CommandMenu() const;

    // Process, instance, system
    void SetEventSink(EventSink* sink) override;
    bool AnotherInstanceRunning() override;
    bool HandOverToRunningInstance(const std::u16string& title) override;
    void EndProcessNow() override;
    std::u16string CurrentDirectory() override;
    std::u16string SystemDirectory() override;
    std::u16string ProgramDirectory() override;
    void DoEvents() override;
    void StartupStepDone(int step) override;
    DateTime Now() override;
    OsVersion GetVersion() override;
    bool GetSystemPowerStatus(PowerStatusRecord& record) override;
    std::uint32_t SystemWindowColor() override;
    Point GetCursorPos() override;
    std::uint32_t ForegroundThreadId() override;
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
    void ReleaseCapture() override;
    void ShellOpen(const std::u16string& file) override;
    void RunCommandLine(const std::u16string& commandLine, int showState) override;
    void LockWorkStation() override;
    void SendScreenSaveCommand() override;

    // Any form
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
    int TwipsPerPixelX() override;
    int TwipsPerPixelY() override;
    int ScreenWidthTwips() override;
    int ScreenHeightTwips() override;
    Rect GetClientRect(FormId form) override;
    void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) override;
    void MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) override;
    std::uint32_t GetExStyle(FormId form) override;
    void SetExStyle(FormId form, std::uint32_t exStyle) override;
    void SetLayeredAlpha(FormId form, std::uint8_t alpha) override;
    void SetWindowRegion(FormId form, Rect a, Rect b) override;
    void SetCapture(FormId form) override;
    std::uint32_t FormThreadId(FormId form) override;
    void SetForeground(FormId form) override;
    bool AnotherProgramHasKeyboard() override;
    void NudgeForm(FormId form, int dx, int dy) override;
    void RefreshForm(FormId form) override;

    // Gadget window
    void AttachBackBuffer(const PixelBuffer* buffer) override;
    bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;
    void SetTimer1(bool enabled, int intervalMs) override;

    // Menu window
    void CreateMenuWindow(std::span<const MenuEntry> menu) override;
    bool IsChecked(MenuItem item) override;
    void SetChecked(MenuItem item, bool checked) override;
    bool IsEnabled(MenuItem item) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    void ShowPopupMenu(std::uint32_t flags) override;
    void ShowPopupMenuAtForm(std::uint32_t flags, FormId form) override;

    // Tray
    std::uint32_t TrayRecordSize() override;
    bool NotifyIcon(TrayOp op, const TrayRecord& record) override;

    // Start with Windows
    bool StartupShortcutPointsHere() override;
    void SetStartupShortcut(bool present, const std::u16string& startIn) override;

    // Dialogs
    void CreateForm(FormId form, const FormDesign& design) override;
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

    // Files, text and the profile
    bool FileExists(const std::u16string& path) override;
    std::int64_t FileLength(const std::u16string& path) override;
    FileError RenameFile(const std::u16string& from, const std::u16string& to) override;
    FileError OpenFileRW(const std::u16string& path, FileHandle& out) override;
    FileError ReadWholeFile(FileHandle file, std::string& bytes) override;
    FileError WriteFromStart(FileHandle file, const std::string& bytes) override;
    FileError SetFileLength(FileHandle file, std::int64_t length) override;
    void CloseFile(FileHandle file) override;
    bool ToAnsi(const std::u16string& text, std::string& out) override;
    bool FromAnsi(const std::string& bytes, std::u16string& out) override;
    std::u16string GetProfileString(const std::u16string& section, const std::u16string& key,
                                    const std::u16string& defaultText, const std::u16string& file) override;
    void WriteProfileString(const std::u16string& section, const std::u16string& key, const std::u16string& value,
                            const std::u16string& file) override;
    void BeginProfileUpdate(const std::u16string& file) override;
    void CommitProfileUpdate(const std::u16string& file) override;

private:
    void (*stepObserver_)(int, void*) = nullptr;
    void* stepContext_ = nullptr;
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace tv::win32
