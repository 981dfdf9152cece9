#pragma once
// The tray icon: the eleven band icons it shows, the record the shell is
// handed, and the icon put back when the taskbar is rebuilt. Its messages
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
    void MakeIcons();

    Forms& forms_;
    int iconSize_ = 16;
    std::array<UniqueIcon, 11> bandIcons_;
    UINT taskbarCreated_ = 0;
    std::optional<TrayRecord> shown_;   // the icon the shell should show
};

}  // namespace tv::win32
