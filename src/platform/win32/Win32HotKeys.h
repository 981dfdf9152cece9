#pragma once
// The global hot keys with their atoms, and the subclass procedure that
// shows the program the gadget's hot keys before the gadget's own procedure.

#include <array>
#include <cstdint>

#include "platform/win32/Win32Forms.h"

namespace tv::win32 {

class HotKeys final : public tv::HotKeys {
public:
    explicit HotKeys(Forms& forms) : forms_(forms) {}
    HotKeys(const HotKeys&) = delete;
    HotKeys& operator=(const HotKeys&) = delete;

    void RegisterKeys() override;
    void UnregisterKeys() override;
    void HookGadget() override;
    void UnhookGadget() override;

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The identifier a slot is registered under, as the system passes it back.
    std::int32_t Widened(HotKeySlot slot) const { return ids_[static_cast<std::size_t>(slot)]; }
    void Deliver(WPARAM id) const;

    Forms& forms_;
    // One signed 16-bit identifier a slot, 0 until an atom is added.
    std::array<std::int16_t, 4> ids_{};
    WNDPROC previous_ = nullptr;   // the gadget's own procedure while ours is in front
};

}  // namespace tv::win32
