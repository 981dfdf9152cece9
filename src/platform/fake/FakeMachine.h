#pragma once
// The fake machine's clock, version and power supply: what the test sets.

#include <cstdint>

#include "platform/Machine.h"

namespace tv::fake {

class FakeMachine final : public tv::Machine {
public:
    struct Inputs {
        OsVersion version{10, 0};
        DateTime now{2016, 5, 1, 12, 34, 56};
        PowerStatus power{};
        bool powerKnown = true;  // false: the system does not say
    } in;

    // The power supply in one call: line status, percent, seconds left.
    void SetPower(std::uint8_t line, std::uint8_t percent, std::uint32_t secondsLeft);

    DateTime Now() override { return in.now; }
    OsVersion SystemVersion() override { return in.version; }
    bool ReadPowerStatus(PowerStatus& status) override;
};

}  // namespace tv::fake
