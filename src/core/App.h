#pragma once
// The program: the state record, the platform it runs on, and the handlers
// of every event. Handlers call the plain procedures of the other folders,
// which all take the App.

#include "core/State.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Platform.h"

namespace tv {

constexpr int kTimerIntervalMs = 2300;
constexpr int kCanvasWidth = 200, kCanvasHeight = 60;      // Picture1
constexpr int kBackBufferWidth = 102, kBackBufferHeight = 24;

struct App final : EventSink {
    explicit App(Platform& platform);

    Platform& P;
    State S;
    PixelBuffer Picture1;    // the sprite-sheet canvas
    PixelBuffer BackBuffer;  // the gadget window's persistent image

    // Startup (the Load event of Form1). Returns false when this is a second
    // instance and the process is to end.
    bool Form1_Load();

    // EventSink
    void Form1_QueryUnload() override;
    void Form1_DblClick() override;
    void Form1_KeyUp(int keyCode, int shift) override;
    void Form1_MouseDown(int button, int shift, int x, int y) override;
    void Form1_MouseMove(int button, int shift, int x, int y) override;
    void Form1_MouseUp(int button, int shift, int x, int y) override;
    void GadgetWndProc(std::uint32_t message, std::uint64_t wParam) override;
    void Timer1_Timer() override;
    void TrayCallback(std::uint32_t mouseMessage) override;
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
};

// The shared helper: topmost without moving or sizing; a dialog that does not
// exist yet is created from its design first.
void MakeTopmost(App& app, FormId form);

}  // namespace tv
