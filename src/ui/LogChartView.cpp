#include "ui/LogChartView.h"

#include "core/AppContext.h"
#include "platform/Events.h"
#include "resources/Texts.h"

namespace tv {

namespace {

void Redraw(AppContext& app, LogChartView& view) {
    LogChart& chart = *view.Chart;
    // LogBuf holds every line of this run, those that write-at-exit keeps
    // back included; the chart only reads it.
    ReadLogChart(chart, app.S.LogBuf);
    DrawLogChart(chart, app.P.machine.Now(), app.P.chart.LogChartScale(), Text(TextId::LogChartEmpty), view.Picture);
    app.P.chart.PresentLogChart(view.Picture);
}

}  // namespace

void OpenLogChartWindow(AppContext& app, LogChartView& view) {
    const bool wasOpen = view.Chart && app.P.chart.LogChartOpen();
    if (!app.P.chart.OpenLogChart(Text(TextId::LogChartCaption), kLogChartWidth, kLogChartHeight)) {
        LogChart_Closed(view);
        return;
    }
    if (wasOpen) return;
    view.Chart = std::make_unique<LogChart>();
    Redraw(app, view);
}

void LogChartTick(AppContext& app, LogChartView& view) {
    if (!view.Chart) return;
    Redraw(app, view);
}

void LogChart_KeyDown(AppContext& app, LogChartView& view, int keyCode) {
    if (!view.Chart) return;
    if (keyCode == key::Escape) {
        CloseLogChartWindow(app, view);
        return;
    }
    DayStep step{};
    if (keyCode == key::Left) step = DayStep::Back;
    else if (keyCode == key::Right) step = DayStep::Forward;
    else if (keyCode == key::End) step = DayStep::Now;
    else return;
    const DateTime now = app.P.machine.Now();
    ReadLogChart(*view.Chart, app.S.LogBuf);
    StepLogChart(*view.Chart, step, now);
    Redraw(app, view);
}

void LogChart_Rescaled(AppContext& app, LogChartView& view) {
    if (view.Chart) Redraw(app, view);
}

void LogChart_Closed(LogChartView& view) {
    view.Chart.reset();
    view.Picture = PixelBuffer{};
}

void CloseLogChartWindow(AppContext& app, LogChartView& view) {
    if (!view.Chart) return;
    app.P.chart.CloseLogChart();
    LogChart_Closed(view);
}

}  // namespace tv
