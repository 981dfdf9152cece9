#pragma once
// The tray icon: the band icon it shows (made when first needed, one at a
// time), the record the shell is handed, and the icon put back when the
// taskbar is rebuilt. Its messages
// arrive at the menu window, which offers them here first.

#include "platform/win32/Win32Forms.h"

#include <optional>

namespace tv::win32 {

// The shell's small-icon size for the DPI of the primary monitor, where the
// taskbar's notification area is.
int SystemSmallIconSize();

class Tray {
public:
    // smallIconSize: what the icon's size is asked of; the system by default.
    // A plain function, not std::function, which would bring the C++
    // runtime's exception machinery back into the exe.
    using SmallIconSizeFn = int (*)();
    explicit Tray(Forms& forms, SmallIconSizeFn smallIconSize = SystemSmallIconSize)
        : forms_(forms), smallIconSize_(smallIconSize) {}
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    // Before the window that receives the icon's messages is created.
    void Prepare();
    std::uint32_t RecordSize() const;
    bool Notify(TrayOp op, const TrayRecord& record);
    // The icon made again when the shell wants another size now.
    void Rescale();
    // The icon the shell was last handed; null before the first.
    HICON Icon() const { return icon_.get(); }
    // True when the message was the icon's.
    bool OnMessage(UINT message, LPARAM lParam);

private:
    // The icon of band k at the current size, made when it is not the one held.
    HICON BandIcon(int k, UniqueIcon& replaced);

    Forms& forms_;
    SmallIconSizeFn smallIconSize_;
    int iconSize_ = 0;     // 0 until the size has been asked of the system
    int iconBand_ = -1;    // the band whose icon icon_ holds
    UniqueIcon icon_;
    UINT taskbarCreated_ = 0;
    std::optional<TrayRecord> shown_;   // the icon the shell should show
};

}  // namespace tv::win32
