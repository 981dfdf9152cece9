// Covers tv::ReadLogHistory, the reader of the power log's chart, and the
// chart's drawing of what it read. It reads LogBuf, the log in memory, which
// holds the file's bytes as the code page gave them.
//
// On arbitrary text the lines come out in the order of their times and the
// spans in order without overlap, no step goes past now, and the
// picture has the chart's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "log/LogHistory.h"
#include "resources/Texts.h"
#include "ui/LogChart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char16_t>(data[i]);

    static tv::LogChart chart;
    chart.ReadChars = static_cast<std::size_t>(-1);
    chart.DayOffset = 0;
    tv::ReadLogChart(chart, text);
    const tv::LogHistory& h = chart.History;
    for (std::size_t i = 1; i < h.Lines.size(); ++i)
        if (h.Lines[i - 1].when > h.Lines[i].when) std::abort();
    for (std::size_t i = 0; i < h.Spans.size(); ++i) {
        if (h.Spans[i].begin >= h.Spans[i].end) std::abort();
        if (i > 0 && h.Spans[i - 1].end > h.Spans[i].begin) std::abort();
    }
    if (h.Spans.size() > h.Lines.size()) std::abort();

    // The day that ends just after the newest line, and steps back from it.
    const tv::DateTime now = tv::DateTimeOf(h.Lines.empty() ? 0 : h.Lines.back().when + 60);
    static tv::PixelBuffer out;
    tv::DrawLogChart(chart, now, 1, tv::Text(tv::TextId::LogChartEmpty, tv::Language::English), out);
    if (out.width != tv::kLogChartWidth || out.height != tv::kLogChartHeight) std::abort();
    for (int step = 0; step < 3; ++step) tv::StepLogChart(chart, tv::DayStep::Back, now);
    if (chart.DayOffset > 0) std::abort();
    return 0;
}
