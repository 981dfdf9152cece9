#include "core/PowerSample.h"

#include <cmath>

namespace tv {

// Both corrections must give the same bits on every build. Each intermediate
// goes through a volatile double so that no step is kept in a wider register
// (x87 on 32-bit builds) or fused with the next one (FMA contraction).

std::int32_t ApplyAgingStartup(std::int32_t p, std::int32_t r) {
    if (r <= 0 || p == 255) return p;
    volatile double q = static_cast<double>(r) / 100.0;
    volatile double m = q * static_cast<double>(100 - p);
    volatile double d = static_cast<double>(p) - m;
    volatile double s = d + 0.5;
    const auto corrected = static_cast<std::int32_t>(std::floor(s));
    return corrected < 0 ? 0 : corrected;
}

std::int32_t ApplyAgingTick(std::int32_t p, std::int32_t r) {
    if (r <= 0 || p == 255) return p;
    const std::int32_t x = (100 - p) * r;  // |x| <= 155 * 32768: no overflow
    volatile double q = static_cast<double>(x) / 100.0;
    volatile double d = static_cast<double>(p) - q;
    volatile double s = d + 0.5;
    const auto corrected = static_cast<std::int32_t>(std::floor(s));
    return corrected < 0 ? 0 : corrected;
}

void PowerSample::TakeSample(Machine& machine, SampleVariant variant) {
    oldAcStat_ = acStat_;
    oldBattPer_ = battPer_;
    // A failed query leaves the status zero: offline, 0 %, 0 seconds.
    PowerStatus status{};
    machine.ReadPowerStatus(status);
    acStat_ = status.lineStatus;
    battTime_ = static_cast<std::int32_t>(status.secondsLeft);  // 0xFFFFFFFF is -1, unknown
    const std::int32_t reported = status.percent;
    battPer_ = variant == SampleVariant::Startup ? ApplyAgingStartup(reported, agingRate_)
                                                 : ApplyAgingTick(reported, agingRate_);
}

}  // namespace tv
