#pragma once
#include <cstdint>

namespace tv {
struct App;

enum class SampleVariant { Startup, Tick };

// The two aging corrections of a reported percentage p by rate r (bit-exact in IEEE double).
std::int32_t ApplyAgingStartup(std::int32_t p, std::int32_t r);
std::int32_t ApplyAgingTick(std::int32_t p, std::int32_t r);

void ReadPowerStatus(App& app, std::int32_t& acStat, std::int32_t& battPer, std::int32_t& battTime);
void ApplyAging(App& app, SampleVariant variant);
void TakeSample(App& app, SampleVariant variant);
}  // namespace tv
