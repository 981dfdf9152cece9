#pragma once
// The one interface between the program's logic and the machine. Two
// implementations: platform/win32 (the real one) and platform/fake (tests).
// Methods return nothing unless the program reacts to the result.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

using NativeHandle = std::uintptr_t;  // opaque to the logic; 0 is none

class Platform {
public:
    virtual ~Platform() = default;

    // --- Process and instance --------------------------------------------
    virtual void SetEventSink(EventSink* sink) = 0;
    virtual bool AnotherInstanceRunning() = 0;
    // The running instance's gadget, found by its title, is asked to come back
    // into view (its AnotherStartAsked) and given the keyboard.
    virtual bool HandOverToRunningInstance(const std::u16string& title) = 0;
    virtual void EndProcessNow() = 0;                     // second instance only
    virtual std::u16string CurrentDirectory() = 0;
    virtual std::u16string SystemDirectory() = 0;         // no trailing backslash
    virtual std::u16string ProgramDirectory() = 0;        // the folder of the program's own file, likewise
    virtual void DoEvents() = 0;
    // Step `step` (1 to 19) of the start is done. Only a benchmark build's
    // timing listens; otherwise nothing happens.
    virtual void StartupStepDone(int step) { (void)step; }

    // --- Windows (geometry in twips unless the name says pixels) ----------
    // Positions are twips at the primary monitor's DPI. The gadget's sizes in
    // twips and its pixels (client, region, tooltip rectangle, the mouse
    // events, the size given to MoveWindowPixels, the grab point) are the
    // design's sprite pixels, which the platform draws at the display's
    // whole-number scale; screen pixels (the cursor, the place given to
    // MoveWindowPixels) are the device's.
    virtual void CreateMenuWindow(std::span<const MenuEntry> menu) = 0;   // Form2, hidden, off screen
    virtual void CreateForm(FormId form, const FormDesign& design) = 0;  // Form3, Form4 (runs FormLoad)
    virtual bool FormExists(FormId form) = 0;
    virtual void DestroyForm(FormId form) = 0;            // Form2 at shutdown; no QueryUnload
    virtual void CloseForm(FormId form) = 0;              // a close request: QueryUnload, then destroy
    virtual void SetFormCaption(FormId form, const std::u16string& caption) = 0;
    virtual TwipRect GetFormRect(FormId form) = 0;
    virtual void SetFormLeft(FormId form, int twips) = 0;
    virtual void SetFormTop(FormId form, int twips) = 0;
    virtual void SetFormWidth(FormId form, int twips) = 0;
    virtual void SetFormHeight(FormId form, int twips) = 0;
    virtual void ShowForm(FormId form) = 0;               // modeless
    // Shown where the form's topmost wish puts it, and the keyboard stays where it is.
    virtual void ShowFormWithoutActivating(FormId form) = 0;
    virtual void HideForm(FormId form) = 0;
    virtual void SetTopmost(FormId form) = 0;             // HWND_TOPMOST, SWP_NOMOVE | SWP_NOSIZE
    virtual int TwipsPerPixelX() = 0;                     // of the gadget's sprite pixels: 15
    virtual int TwipsPerPixelY() = 0;
    virtual int ScreenWidthTwips() = 0;
    virtual int ScreenHeightTwips() = 0;
    virtual Rect GetClientRect(FormId form) = 0;          // pixels
    virtual void MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) = 0;
    // A drag's move: the form's own pixel `grab` goes under the screen point
    // `cursor`. While the form holds the capture, a change of display scale
    // keeps that pixel under the cursor.
    virtual void MoveWindowGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) = 0;
    virtual std::uint32_t GetExStyle(FormId form) = 0;
    virtual void SetExStyle(FormId form, std::uint32_t exStyle) = 0;
    virtual void SetLayeredAlpha(FormId form, std::uint8_t alpha) = 0;   // colour key 0, LWA_ALPHA
    // Region = union of a and b (right and bottom exclusive, in pixels), redrawn at once.
    virtual void SetWindowRegion(FormId form, Rect a, Rect b) = 0;
    virtual void SetCapture(FormId form) = 0;
    virtual void ReleaseCapture() = 0;
    virtual Point GetCursorPos() = 0;                     // screen pixels
    virtual std::uint32_t ForegroundThreadId() = 0;
    virtual std::uint32_t FormThreadId(FormId form) = 0;
    virtual void AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) = 0;
    virtual void SetForeground(FormId form) = 0;
    // A window of another process is the foreground one: typing goes there.
    // With no foreground window at all, nobody else has the keyboard.
    virtual bool AnotherProgramHasKeyboard() = 0;
    // Moved by whole pixels of its own (the gadget's sprite pixels), its size kept.
    virtual void NudgeForm(FormId form, int dx, int dy) = 0;

    // --- Gadget surface ------------------------------------------------------
    // The gadget shows this buffer (top-left part, client size); it must outlive the window.
    virtual void AttachBackBuffer(const PixelBuffer* buffer) = 0;
    // Presents the back buffer: repainted from it once the running handler returns.
    virtual void RefreshForm(FormId form) = 0;
    virtual std::uint32_t SystemWindowColor() = 0;        // 0x00RRGGBB
    // The user's skin: any BMP the system's bitmap loader accepts, run-length coded
    // ones included; false for a file with any broken part. Only the top-left
    // maxWidth by maxHeight pixels come back, whatever size the file claims.
    virtual bool LoadBitmapFile(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) = 0;

    // --- Timer ---------------------------------------------------------------
    virtual void SetTimer1(bool enabled, int intervalMs) = 0;

    // --- Menu (the check marks are the option flags) -------------------------
    virtual bool IsChecked(MenuItem item) = 0;
    virtual void SetChecked(MenuItem item, bool checked) = 0;
    virtual bool IsEnabled(MenuItem item) = 0;
    virtual void SetEnabled(MenuItem item, bool enabled) = 0;
    // Shows Menu of Form2 at the cursor; a choice arrives later as MenuClick.
    virtual void ShowPopupMenu(std::uint32_t flags) = 0;
    // The same, with its top-left corner at the top-left corner of that form.
    virtual void ShowPopupMenuAtForm(std::uint32_t flags, FormId form) = 0;

    // --- Tooltip -------------------------------------------------------------
    virtual NativeHandle CreateToolTipWindow(FormId owner) = 0;          // 0 on failure
    virtual void ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) = 0;      // TTM_ADDTOOL, no text
    virtual void ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) = 0;      // TTM_NEWTOOLRECT
    virtual void ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) = 0;

    // --- Tray ----------------------------------------------------------------
    virtual std::uint32_t TrayRecordSize() = 0;           // size of the first record layout
    virtual bool NotifyIcon(TrayOp op, const TrayRecord& record) = 0;

    // --- Hot keys and the gadget subclass -----------------------------------
    virtual std::uint16_t GlobalAddAtom(const char* name) = 0;          // 0 on failure
    virtual void GlobalDeleteAtom(std::uint16_t atom) = 0;
    virtual void RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) = 0;
    virtual void UnregisterHotKey(FormId form, std::int32_t id) = 0;
    // Puts the program's procedure in front of the window's; returns the previous one.
    virtual NativeHandle HookGadget(FormId form) = 0;
    virtual void UnhookGadget(FormId form, NativeHandle previous) = 0;

    // --- Shell, processes, session -------------------------------------------
    // ShellExecute(desktop, "open", file, no parameters, "", SW_SHOW).
    virtual void ShellOpen(const std::u16string& file) = 0;
    // A new process from the whole command line; not waited for.
    virtual void RunCommandLine(const std::u16string& commandLine, int showState) = 0;
    virtual void LockWorkStation() = 0;
    virtual void SendScreenSaveCommand() = 0;             // WM_SYSCOMMAND, SC_SCREENSAVE to the desktop

    // --- Start with Windows: Tavolen.lnk in the user's Startup folder ------
    virtual bool StartupShortcutPointsHere() = 0;      // it exists and its target is this program
    // Creates it for this program, started in startIn, or removes it.
    virtual void SetStartupShortcut(bool present, const std::u16string& startIn) = 0;

    // --- Files (paths are full paths) ---------------------------------------
    virtual bool FileExists(const std::u16string& path) = 0;
    virtual std::int64_t FileLength(const std::u16string& path) = 0;    // -1 on failure
    virtual FileError RenameFile(const std::u16string& from, const std::u16string& to) = 0;
    // Opens for reading and writing, creating the file when it is missing.
    virtual FileError OpenFileRW(const std::u16string& path, FileHandle& out) = 0;
    virtual FileError ReadWholeFile(FileHandle file, std::string& bytes) = 0;
    // Writes bytes from the first byte on; never shortens the file (kReservedFill).
    virtual FileError WriteFromStart(FileHandle file, const std::string& bytes) = 0;
    virtual FileError SetFileLength(FileHandle file, std::int64_t length) = 0;
    virtual void CloseFile(FileHandle file) = 0;

    // --- Text in the system's ANSI code page --------------------------------
    // Both report a failed conversion: false, and out is left empty.
    virtual bool ToAnsi(const std::u16string& text, std::string& out) = 0;
    virtual bool FromAnsi(const std::string& bytes, std::u16string& out) = 0;

    // --- Profile files -------------------------------------------------------
    // The profile read with a 1024-character buffer: at most 1023 bytes of the code page, up to the first NUL.
    virtual std::u16string GetProfileString(const std::u16string& section, const std::u16string& key,
                                            const std::u16string& defaultText, const std::u16string& file) = 0;
    virtual void WriteProfileString(const std::u16string& section, const std::u16string& key,
                                    const std::u16string& value, const std::u16string& file) = 0;
    // The writes between these two reach the file together or not at all.
    virtual void BeginProfileUpdate(const std::u16string& file) = 0;
    virtual void CommitProfileUpdate(const std::u16string& file) = 0;

    // --- Clock, version, power ----------------------------------------------
    virtual DateTime Now() = 0;
    virtual OsVersion GetVersion() = 0;                   // 0.0 when the query fails
    virtual bool GetSystemPowerStatus(PowerStatusRecord& record) = 0;

    // --- Dialog controls -----------------------------------------------------
    virtual void SetControlText(FormId form, Ctl control, const std::u16string& text) = 0;
    virtual std::u16string GetControlText(FormId form, Ctl control) = 0;
    virtual void SetControlVisible(FormId form, Ctl control, bool visible) = 0;
    virtual bool IsControlVisible(FormId form, Ctl control) = 0;
    virtual void MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) = 0;
    virtual bool SetFocus(FormId form, Ctl control) = 0;  // false when the control cannot take it
    virtual void SelectText(FormId form, Ctl control, int start, int length) = 0;
    virtual std::uint32_t GetControlStyle(FormId form, Ctl control) = 0;
    virtual void SetControlStyle(FormId form, Ctl control, std::uint32_t style) = 0;
    virtual void SetImageIcon(FormId form, Ctl control, const char* resourceName) = 0;
};

}  // namespace tv
