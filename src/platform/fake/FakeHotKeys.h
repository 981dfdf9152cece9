#pragma once
// The global hot keys as the user meets them: a key the program holds, pressed
// while its procedure is in front of the gadget's, reaches the program.

#include <set>

#include "platform/Events.h"
#include "platform/HotKeys.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeHotKeys final : public tv::HotKeys {
public:
    // sink: where the platform delivers its events, read at each press.
    FakeHotKeys(Journal& journal, EventSink* const& sink) : journal_(journal), sink_(sink) {}

    struct Seen {
        std::set<HotKeySlot> registered;  // the keys the program holds
        bool hooked = false;              // its procedure is in front of the gadget's
    };
    const Seen& seen() const { return seen_; }

    // The user presses the key of that slot.
    void Press(HotKeySlot slot);

    void RegisterKeys() override;
    void UnregisterKeys() override;
    void HookGadget() override;
    void UnhookGadget() override;

private:
    Journal& journal_;
    EventSink* const& sink_;
    Seen seen_;
};

}  // namespace tv::fake
