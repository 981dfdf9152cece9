#include "platform/fake/FakeTray.h"

#include <algorithm>

namespace tv::fake {

namespace {
// The shell shows no more of a tip than this, and reads it up to its first NUL.
constexpr std::size_t kTipLength = 63;
}  // namespace

void FakeTray::Show(int band, std::u16string_view tip) {
    tip = tip.substr(0, std::min(tip.find(u'\0'), kTipLength));
    journal_.Note("ShowTrayIcon", band, tip);
    icon_.shown = true;
    icon_.band = band;
    icon_.tip.assign(tip);   // in place: an idle tick must not allocate
}

void FakeTray::Hide() {
    journal_.Note("HideTrayIcon");
    icon_ = Icon{};
}

}  // namespace tv::fake
