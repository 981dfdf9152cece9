#pragma once
// The machine's clock, its version and its power supply.

#include "platform/Platform.h"

#include <windows.h>

namespace tv::win32 {

class Machine final : public tv::Machine {
public:
    DateTime Now() override;
    OsVersion SystemVersion() override;
    bool ReadPowerStatus(PowerStatus& status) override;
};

}  // namespace tv::win32
