#pragma once
// The icon in the notification area.

#include <string_view>

namespace tv {

class Tray {
public:
    virtual ~Tray() = default;

    // The icon of band 0..10 (0: no battery) with the tip, the tip read up to
    // its first NUL; an icon already there takes the new band and tip, and one
    // the notification area lost (the shell restarted) is put there again.
    virtual void Show(int band, std::u16string_view tip) = 0;
    virtual void Hide() = 0;
};

}  // namespace tv
