#include "shell/TrayIcon.h"

#include <cmath>

namespace tv {

namespace {
constexpr int kFullBand = 10, kNoBatteryBand = 0;

void ShowIcon(Platform& p, std::int32_t battPer, const std::u16string& tip) {
    p.tray.Show(BandIconIndex(battPer), tip);
}
}  // namespace

// floor, not truncation: 0 percent falls to band 0 with "no battery".
int BandIconIndex(std::int32_t battPer) {
    int k = battPer > 99 ? kFullBand : static_cast<int>(std::floor((battPer - 1) / 10.0)) + 1;
    if (battPer > 254) k = kNoBatteryBand;
    return k;
}

void UpdateTrayIcon(Platform& p, std::int32_t battPer, const std::u16string& tip) {
    if (!p.menu.IsChecked(MenuItem::Zyou)) return;
    ShowIcon(p, battPer, tip);
    p.forms.HideForm(FormId::Form1);
}

void RefreshTray(Platform& p, std::int32_t battPer, const std::u16string& tip) {
    if (p.menu.IsChecked(MenuItem::Zyou)) ShowIcon(p, battPer, tip);
}

bool TrayCallback(Platform& p, TrayButton button) {
    if (button == TrayButton::Right) return true;
    p.tray.Hide();
    p.menu.SetChecked(MenuItem::Zyou, false);
    p.forms.ShowForm(FormId::Form1);
    return false;
}

// The version dialog is closed either way; its close handler marks it closed.
void Zyou_Click(Platform& p, std::int32_t battPer, const std::u16string& tip) {
    if (p.forms.FormExists(FormId::Form3)) p.forms.CloseForm(FormId::Form3);
    if (!p.menu.IsChecked(MenuItem::Zyou)) {
        ShowIcon(p, battPer, tip);
        p.forms.HideForm(FormId::Form1);
        p.menu.SetChecked(MenuItem::Zyou, true);
    } else {
        p.tray.Hide();
        p.forms.ShowForm(FormId::Form1);
        p.menu.SetChecked(MenuItem::Zyou, false);
    }
}

// The icon belongs to the menu window and goes with it, in either mode.
void Form2_Unload(Platform& p) {
    p.tray.Hide();
    p.forms.DestroyForm(FormId::Form2);
}

}  // namespace tv
