#include "ui/LogChartView.h"

#include "platform/Events.h"
#include "resources/Texts.h"

namespace tv {

namespace {

void Redraw(Platform& p, const PowerLog& log, LogChartView& view) {
    LogChart& chart = *view.Chart;
    // LogBuf holds every line of this run, those that write-at-exit keeps
    // back included; the chart only reads it.
    ReadLogChart(chart, log.LogBuf());
    DrawLogChart(chart, p.machine.Now(), p.chart.LogChartScale(), Text(TextId::LogChartEmpty), view.Picture);
    p.chart.PresentLogChart(view.Picture);
}

}  // namespace

void OpenLogChartWindow(Platform& p, const PowerLog& log, LogChartView& view) {
    const bool wasOpen = view.Chart && p.chart.LogChartOpen();
    if (!p.chart.OpenLogChart(Text(TextId::LogChartCaption), kLogChartWidth, kLogChartHeight)) {
        LogChart_Closed(view);
        return;
    }
    if (wasOpen) return;
    view.Chart = std::make_unique<LogChart>();
    Redraw(p, log, view);
}

void LogChartTick(Platform& p, const PowerLog& log, LogChartView& view) {
    if (!view.Chart) return;
    Redraw(p, log, view);
}

void LogChart_KeyDown(Platform& p, const PowerLog& log, LogChartView& view, int keyCode) {
    if (!view.Chart) return;
    if (keyCode == key::Escape) {
        CloseLogChartWindow(p, view);
        return;
    }
    DayStep step{};
    if (keyCode == key::Left) step = DayStep::Back;
    else if (keyCode == key::Right) step = DayStep::Forward;
    else if (keyCode == key::End) step = DayStep::Now;
    else return;
    const DateTime now = p.machine.Now();
    ReadLogChart(*view.Chart, log.LogBuf());
    StepLogChart(*view.Chart, step, now);
    Redraw(p, log, view);
}

void LogChart_Rescaled(Platform& p, const PowerLog& log, LogChartView& view) {
    if (view.Chart) Redraw(p, log, view);
}

void LogChart_Closed(LogChartView& view) {
    view.Chart.reset();
    view.Picture = PixelBuffer{};
}

void CloseLogChartWindow(Platform& p, LogChartView& view) {
    if (!view.Chart) return;
    p.chart.CloseLogChart();
    LogChart_Closed(view);
}

}  // namespace tv
