#pragma once
// The global hot keys and the gadget procedure that receives them.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class HotKeys {
public:
    virtual ~HotKeys() = default;

    virtual std::uint16_t GlobalAddAtom(const char* name) = 0;          // 0 on failure
    virtual void GlobalDeleteAtom(std::uint16_t atom) = 0;
    virtual void RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) = 0;
    virtual void UnregisterHotKey(FormId form, std::int32_t id) = 0;
    // Puts the program's procedure in front of the window's; returns the previous one.
    virtual NativeHandle HookGadget(FormId form) = 0;
    virtual void UnhookGadget(FormId form, NativeHandle previous) = 0;
};

}  // namespace tv
