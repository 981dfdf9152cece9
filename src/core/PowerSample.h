#pragma once
#include <cstdint>

namespace tv {
struct AppContext;

enum class SampleVariant { Startup, Tick };

// The two aging corrections of a reported percentage p by rate r (bit-exact in IEEE double).
std::int32_t ApplyAgingStartup(std::int32_t p, std::int32_t r);
std::int32_t ApplyAgingTick(std::int32_t p, std::int32_t r);

void ReadPowerStatus(AppContext& app, std::int32_t& acStat, std::int32_t& battPer, std::int32_t& battTime);
void ApplyAging(AppContext& app, SampleVariant variant);
void TakeSample(AppContext& app, SampleVariant variant);
}  // namespace tv
