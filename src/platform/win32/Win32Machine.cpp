#include "platform/win32/Win32Machine.h"

namespace tv::win32 {

DateTime Machine::Now() {
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

// Without a compatibility entry for Windows 8.1 or 10 in the manifest the
// system reports 6.2 from Windows 8 on; the program's manifest has none.
OsVersion Machine::SystemVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    static_assert(sizeof(OSVERSIONINFOA) == 148);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExA(&info)) return {};
#pragma GCC diagnostic pop
    return {static_cast<std::uint8_t>(info.dwMajorVersion), static_cast<std::uint8_t>(info.dwMinorVersion)};
}

// Each field as the system fills it, the unknown values (255, 0xFFFFFFFF)
// included; a failed query leaves them all zero.
bool Machine::ReadPowerStatus(PowerStatus& status) {
    SYSTEM_POWER_STATUS system{};
    const bool ok = ::GetSystemPowerStatus(&system) != 0;
    status.lineStatus = system.ACLineStatus;
    status.batteryFlags = system.BatteryFlag;
    status.percent = system.BatteryLifePercent;
    status.saverOn = system.Reserved1;  // the battery saver, on the systems that have one
    status.secondsLeft = system.BatteryLifeTime;
    status.secondsWhenFull = system.BatteryFullLifeTime;
    return ok;
}

}  // namespace tv::win32
