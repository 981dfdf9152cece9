#pragma once
// The program: it receives every event of the platform and hands it to the
// feature that answers it. The features take only the context below it.

#include "core/AppContext.h"
#include "platform/Events.h"
#include "ui/LogChartView.h"

namespace tv {
struct StatusTexts;

constexpr int kTimerIntervalMs = 2300;

// The texts a drawing made go to the tooltip and into the tray's record; the
// tray shows them the next time its icon is added or modified.
void PublishStatus(AppContext& app, const StatusTexts& texts);

struct App final : AppContext, EventSink {
    explicit App(const Platform& platform) : AppContext(platform) {}

    // The power log's chart window, opened from the menu.
    LogChartView Chart;

    // Startup (the Load event of Form1). Returns false when this is a second
    // instance and the process is to end.
    bool Form1_Load();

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
};

}  // namespace tv
