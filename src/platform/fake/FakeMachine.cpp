/*
 * Answers power queries from what the test set, leaving status untouched when powerKnown is false.
 */
#include "platform/fake/FakeMachine.h"

namespace tv::fake {

void FakeMachine::SetPower(std::uint8_t line, std::uint8_t percent, std::uint32_t secondsLeft) {
    // Fields not set below go back to their defaults.
    in.power = PowerStatus{};
    in.power.lineStatus = line;
    in.power.percent = percent;
    in.power.secondsLeft = secondsLeft;
}

bool FakeMachine::ReadPowerStatus(PowerStatus& status) {
    if (!in.powerKnown) return false;
    status = in.power;
    return true;
}

}  // namespace tv::fake
