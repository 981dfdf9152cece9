#pragma once
// What the platform delivers to the program: one handler per event, named
// after the window or control and the event, as the program's design names them.

#include <cstdint>

#include "platform/HotKeys.h"
#include "platform/Types.h"

namespace tv {

// Key codes of the key events, and the two characters the dialogs react to.
namespace key {
constexpr int Return = 13, Escape = 27, Menu = 93, F10 = 121;  // Menu: the context-menu key
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int End = 35;
}  // namespace key
namespace ascii {
constexpr int Return = 13, Escape = 27;
}  // namespace ascii

// The button of a click on the tray icon.
enum class TrayButton : std::uint8_t { Left, Right };

class EventSink {
public:
    virtual ~EventSink() = default;

    // Gadget window.
    virtual void Form1_QueryUnload() = 0;                       // any close request, the session end included
    virtual void Form1_DblClick() = 0;
    virtual void Form1_KeyUp(int keyCode, int shift) = 0;      // shift: bit 0 Shift, bit 1 Ctrl, bit 2 Alt
    // repeat: the key was already down (the keyboard's auto-repeat), whoever saw it go down.
    virtual void Form1_KeyDown(int keyCode, int shift, bool repeat) = 0;
    virtual void Form1_MouseDown(int button, int shift, int x, int y) = 0;  // button 1 left, 2 right, 4 middle
    virtual void Form1_MouseMove(int button, int shift, int x, int y) = 0;
    virtual void Form1_MouseUp(int button, int shift, int x, int y) = 0;
    // The hot key of that slot was pressed; the gadget's own procedure gets
    // the message after this returns.
    virtual void HotKeyPressed(HotKeySlot slot) = 0;

    virtual void Timer1_Timer() = 0;

    // The program was started again while this instance runs.
    virtual void AnotherStartAsked() = 0;

    // Menu window: a click on the tray icon (the button went up over it) and menu choices.
    virtual void TrayIcon_Click(TrayButton button) = 0;
    virtual void MenuClick(MenuItem item) = 0;

    // Dialogs (Form3, Form4) and their controls.
    virtual void FormLoad(FormId form) = 0;
    virtual void FormActivate(FormId form) = 0;
    virtual void FormGotFocus(FormId form) = 0;
    virtual void FormKeyPress(FormId form, int keyAscii) = 0;
    virtual void FormQueryUnload(FormId form) = 0;             // before the window is destroyed, whatever the cause
    virtual void ControlClick(FormId form, Ctl control) = 0;
    virtual void ControlDblClick(FormId form, Ctl control) = 0;
    virtual void ControlGotFocus(FormId form, Ctl control) = 0;
    // A key typed on a control; returns true when the key is to be discarded.
    virtual bool ControlKeyPress(FormId form, Ctl control, int keyAscii) = 0;

    // The power log's chart window: a key that went down in it, the user
    // closing it (close box, Alt+F4), a new scale after a move to a monitor of
    // another DPI, where the picture is wanted again at LogChartScale.
    virtual void LogChart_KeyDown(int keyCode) = 0;
    virtual void LogChart_Closed() = 0;
    virtual void LogChart_Rescaled() = 0;
};

}  // namespace tv
