#include "log/LogHistory.h"

#include <algorithm>
#include <climits>

namespace tv {

namespace {

// The line head: "MM-DD-YYYY HH:MM:SS," with nothing else in those places.
constexpr std::u16string_view kHeadForm = u"00-00-0000 00:00:00,";

// Days from 1970-01-01 on the proleptic Gregorian calendar, in eras of 400
// years so that no year needs a loop.
LogSeconds DaysFromCivil(int year, int month, int day) {
    const LogSeconds y = year - (month <= 2 ? 1 : 0);
    const LogSeconds era = (y >= 0 ? y : y - 399) / 400;
    const LogSeconds yearOfEra = y - era * 400;
    const LogSeconds dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const LogSeconds dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

LogSeconds FloorDiv(LogSeconds a, LogSeconds b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The number of the digits at text[at, at + count), or -1 unless all are digits.
int Digits(std::u16string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9') return -1;
        value = value * 10 + (text[i] - u'0');
    }
    return value;
}

bool ReadHead(std::u16string_view line, LogSeconds& when) {
    if (line.size() < kHeadForm.size()) return false;
    for (std::size_t i = 0; i < kHeadForm.size(); ++i)
        if (kHeadForm[i] != u'0' && line[i] != kHeadForm[i]) return false;
    DateTime t;
    t.month = Digits(line, 0, 2);
    t.day = Digits(line, 3, 2);
    t.year = Digits(line, 6, 4);
    t.hour = Digits(line, 11, 2);
    t.minute = Digits(line, 14, 2);
    t.second = Digits(line, 17, 2);
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) return false;
    when = SecondsOf(t);
    return true;
}

// "AC, 87," or "DC, 87," (a blank where a sign would go, then the digits),
// or "Non,," without a battery. The program's percentages have 1 to 3 digits.
bool ReadPower(std::u16string_view& rest, LogLine& out) {
    if (rest.starts_with(u"Non,,")) {
        out.state = PowerState::NoBattery;
        out.percent = 0;
        rest.remove_prefix(5);
        return true;
    }
    if (rest.starts_with(u"AC, "))
        out.state = PowerState::Mains;
    else if (rest.starts_with(u"DC, "))
        out.state = PowerState::Battery;
    else
        return false;
    rest.remove_prefix(4);
    const std::size_t comma = rest.find(u',');
    if (comma == std::u16string_view::npos || comma < 1 || comma > 3) return false;
    out.percent = Digits(rest, 0, comma);
    if (out.percent < 0) return false;
    rest.remove_prefix(comma + 1);
    return true;
}

}  // namespace

LogSeconds SecondsOf(const DateTime& t) {
    const LogSeconds inDay = (static_cast<LogSeconds>(t.hour) * 60 + t.minute) * 60 + t.second;
    return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + inDay;
}

DateTime DateTimeOf(LogSeconds s) {
    const LogSeconds days = FloorDiv(s, kSecondsPerDay);
    const LogSeconds inDay = s - days * kSecondsPerDay;
    // The inverse of DaysFromCivil.
    const LogSeconds z = days + 719468;
    const LogSeconds era = (z >= 0 ? z : z - 146096) / 146097;
    const LogSeconds dayOfEra = z - era * 146097;
    const LogSeconds yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const LogSeconds dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const LogSeconds mp = (5 * dayOfYear + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    return t;
}

bool ReadLogLine(std::u16string_view line, LogLine& out) {
    LogLine read;
    if (!ReadHead(line, read.when)) return false;
    std::u16string_view rest = line.substr(kHeadForm.size());
    if (!ReadPower(rest, read)) return false;
    const auto name = std::find(kLogEventNames.begin() + 1, kLogEventNames.end(), rest);
    if (name == kLogEventNames.end()) return false;
    read.event = static_cast<LogCode>(name - kLogEventNames.begin());
    out = read;
    return true;
}

void ReadLogHistory(std::u16string_view logBuf, LogHistory& history) {
    history.Lines.clear();
    history.Spans.clear();
    std::size_t at = 0;
    while (at < logBuf.size()) {
        std::size_t end = logBuf.find(u'\n', at);
        if (end == std::u16string_view::npos) end = logBuf.size();
        std::u16string_view text = logBuf.substr(at, end - at);
        at = end + 1;
        if (text.ends_with(u'\r')) text.remove_suffix(1);
        LogLine line;
        if (ReadLogLine(text, line)) history.Lines.push_back(line);
    }
    // The text runs newest first; the order of writing breaks ties of time.
    std::reverse(history.Lines.begin(), history.Lines.end());
    std::stable_sort(history.Lines.begin(), history.Lines.end(),
                     [](const LogLine& a, const LogLine& b) { return a.when < b.when; });
    for (std::size_t i = 0; i < history.Lines.size(); ++i) {
        const LogLine& line = history.Lines[i];
        const LogSeconds until = i + 1 < history.Lines.size() ? history.Lines[i + 1].when : kHoldsOn;
        if (line.when == until) continue;
        // "App End" and "Log End" leave nothing recorded until the next line,
        // normally "App Start" or "Log Start": a value held across them
        // would be a guess.
        const bool stops = line.event == LogCode::AppEnd || line.event == LogCode::LogEnd;
        history.Spans.push_back({line.when, until, stops ? PowerState::NotRunning : line.state, line.percent});
    }
}

TimeSpan ShownDay(LogSeconds now, int dayOffset) {
    const LogSeconds end = now + static_cast<LogSeconds>(dayOffset) * kSecondsPerDay;
    return {end - kSecondsPerDay, end};
}

int StepDay(int dayOffset, DayStep step, LogSeconds now, const LogHistory& history) {
    switch (step) {
        case DayStep::Back:
            if (history.Lines.empty() || dayOffset == INT_MIN) return dayOffset;
            return ShownDay(now, dayOffset - 1).end > history.Lines.front().when ? dayOffset - 1 : dayOffset;
        case DayStep::Forward: return dayOffset < 0 ? dayOffset + 1 : 0;
        case DayStep::Now: return 0;
    }
    return dayOffset;
}

}  // namespace tv
