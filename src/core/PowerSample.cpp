#include "core/PowerSample.h"

#include "core/App.h"

namespace tv {
std::int32_t ApplyAgingStartup(std::int32_t p, std::int32_t) { return p; }
std::int32_t ApplyAgingTick(std::int32_t p, std::int32_t) { return p; }
void ReadPowerStatus(App&, std::int32_t&, std::int32_t&, std::int32_t&) {}
void ApplyAging(App&, SampleVariant) {}
void TakeSample(App&, SampleVariant) {}
}  // namespace tv
