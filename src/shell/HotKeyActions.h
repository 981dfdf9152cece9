#pragma once
#include "platform/HotKeys.h"
#include "platform/Platform.h"

namespace tv {

// What the hot keys do, once the platform has delivered them. It keeps the
// one flag that makes the handler refuse to run inside itself.
class HotKeyHandler {
public:
    // What the hot key of that slot does.
    void GadgetWndProc(Platform& p, const OsVersion& os, HotKeySlot slot);
    bool InHandler() const { return inHandler_; }

private:
    bool inHandler_ = false;
};

}  // namespace tv
