// The power log's chart window over the fake: opened from the menu, drawn
// from the log in memory at each tick, moved through the days by the keys.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "resources/Texts.h"

#include "app/Menu.h"
#include "display/GoldenImage.h"
#include "platform/Palette.h"
#include "support/Gadget.h"
#include "ui/LogChartView.h"

namespace tv {
namespace {

using fake::Str;

constexpr char16_t kLog[] = u"C:\\Tools\\tv.log";
// Two days of the log as the file holds it, newest first; the start adds its
// own line at 05-01-2016 12:34:56.
constexpr char kTwoDays[] =
    "05-01-2016 09:00:00,DC, 70,Logging\r\n"
    "05-01-2016 07:00:00,AC, 60,App Start\r\n"
    "04-30-2016 20:00:00,DC, 65,App End\r\n"
    "04-30-2016 08:00:00,AC, 90,App Start\r\n";

// What the chart of this log text looks like, a day offset back from now.
PixelBuffer ChartOf(const std::u16string& log, int dayOffset = 0, int scale = 1) {
    LogChart chart;
    ReadLogChart(chart, log);
    for (int i = 0; i > dayOffset; --i) StepLogChart(chart, DayStep::Back, DateTime{2016, 5, 1, 12, 34, 56});
    PixelBuffer out;
    DrawLogChart(chart, DateTime{2016, 5, 1, 12, 34, 56}, scale, Text(TextId::LogChartEmpty, Language::Japanese), out);
    return out;
}

struct Started : test::Gadget {
    explicit Started(bool trayMode = false) {
        Ini(std::string("[BCONF]\r\nBLOG=TRUE\r\n") + (trayMode ? "[TRAY]\r\nIN=TRUE\r\n" : ""));
        fp.files.disk[kLog].bytes = kTwoDays;
        fp.machine.SetPower(0, 54, 5000);
        Start();
    }
};

// The gadget's menu, the keyboard's and the tray's: each offers the item,
// always enabled, and choosing it opens the window on the day ending now.
TEST(LogChartWindow, OpensFromEachMenuOnTheDayEndingNow) {
    const struct {
        const char* name;
        bool trayMode;
        std::function<void(App&)> openMenu;
    } cases[] = {
        {"gadget", false, [](App& a) { a.Form1_MouseDown(2, 0, 10, 5), a.Form1_MouseUp(2, 0, 10, 5); }},
        {"keyboard", false, [](App& a) { a.Form1_KeyUp(key::Menu, 0); }},
        {"tray", true, [](App& a) { a.TrayIcon_Click(TrayButton::Right); }},
    };
    for (const auto& c : cases) {
        Started g(c.trayMode);
        c.openMenu(g.app);
        ASSERT_EQ(g.fp.menu.seen().popups, 1) << c.name;
        EXPECT_TRUE(g.fp.menu.Item(MenuItem::LogChart).enabled) << c.name;
        g.app.MenuClick(MenuItem::LogChart);
        const fake::FakeLogChartWindow& w = g.fp.chart;
        EXPECT_TRUE(w.seen().open) << c.name;
        EXPECT_EQ(w.seen().caption, u"Tavolen 電源ログ");
        EXPECT_EQ(w.seen().width, kLogChartWidth);
        EXPECT_EQ(w.seen().height, kLogChartHeight);
        EXPECT_EQ(w.seen().picture.px, ChartOf(g.app.log.LogBuf()).px) << c.name;
        EXPECT_NE(w.seen().picture.px, ChartOf(u"").px) << c.name;
    }
}

// The log file held by another program takes the log's items away, not the
// chart's: the log in memory is still there to be drawn.
TEST(LogChartWindow, TheItemStaysEnabledWhenTheLogFileIsHeld) {
    test::Gadget g;
    g.fp.files.disk[kLog] = {kTwoDays, true};
    g.Start();
    EXPECT_FALSE(g.fp.menu.Item(MenuItem::LogOpen).enabled);
    EXPECT_TRUE(g.fp.menu.Item(MenuItem::LogChart).enabled);
}

// With logging off and nothing logged, one line says so.
TEST(LogChartWindow, AnEmptyLogShowsItsLine) {
    test::Gadget g;
    g.Start();
    ASSERT_TRUE(g.app.log.LogBuf().empty());
    g.app.MenuClick(MenuItem::LogChart);
    png::Image img{g.fp.chart.seen().picture.width, g.fp.chart.seen().picture.height, {}};
    for (std::uint32_t p : g.fp.chart.seen().picture.px) img.argb.push_back(0xFF000000u | p);
    EXPECT_TRUE(test::MatchesGolden(img, "chart_empty_ja"));
}

// A change of the battery is logged by a tick and shows in that tick's
// drawing, write-at-exit holding it back from the file or not. Reading the
// log for the chart changes neither the log nor its file.
TEST(LogChartWindow, ABatteryChangeShowsAtTheNextTick) {
    for (bool writeAtExit : {false, true}) {
        Started g;
        g.Mark(MenuItem::LK, writeAtExit);
        g.app.MenuClick(MenuItem::LogChart);
        const PixelBuffer before = g.fp.chart.seen().picture;
        const std::u16string logBefore = g.app.log.LogBuf();
        const std::string fileBefore = g.fp.files.disk[kLog].bytes;
        g.Tick();
        EXPECT_EQ(g.fp.chart.seen().picture.px, before.px) << "nothing changed, nothing logged";
        EXPECT_EQ(g.app.log.LogBuf(), logBefore);
        EXPECT_EQ(g.fp.files.disk[kLog].bytes, fileBefore);

        g.fp.machine.SetPower(1, 20, 0);
        g.Tick();
        const PixelBuffer& after = g.fp.chart.seen().picture;
        EXPECT_EQ(after.px, ChartOf(g.app.log.LogBuf()).px) << writeAtExit;
        // The last column: 20 % in red, on the mains band.
        const int x = kLogChartWidth - 21, y0 = 216;
        EXPECT_NE(before.At(x, y0 - 40), kVgaPalette[Red]) << writeAtExit;
        EXPECT_EQ(after.At(x, y0 - 40), kVgaPalette[Red]) << writeAtExit;
        EXPECT_EQ(after.At(x, 30), kVgaPalette[Navy]) << writeAtExit;
        EXPECT_EQ(g.fp.files.disk[kLog].bytes != fileBefore, !writeAtExit);
    }
}

TEST(LogChartWindow, ArrowKeysMoveADayEndComesBackEscCloses) {
    Started g;
    g.app.MenuClick(MenuItem::LogChart);
    const std::u16string log = g.app.log.LogBuf();
    const struct {
        int key;
        int dayOffset;  // of the day then shown
    } steps[] = {
        {key::Left, -1}, {key::Left, -1},  // the day before that holds nothing of the log
        {key::Right, 0}, {key::Right, 0},  // never past now
        {key::Left, -1}, {key::End, 0},    {key::Up, 0},
    };
    for (const auto& s : steps) {
        g.app.LogChart_KeyDown(s.key);
        EXPECT_EQ(g.fp.chart.seen().picture.px, ChartOf(log, s.dayOffset).px) << s.key;
    }
    EXPECT_NE(ChartOf(log, -1).px, ChartOf(log, 0).px);

    g.app.LogChart_KeyDown(key::Left);
    g.app.MenuClick(MenuItem::LogChart);  // only brought to the front, as it was
    EXPECT_EQ(g.fp.chart.seen().raised, 2);
    EXPECT_EQ(g.fp.chart.seen().picture.px, ChartOf(log, -1).px);

    g.app.LogChart_KeyDown(key::Escape);
    EXPECT_FALSE(g.fp.chart.seen().open);
    EXPECT_EQ(g.app.Chart.Chart, nullptr) << "a closed chart keeps no memory";
    EXPECT_TRUE(g.app.Chart.Picture.px.empty());
    // Opened again: on the day ending now.
    g.app.MenuClick(MenuItem::LogChart);
    EXPECT_EQ(g.fp.chart.seen().picture.px, ChartOf(log, 0).px);
}

// Closed by the user (the close box): the ticks after it draw nothing.
TEST(LogChartWindow, ClosedByTheUserItIsNoLongerDrawn) {
    Started g;
    g.app.MenuClick(MenuItem::LogChart);
    g.fp.chart.CloseBoxClicked();
    g.app.LogChart_Closed();
    EXPECT_EQ(g.app.Chart.Chart, nullptr);
    g.fp.journal.Clear();
    g.fp.machine.SetPower(1, 20, 0);
    g.Tick();
    g.app.LogChart_KeyDown(key::Left);
    EXPECT_TRUE(g.fp.journal.Only({"PresentLogChart"}).empty());
}

// On a monitor of another scale the picture comes again in whole pixels.
TEST(LogChartWindow, IsDrawnAgainAtANewScale) {
    Started g;
    g.app.MenuClick(MenuItem::LogChart);
    g.fp.chart.MoveToScale(2);
    g.app.LogChart_Rescaled();
    EXPECT_EQ(g.fp.chart.seen().picture.width, kLogChartWidth * 2);
    EXPECT_EQ(g.fp.chart.seen().picture.px, ChartOf(g.app.log.LogBuf(), 0, 2).px);
}

// The window goes with the gadget.
TEST(LogChartWindow, ClosesWithTheProgram) {
    Started g;
    g.app.MenuClick(MenuItem::LogChart);
    g.app.Form1_QueryUnload();
    EXPECT_FALSE(g.fp.chart.seen().open);
}

// A log the program cannot read opens the empty chart without harm.
TEST(LogChartWindow, AHostileLogOpensAsTheEmptyLog) {
    test::Gadget g;
    std::string bytes;
    for (int i = 0; i < 25000; ++i) bytes += static_cast<char>((i * 7919) % 251 + 1);
    g.fp.files.disk[kLog].bytes = bytes;
    g.Start();
    ASSERT_FALSE(g.app.log.LogBuf().empty());
    g.app.MenuClick(MenuItem::LogChart);
    EXPECT_EQ(g.fp.chart.seen().picture.px, ChartOf(u"").px);
}

}  // namespace
}  // namespace tv
