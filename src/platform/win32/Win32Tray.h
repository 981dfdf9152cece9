#pragma once
// The tray icon: the band icon it shows (made when first needed, one at a
// time), the record the shell is handed, and the icon put back when the
// taskbar is rebuilt. Its messages
// arrive at the menu window, which offers them here first.

#include "platform/win32/Win32Forms.h"

#include <optional>

namespace tv::win32 {

class Tray {
public:
    explicit Tray(Forms& forms) : forms_(forms) {}
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    // Before the window that receives the icon's messages is created.
    void Prepare();
    std::uint32_t RecordSize() const;
    bool Notify(TrayOp op, const TrayRecord& record);
    // Icons made again at the size the shell wants now.
    void Rescale();
    // True when the message was the icon's.
    bool OnMessage(UINT message, LPARAM lParam);

private:
    // The icon of band k at the current size, made when it is not the one held.
    HICON BandIcon(int k, UniqueIcon& replaced);

    Forms& forms_;
    int iconSize_ = 0;     // 0 until the size has been asked of the system
    int iconBand_ = -1;    // the band whose icon icon_ holds
    UniqueIcon icon_;
    UINT taskbarCreated_ = 0;
    std::optional<TrayRecord> shown_;   // the icon the shell should show
};

}  // namespace tv::win32
