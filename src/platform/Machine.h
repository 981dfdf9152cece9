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
    virtual OsVersion SystemVersion() = 0;               // 0.0 when the system does not say
    // The power supply as the system reports it; false when it does not say,
    // and then status holds whatever the system left there.
    virtual bool ReadPowerStatus(PowerStatus& status) = 0;
};

}  // namespace tv
