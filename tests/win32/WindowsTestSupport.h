#pragma once
// A real platform with its gadget window, and a sink that writes down every
// event the windows deliver.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/UniqueHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tv::win32::test {

struct RecordingSink final : EventSink {
    std::vector<std::string> events;

    void Add(std::string e) { events.push_back(std::move(e)); }
    static std::string N(long long v) { return std::to_string(v); }

    void Form1_QueryUnload() override { Add("QueryUnload"); }
    void Form1_DblClick() override { Add("DblClick"); }
    void Form1_KeyUp(int k, int s) override { Add("KeyUp " + N(k) + " " + N(s)); }
    void Form1_KeyDown(int k, int s, bool r) override { Add("KeyDown " + N(k) + " " + N(s) + (r ? " repeat" : "")); }
    void AnotherStartAsked() override { Add("AnotherStartAsked"); }
    void Form1_MouseDown(int b, int s, int x, int y) override { Add("MouseDown " + N(b) + " " + N(s) + " " + N(x) + " " + N(y)); }
    void Form1_MouseMove(int b, int s, int x, int y) override { Add("MouseMove " + N(b) + " " + N(s) + " " + N(x) + " " + N(y)); }
    void Form1_MouseUp(int b, int s, int x, int y) override { Add("MouseUp " + N(b) + " " + N(s) + " " + N(x) + " " + N(y)); }
    void HotKeyPressed(HotKeySlot slot) override { Add("HotKey " + N(static_cast<int>(slot))); }
    void Timer1_Timer() override { Add("Timer1"); }
    void TrayIcon_Click(TrayButton b) override { Add(b == TrayButton::Left ? "Tray left" : "Tray right"); }
    void MenuClick(MenuItem item) override { Add("MenuClick " + N(static_cast<int>(item))); }
    void FormLoad(FormId) override {}
    void FormActivate(FormId) override {}
    void FormGotFocus(FormId) override {}
    void FormKeyPress(FormId, int) override {}
    void FormQueryUnload(FormId) override {}
    void ControlClick(FormId, Ctl) override {}
    void ControlDblClick(FormId, Ctl) override {}
    void ControlGotFocus(FormId, Ctl) override {}
    bool ControlKeyPress(FormId, Ctl, int) override { return false; }
    void LogChart_KeyDown(int k) override { Add("LogChartKeyDown " + N(k)); }
    void LogChart_Closed() override { Add("LogChartClosed"); }
    void LogChart_Rescaled() override { Add("LogChartRescaled"); }
};

// Everything queued for this thread, the quit message included, is thrown away.
inline bool DrainMessages() {
    bool quit = false;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message does not end the loop, so messages queued behind it are removed too.
        if (msg.message == WM_QUIT) {
            quit = true;
            continue;
        }
        DispatchMessageW(&msg);
    }
    return quit;
}

// A place on the screen and a size in sprite pixels of k device pixels each.
inline void PutGadget(Win32Platform& platform, int x, int y, int w, int h, int k = 1) {
    platform.Roles().forms.HideForm(FormId::Form1);  // the placement kept until then goes onto the window first
    MoveWindow(platform.Hwnd(FormId::Form1), x, y, w * k, h * k, FALSE);
}

// What the window shows, read back through its own painting.
inline std::vector<std::uint32_t> Printed(HWND window, int w, int h) {
    WindowDC screen(nullptr);
    UniqueMemoryDC dc(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    UniqueBitmap target(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    SelectGuard select(dc.get(), target.get());
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    GdiFlush();
    const auto* px = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> out(px, px + w * h);
    for (auto& p : out) p &= 0xFFFFFF;
    return out;
}

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrainMessages();
        platform = std::make_unique<Win32Platform>(GetModuleHandleW(nullptr));
        platform->Roles().session.SetEventSink(&sink);
        ASSERT_TRUE(platform->CreateGadgetWindow());
    }
    void TearDown() override {
        platform->Roles().session.SetEventSink(nullptr);
        platform.reset();
        DrainMessages();
    }
    HWND Gadget() const { return platform->Hwnd(FormId::Form1); }
    HWND MenuHwnd() const { return platform->Hwnd(FormId::Form2); }

    RecordingSink sink;
    std::unique_ptr<Win32Platform> platform;
};

}  // namespace tv::win32::test
