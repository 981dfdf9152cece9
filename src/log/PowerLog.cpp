#include "log/PowerLog.h"

#include "core/App.h"

namespace tv {
void OpenLog(App&, std::uint8_t) {}
void LogEvent(App&, std::int32_t) {}
}  // namespace tv
