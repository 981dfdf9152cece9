#pragma once
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace tv {
struct AppContext;

// Logs above this many bytes are moved aside when the program starts.
constexpr std::int64_t kLogRotateAbove = 25000;

void OpenLog(AppContext& app, std::uint8_t closeIt);
void LogEvent(AppContext& app, std::int32_t code);

// The name a log is moved to: logFile without ".log", the stamp, then
// "-n" when an earlier rotation in the same second took the plain name.
std::u16string RotatedLogName(const std::u16string& logFile, const DateTime& when, int clash);

}  // namespace tv
