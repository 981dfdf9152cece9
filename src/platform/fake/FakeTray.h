#pragma once
// The notification-area icon as the user sees it.

#include <string>

#include "platform/Tray.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeTray final : public tv::Tray {
public:
    explicit FakeTray(Journal& journal) : journal_(journal) {}

    struct Icon {
        bool shown = false;
        int band = -1;
        std::u16string tip;
    };
    // What the notification area shows now.
    const Icon& seen() const { return icon_; }
    // The notification area drops the icon, as when the shell restarts.
    void ShellLosesIcon() { icon_.shown = false; }

    void Show(int band, std::u16string_view tip) override;
    void Hide() override;

private:
    Journal& journal_;
    Icon icon_;
};

}  // namespace tv::fake
