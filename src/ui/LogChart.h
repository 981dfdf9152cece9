#pragma once
// The power log as a picture of the battery's day: the charge over 24 hours,
// drawn into a pixel buffer in the gadget's palette and pixel font.
#include <string_view>

#include "log/LogHistory.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

// The picture's size in design pixels; it is drawn at a whole-number scale.
inline constexpr int kLogChartWidth = 536, kLogChartHeight = 234;

// What the chart keeps while it is shown. The font sheet is built with it
// and goes with it, so a closed chart holds no memory.
struct LogChart {
    PixelBuffer Font;
    LogHistory History;
    std::size_t ReadChars = 0;  // the length of the log text last read
    int DayOffset = 0;          // 0: the day ending now; -1 the one before
    LogChart();
};

// Reads the log text again when it has grown: the log only gains lines while
// the program runs. Reading never changes the log.
void ReadLogChart(LogChart& chart, std::u16string_view logBuf);

// Left, Right and End.
void StepLogChart(LogChart& chart, DayStep step, const DateTime& now);

// The shown day, or emptyText when the log holds nothing, into out at scale
// (each design pixel a scale by scale block; out is resized only when its
// size differs).
void DrawLogChart(const LogChart& chart, const DateTime& now, int scale, std::u16string_view emptyText,
                  PixelBuffer& out);

}  // namespace tv
