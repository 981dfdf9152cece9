#include "platform/fake/FakeSession.h"

namespace tv::fake {

bool FakeSession::HandOverToRunningInstance(const std::u16string& title) {
    journal_.Note("HandOverToRunningInstance", title);
    return in.activateSucceeds;
}

void FakeSession::EndProcessNow() {
    journal_.Note("EndProcessNow");
    seen_.endedProcess = true;
}

void FakeSession::SetTimer1(bool enabled, int intervalMs) {
    journal_.Note("SetTimer1", enabled, intervalMs);
    seen_.timerEnabled = enabled;
    seen_.timerInterval = intervalMs;
}

}  // namespace tv::fake
