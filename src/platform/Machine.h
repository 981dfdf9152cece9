#pragma once
// The clock, the system's version and the power status.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Machine {
public:
    virtual ~Machine() = default;

    virtual DateTime Now() = 0;
    virtual OsVersion GetVersion() = 0;                   // 0.0 when the query fails
    virtual bool GetSystemPowerStatus(PowerStatusRecord& record) = 0;
};

}  // namespace tv
