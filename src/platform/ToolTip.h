#pragma once
// The tooltip over the gadget.

#include <string>

namespace tv {

class ToolTip {
public:
    virtual ~ToolTip() = default;

    // Puts a tip over the gadget, with no text yet. A tip the system refuses
    // is simply never shown.
    virtual void CreateOverGadget() = 0;
    // The sentence the tip shows from now on, up to its first NUL. The tip
    // covers the gadget as it is at this call, so a change of view that is
    // followed by a new text also moves it.
    virtual void SetText(const std::u16string& text) = 0;
};

}  // namespace tv
