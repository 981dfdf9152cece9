#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log/LogHistory.h"
#include "log/PowerLog.h"
#include "platform/fake/FakePlatform.h"

namespace tv {
namespace {

using enum PowerState;
constexpr LogSeconds kMay1 = 1462060800;  // 2016-05-01 00:00:00
constexpr LogSeconds H = 3600;

std::u16string Widen(const std::string& s) {
    std::u16string out;
    for (char c : s) out += static_cast<char16_t>(static_cast<unsigned char>(c));
    return out;
}

TEST(LogHistory, CountsSecondsOnOneCalendar) {
    const struct {
        DateTime t;
        LogSeconds s;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{2016, 5, 1, 12, 34, 56}, kMay1 + 12 * H + 34 * 60 + 56},
        {{2016, 2, 29, 0, 0, 0}, kMay1 - 62 * kSecondsPerDay},
        {{2000, 3, 1, 0, 0, 0}, 951868800},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{1, 1, 1, 0, 0, 0}, -62135596800},
        {{9999, 12, 31, 23, 59, 59}, 253402300799},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecondsOf(c.t), c.s) << c.t.year;
        const DateTime back = DateTimeOf(c.s);
        EXPECT_EQ(SecondsOf(back), c.s) << c.t.year;
        EXPECT_EQ(back.year * 10000 + back.month * 100 + back.day, c.t.year * 10000 + c.t.month * 100 + c.t.day);
        EXPECT_EQ(back.hour * 3600 + back.minute * 60 + back.second, c.t.hour * 3600 + c.t.minute * 60 + c.t.second);
    }
}

// Every line the program writes reads back as what was logged.
TEST(LogHistory, ReadsEveryLineThePowerLogWrites) {
    const struct {
        int ac, per;
        LogCode code;
        PowerState state;
        int percent;
    } cases[] = {
        {1, 87, LogCode::AppStart, Mains, 87},    {0, 86, LogCode::Logging, Battery, 86},
        {255, 40, LogCode::AppEnd, Battery, 40},  {1, 255, LogCode::Logging, NoBattery, 0},
        {0, 0, LogCode::LogStart, Battery, 0},    {1, 100, LogCode::LogEnd, Mains, 100},
        {0, 5, LogCode::BatteryPercent, Battery, 5}, {0, 50, LogCode::LogFileOpen, Battery, 50},
        {0, 50, LogCode::CacheOn, Battery, 50},   {0, 50, LogCode::CacheOff, Battery, 50},
        {0, 254, LogCode::Logging, Battery, 254},
    };
    for (const auto& c : cases) {
        fake::FakePlatform p;
        Platform roles = p.Roles();
        PowerSample sample;
        PowerLog log;
        p.machine.in.now = {2016, 2, 29, 23, 59, 58};
        p.machine.SetPower(static_cast<std::uint8_t>(c.ac), static_cast<std::uint8_t>(c.per), 0);
        sample.TakeSample(roles.machine, SampleVariant::Tick);
        p.menu.Item(MenuItem::BL).checked = true;
        LogEvent(roles, log, sample, c.code);
        const std::u16string& text = log.LogBuf();
        ASSERT_TRUE(text.ends_with(u"\r\n"));
        LogLine line;
        ASSERT_TRUE(ReadLogLine(std::u16string_view(text).substr(0, text.size() - 2), line))
            << static_cast<int>(c.code);
        EXPECT_EQ(line.when, SecondsOf(p.machine.in.now));
        EXPECT_EQ(line.event, c.code);
        EXPECT_EQ(line.state, c.state) << static_cast<int>(c.code);
        EXPECT_EQ(line.percent, c.percent);
    }
}

TEST(LogHistory, SkipsLinesItCannotRead) {
    const std::string longLine = "05-01-2016 12:34:56,DC, 54,Logging" + std::string(25000 - 34, 'x');
    const std::string cases[] = {
        "",
        "garbage",
        std::string(25000, '\xFF'),
        longLine,
        std::string(25000, ' '),
        "05-01-2016 12:34:56,DC, 54,",                 // no event
        "05-01-2016 12:34:56,DC, 54,Logging ",         // more after it
        "05-01-2016 12:34:56,DC, 54,logging",          // not the program's word
        "05-01-2016 12:34:56,DC, 54,Sleep",            // another event
        "05-01-2016 12:34:56,DC,54,Logging",           // no blank before the number
        "05-01-2016 12:34:56,DC, -5,Logging",          // a sign the program never writes
        "05-01-2016 12:34:56,DC, 1000,Logging",        // four digits
        "05-01-2016 12:34:56,DC, ,Logging",            // no digits
        "05-01-2016 12:34:56,DC, 5x,Logging",
        "05-01-2016 12:34:56,ac, 54,Logging",
        "05-01-2016 12:34:56,Non, 54,Logging",         // no battery, yet a number
        "05-01-2016 12:34:56,Non,Logging",
        "05-01-2016 12:34:56,UPS, 54,Logging",
        "02-30-2016 12:34:56,DC, 54,Logging",          // bad dates and times
        "02-29-2015 12:34:56,DC, 54,Logging",
        "13-01-2016 12:34:56,DC, 54,Logging",
        "00-01-2016 12:34:56,DC, 54,Logging",
        "05-00-2016 12:34:56,DC, 54,Logging",
        "05-01-0000 12:34:56,DC, 54,Logging",
        "05-01-2016 24:00:00,DC, 54,Logging",
        "05-01-2016 12:60:00,DC, 54,Logging",
        "05-01-2016 12:34:60,DC, 54,Logging",
        "5-01-2016 12:34:56,DC, 54,Logging",
        "05/01/2016 12:34:56,DC, 54,Logging",
        "2016-05-01 12:34:56,DC, 54,Logging",
        "05-01-2016T12:34:56,DC, 54,Logging",
        "05-01-2016 12:34:56 DC, 54,Logging",
        "05-01-2016 1a:34:56,DC, 54,Logging",
        "[2016-05-01 12:34:56] INFO service started",  // another program's lines
        "May  1 12:34:56 host kernel: ACPI: AC adapter [AC] (on-line)",
    };
    for (const std::string& c : cases) {
        LogLine line;
        EXPECT_FALSE(ReadLogLine(Widen(c), line)) << c.substr(0, 60);
    }
    LogLine line;
    EXPECT_FALSE(ReadLogLine(u"05-01-2016 12:34:56,DC, ５４,Logging", line));
    EXPECT_TRUE(ReadLogLine(u"12-31-9999 23:59:59,DC, 054,Logging", line));
    EXPECT_EQ(line.percent, 54);
}

TEST(LogHistory, HoldsEachLineUntilTheNextAndStopsAtTheEnds) {
    const struct {
        const char* name;
        std::string log;  // newest line first, as the file holds it
        std::size_t lines;
        std::vector<LogSpan> spans;
    } cases[] = {
        {"empty", "", 0, {}},
        {"garbage only", "\xFF\xFE\r\nnot a line\r\n" + std::string(25000, 'a'), 0, {}},
        {"one line holds on",
         "05-01-2016 10:00:00,DC, 80,App Start\r\n", 1,
         {{kMay1 + 10 * H, kHoldsOn, Battery, 80}}},
        {"discharge on mains and off",
         "05-01-2016 12:00:00,DC, 70,Logging\r\n"
         "05-01-2016 11:00:00,AC, 75,Logging\r\n"
         "05-01-2016 10:00:00,DC, 80,App Start\r\n",
         3,
         {{kMay1 + 10 * H, kMay1 + 11 * H, Battery, 80},
          {kMay1 + 11 * H, kMay1 + 12 * H, Mains, 75},
          {kMay1 + 12 * H, kHoldsOn, Battery, 70}}},
        {"not running from App End to App Start, not logging from Log End to Log Start",
         "05-01-2016 15:00:00,DC, 40,Log Start\r\n"
         "05-01-2016 14:00:00,DC, 50,Log End\r\n"
         "05-01-2016 13:00:00,DC, 60,App Start\r\n"
         "05-01-2016 11:00:00,DC, 70,App End\r\n"
         "05-01-2016 10:00:00,DC, 80,App Start\r\n",
         5,
         {{kMay1 + 10 * H, kMay1 + 11 * H, Battery, 80},
          {kMay1 + 11 * H, kMay1 + 13 * H, NotRunning, 70},
          {kMay1 + 13 * H, kMay1 + 14 * H, Battery, 60},
          {kMay1 + 14 * H, kMay1 + 15 * H, NotRunning, 50},
          {kMay1 + 15 * H, kHoldsOn, Battery, 40}}},
        {"no battery",
         "05-01-2016 12:00:00,AC, 60,Logging\r\n"
         "05-01-2016 11:00:00,Non,,Logging\r\n"
         "05-01-2016 10:00:00,DC, 80,App Start\r\n",
         3,
         {{kMay1 + 10 * H, kMay1 + 11 * H, Battery, 80},
          {kMay1 + 11 * H, kMay1 + 12 * H, NoBattery, 0},
          {kMay1 + 12 * H, kHoldsOn, Mains, 60}}},
        {"the clock set back for a while: the chart follows the clock",
         "05-01-2016 10:30:00,DC, 70,Logging\r\n"
         "05-01-2016 10:10:00,DC, 72,Logging\r\n"
         "05-01-2016 11:00:00,DC, 75,Logging\r\n"
         "05-01-2016 10:00:00,DC, 80,App Start\r\n",
         4,
         {{kMay1 + 10 * H, kMay1 + 10 * H + 600, Battery, 80},
          {kMay1 + 10 * H + 600, kMay1 + 10 * H + 1800, Battery, 72},
          {kMay1 + 10 * H + 1800, kMay1 + 11 * H, Battery, 70},
          {kMay1 + 11 * H, kHoldsOn, Battery, 75}}},
        {"a jump of years ahead and back",
         "05-01-2016 11:00:00,DC, 70,Logging\r\n"
         "05-01-2031 10:30:00,DC, 75,Logging\r\n"
         "05-01-2016 10:00:00,DC, 80,App Start\r\n",
         3,
         {{kMay1 + 10 * H, kMay1 + 11 * H, Battery, 80},
          {kMay1 + 11 * H, SecondsOf({2031, 5, 1, 10, 30, 0}), Battery, 70},
          {SecondsOf({2031, 5, 1, 10, 30, 0}), kHoldsOn, Battery, 75}}},
        {"lines it cannot read are passed over, two in one second hold for none",
         "05-01-2016 12:00:00,DC, 70,Logging\n"
         "02-30-2016 11:30:00,DC, 72,Logging\r\n" + std::string(25000, 'z') + "\r\n"
         "05-01-2016 11:00:00,DC, 75,Logging\r\n"
         "05-01-2016 11:00:00,DC, 75,App Start\r\n"
         "Sat May  1 10:30:00 2016 another program\r\n"
         "05-01-2016 10:00:00,DC, 80,App End\r\n"
         "   ",
         4,
         {{kMay1 + 10 * H, kMay1 + 11 * H, NotRunning, 80},
          {kMay1 + 11 * H, kMay1 + 12 * H, Battery, 75},
          {kMay1 + 12 * H, kHoldsOn, Battery, 70}}},
    };
    for (const auto& c : cases) {
        LogHistory history;
        history.Lines.push_back({});  // a previous reading is replaced
        history.Spans.push_back({1, 2, Mains, 1});
        ReadLogHistory(Widen(c.log), history);
        EXPECT_EQ(history.Lines.size(), c.lines) << c.name;
        EXPECT_EQ(history.Spans, c.spans) << c.name;
        if (c.lines > 0) {
            EXPECT_EQ(history.Lines.front().when, kMay1 + 10 * H) << c.name;
        }
    }
}

TEST(LogHistory, StepsADayAtATimeWithinTheLog) {
    const LogSeconds now = kMay1 + 12 * H;
    LogHistory threeDays, none;
    ReadLogHistory(u"05-01-2016 11:00:00,DC, 70,Logging\r\n"
                   u"04-28-2016 13:00:00,DC, 80,App Start\r\n",
                   threeDays);
    LogHistory future;
    ReadLogHistory(u"05-01-2030 11:00:00,DC, 70,Logging\r\n", future);
    const struct {
        int offset;
        DayStep step;
        const LogHistory& history;
        int want;
    } cases[] = {
        {0, DayStep::Back, threeDays, -1},
        {-1, DayStep::Back, threeDays, -2},
        {-2, DayStep::Back, threeDays, -2},  // would end 04-28 12:00, before the first line
        {-2, DayStep::Forward, threeDays, -1},
        {-1, DayStep::Forward, threeDays, 0},
        {0, DayStep::Forward, threeDays, 0},
        {-2, DayStep::Now, threeDays, 0},
        {0, DayStep::Back, none, 0},
        {0, DayStep::Back, future, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepDay(c.offset, c.step, now, c.history), c.want)
            << c.offset << " step " << static_cast<int>(c.step);
    EXPECT_EQ(ShownDay(now, 0), (TimeSpan{now - kSecondsPerDay, now}));
    EXPECT_EQ(ShownDay(now, -2), (TimeSpan{now - 3 * kSecondsPerDay, now - 2 * kSecondsPerDay}));
}

}  // namespace
}  // namespace tv
