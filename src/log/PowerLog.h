#pragma once
#include <cstdint>

namespace tv {
struct App;

void OpenLog(App& app, std::uint8_t closeIt);
void LogEvent(App& app, std::int32_t code);

}  // namespace tv
