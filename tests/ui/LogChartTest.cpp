// The power log's chart, compared with golden images that were checked by eye
// (enlarged) against the fixture logs.
#include <string>

#include <gtest/gtest.h>

#include "resources/Texts.h"

#include "display/GoldenImage.h"
#include "platform/Palette.h"
#include "platform/Scale.h"
#include "ui/LogChart.h"

namespace tv {
namespace {

// The fake's clock: the day shown runs from 04-30-2016 12:34:56 to now.
constexpr DateTime kNow{2016, 5, 1, 12, 34, 56};

// The fixtures as tv.log holds them, newest line first.
constexpr char16_t kDischarge[] =
    u"05-01-2016 11:30:00,DC, 7,Logging\r\n"
    u"05-01-2016 09:40:00,DC, 12,Logging\r\n"
    u"05-01-2016 07:15:00,DC, 18,Logging\r\n"
    u"05-01-2016 05:00:00,DC, 25,Logging\r\n"
    u"05-01-2016 03:20:00,DC, 31,Logging\r\n"
    u"05-01-2016 01:00:00,DC, 40,Logging\r\n"
    u"04-30-2016 23:10:00,DC, 47,Logging\r\n"
    u"04-30-2016 21:30:00,DC, 55,Logging\r\n"
    u"04-30-2016 20:00:00,DC, 62,Logging\r\n"
    u"04-30-2016 18:45:00,DC, 71,Logging\r\n"
    u"04-30-2016 17:00:00,DC, 80,Logging\r\n"
    u"04-30-2016 15:30:00,DC, 88,Logging\r\n"
    u"04-30-2016 14:10:00,DC, 95,Logging\r\n"
    u"04-30-2016 13:00:00,DC, 100,App Start\r\n";

// Charging from before the day begins, unplugged, off for the night, back on
// mains in the morning, and plugged in for a minute, which still shows.
constexpr char16_t kMainsAndGap[] =
    u"05-01-2016 11:00:00,DC, 75,Logging\r\n"
    u"05-01-2016 10:01:00,DC, 80,Logging\r\n"
    u"05-01-2016 10:00:00,AC, 80,Logging\r\n"
    u"05-01-2016 09:30:00,DC, 88,Logging\r\n"
    u"05-01-2016 08:00:00,AC, 90,Logging\r\n"
    u"05-01-2016 07:00:00,AC, 70,App Start\r\n"
    u"04-30-2016 20:30:00,DC, 71,App End\r\n"
    u"04-30-2016 19:00:00,DC, 80,Logging\r\n"
    u"04-30-2016 17:00:00,DC, 99,Logging\r\n"
    u"04-30-2016 16:10:00,AC, 100,Logging\r\n"
    u"04-30-2016 15:30:00,AC, 85,Logging\r\n"
    u"04-30-2016 14:00:00,AC, 60,Logging\r\n"
    u"04-30-2016 12:00:00,AC, 40,App Start\r\n";

// The battery taken out in the evening and put back on mains at night.
constexpr char16_t kNoBattery[] =
    u"05-01-2016 10:00:00,DC, 60,Logging\r\n"
    u"05-01-2016 06:00:00,DC, 96,Logging\r\n"
    u"05-01-2016 02:00:00,AC, 100,Logging\r\n"
    u"04-30-2016 22:00:00,AC, 65,Logging\r\n"
    u"04-30-2016 17:30:00,Non,,Logging\r\n"
    u"04-30-2016 16:00:00,DC, 70,Logging\r\n"
    u"04-30-2016 14:00:00,DC, 90,App Start\r\n";

png::Image Picture(const PixelBuffer& b) {
    png::Image img{b.width, b.height, {}};
    img.argb.reserve(b.px.size());
    for (std::uint32_t p : b.px) img.argb.push_back(0xFF000000u | p);
    return img;
}

PixelBuffer Drawn(std::u16string_view log, int scale = 1, std::u16string_view empty = Text(TextId::LogChartEmpty, Language::English)) {
    LogChart chart;
    ReadLogChart(chart, log);
    PixelBuffer out;
    DrawLogChart(chart, kNow, scale, empty, out);
    return out;
}

TEST(LogChart, MatchesTheGoldenForEachFixtureLog) {
    const struct {
        const char* name;
        std::u16string_view log;
        std::u16string_view empty;
    } cases[] = {
        {"chart_discharge", kDischarge, Text(TextId::LogChartEmpty, Language::English)},
        {"chart_mains_and_gap", kMainsAndGap, Text(TextId::LogChartEmpty, Language::English)},
        {"chart_no_battery", kNoBattery, Text(TextId::LogChartEmpty, Language::English)},
        {"chart_empty_en", u"", Text(TextId::LogChartEmpty, Language::English)},
        {"chart_empty_ja", u"", Text(TextId::LogChartEmpty, Language::Japanese)},
    };
    for (const auto& c : cases) {
        const PixelBuffer out = Drawn(c.log, 1, c.empty);
        ASSERT_EQ(out.width, kLogChartWidth);
        ASSERT_EQ(out.height, kLogChartHeight);
        EXPECT_TRUE(test::MatchesGolden(Picture(out), c.name));
    }
}

TEST(LogChart, IsAtLeast480By200AndScalesByWholePixels) {
    static_assert(kLogChartWidth >= 480 && kLogChartHeight >= 200);
    const PixelBuffer one = Drawn(kMainsAndGap, 1);
    for (int scale : {2, 3}) {
        PixelBuffer want;
        UpscaleNearest(one, {0, 0, one.width, one.height}, scale, want);
        const PixelBuffer got = Drawn(kMainsAndGap, scale);
        EXPECT_EQ(got.width, kLogChartWidth * scale);
        EXPECT_EQ(got.px, want.px) << scale;
    }
}

// Whatever the log holds, the chart draws; with no line it can read it shows
// the empty log's line.
TEST(LogChart, AHostileLogDrawsAsTheEmptyLog) {
    std::u16string bytes;
    for (int i = 0; i < 25000; ++i) bytes += static_cast<char16_t>((i * 7919) % 65536);
    const std::u16string cases[] = {
        bytes,
        u"05-01-2016 12:34:56,DC, 54,Logging" + std::u16string(25000, u'x'),
        u"13-45-2016 99:99:99,DC, 54,Logging\r\n02-30-2016 12:00:00,AC, 1,App Start\r\n",
    };
    const PixelBuffer empty = Drawn(u"");
    for (const std::u16string& c : cases) EXPECT_EQ(Drawn(c).px, empty.px);
}

// A clock that lost its time at a start and was put right later, and one
// that ran years ahead for a moment: those lines hold only until the next
// line by the clock, away from the day shown.
TEST(LogChart, LinesFromOtherYearsLeaveTheDayAsItWas) {
    const std::u16string older = std::u16string(kDischarge) + u"04-29-2016 20:00:00,DC, 50,App End\r\n";
    const std::u16string plain = u"05-01-2016 12:10:00,AC, 11,Logging\r\n"
                                 u"05-01-2016 12:00:00,AC, 10,Logging\r\n"
                                 u"05-01-2016 11:40:00,DC, 7,App End\r\n" +
                                 older;
    const std::u16string jumped = u"05-01-2016 12:10:00,AC, 11,Logging\r\n"
                                  u"05-01-2031 12:05:00,AC, 11,Logging\r\n"
                                  u"05-01-2016 12:00:00,AC, 10,Logging\r\n"
                                  u"01-01-2002 00:10:00,AC, 9,Logging\r\n"
                                  u"01-01-2002 00:00:05,AC, 7,App Start\r\n"
                                  u"05-01-2016 11:40:00,DC, 7,App End\r\n" +
                                  older;
    EXPECT_NE(Drawn(plain).px, Drawn(older).px);
    EXPECT_EQ(Drawn(jumped).px, Drawn(plain).px);
}

// The window reads the log at each tick; a line added since shows at once.
TEST(LogChart, ShowsANewLineAtTheNextRead) {
    std::u16string log = kMainsAndGap;
    LogChart chart;
    ReadLogChart(chart, log);
    PixelBuffer before;
    DrawLogChart(chart, kNow, 1, Text(TextId::LogChartEmpty, Language::English), before);
    log.insert(0, u"05-01-2016 12:00:00,AC, 20,Logging\r\n");
    ReadLogChart(chart, log);
    PixelBuffer after;
    DrawLogChart(chart, kNow, 1, Text(TextId::LogChartEmpty, Language::English), after);
    // The last column, at 20 %: two rows a percent above the 0 % row.
    const int x = kLogChartWidth - 21, y0 = 216;
    EXPECT_NE(before.At(x, y0 - 40), kVgaPalette[Red]);
    EXPECT_EQ(after.At(x, y0 - 40), kVgaPalette[Red]);
    EXPECT_EQ(after.At(x, 100), kVgaPalette[Navy]);
}

// The tick that logs a change draws the chart in the same second: the new
// value shows in the last column at once, on mains with its band.
TEST(LogChart, ALineLoggedNowShowsInTheLastColumn) {
    const std::u16string log = u"05-01-2016 12:34:56,AC, 20,Logging\r\n" + std::u16string(kDischarge);
    const PixelBuffer out = Drawn(log);
    const int x = kLogChartWidth - 21, y0 = 216;
    EXPECT_EQ(out.At(x, y0 - 40), kVgaPalette[Red]);
    EXPECT_EQ(out.At(x, 100), kVgaPalette[Navy]);
    EXPECT_NE(out.At(x - 1, 100), kVgaPalette[Navy]);
}

TEST(LogChart, ArrowKeysShowTheDayBeforeAndEndComesBack) {
    LogChart chart;
    ReadLogChart(chart, kMainsAndGap);
    PixelBuffer today, dayBefore, back;
    DrawLogChart(chart, kNow, 1, Text(TextId::LogChartEmpty, Language::English), today);
    StepLogChart(chart, DayStep::Back, kNow);
    EXPECT_EQ(chart.DayOffset, -1);
    DrawLogChart(chart, kNow, 1, Text(TextId::LogChartEmpty, Language::English), dayBefore);
    EXPECT_NE(dayBefore.px, today.px);
    // The day before ends at 12:34:56 on 04-30, in the band of the first line.
    EXPECT_EQ(dayBefore.At(kLogChartWidth - 21, 100), kVgaPalette[Navy]);
    StepLogChart(chart, DayStep::Back, kNow);
    EXPECT_EQ(chart.DayOffset, -1);
    StepLogChart(chart, DayStep::Now, kNow);
    DrawLogChart(chart, kNow, 1, Text(TextId::LogChartEmpty, Language::English), back);
    EXPECT_EQ(back.px, today.px);
}

}  // namespace
}  // namespace tv
