#include "app/App.h"

#include <cmath>

#include "app/Menu.h"
#include "core/FilePaths.h"
#include "core/PowerSample.h"
#include "display/Placement.h"
#include "display/Renderer.h"
#include "log/PowerLog.h"
#include "settings/Settings.h"
#include "shell/HotKeys.h"
#include "shell/ToolTip.h"
#include "shell/TrayIcon.h"
#include "ui/AgingDialog.h"
#include "ui/VersionDialog.h"

namespace tv {

namespace {
constexpr char16_t kProductName[] = u"Tavolen";
}

void PublishStatus(AppContext& app, const StatusTexts& texts) {
    UpdateToolTip(app, texts.TipText);
    app.S.TrayTip = texts.TipText;
}

// Each step tells the platform when it is done; a benchmark build times them.
bool App::Form1_Load() {
    // 1. Single instance: hide our own title from the search, then hand over.
    if (P.session.AnotherInstanceRunning()) {
        const std::u16string title = kProductName;
        P.forms.SetFormCaption(FormId::Form1, u"FormX");
        P.session.HandOverToRunningInstance(title);
        P.session.EndProcessNow();
        return false;
    }
    P.session.StartupStepDone(1);
    // 2. File paths from the working directory.
    SetFilePaths(S, P.session.CurrentDirectory());
    P.session.StartupStepDone(2);
    // 3. Settings into the state and the check marks of the menu window.
    CreateMenuWindow(*this);
    LoadSettings(*this);
    P.session.StartupStepDone(3);
    // 4. Window size: 102 by 24 pixels, in twips.
    {
        const double tppX = P.forms.TwipsPerPixelX(), tppY = P.forms.TwipsPerPixelY();
        const float w = static_cast<float>(1530.0 / (15.0 / tppX));
        const float h = static_cast<float>(360.0 / (15.0 / tppY));
        P.forms.SetFormWidth(FormId::Form1, static_cast<int>(std::lround(w)));
        P.forms.SetFormHeight(FormId::Form1, static_cast<int>(std::lround(h)));
    }
    P.session.StartupStepDone(4);
    // 5. Screen size in twips.
    S.ScrW = P.forms.ScreenWidthTwips();
    S.ScrH = P.forms.ScreenHeightTwips();
    P.session.StartupStepDone(5);
    // 6. Tooltip.
    CreateToolTip(*this);
    P.session.StartupStepDone(6);
    // 7. First power sample.
    TakeSample(*this, SampleVariant::Startup);
    P.session.StartupStepDone(7);
    // 8. Sprite sheet and the first full drawing.
    P.gadget.AttachBackBuffer(&BackBuffer);
    // Refilled in place: a new buffer would leave the old one's 47 KiB freed
    // but still resident in the heap for the whole run.
    Picture1.width = kCanvasWidth;
    Picture1.height = kCanvasHeight;
    Picture1.px.assign(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, P.gadget.WindowBackgroundColor());
    PublishStatus(*this, LoadSkin(*this));
    P.session.StartupStepDone(8);
    // 9. Power log.
    OpenLog(*this, LogFileAction::Open);
    P.session.StartupStepDone(9);
    // 10. Position check.
    ClampStartPosition(*this);
    P.session.StartupStepDone(10);
    // 11. Tray icon.
    UpdateTrayIcon(*this);
    P.session.StartupStepDone(11);
    // 12. Features that depend on the system's version.
    S.OsVer = P.machine.SystemVersion();
    if (S.OsVer.major > 5) {
        ApplyStartTransparency(*this);
        if (S.OsVer.minor != 0) P.menu.SetEnabled(MenuItem::HardP, true);
        P.menu.SetEnabled(MenuItem::PcLock, true);
    }
    P.session.StartupStepDone(12);
    // 13. First log entry.
    LogEvent(*this, LogCode::AppStart);
    P.session.StartupStepDone(13);
    // 14, 15. Hot keys, then the procedure that receives them.
    P.hotKeys.RegisterKeys();
    P.session.StartupStepDone(14);
    P.hotKeys.HookGadget();
    P.session.StartupStepDone(15);
    // 16 to 19.
    S.Dragging = kNotDragging;
    P.session.StartupStepDone(16);
    MakeTopmost(*this, FormId::Form1);
    P.session.StartupStepDone(17);
    if (!P.menu.IsChecked(MenuItem::Zyou)) P.forms.ShowForm(FormId::Form1);
    P.session.StartupStepDone(18);
    P.session.SetTimer1(true, kTimerIntervalMs);
    P.session.StartupStepDone(19);
    return true;
}

void App::Timer1_Timer() {
    TakeSample(*this, SampleVariant::Tick);
    const bool acChanged = S.AcStat != S.OldAcStat;
    const bool perChanged = S.BattPer != S.OldBattPer;
    // Drawn once and shown in the tray once: the gadget is presented only at
    // the end of the tick, so a second drawing of the same state would make
    // the same pixels, and in the tray the last change of a tick overtakes
    // any earlier one at once.
    if (acChanged) DrawAcMark(*this, S.AcStat);
    if (acChanged || perChanged) PublishStatus(*this, DrawStatus(*this));
    if (perChanged)
        UpdateTrayIcon(*this);
    else
        RefreshTray(*this);
    P.gadget.PresentBackBuffer();
    if (perChanged || acChanged) LogEvent(*this, LogCode::Logging);
    if (perChanged && S.DialogOpen == 0 && S.AcStat != 1 && P.menu.IsChecked(MenuItem::BLM) &&
        (S.BattPer == 50 || S.BattPer == 30 || S.BattPer == 15)) {
        ShowLowBatteryNotice(*this, S.BattPer);
    }
    LogChartTick(*this, Chart);
}

void App::Form1_QueryUnload() {
    // An open dialog would outlive the gadget and keep the process alive, and
    // what it commits afterwards could no longer reach the settings: close it
    // first, committing nothing.
    CloseDialogsForExit(*this);
    CloseLogChartWindow(*this, Chart);
    P.hotKeys.UnregisterKeys();
    P.hotKeys.UnhookGadget();
    SaveSettings(*this);
    P.menu.SetChecked(MenuItem::LK, false);
    LogEvent(*this, LogCode::AppEnd);
    OpenLog(*this, LogFileAction::Close);
    Form2_Unload(*this);
}

void App::Form1_DblClick() {
    if (S.LastUpButton == 1) S.WideView = !S.WideView;
    PublishStatus(*this, RedrawGadget(*this));
}

// Only a key the gadget saw go down counts: the Enter that closed a dialog
// or chose a menu item comes up over the gadget, and its auto-repeat may
// follow it there.
void App::Form1_KeyDown(int keyCode, int shift, bool repeat) {
    if (!repeat) S.KeySeenDown = keyCode;
    else if (S.KeySeenDown != keyCode) return;
    if (keyCode == key::Return) {
        // The view switches once a press, as a double-click switches it.
        if (repeat) return;
        S.WideView = !S.WideView;
        PublishStatus(*this, RedrawGadget(*this));
        return;
    }
    Placement_KeyDown(*this, keyCode, shift);
}

void App::Form1_KeyUp(int keyCode, int shift) {
    const bool seenDown = S.KeySeenDown == keyCode;
    if (seenDown) S.KeySeenDown = 0;
    if (keyCode == key::Menu || (keyCode == key::F10 && shift == 1))
        ShowCommandMenu(*this, MenuOpenedBy::GadgetKey);
    else if (seenDown)
        Placement_KeyUp(*this, keyCode);
}

// Started again while this instance runs: a gadget in the tray comes back
// as a left click on its icon brings it, and a shown one is left as it is.
void App::AnotherStartAsked() {
    if (P.menu.IsChecked(MenuItem::Zyou)) tv::TrayIcon_Click(*this, TrayButton::Left);
}

void App::Form1_MouseDown(int button, int shift, int x, int y) { Placement_MouseDown(*this, button, shift, x, y); }
void App::Form1_MouseMove(int button, int shift, int x, int y) { Placement_MouseMove(*this, button, shift, x, y); }
void App::Form1_MouseUp(int button, int shift, int x, int y) {
    if (Placement_MouseUp(*this, button, shift, x, y)) ShowCommandMenu(*this, MenuOpenedBy::GadgetButton);
}
void App::HotKeyPressed(HotKeySlot slot) { GadgetWndProc(*this, slot); }
void App::TrayIcon_Click(TrayButton button) {
    if (tv::TrayIcon_Click(*this, button)) ShowCommandMenu(*this, MenuOpenedBy::TrayIcon);
}
void App::MenuClick(MenuItem item) { Menu_Click(*this, item); }

void App::FormLoad(FormId form) {
    if (form == FormId::Form3) Form3_Load(*this);
}
void App::FormActivate(FormId form) {
    if (form == FormId::Form3) Form3_Activate(*this);
}
void App::FormGotFocus(FormId form) {
    if (form == FormId::Form3) Form3_GotFocus(*this);
    if (form == FormId::Form4) Form4_GotFocus(*this);
}
void App::FormKeyPress(FormId form, int keyAscii) {
    if (form == FormId::Form3) Form3_KeyPress(*this, keyAscii);
}
void App::FormQueryUnload(FormId form) {
    if (form == FormId::Form3) Form3_QueryUnload(*this);
    if (form == FormId::Form4) Form4_QueryUnload(*this);
}
void App::ControlClick(FormId form, Ctl control) {
    if (form == FormId::Form3) Form3_ControlClick(*this, control);
    if (form == FormId::Form4) Form4_ControlClick(*this, control);
}
void App::ControlDblClick(FormId form, Ctl control) {
    if (form == FormId::Form3) Form3_ControlDblClick(*this, control);
}
void App::ControlGotFocus(FormId form, Ctl control) {
    if (form == FormId::Form3) Form3_ControlGotFocus(*this, control);
}
bool App::ControlKeyPress(FormId form, Ctl control, int keyAscii) {
    if (form == FormId::Form3) return Form3_ControlKeyPress(*this, control, keyAscii);
    if (form == FormId::Form4) return Form4_ControlKeyPress(*this, control, keyAscii);
    return false;
}
void App::LogChart_KeyDown(int keyCode) { tv::LogChart_KeyDown(*this, Chart, keyCode); }
void App::LogChart_Closed() { tv::LogChart_Closed(Chart); }
void App::LogChart_Rescaled() { tv::LogChart_Rescaled(*this, Chart); }

}  // namespace tv
