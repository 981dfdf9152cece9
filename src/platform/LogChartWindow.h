#pragma once
// The power log's chart window: a plain window that shows a picture the
// program draws, and reports the few keys the chart answers.

#include <string>

#include "platform/PixelBuffer.h"

namespace tv {

class LogChartWindow {
public:
    virtual ~LogChartWindow() = default;

    // Opens the window, its inside width by height design pixels at its
    // scale, in front of the others and with the keyboard; an open one is
    // only brought to the front. False when the system makes no window.
    virtual bool OpenLogChart(const std::u16string& caption, int width, int height) = 0;
    virtual bool LogChartOpen() = 0;
    // The whole-number factor each design pixel is drawn at, for the DPI of
    // the monitor the window is on (1 while it is closed).
    virtual int LogChartScale() = 0;
    // Shows the picture (at the window's scale; copied) at the next paint.
    virtual void PresentLogChart(const PixelBuffer& picture) = 0;
    // Closed by the program: no LogChart_Closed follows.
    virtual void CloseLogChart() = 0;
};

}  // namespace tv
