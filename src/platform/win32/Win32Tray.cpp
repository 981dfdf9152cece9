// The tray icon of the menu window.
#include "platform/win32/Win32Tray.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/BandIcons.h"
#include "platform/win32/BandIconImages.h"
#include "platform/win32/ShellLibrary.h"
#include "platform/win32/Win32Dpi.h"

namespace tv::win32 {

int SystemSmallIconSize() { return SystemMetricForDpi(SM_CXSMICON, PrimaryMonitorDpi()); }

void Tray::Prepare() { taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated"); }

// Only the icon being shown is kept: the shell holds its own copy, and most
// runs never show the tray at all, so the window-system objects for the
// other bands would be carried for nothing.
HICON Tray::BandIcon(int k, UniqueIcon& replaced) {
    if (k < 0 || k >= kBandIconCount) return nullptr;
    if (iconSize_ == 0) iconSize_ = smallIconSize_();
    if (k != iconBand_ || !icon_) {
        replaced = std::move(icon_);
        icon_ = MakeBandIcon(k, iconSize_);
        iconBand_ = k;
    }
    return icon_.get();
}

// The DPI or the icon size may have changed. Most setting changes (the
// wallpaper, the locale, a policy) leave the size as it is, and the icon
// with it; at another size the icon is made again and the one shown is
// replaced. The old handle goes only after the shell has the new.
void Tray::Rescale() {
    if (iconSize_ == 0) return;   // none made yet: the size is asked when one is
    const int wanted = smallIconSize_();
    if (wanted == iconSize_) return;
    UniqueIcon old = std::move(icon_);
    iconSize_ = wanted;
    if (shown_) {
        const TrayRecord record = *shown_;
        Notify(TrayOp::Modify, record);
    }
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
    UniqueIcon replaced;   // freed on return, once the shell has the new icon
    if (op != TrayOp::Delete) nid.hIcon = BandIcon(record.hIcon, replaced);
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
    // The taskbar was rebuilt (the shell restarted, perhaps at another DPI):
    // put the icon back, at the size it asks for now.
    if (taskbarCreated_ && message == taskbarCreated_) {
        UniqueIcon old = std::move(icon_);
        iconSize_ = 0;
        if (shown_) {
            const TrayRecord record = *shown_;
            Notify(TrayOp::Add, record);
        }
        return true;
    }
    if (message == WM_SETTINGCHANGE || message == WM_DISPLAYCHANGE || message == WM_DPICHANGED) {
        Rescale();
        return false;
    }
    return false;
}

}  // namespace tv::win32
