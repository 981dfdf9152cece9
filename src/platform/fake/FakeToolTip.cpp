#include "platform/fake/FakeToolTip.h"

namespace tv::fake {

std::u16string FakeToolTip::ShownAt(Point p) const {
    const Rect& r = seen_.over;
    const bool inside = p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
    return seen_.created && inside ? seen_.text : std::u16string();
}

void FakeToolTip::CreateOverGadget() {
    journal_.Note("CreateOverGadget");
    if (in.refused) return;
    seen_ = Seen{};
    seen_.created = true;
    seen_.over = gadgetClient_();
}

// A tip that was never made shows nothing, whatever it is told.
void FakeToolTip::SetText(const std::u16string& text) {
    journal_.Note("SetText", text);
    if (!seen_.created) return;
    seen_.over = gadgetClient_();
    seen_.text = text.substr(0, text.find(u'\0'));
}

}  // namespace tv::fake
