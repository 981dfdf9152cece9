#pragma once
// The display's DPI, asked of the newest calls the system has and of the
// system DPI where it has none of them (Windows 7 and Vista: one DPI for all).

#include <windows.h>

namespace tv::win32 {

// The DPI every window had at the start, the only one before Windows 8.1.
int SystemDpi();
// The primary monitor's; screen positions in twips are taken at it.
int PrimaryMonitorDpi();
// The DPI the window is drawn at now.
int WindowDpi(HWND window);
// The DPI of the monitor that holds most of the window.
int MonitorDpiOfWindow(HWND window);
// GetSystemMetrics at the DPI.
int SystemMetricForDpi(int index, int dpi);
// The message font at the DPI; false when the system gives none.
bool MessageFontForDpi(int dpi, LOGFONTW& font);
// The window rectangle around a client rectangle, its frame drawn at the DPI.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);
// Frames and captions of a top-level window drawn at its monitor's DPI;
// only Windows 10 before 1703 needs it, later ones do it for per-monitor v2.
void EnableNonClientScaling(HWND window);

}  // namespace tv::win32
