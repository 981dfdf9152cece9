#pragma once
// The power log's chart window: opened from the menu, drawn again at each
// tick from the log in memory while it is open, moved through the days by
// the arrow keys.
#include <memory>

#include "log/PowerLog.h"
#include "platform/PixelBuffer.h"
#include "platform/Platform.h"
#include "ui/LogChart.h"

namespace tv {

// Empty while the window is closed: the chart, its font and its picture are
// made when it opens and given back when it closes, so the gadget's idle
// ticks carry none of it.
struct LogChartView {
    std::unique_ptr<LogChart> Chart;
    PixelBuffer Picture;
};

// The menu item: opens the window on the day ending now, or brings an open
// one to the front as it is.
void OpenLogChartWindow(Platform& p, const PowerLog& log, LogChartView& view);
// At each tick: the lines logged since the last one, and the day moved on
// to now. Nothing at all while the window is closed.
void LogChartTick(Platform& p, const PowerLog& log, LogChartView& view);
// Left and Right a day back and forward, End back to now, Esc closes.
void LogChart_KeyDown(Platform& p, const PowerLog& log, LogChartView& view, int keyCode);
// Drawn again at the window's new scale.
void LogChart_Rescaled(Platform& p, const PowerLog& log, LogChartView& view);
// The user closed it; the program closes it with CloseLogChartWindow.
void LogChart_Closed(LogChartView& view);
void CloseLogChartWindow(Platform& p, LogChartView& view);

}  // namespace tv
