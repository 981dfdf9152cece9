#pragma once
// The tooltip over the gadget as the user meets it: resting the mouse on the
// gadget shows the last text, wherever the tip covers it.

#include <functional>
#include <utility>
#include <string>

#include "platform/ToolTip.h"
#include "platform/Types.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeToolTip final : public tv::ToolTip {
public:
    // gadgetClient: the gadget's client area as it is now, in its pixels.
    FakeToolTip(Journal& journal, std::function<Rect()> gadgetClient)
        : journal_(journal), gadgetClient_(std::move(gadgetClient)) {}

    struct Inputs {
        bool refused = false;  // the system makes no tip window
    } in;

    struct Seen {
        bool created = false;
        Rect over{};           // the part of the gadget the tip covers
        std::u16string text;   // what it shows
    };
    const Seen& seen() const { return seen_; }

    // What the user reads with the mouse resting on that pixel of the gadget
    // (empty: no tip).
    std::u16string ShownAt(Point p) const;

    void CreateOverGadget() override;
    void SetText(const std::u16string& text) override;

private:
    Journal& journal_;
    std::function<Rect()> gadgetClient_;
    Seen seen_;
};

}  // namespace tv::fake
