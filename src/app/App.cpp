#include "app/App.h"

#include <cmath>

#include "app/Menu.h"
#include "core/Topmost.h"
#include "display/Placement.h"
#include "display/Renderer.h"
#include "log/PowerLog.h"
#include "settings/Settings.h"
#include "shell/HotKeyActions.h"
#include "shell/ToolTip.h"
#include "shell/TrayIcon.h"
#include "ui/AgingDialog.h"
#include "ui/VersionDialog.h"

namespace tv {

namespace {
constexpr char16_t kProductName[] = u"Tavolen";
}

void App::PublishStatus(const StatusTexts& texts) {
    UpdateToolTip(P, texts.TipText);
    TrayTip = texts.TipText;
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
    paths = MakeFilePaths(P.session.CurrentDirectory());
    log.SetFile(paths.LogFile);
    P.session.StartupStepDone(2);
    // 3. Settings into the parts that own them and the check marks of the menu window.
    CreateMenuWindow(*this);
    {
        const StoredValues stored = LoadSettings(P, paths);
        dialogs.SetUserName(stored.UserName);
        sample.SetAgingRate(stored.AgingRate);
        view.SetLayerLv(stored.LayerLv);
        view.SetWideView(stored.WideView);
    }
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
    {
        // The width is asked first, as always; a call's arguments have no fixed order.
        const std::int32_t scrW = P.forms.ScreenWidthTwips();
        view.SetScreen(scrW, P.forms.ScreenHeightTwips());
    }
    P.session.StartupStepDone(5);
    // 6. Tooltip.
    CreateToolTip(P);
    P.session.StartupStepDone(6);
    // 7. First power sample.
    sample.TakeSample(P.machine, SampleVariant::Startup);
    P.session.StartupStepDone(7);
    // 8. Sprite sheet and the first full drawing.
    P.gadget.AttachBackBuffer(&view.BackBuffer());
    // Refilled in place: a new buffer would leave the old one's 47 KiB freed
    // but still resident in the heap for the whole run.
    {
        PixelBuffer& canvas = view.Picture1();
        canvas.width = kCanvasWidth;
        canvas.height = kCanvasHeight;
        canvas.px.assign(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, P.gadget.WindowBackgroundColor());
    }
    PublishStatus(LoadSkin(P, view, sample, paths));
    P.session.StartupStepDone(8);
    // 9. Power log.
    OpenLog(P, log, LogFileAction::Open);
    P.session.StartupStepDone(9);
    // 10. Position check.
    ClampStartPosition(P, view);
    P.session.StartupStepDone(10);
    // 11. Tray icon.
    UpdateTrayIcon(P, sample.BattPer(), TrayTip);
    P.session.StartupStepDone(11);
    // 12. Features that depend on the system's version.
    OsVer = P.machine.SystemVersion();
    if (OsVer.major > 5) {
        ApplyStartTransparency(P, view, OsVer);
        if (OsVer.minor != 0) P.menu.SetEnabled(MenuItem::HardP, true);
        P.menu.SetEnabled(MenuItem::PcLock, true);
    }
    P.session.StartupStepDone(12);
    // 13. First log entry.
    LogEvent(P, log, sample, LogCode::AppStart);
    P.session.StartupStepDone(13);
    // 14, 15. Hot keys, then the procedure that receives them.
    P.hotKeys.RegisterKeys();
    P.session.StartupStepDone(14);
    P.hotKeys.HookGadget();
    P.session.StartupStepDone(15);
    // 16 to 19.
    view.EndDrag();
    P.session.StartupStepDone(16);
    MakeTopmost(P, FormId::Form1);
    P.session.StartupStepDone(17);
    if (!P.menu.IsChecked(MenuItem::Zyou)) P.forms.ShowForm(FormId::Form1);
    P.session.StartupStepDone(18);
    P.session.SetTimer1(true, kTimerIntervalMs);
    P.session.StartupStepDone(19);
    return true;
}

void App::Timer1_Timer() {
    sample.TakeSample(P.machine, SampleVariant::Tick);
    const bool acChanged = sample.LineStatusChanged();
    const bool perChanged = sample.PercentChanged();
    // Drawn once and shown in the tray once: the gadget is presented only at
    // the end of the tick, so a second drawing of the same state would make
    // the same pixels, and in the tray the last change of a tick overtakes
    // any earlier one at once.
    if (acChanged) DrawAcMark(view, sample.AcStat());
    if (acChanged || perChanged) PublishStatus(DrawStatus(view, sample));
    if (perChanged)
        UpdateTrayIcon(P, sample.BattPer(), TrayTip);
    else
        RefreshTray(P, sample.BattPer(), TrayTip);
    P.gadget.PresentBackBuffer();
    if (perChanged || acChanged) LogEvent(P, log, sample, LogCode::Logging);
    const std::int32_t per = sample.BattPer();
    if (perChanged && !dialogs.DialogOpen() && sample.AcStat() != 1 && P.menu.IsChecked(MenuItem::BLM) &&
        (per == 50 || per == 30 || per == 15)) {
        ShowLowBatteryNotice(P, dialogs, per);
    }
    LogChartTick(P, log, Chart);
}

void App::Form1_QueryUnload() {
    // An open dialog would outlive the gadget and keep the process alive, and
    // what it commits afterwards could no longer reach the settings: close it
    // first, committing nothing.
    CloseDialogsForExit(P);
    CloseLogChartWindow(P, Chart);
    P.hotKeys.UnregisterKeys();
    P.hotKeys.UnhookGadget();
    SaveSettings(P, paths, StoredValues{dialogs.UserName(), sample.AgingRate(), view.LayerLv(), view.WideView()});
    P.menu.SetChecked(MenuItem::LK, false);
    LogEvent(P, log, sample, LogCode::AppEnd);
    OpenLog(P, log, LogFileAction::Close);
    Form2_Unload(P);
}

void App::Form1_DblClick() {
    if (view.LastUpButton() == 1) view.SetWideView(!view.WideView());
    PublishStatus(RedrawGadget(P, view, sample));
}

// Only a key the gadget saw go down counts: the Enter that closed a dialog
// or chose a menu item comes up over the gadget, and its auto-repeat may
// follow it there.
void App::Form1_KeyDown(int keyCode, int shift, bool repeat) {
    if (!repeat) KeySeenDown = keyCode;
    else if (KeySeenDown != keyCode) return;
    if (keyCode == key::Return) {
        // The view switches once a press, as a double-click switches it.
        if (repeat) return;
        view.SetWideView(!view.WideView());
        PublishStatus(RedrawGadget(P, view, sample));
        return;
    }
    Placement_KeyDown(P, view, keyCode, shift);
}

void App::Form1_KeyUp(int keyCode, int shift) {
    const bool seenDown = KeySeenDown == keyCode;
    if (seenDown) KeySeenDown = 0;
    if (keyCode == key::Menu || (keyCode == key::F10 && shift == 1))
        ShowCommandMenu(*this, MenuOpenedBy::GadgetKey);
    else if (seenDown)
        Placement_KeyUp(P, view, keyCode);
}

// Started again while this instance runs: a gadget in the tray comes back
// as a left click on its icon brings it (so not while a dialog is open), and
// a shown one is left as it is.
void App::AnotherStartAsked() {
    if (P.menu.IsChecked(MenuItem::Zyou) && !dialogs.DialogOpen()) tv::TrayCallback(P, TrayButton::Left);
}

// While a dialog is open a press starts no drag, and a release still ends
// one but asks for no menu.
void App::Form1_MouseDown(int button, int shift, int x, int y) {
    if (!dialogs.DialogOpen()) Placement_MouseDown(P, view, button, shift, x, y);
}
void App::Form1_MouseMove(int button, int shift, int x, int y) { Placement_MouseMove(P, view, button, shift, x, y); }
void App::Form1_MouseUp(int button, int shift, int x, int y) {
    if (Placement_MouseUp(P, view, button, shift, x, y) && !dialogs.DialogOpen())
        ShowCommandMenu(*this, MenuOpenedBy::GadgetButton);
}
void App::HotKeyPressed(HotKeySlot slot) { hotKeys.GadgetWndProc(P, OsVer, slot); }
// The tray's clicks count only while no dialog is open.
void App::TrayIcon_Click(TrayButton button) {
    if (dialogs.DialogOpen()) return;
    if (tv::TrayCallback(P, button)) ShowCommandMenu(*this, MenuOpenedBy::TrayIcon);
}
void App::MenuClick(MenuItem item) { Menu_Click(*this, item); }

void App::FormLoad(FormId form) {
    if (form == FormId::Form3) Form3_Load(P, dialogs);
}
void App::FormActivate(FormId form) {
    if (form == FormId::Form3) Form3_Activate(P);
}
void App::FormGotFocus(FormId form) {
    if (form == FormId::Form3) Form3_GotFocus(P);
    if (form == FormId::Form4) Form4_GotFocus(P);
}
void App::FormKeyPress(FormId form, int keyAscii) {
    if (form == FormId::Form3) Form3_KeyPress(P, keyAscii);
}
void App::FormQueryUnload(FormId form) {
    if (form == FormId::Form3) Form3_QueryUnload(dialogs);
    if (form == FormId::Form4) Form4_QueryUnload(dialogs);
}
void App::ControlClick(FormId form, Ctl control) {
    if (form == FormId::Form3) Form3_ControlClick(P, control);
    if (form == FormId::Form4) Form4_ControlClick(P, dialogs, sample, log, control);
}
void App::ControlDblClick(FormId form, Ctl control) {
    if (form == FormId::Form3) Form3_ControlDblClick(P, dialogs, control);
}
void App::ControlGotFocus(FormId form, Ctl control) {
    if (form == FormId::Form3) Form3_ControlGotFocus(P, control);
}
bool App::ControlKeyPress(FormId form, Ctl control, int keyAscii) {
    if (form == FormId::Form3) return Form3_ControlKeyPress(P, dialogs, control, keyAscii);
    if (form == FormId::Form4) return Form4_ControlKeyPress(P, sample, log, control, keyAscii);
    return false;
}
void App::LogChart_KeyDown(int keyCode) { tv::LogChart_KeyDown(P, log, Chart, keyCode); }
void App::LogChart_Closed() { tv::LogChart_Closed(Chart); }
void App::LogChart_Rescaled() { tv::LogChart_Rescaled(P, log, Chart); }

}  // namespace tv
