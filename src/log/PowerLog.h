#pragma once
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace tv {
struct AppContext;

// Logs above this many bytes are moved aside when the program starts.
constexpr std::int64_t kLogRotateAbove = 25000;

// The events a log line can name, by their code.
enum class LogCode : std::int32_t {
    AppStart = 1,
    AppEnd = 2,
    Logging = 3,
    LogStart = 4,
    LogEnd = 5,
    BatteryPercent = 6,
    LogFileOpen = 7,
    CacheOn = 8,
    CacheOff = 9,
};

// The argument of OpenLog: open (or create) the log file, or close it.
enum class LogFileAction : std::uint8_t { Open = 0, Close = 1 };

void OpenLog(AppContext& app, LogFileAction action);
void LogEvent(AppContext& app, LogCode code);

// The name a log is moved to: logFile without ".log", the stamp, then
// "-n" when an earlier rotation in the same second took the plain name.
std::u16string RotatedLogName(const std::u16string& logFile, const DateTime& when, int clash);

}  // namespace tv
