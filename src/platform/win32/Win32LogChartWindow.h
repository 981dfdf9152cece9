#pragma once
// The power log's chart window: a captioned top-level window, owned by the
// program's hidden owner (so no taskbar button) and topmost like the dialogs,
// whose inside is the picture the program drew, at the whole-number scale of
// its monitor's DPI.

#include "platform/win32/Win32Forms.h"

namespace tv::win32 {

class LogChartWindow final : public tv::LogChartWindow {
public:
    explicit LogChartWindow(Forms& forms) : forms_(forms) {}
    ~LogChartWindow() override;
    LogChartWindow(const LogChartWindow&) = delete;
    LogChartWindow& operator=(const LogChartWindow&) = delete;

    bool OpenLogChart(const std::u16string& caption, int width, int height) override;
    bool LogChartOpen() override { return window_ != nullptr; }
    int LogChartScale() override { return window_ ? scale_ : 1; }
    void PresentLogChart(const PixelBuffer& picture) override;
    void CloseLogChart() override;

    HWND Hwnd() const { return window_; }
    LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void FitToScale(int dpi, const RECT* suggested);
    void Paint(HDC dc);

    Forms& forms_;
    HWND window_ = nullptr;  // destroyed with this object at the latest
    int width_ = 0, height_ = 0;  // the inside in design pixels
    int scale_ = 1;
    SIZE outer_{};  // the outer size that gives the inside its size
    PixelBuffer picture_;
    bool classReady_ = false;
};

}  // namespace tv::win32
