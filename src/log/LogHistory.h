#pragma once
// The power log read back as the battery's history: from each line to the
// next, what the power was. Only reads the text; the log stays as it is.
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "log/PowerLog.h"
#include "platform/Types.h"

namespace tv {

// Local clock time as one count of seconds (0 is 1970-01-01 00:00:00), so
// that spans can be cut and compared without calendar arithmetic.
using LogSeconds = std::int64_t;
inline constexpr LogSeconds kSecondsPerDay = 86400;
// The end of the newest span: it holds until the caller's "now".
inline constexpr LogSeconds kHoldsOn = std::numeric_limits<LogSeconds>::max();

// t must be a real date (years 1 to 9999) and time.
LogSeconds SecondsOf(const DateTime& t);
DateTime DateTimeOf(LogSeconds s);

// Not running also covers logging switched off: nothing was recorded then.
enum class PowerState : std::uint8_t { Battery, Mains, NoBattery, NotRunning };

struct LogLine {
    LogSeconds when = 0;
    PowerState state = PowerState::Battery;  // Battery, Mains or NoBattery
    std::int32_t percent = 0;                // as logged; 0 without a battery
    LogCode event = LogCode::Logging;
};

// One line without its line end. False for anything the program does not
// write: another program's line, a bad date, a field out of form.
bool ReadLogLine(std::u16string_view line, LogLine& out);

struct LogSpan {
    LogSeconds begin = 0, end = 0;  // end excluded; never empty
    PowerState state = PowerState::Battery;
    std::int32_t percent = 0;  // as logged; the chart draws it within 0..100
    friend bool operator==(const LogSpan&, const LogSpan&) = default;
};

struct LogHistory {
    std::vector<LogLine> Lines;  // the lines that could be read, in clock order
    std::vector<LogSpan> Spans;  // in clock order, none overlapping another
};

// Reads the whole log text (newest line first, as LogBuf holds it) into the
// history, reusing its storage. A line it cannot read is skipped. The lines
// are put in the order of their times, those of one time in the order they
// were written, and each holds until the next: the chart then follows the
// clock even where the clock was set back or jumped, and no line can hold
// across another.
void ReadLogHistory(std::u16string_view logBuf, LogHistory& history);

// The 24 hours the chart shows: ending now, moved by whole days.
struct TimeSpan {
    LogSeconds begin = 0, end = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};
TimeSpan ShownDay(LogSeconds now, int dayOffset);

// The arrow keys and End: a day back (while the day before still shows some
// of the log), a day forward (never past now), back to now.
enum class DayStep : std::uint8_t { Back, Forward, Now };
int StepDay(int dayOffset, DayStep step, LogSeconds now, const LogHistory& history);

}  // namespace tv
