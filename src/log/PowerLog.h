#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"
#include "core/FilePaths.h"
#include "core/PowerSample.h"
#include "platform/Platform.h"

namespace tv {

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

// The name a line gives each event, by its code (none for 0); the history
// reads the lines back by the same names.
inline constexpr std::array<std::u16string_view, 10> kLogEventNames = {
    u"",        u"App Start", u"App End",     u"Logging",        u"Log Start",
    u"Log End", u"Battery%",  u"LogFileOpen", u"LogFileCacheOn", u"LogFileCacheOff",
};

// The argument of OpenLog: open (or create) the log file, or close it.
enum class LogFileAction : std::uint8_t { Open = 0, Close = 1 };

// The power log: its lines, newest first, as the file holds them, and the
// open file. Opened at start, written through LogEvent, closed at the end.
class PowerLog {
public:
    // Where the log lives; set before it is first opened.
    void SetFile(const std::u16string& logFile) { file_ = logFile; }
    const std::u16string& File() const { return file_; }
    // Every line so far, the newest first.
    const std::u16string& LogBuf() const { return buf_; }
    bool IsOpen() const { return handle_ != 0; }

private:
    friend void OpenLog(Platform& p, PowerLog& log, LogFileAction action);
    friend void LogEvent(Platform& p, PowerLog& log, const PowerSample& sample, LogCode code);
    void Write(Platform& p);
    void OpenExisting(Platform& p);

    std::u16string buf_;
    std::u16string file_;
    FileHandle handle_ = 0;  // 0 while closed
};

void OpenLog(Platform& p, PowerLog& log, LogFileAction action);
// A line for the event, with the time and the sample, when logging is on.
void LogEvent(Platform& p, PowerLog& log, const PowerSample& sample, LogCode code);

// The name a log is moved to: logFile without ".log", the stamp, then
// "-n" when an earlier rotation in the same second took the plain name.
std::u16string RotatedLogName(const std::u16string& logFile, const DateTime& when, int clash);

}  // namespace tv
