#pragma once
// The global hot keys and the gadget procedure that receives them.

#include <cstdint>

namespace tv {

// The hot keys, by the slot the program's design gives each. All four are
// taken with the Windows logo key.
enum class HotKeySlot : std::uint8_t { WinL = 0, WinS = 1, WinN = 2, WinP = 3 };

class HotKeys {
public:
    virtual ~HotKeys() = default;

    // Takes Win+L, Win+S, Win+N and Win+P for the gadget. A key the system or
    // another program holds is simply not available.
    virtual void RegisterKeys() = 0;
    // Gives Win+L, Win+N and Win+P back; Win+S stays taken until the gadget
    // window goes.
    virtual void UnregisterKeys() = 0;
    // From now on the program hears of a hot key (EventSink::HotKeyPressed)
    // before the gadget's own procedure gets the message, which it gets all the same.
    virtual void HookGadget() = 0;
    // The gadget's own procedure alone again; nothing before the hook.
    virtual void UnhookGadget() = 0;
};

}  // namespace tv
