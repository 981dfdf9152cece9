#pragma once
// The tray icon: the band icon it shows (made when first needed, one at a
// time), the record the shell is handed, and the icon put back when the
// taskbar is rebuilt. Its mouse messages arrive at the menu window, which
// owns the icon; the rest of the menu window's messages are offered here.

#include "platform/win32/Win32Forms.h"

#include <span>
#include <string_view>

#include "platform/Tray.h"

namespace tv::win32 {

// The shell's small-icon size for the DPI of the primary monitor, where the
// taskbar's notification area is.
int SystemSmallIconSize();

// The message the icon's mouse messages come to the menu window as; lParam
// carries the mouse message over the icon.
inline constexpr UINT kTrayCallbackMessage = WM_MOUSEMOVE;

// The tip as the record holds it: read up to its first NUL, and cut so that
// the field always ends with one, since the shell reads it as a C string.
void FillTipField(std::u16string_view tip, std::span<wchar_t> field);

class Tray final : public tv::Tray {
public:
    // smallIconSize: what the icon's size is asked of; the system by default.
    // A plain function, not std::function, which would bring the C++
    // runtime's exception machinery back into the exe.
    using SmallIconSizeFn = int (*)();
    explicit Tray(Forms& forms, SmallIconSizeFn smallIconSize = SystemSmallIconSize)
        : forms_(forms), smallIconSize_(smallIconSize) {}
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    void Show(int band, std::u16string_view tip) override;
    void Hide() override;

    // Before the window that receives the icon's messages is created.
    void Prepare();
    // The icon made again when the shell wants another size now.
    void Rescale();
    // The icon the shell was last handed; null before the first.
    HICON Icon() const { return icon_.get(); }
    // True when the message was the tray's.
    bool OnMessage(UINT message);

private:
    // What the shell is handed with each call: the menu window's icon 1 in the
    // first record layout, with its mouse messages, this band's icon and the tip.
    struct TrayNid {
        int band = -1;   // 0..10, -1 none
        wchar_t tip[64] = {};
    };
    bool Notify(DWORD message);
    // The icon of band k at the current size, made when it is not the one held.
    HICON BandIcon(int k, UniqueIcon& replaced);

    Forms& forms_;
    SmallIconSizeFn smallIconSize_;
    int iconSize_ = 0;     // 0 until the size has been asked of the system
    int iconBand_ = -1;    // the band whose icon icon_ holds
    UniqueIcon icon_;
    UINT taskbarCreated_ = 0;
    TrayNid nid_;
    bool wanted_ = false;  // shown and not hidden since: the shell should show it
};

}  // namespace tv::win32
