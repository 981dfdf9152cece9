/*
 * Keeps the held keys and the hook as separate state, so either can change without the other. A
 * press reaches the sink only when both are in place and a sink is set.
 */
#include "platform/fake/FakeHotKeys.h"

namespace tv::fake {

void FakeHotKeys::Press(HotKeySlot slot) {
    if (seen_.hooked && seen_.registered.count(slot) != 0 && sink_) sink_->HotKeyPressed(slot);
}

void FakeHotKeys::RegisterKeys() {
    journal_.Note("RegisterKeys");
    seen_.registered = {HotKeySlot::WinL, HotKeySlot::WinS, HotKeySlot::WinN, HotKeySlot::WinP};
}

// Win+S is held until the gadget window goes.
void FakeHotKeys::UnregisterKeys() {
    journal_.Note("UnregisterKeys");
    // Erasing a key that is not held does nothing.
    seen_.registered.erase(HotKeySlot::WinL);
    seen_.registered.erase(HotKeySlot::WinN);
    seen_.registered.erase(HotKeySlot::WinP);
}

void FakeHotKeys::HookGadget() {
    journal_.Note("HookGadget");
    seen_.hooked = true;
}

void FakeHotKeys::UnhookGadget() {
    journal_.Note("UnhookGadget");
    seen_.hooked = false;
}

}  // namespace tv::fake
