#pragma once
// The program: it receives every event of the platform and hands it to the
// feature that answers it. It holds the platform's roles and every part of
// the state, and gives each feature only the parts it works on.

#include <string>

#include "core/FilePaths.h"
#include "core/PowerSample.h"
#include "display/GadgetView.h"
#include "log/PowerLog.h"
#include "platform/Events.h"
#include "platform/Platform.h"
#include "shell/HotKeyActions.h"
#include "ui/DialogState.h"
#include "ui/LogChartView.h"

namespace tv {
struct StatusTexts;

constexpr int kTimerIntervalMs = 2300;

struct App final : EventSink {
    explicit App(const Platform& platform) : P(platform) {}

    // Startup (the Load event of Form1). Returns false when this is a second
    // instance and the process is to end.
    bool Form1_Load();

    // The texts a drawing made go to the tooltip and into the tray's record;
    // the tray shows them the next time its icon is added or modified.
    void PublishStatus(const StatusTexts& texts);

    // EventSink
    void Form1_QueryUnload() override;
    void Form1_DblClick() override;
    void Form1_KeyUp(int keyCode, int shift) override;
    void Form1_KeyDown(int keyCode, int shift, bool repeat) override;
    void Form1_MouseDown(int button, int shift, int x, int y) override;
    void Form1_MouseMove(int button, int shift, int x, int y) override;
    void Form1_MouseUp(int button, int shift, int x, int y) override;
    void HotKeyPressed(HotKeySlot slot) override;
    void Timer1_Timer() override;
    void AnotherStartAsked() override;
    void TrayIcon_Click(TrayButton button) override;
    void MenuClick(MenuItem item) override;
    void FormLoad(FormId form) override;
    void FormActivate(FormId form) override;
    void FormGotFocus(FormId form) override;
    void FormKeyPress(FormId form, int keyAscii) override;
    void FormQueryUnload(FormId form) override;
    void ControlClick(FormId form, Ctl control) override;
    void ControlDblClick(FormId form, Ctl control) override;
    void ControlGotFocus(FormId form, Ctl control) override;
    bool ControlKeyPress(FormId form, Ctl control, int keyAscii) override;
    void LogChart_KeyDown(int keyCode) override;
    void LogChart_Closed() override;
    void LogChart_Rescaled() override;

    Platform P;
    // The parts, each with its owner.
    FilePaths paths;        // made at start
    PowerSample sample;     // core
    GadgetView view;        // display: the renderer and the placement
    PowerLog log;           // log
    DialogState dialogs;    // ui: the two dialogs
    HotKeyHandler hotKeys;  // shell
    LogChartView Chart;     // ui: the power log's chart window, while it is open
    // The program's own: the system's version, read at start; the tip text
    // the tray shows; the key the gadget last saw go down, until it comes up
    // again (0: none), since a key whose press went to another window is not
    // the gadget's.
    OsVersion OsVer;
    std::u16string TrayTip;  // up to its first NUL
    int KeySeenDown = 0;
};

}  // namespace tv
