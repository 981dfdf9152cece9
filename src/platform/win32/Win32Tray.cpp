// The tray icon of the menu window.
#include "platform/win32/Win32Tray.h"

#include <shellapi.h>

#include <algorithm>

#include "platform/BandIcons.h"
#include "platform/win32/BandIconImages.h"
#include "platform/win32/ShellLibrary.h"
#include "platform/win32/Win32Dpi.h"

namespace tv::win32 {

namespace {
constexpr UINT kTrayIconId = 1;
}  // namespace

int SystemSmallIconSize() { return SystemMetricForDpi(SM_CXSMICON, PrimaryMonitorDpi()); }

void FillTipField(std::u16string_view tip, std::span<wchar_t> field) {
    if (field.empty()) return;
    std::fill(field.begin(), field.end(), L'\0');
    for (std::size_t i = 0; i + 1 < field.size() && i < tip.size() && tip[i]; ++i)
        field[i] = static_cast<wchar_t>(tip[i]);
}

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
    if (wanted_) Notify(NIM_MODIFY);
}

// A modify that fails means the notification area lost the icon (the shell
// restarted): it is added again.
void Tray::Show(int band, std::u16string_view tip) {
    nid_.band = band;
    FillTipField(tip, nid_.tip);
    if (!wanted_ || !Notify(NIM_MODIFY)) Notify(NIM_ADD);
    wanted_ = true;
}

void Tray::Hide() {
    Notify(NIM_DELETE);
    wanted_ = false;
}

bool Tray::Notify(DWORD message) {
    NOTIFYICONDATAW nid{};
    nid.cbSize = NOTIFYICONDATAW_V1_SIZE;
    nid.hWnd = forms_.Hwnd(FormId::Form2);
    nid.uID = kTrayIconId;
    nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    nid.uCallbackMessage = kTrayCallbackMessage;
    UniqueIcon replaced;   // freed on return, once the shell has the new icon
    if (message != NIM_DELETE) nid.hIcon = BandIcon(nid_.band, replaced);
    static_assert(sizeof nid_.tip <= sizeof nid.szTip);
    std::copy(std::begin(nid_.tip), std::end(nid_.tip), nid.szTip);
    return ShellNotifyIcon(message, &nid) != FALSE;
}

bool Tray::OnMessage(UINT message) {
    // The taskbar was rebuilt (the shell restarted, perhaps at another DPI):
    // put the icon back, at the size it asks for now.
    if (taskbarCreated_ && message == taskbarCreated_) {
        UniqueIcon old = std::move(icon_);
        iconSize_ = 0;
        if (wanted_) Notify(NIM_ADD);
        return true;
    }
    if (message == WM_SETTINGCHANGE || message == WM_DISPLAYCHANGE || message == WM_DPICHANGED) {
        Rescale();
        return false;
    }
    return false;
}

}  // namespace tv::win32
