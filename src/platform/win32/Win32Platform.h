#pragma once
// The real platform: Win32 windows, GDI, the shell and the file system.
// Method bodies are split by subsystem over the Win32*.cpp files of this folder.

// The program's own headers come before <windows.h>: they name constants
// (tv::win::WM_MOUSEMOVE, ...) that the system header defines as macros.
#include "platform/Platform.h"

#include <windows.h>
// Names of the interface that the system header maps to its A/W forms.
#undef GlobalAddAtom
#undef GetProfileString
#undef WriteProfileString

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

class Win32Platform final : public Platform {
public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Creates the gadget window Form1 (hidden) before the program's Load event.
    bool CreateGadgetWindow();
    // Runs the message loop until the last window is gone; returns the exit code.
    int Run();



    // --- Process and instance --------------------------------------------
    void SetEventSink(EventSink* sink) override;
    bool AnotherInstanceRunning() override;
    bool ActivateWindowByTitle(const std::u16string& title) override;
    void EndProcessNow() override;                     // second instance only
    std::u16string CurrentDirectory() override;
    std::u16string SystemDirectory() override;         // no trailing backslash
    void DoEvents() override;

    // --- Windows (geometry in twips unless the name says pixels) ----------
    void CreateMenuWindow(std::span<const MenuEntry> menu) override;   // Form2, hidden, off screen
    void CreateForm(FormId form, const FormDesign& design) override;  // Form3, Form4 (runs FormLoad)
    bool FormExists(FormId form) override;
    void DestroyForm(FormId form) override;            // Form2 at shutdown; no QueryUnload
    void CloseForm(FormId form) override;              // a close request: QueryUnload, then destroy
    void SetFormCaption(FormId form, const std::u16string& caption) override;
    TwipRect GetFormRect(FormId form) override;
    void SetFormLeft(FormId form, int twips) override;
    void SetFormTop(FormId form, int twips) override;
    void SetFormWidth(FormId form, int twips) override;
    void SetFormHeight(FormId form, int twips) override;
    void ShowForm(FormId form) override;               // modeless
    void HideForm(FormId form) override;
    void SetTopmost(FormId form) override;             // HWND_TOPMOST, SWP_NOMOVE | SWP_NOSIZE
    int TwipsPerPixelX() override;
    int TwipsPerPixelY() override;
    int ScreenWidthTwips() override;
    int ScreenHeightTwips() override;
    Rect GetClientRect(FormId form) override;          // pixels
    void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) override;
    std::uint32_t GetExStyle(FormId form) override;
    void SetExStyle(FormId form, std::uint32_t exStyle) override;
    void SetLayeredAlpha(FormId form, std::uint8_t alpha) override;   // colour key 0, LWA_ALPHA
    // Region = union of a and b (right and bottom exclusive, in pixels), redrawn at once.
    void SetWindowRegion(FormId form, Rect a, Rect b) override;
    void SetCapture(FormId form) override;
    void ReleaseCapture() override;
    Point GetCursorPos() override;                     // screen pixels
    std::uint32_t ForegroundThreadId() override;
    std::uint32_t FormThreadId(FormId form) override;
    void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) override;
    void SetForeground(FormId form) override;

    // --- Gadget surface ------------------------------------------------------
    // The gadget shows this buffer (top-left part, client size); it must outlive the window.
    void AttachBackBuffer(const PixelBuffer* buffer) override;
    void RefreshForm(FormId form) override;            // present the back buffer now
    std::uint32_t SystemWindowColor() override;        // 0x00RRGGBB
    // The user's skin: the system's bitmap loader, any depth it accepts. Only the
    // top-left maxWidth by maxHeight pixels come back, whatever size the file claims.
    bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) override;

    // --- Timer ---------------------------------------------------------------
    void SetTimer1(bool enabled, int intervalMs) override;

    // --- Menu (the check marks are the option flags) -------------------------
    bool IsChecked(MenuItem item) override;
    void SetChecked(MenuItem item, bool checked) override;
    bool IsEnabled(MenuItem item) override;
    void SetEnabled(MenuItem item, bool enabled) override;
    // Shows Menu of Form2 at the cursor; a choice arrives later as MenuClick.
    void ShowPopupMenu(std::uint32_t flags) override;

    // --- Tooltip -------------------------------------------------------------
    NativeHandle CreateToolTipWindow(FormId owner) override;          // 0 on failure
    void ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) override;      // TTM_ADDTOOL, no text
    void ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) override;      // TTM_NEWTOOLRECT
    void ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) override;

    // --- Tray ----------------------------------------------------------------
    std::uint32_t TrayRecordSize() override;           // size of the first record layout
    bool NotifyIcon(TrayOp op, const TrayRecord& record) override;

    // --- Hot keys and the gadget subclass -----------------------------------
    std::uint16_t GlobalAddAtom(const char* name) override;          // 0 on failure
    void GlobalDeleteAtom(std::uint16_t atom) override;
    void RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) override;
    void UnregisterHotKey(FormId form, std::int32_t id) override;
    // Puts the program's procedure in front of the window's; returns the previous one.
    NativeHandle HookGadget(FormId form) override;
    void UnhookGadget(FormId form, NativeHandle previous) override;

    // --- Shell, processes, session -------------------------------------------
    // ShellExecute(desktop, "open", file, no parameters, "", SW_SHOW).
    void ShellOpen(const std::u16string& file) override;
    // A new process from the whole command line; not waited for.
    void RunCommandLine(const std::u16string& commandLine, int showState) override;
    void LockWorkStation() override;
    void SendScreenSaveCommand() override;             // WM_SYSCOMMAND, SC_SCREENSAVE to the desktop

    // --- Start with Windows (Win32StartupShortcut.cpp) -------------------------
    bool StartupShortcutPointsHere() override;
    void SetStartupShortcut(bool present, const std::u16string& startIn) override;

    // --- Files (paths are full paths) ---------------------------------------
    bool FileExists(const std::u16string& path) override;
    std::int64_t FileLength(const std::u16string& path) override;    // -1 on failure
    FileError RenameFile(const std::u16string& from, const std::u16string& to) override;
    // Opens for reading and writing, creating the file when it is missing.
    FileError OpenFileRW(const std::u16string& path, FileHandle& out) override;
    FileError ReadWholeFile(FileHandle file, std::string& bytes) override;
    FileError WriteFromStart(FileHandle file, const std::string& bytes) override;
    FileError SetFileLength(FileHandle file, std::int64_t length) override;
    void CloseFile(FileHandle file) override;

    // --- Text in the system's ANSI code page --------------------------------
    bool ToAnsi(const std::u16string& text, std::string& out) override;
    bool FromAnsi(const std::string& bytes, std::u16string& out) override;
    // For a text handed to an A function, where an empty text makes the call fail.
    std::string ToAnsi(const std::u16string& text);

    // --- Profile files -------------------------------------------------------
    // The W profile functions, so that any folder name works; the file itself
    // stays in the ANSI code page. A read gives at most 1023 bytes' worth.
    std::u16string GetProfileString(const std::u16string& section, const std::u16string& key,
                                            const std::u16string& defaultText, const std::u16string& file) override;
    void WriteProfileString(const std::u16string& section, const std::u16string& key,
                                    const std::u16string& value, const std::u16string& file) override;
    void BeginProfileUpdate(const std::u16string& file) override;
    void CommitProfileUpdate(const std::u16string& file) override;

    // --- Clock, version, power ----------------------------------------------
    DateTime Now() override;
    OsVersion GetVersion() override;                   // 0.0 when the query fails
    bool GetSystemPowerStatus(PowerStatusRecord& record) override;

    // --- Dialog controls -----------------------------------------------------
    void SetControlText(FormId form, Ctl control, const std::u16string& text) override;
    std::u16string GetControlText(FormId form, Ctl control) override;
    void SetControlVisible(FormId form, Ctl control, bool visible) override;
    bool IsControlVisible(FormId form, Ctl control) override;
    void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) override;
    bool SetFocus(FormId form, Ctl control) override;  // false when the control cannot take it
    void SelectText(FormId form, Ctl control, int start, int length) override;
    std::uint32_t GetControlStyle(FormId form, Ctl control) override;
    void SetControlStyle(FormId form, Ctl control, std::uint32_t style) override;
    void SetImageIcon(FormId form, Ctl control, const char* resourceName) override;
    // --- Windows, gadget surface, menu, tooltip, tray, hot keys (Win32Windows*.cpp) ---
    // The constructor, the destructor, CreateGadgetWindow and Run live there too.
public:
    HINSTANCE instance_ = nullptr;
    EventSink* sink_ = nullptr;
    std::array<HWND, 4> forms_{};          // indexed by FormId; null while the window does not exist
    const PixelBuffer* backBuffer_ = nullptr;

    // A program window has been destroyed (call from its WM_NCDESTROY): it is
    // forgotten, and when none of Form1 to Form4 is left the message loop ends.
    void FormGone(FormId form);
    // Run and DoEvents offer every message to it before translating it; true
    // means handled. Unset, IsDialogMessageW runs for Form3 and Form4.
    std::function<bool(MSG&)> dialogMessageFilter_;

    static constexpr int kMenuCommandBase = 100;   // a menu item's command id is this + its number

    HWND Hwnd(FormId form) const { return forms_[static_cast<std::size_t>(form)]; }
    bool PreTranslate(MSG& msg);
    LRESULT GadgetMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT MenuWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void PaintBackBuffer(HDC dc, const RECT& client);
    void BuildMenu(std::span<const MenuEntry> menu);
    void CreateBandIcons();

    // Owner of the gadget: an owned window never gets a taskbar button, whatever
    // extended style the transparency levels give it.
    UniqueWindow owner_;
    UniqueKernelHandle instanceMutex_;
    int tppX_ = 15, tppY_ = 15;
    bool shutdownRun_ = false;             // Form1's QueryUnload has run
    WNDPROC gadgetPrevious_ = nullptr;     // the procedure HookGadget put ours in front of

    // The command menu. Items whose visible flag is off are not in the menu;
    // their marks are kept in menuModel_ until they are inserted.
    struct MenuItemModel {
        bool known = false, visible = true, checked = false, enabled = true;
    };
    UniqueMenu menu_;
    std::vector<MenuEntry> menuTable_;
    std::array<HMENU, static_cast<std::size_t>(MenuItem::Count)> submenus_{};
    std::array<MenuItemModel, static_cast<std::size_t>(MenuItem::Count)> menuModel_{};
    HMENU ParentMenu(MenuItem item) const;
    int MenuPosition(MenuItem item) const;   // position among its visible siblings, -1 when hidden
    struct MenuItemRef {
        HMENU menu;
        UINT id;
        UINT by;  // MF_BYPOSITION or MF_BYCOMMAND
    };
    MenuItemRef ItemRef(MenuItem item, int position) const;

    std::array<UniqueIcon, 11> bandIcons_;
    UINT taskbarCreated_ = 0;
    std::optional<TrayRecord> trayShown_;  // the icon the shell should show, put back when the taskbar restarts
    bool commonControlsReady_ = false;

    // --- Files, profile, text, clock, power, shell, dialogs (Win32System*.cpp, Win32Dialogs*.cpp) ---
    // Win32Dialogs.cpp also defines CreateForm. CloseForm's WM_CLOSE reaches
    // CloseDialog for Form3 and Form4.
public:
    // The dialogs' keyboard: Enter, Esc and typed characters go to the program
    // first, then IsDialogMessageW; installed as dialogMessageFilter_.
    bool PreTranslateDialogMessage(MSG& msg);

    struct DialogControl {
        ControlDesign design;
        HWND hwnd = nullptr;
    };
    struct Dialog {
        std::vector<DialogControl> controls;  // in tab order
        UniqueFont font;
        UniqueIcon icon;                      // the picture of the image control
        HWND lastFocus = nullptr;             // the control to give the focus back to on reactivation
        bool centred = false;
        bool closing = false;
    };
    std::array<std::optional<Dialog>, 2> dialogs_;  // Form3, Form4, while their windows exist
    bool dialogClassReady_ = false;
    std::vector<UniqueFile> files_;                 // the files handed out by OpenFileRW
    struct ProfileWrite {
        std::u16string section, key, value;
    };
    std::optional<std::u16string> profileUpdate_;   // the file whose writes are being collected
    std::vector<ProfileWrite> profileWrites_;

    Dialog* FindDialog(FormId form);
    DialogControl* FindControl(FormId form, Ctl control);
    DialogControl* ControlAt(FormId form, HWND hwnd);
    void FitLabel(const Dialog& dialog, const DialogControl& label);
    void FitToText(FormId form, const DialogControl& control);  // a fixed-size control never cuts its text
    LRESULT DialogMessage(FormId form, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool DialogKey(FormId form, const MSG& msg);
    void CloseDialog(FormId form);               // QueryUnload, then destroyed
    HANDLE OpenedFile(FileHandle file) const;
};

}  // namespace tv::win32
