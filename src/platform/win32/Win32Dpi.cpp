/*
 * Looks up the DPI-aware system calls by name at run time, so the program still starts where the
 * libraries lack them, and answers from older calls instead. Each set of pointers is filled once,
 * on first use, and only read afterwards. A window's DPI is sought from the window, then from its
 * monitor, then from the screen, so the result is above zero even for a null window. The metric,
 * font and frame helpers take a DPI from their caller and count zero or less as 96.
 */
#include "platform/win32/Win32Dpi.h"

#include <string>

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

// A pointer left null sends its caller down the older path, so each one is tested before use.
struct DpiCalls {
    GetDpiForWindowFn dpiForWindow = nullptr;
    GetSystemMetricsForDpiFn metricsForDpi = nullptr;
    SystemParametersInfoForDpiFn parametersForDpi = nullptr;
    AdjustWindowRectExForDpiFn adjustForDpi = nullptr;
    EnableNonClientDpiScalingFn enableNonClient = nullptr;
};

// Loaded the first time a monitor's own DPI is asked for: the gadget's start
// learns its DPI from its window, so most runs never need the library.
struct MonitorDpiCall {
    // Kept beside the pointer, which is valid only while the library stays loaded.
    UniqueModule shcore;
    GetDpiForMonitorFn dpiForMonitor = nullptr;
};

// The static local is filled by the first caller, and C++ makes any other thread wait for it.
// GetModuleHandleW takes no reference, so there is nothing to release.
const DpiCalls& Calls() {
    static const DpiCalls calls = [] {
        DpiCalls c;
        if (HMODULE user = ::GetModuleHandleW(L"user32.dll")) {
            c.dpiForWindow = Resolve<GetDpiForWindowFn>(user, "GetDpiForWindow");
            c.metricsForDpi = Resolve<GetSystemMetricsForDpiFn>(user, "GetSystemMetricsForDpi");
            c.parametersForDpi = Resolve<SystemParametersInfoForDpiFn>(user, "SystemParametersInfoForDpi");
            c.adjustForDpi = Resolve<AdjustWindowRectExForDpiFn>(user, "AdjustWindowRectExForDpi");
            c.enableNonClient = Resolve<EnableNonClientDpiScalingFn>(user, "EnableNonClientDpiScaling");
        }
        return c;
    }();
    return calls;
}

const MonitorDpiCall& MonitorCall() {
    static const MonitorDpiCall call = [] {
        MonitorDpiCall c;
        // It exists from Windows 8.1 on.
        c.shcore.reset(LoadSystemLibrary(L"shcore.dll"));
        if (c.shcore) c.dpiForMonitor = Resolve<GetDpiForMonitorFn>(c.shcore.get(), "GetDpiForMonitor");
        return c;
    }();
    return call;
}

int Valid(int dpi) { return dpi > 0 ? dpi : kBaseDpi; }

// A null monitor, an absent call, a failure or a zero result all end at the system DPI. Only x is
// used, since Windows reports both axes alike.
int MonitorDpi(HMONITOR monitor) {
    const MonitorDpiCall& c = MonitorCall();
    UINT x = 0, y = 0;
    if (monitor && c.dpiForMonitor && SUCCEEDED(c.dpiForMonitor(monitor, kMdtEffectiveDpi, &x, &y)) && x > 0)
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
    const DpiCalls& c = Calls();
    // Windows answers 0 for an invalid window, which then falls through to the monitor.
    if (window && c.dpiForWindow)
        if (const UINT dpi = c.dpiForWindow(window)) return static_cast<int>(dpi);
    return MonitorDpiOfWindow(window);
}

int MonitorDpiOfWindow(HWND window) {
    return window ? MonitorDpi(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY)) : PrimaryMonitorDpi();
}

int SystemMetricForDpi(int index, int dpi) {
    const DpiCalls& c = Calls();
    if (c.metricsForDpi) return c.metricsForDpi(index, static_cast<UINT>(Valid(dpi)));
    // The older call knows no DPI, so the argument has no effect here.
    return ::GetSystemMetrics(index);
}

// The font is written only on success; on false the caller's value is untouched.
bool MessageFontForDpi(int dpi, LOGFONTW& font) {
    const DpiCalls& c = Calls();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (c.parametersForDpi &&
        c.parametersForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, static_cast<UINT>(Valid(dpi)))) {
        font = metrics.lfMessageFont;
        return true;
    }
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return false;
    font = metrics.lfMessageFont;
    // The system's font is for the system DPI: its height follows the asked one.
    const int system = SystemDpi();
    // A height of -12 at a system DPI of 96 becomes -18 at 144; MulDiv rounds and keeps the minus
    // sign, which marks a character height.
    if (system != dpi) font.lfHeight = ::MulDiv(font.lfHeight, Valid(dpi), system);
    return true;
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    const DpiCalls& c = Calls();
    // FALSE means no menu bar is allowed for. If the call fails, the frame is measured without the
    // DPI.
    if (c.adjustForDpi && c.adjustForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(Valid(dpi)))) return;
    ::AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

void EnableNonClientScaling(HWND window) {
    const DpiCalls& c = Calls();
    // Windows expects this call during WM_NCCREATE; where it is absent, nothing happens.
    if (c.enableNonClient) c.enableNonClient(window);
}

}  // namespace tv::win32
