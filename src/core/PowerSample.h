#pragma once
#include <cstdint>

#include "platform/Machine.h"

namespace tv {

enum class SampleVariant { Startup, Tick };

// The two aging corrections of a reported percentage p by rate r (bit-exact in IEEE double).
std::int32_t ApplyAgingStartup(std::int32_t p, std::int32_t r);
std::int32_t ApplyAgingTick(std::int32_t p, std::int32_t r);

// The power status as the program last saw it, with the one before, and the
// aging rate that corrects the reported percentage. All zero until the first sample.
class PowerSample {
public:
    // The old values move aside, the machine gives the new ones, and the
    // aging rate corrects the percentage.
    void TakeSample(Machine& machine, SampleVariant variant);

    std::int32_t AcStat() const { return acStat_; }
    std::int32_t BattPer() const { return battPer_; }
    std::int32_t BattTime() const { return battTime_; }  // seconds left, -1 unknown
    std::int32_t OldAcStat() const { return oldAcStat_; }
    std::int32_t OldBattPer() const { return oldBattPer_; }
    bool LineStatusChanged() const { return acStat_ != oldAcStat_; }
    bool PercentChanged() const { return battPer_ != oldBattPer_; }

    std::int16_t AgingRate() const { return agingRate_; }
    void SetAgingRate(std::int16_t rate) { agingRate_ = rate; }

private:
    std::int32_t battPer_ = 0, oldBattPer_ = 0, battTime_ = 0, acStat_ = 0, oldAcStat_ = 0;
    std::int16_t agingRate_ = 0;
};

}  // namespace tv
