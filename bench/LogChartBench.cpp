// Host benchmark of the power log's chart: reading a full 25,000-byte log and
// drawing its day, as the chart window does when a line has been added. The
// goal is at most 10 ms for both together.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "resources/Texts.h"
#include "ui/LogChart.h"

namespace {

// A log at the size that is rotated at the next start: a line every ten
// minutes going back from now, on battery and on mains by turns.
std::u16string FullLog() {
    std::u16string log;
    tv::LogSeconds t = tv::SecondsOf({2016, 5, 1, 12, 30, 0});
    for (int i = 0; log.size() < 25000; ++i, t -= 600) {
        const tv::DateTime d = tv::DateTimeOf(t);
        char line[64];
        std::snprintf(line, sizeof line, "%02d-%02d-%04d %02d:%02d:%02d,%s, %d,Logging\r\n", d.month, d.day, d.year,
                      d.hour, d.minute, d.second, i / 30 % 2 ? "AC" : "DC", 20 + i % 80);
        for (const char* c = line; *c; ++c) log += static_cast<char16_t>(*c);
    }
    log.resize(25000);
    return log;
}

void BM_LogChartReadAndDraw25000(benchmark::State& state) {
    const std::u16string log = FullLog();
    const int scale = static_cast<int>(state.range(0));
    tv::LogChart chart;
    tv::PixelBuffer out;
    for (auto _ : state) {
        chart.ReadChars = 0;
        tv::ReadLogChart(chart, log);
        tv::DrawLogChart(chart, {2016, 5, 1, 12, 34, 56}, scale, tv::Text(tv::TextId::LogChartEmpty, tv::Language::English), out);
        benchmark::DoNotOptimize(out.px.data());
    }
    state.counters["lines"] = static_cast<double>(chart.History.Lines.size());
}
BENCHMARK(BM_LogChartReadAndDraw25000)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
