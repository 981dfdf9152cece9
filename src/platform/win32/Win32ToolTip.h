#pragma once
// The gadget's tooltip. The tip window belongs to the window it is created
// for, which takes it down with it.

#include "platform/win32/Win32Forms.h"

namespace tv::win32 {

class ToolTip {
public:
    explicit ToolTip(Forms& forms) : forms_(forms) {}
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // Loads the common controls, before the window system is first used:
    // the order of a program that imports them. Under Wine that order mostly
    // leaves the X11 driver's heap 136 KiB smaller.
    void Prepare();
    NativeHandle Create(FormId owner);
    void AddTool(NativeHandle tip, FormId owner, Rect client);
    void NewRect(NativeHandle tip, FormId owner, Rect client);
    void UpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text);
    // The tool's rectangle again, at the owner's new scale.
    void Rescale();

private:
    void Send(NativeHandle tip, UINT message, FormId owner, Rect client, wchar_t* text);

    Forms& forms_;
    NativeHandle lastTip_ = 0;   // the tool last given a rectangle, in the owner's pixels
    FormId lastOwner_ = FormId::Form1;
    Rect lastRect_{};
    bool commonControlsReady_ = false;
};

}  // namespace tv::win32
