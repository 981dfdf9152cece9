#include "platform/win32/Win32Dpi.h"

#include "platform/win32/SystemLibraries.h"
#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using EnableNonClientDpiScalingFn = BOOL(WINAPI*)(HWND);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

constexpr int kMdtEffectiveDpi = 0;
constexpr int kBaseDpi = 96;

constexpr wchar_t kUser[] = L"user32.dll";
SystemFunction<GetDpiForWindowFn> dpiForWindow{kUser, "GetDpiForWindow"};
SystemFunction<GetSystemMetricsForDpiFn> metricsForDpi{kUser, "GetSystemMetricsForDpi"};
SystemFunction<SystemParametersInfoForDpiFn> parametersForDpi{kUser, "SystemParametersInfoForDpi"};
SystemFunction<AdjustWindowRectExForDpiFn> adjustForDpi{kUser, "AdjustWindowRectExForDpi"};
SystemFunction<EnableNonClientDpiScalingFn> enableNonClient{kUser, "EnableNonClientDpiScaling"};
// Its library, which exists from Windows 8.1 on, is loaded the first time a
// monitor's own DPI is asked for: the gadget's start learns its DPI from its
// window, so most runs never need it.
SystemFunction<GetDpiForMonitorFn> dpiForMonitor{L"shcore.dll", "GetDpiForMonitor"};

int Valid(int dpi) { return dpi > 0 ? dpi : kBaseDpi; }

int MonitorDpi(HMONITOR monitor) {
    const auto call = monitor ? dpiForMonitor.Get() : nullptr;
    UINT x = 0, y = 0;
    if (call && SUCCEEDED(call(monitor, kMdtEffectiveDpi, &x, &y)) && x > 0)
        return static_cast<int>(x);
    return SystemDpi();
}

}  // namespace

int SystemDpi() {
    WindowDC screen(nullptr);
    return Valid(screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : kBaseDpi);
}

int PrimaryMonitorDpi() { return MonitorDpi(::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)); }

int WindowDpi(HWND window) {
    if (const auto call = window ? dpiForWindow.Get() : nullptr)
        if (const UINT dpi = call(window)) return static_cast<int>(dpi);
    return MonitorDpiOfWindow(window);
}

int MonitorDpiOfWindow(HWND window) {
    return window ? MonitorDpi(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)) : PrimaryMonitorDpi();
}

int SystemMetricForDpi(int index, int dpi) {
    if (const auto call = metricsForDpi.Get()) return call(index, static_cast<UINT>(Valid(dpi)));
    return ::GetSystemMetrics(index);
}

bool MessageFontForDpi(int dpi, LOGFONTW& font) {
    const auto call = parametersForDpi.Get();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (call && call(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, static_cast<UINT>(Valid(dpi)))) {
        font = metrics.lfMessageFont;
        return true;
    }
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return false;
    font = metrics.lfMessageFont;
    // The system's font is for the system DPI: its height follows the asked one.
    const int system = SystemDpi();
    if (system != dpi) font.lfHeight = ::MulDiv(font.lfHeight, Valid(dpi), system);
    return true;
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    const auto call = adjustForDpi.Get();
    if (call && call(&rect, style, FALSE, exStyle, static_cast<UINT>(Valid(dpi)))) return;
    ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

void EnableNonClientScaling(HWND window) {
    if (const auto call = enableNonClient.Get()) call(window);
}

}  // namespace tv::win32
