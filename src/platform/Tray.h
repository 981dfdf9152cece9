#pragma once
// The icon in the notification area.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Tray {
public:
    virtual ~Tray() = default;

    virtual std::uint32_t TrayRecordSize() = 0;           // size of the first record layout
    virtual bool NotifyIcon(TrayOp op, const TrayRecord& record) = 0;
};

}  // namespace tv
