// The tray icon of the menu window.
#include "platform/win32/Win32Tray.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/win32/BandIconImages.h"
#include "platform/win32/ShellLibrary.h"

namespace tv::win32 {

void Tray::Prepare() {
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    if (bandIcons_[0]) return;
    for (std::size_t k = 0; k < bandIcons_.size(); ++k) bandIcons_[k] = MakeBandIcon(static_cast<int>(k));
}

std::uint32_t Tray::RecordSize() const { return NOTIFYICONDATAW_V1_SIZE; }

bool Tray::Notify(TrayOp op, const TrayRecord& record) {
    NOTIFYICONDATAW nid{};
    // Never more than the record the shell is handed.
    nid.cbSize = std::min<DWORD>(record.cbSize, sizeof nid);
    nid.hWnd = record.hasOwner ? forms_.Hwnd(record.hWnd) : nullptr;
    nid.uID = record.uID;
    nid.uFlags = record.uFlags;
    nid.uCallbackMessage = record.uCallbackMessage;
    if (record.hIcon >= 0 && static_cast<std::size_t>(record.hIcon) < bandIcons_.size())
        nid.hIcon = bandIcons_[static_cast<std::size_t>(record.hIcon)].get();
    for (std::size_t i = 0; i + 1 < std::size(nid.szTip) && i < std::size(record.szTip) && record.szTip[i]; ++i)
        nid.szTip[i] = static_cast<wchar_t>(record.szTip[i]);
    static constexpr DWORD kMessages[] = {NIM_ADD, NIM_MODIFY, NIM_DELETE};
    const bool ok = ShellNotifyIcon(kMessages[static_cast<std::size_t>(op)], &nid) != FALSE;
    if (op == TrayOp::Delete)
        shown_.reset();
    else if (ok)
        shown_ = record;
    return ok;
}

bool Tray::OnMessage(UINT message, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) {
        // The icon's callback message; lParam carries the mouse message over the icon.
        if (EventSink* sink = forms_.Sink()) sink->TrayCallback(LOWORD(lParam));
        return true;
    }
    // The taskbar was rebuilt (the shell restarted): put the icon back.
    if (taskbarCreated_ && message == taskbarCreated_ && shown_) {
        const TrayRecord record = *shown_;
        Notify(TrayOp::Add, record);
        return true;
    }
    return false;
}

}  // namespace tv::win32
