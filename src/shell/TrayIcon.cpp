#include "shell/TrayIcon.h"

#include <cmath>

#include "core/AppContext.h"

namespace tv {

namespace {
constexpr int kFullBand = 10, kNoBatteryBand = 0;

void ShowIcon(AppContext& app) { app.P.tray.Show(BandIconIndex(app.S.BattPer), app.S.TrayTip); }
}  // namespace

// floor, not truncation: 0 percent falls to band 0 with "no battery".
int BandIconIndex(std::int32_t battPer) {
    int k = battPer > 99 ? kFullBand : static_cast<int>(std::floor((battPer - 1) / 10.0)) + 1;
    if (battPer > 254) k = kNoBatteryBand;
    return k;
}

void UpdateTrayIcon(AppContext& app) {
    if (!app.P.menu.IsChecked(MenuItem::Zyou)) return;
    ShowIcon(app);
    app.P.forms.HideForm(FormId::Form1);
}

void RefreshTray(AppContext& app) {
    if (app.P.menu.IsChecked(MenuItem::Zyou)) ShowIcon(app);
}

bool TrayIcon_Click(AppContext& app, TrayButton button) {
    if (app.S.DialogOpen == 1) return false;
    if (button == TrayButton::Right) return true;
    app.P.tray.Hide();
    app.P.menu.SetChecked(MenuItem::Zyou, false);
    app.P.forms.ShowForm(FormId::Form1);
    return false;
}

// The version dialog is closed either way; its close handler clears DialogOpen.
void Zyou_Click(AppContext& app) {
    if (app.P.forms.FormExists(FormId::Form3)) app.P.forms.CloseForm(FormId::Form3);
    if (!app.P.menu.IsChecked(MenuItem::Zyou)) {
        ShowIcon(app);
        app.P.forms.HideForm(FormId::Form1);
        app.P.menu.SetChecked(MenuItem::Zyou, true);
    } else {
        app.P.tray.Hide();
        app.P.forms.ShowForm(FormId::Form1);
        app.P.menu.SetChecked(MenuItem::Zyou, false);
    }
}

// The icon belongs to the menu window and goes with it, in either mode.
void Form2_Unload(AppContext& app) {
    app.P.tray.Hide();
    app.P.forms.DestroyForm(FormId::Form2);
}

}  // namespace tv
