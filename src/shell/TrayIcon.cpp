#include "shell/TrayIcon.h"

#include <cmath>

#include "core/AppContext.h"

namespace tv {

namespace {
constexpr std::uint32_t kTrayIconId = 1;
constexpr std::uint32_t kTrayFlags = win::NIF_MESSAGE | win::NIF_ICON | win::NIF_TIP;
constexpr int kFullBand = 10, kNoBatteryBand = 0;
}  // namespace

// floor, not truncation: 0 percent falls to band 0 with "no battery".
int BandIconIndex(std::int32_t battPer) {
    int k = battPer > 99 ? kFullBand : static_cast<int>(std::floor((battPer - 1) / 10.0)) + 1;
    if (battPer > 254) k = kNoBatteryBand;
    return k;
}

void FillTrayRecord(AppContext& app) {
    TrayRecord& nid = app.S.TrayNid;
    nid.cbSize = app.P.tray.TrayRecordSize();
    nid.hWnd = FormId::Form2;
    nid.hasOwner = true;
    nid.uID = kTrayIconId;
    nid.uFlags = kTrayFlags;
    nid.uCallbackMessage = win::WM_MOUSEMOVE;
}

// The icon follows the charge in both modes, so it is right when tray mode starts.
void UpdateTrayIcon(AppContext& app) {
    app.S.TrayNid.hIcon = BandIconIndex(app.S.BattPer);
    if (app.P.menu.IsChecked(MenuItem::Zyou)) {
        app.P.tray.NotifyIcon(TrayOp::Modify, app.S.TrayNid);
        app.P.forms.HideForm(FormId::Form1);
    }
}

// A failed modify means the notification area lost the icon (the shell
// restarted): add it again.
void RefreshTray(AppContext& app) {
    if (!app.P.menu.IsChecked(MenuItem::Zyou)) return;
    if (!app.P.tray.NotifyIcon(TrayOp::Modify, app.S.TrayNid)) app.P.tray.NotifyIcon(TrayOp::Add, app.S.TrayNid);
}

bool TrayCallback(AppContext& app, std::uint32_t mouseMessage) {
    if (app.S.DialogOpen == 1) return false;
    switch (mouseMessage & 0xFFFF) {
        case win::WM_LBUTTONUP:
            app.P.tray.NotifyIcon(TrayOp::Delete, app.S.TrayNid);
            app.P.menu.SetChecked(MenuItem::Zyou, false);
            app.P.forms.ShowForm(FormId::Form1);
            break;
        case win::WM_RBUTTONUP:
            PrepareTrayMenu(app);
            return true;
        default:
            break;
    }
    return false;
}

// The menu window must be the foreground window, or the popup would not close
// when the user clicks elsewhere; the shell allows that only to a thread
// attached to the foreground one, and only for this call.
void PrepareTrayMenu(AppContext& app) {
    const std::uint32_t foreground = app.P.menu.ForegroundThreadId();
    const std::uint32_t menuThread = app.P.menu.FormThreadId(FormId::Form2);
    app.P.menu.AttachThreadInput(menuThread, foreground, true);
    app.P.menu.SetForeground(FormId::Form2);
    app.P.menu.AttachThreadInput(menuThread, foreground, false);
    app.P.session.DoEvents();
}

// The version dialog is closed either way; its close handler clears DialogOpen.
void Zyou_Click(AppContext& app) {
    if (app.P.forms.FormExists(FormId::Form3)) app.P.forms.CloseForm(FormId::Form3);
    if (!app.P.menu.IsChecked(MenuItem::Zyou)) {
        app.P.tray.NotifyIcon(TrayOp::Add, app.S.TrayNid);
        app.P.forms.HideForm(FormId::Form1);
        app.P.menu.SetChecked(MenuItem::Zyou, true);
    } else {
        app.P.tray.NotifyIcon(TrayOp::Delete, app.S.TrayNid);
        app.P.forms.ShowForm(FormId::Form1);
        app.P.menu.SetChecked(MenuItem::Zyou, false);
    }
}

// The icon belongs to the menu window and goes with it, in either mode.
void Form2_Unload(AppContext& app) {
    app.P.tray.NotifyIcon(TrayOp::Delete, app.S.TrayNid);
    app.P.forms.DestroyForm(FormId::Form2);
}

}  // namespace tv
