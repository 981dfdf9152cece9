#pragma once
// The gadget's tooltip. The tip window belongs to the gadget, which takes it
// down with it.

#include "platform/win32/Win32Forms.h"

namespace tv::win32 {

class ToolTip final : public tv::ToolTip {
public:
    explicit ToolTip(Forms& forms) : forms_(forms) {}
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // Loads the common controls, before the window system is first used:
    // the order of a program that imports them. Under Wine that order mostly
    // leaves the X11 driver's heap 136 KiB smaller.
    void Prepare();
    void CreateOverGadget() override;
    void SetText(const std::u16string& text) override;
    // The tool's rectangle again, at the gadget's new scale.
    void Rescale();

private:
    void Send(UINT message, wchar_t* text);

    Forms& forms_;
    HWND tip_ = nullptr;   // null before the creation and when it failed
    bool commonControlsReady_ = false;
};

}  // namespace tv::win32
