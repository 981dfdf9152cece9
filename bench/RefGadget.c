/* The reference for the resource benchmark: the least a power gadget can be.
   A bare topmost 102 by 12 window that reads the power status and repaints
   every 2300 ms. Built a second time with REF_WITH_TOOLTIP and a manifest for
   version 6 of the common controls, it also creates a tooltip over itself:
   the least a gadget with a tooltip and themed controls can cost, which is
   what the gadget is measured against. */
#include <windows.h>
#ifdef REF_WITH_TOOLTIP
#include <commctrl.h>
#endif
#ifdef TAVOLEN_STARTUP_TIMING
#include <stdio.h>

/* Benchmark builds only, as in the gadget: the time from the process's
   creation to wWinMain and from there until the window is shown, in
   startup-timing.txt in the working folder. */
static LARGE_INTEGER g_frequency, g_entry;
static double g_process_ms;

static void TimingStart(void) {
    FILETIME created, exited, kernel, user, now;
    QueryPerformanceFrequency(&g_frequency);
    QueryPerformanceCounter(&g_entry);
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    g_process_ms = (double)((((ULONGLONG)now.dwHighDateTime << 32) | now.dwLowDateTime) -
                            (((ULONGLONG)created.dwHighDateTime << 32) | created.dwLowDateTime)) / 10000.0;
}

static void TimingWrite(void) {
    LARGE_INTEGER now;
    FILE* f;
    QueryPerformanceCounter(&now);
    if ((f = fopen("startup-timing.txt", "w")) != NULL) {
        fprintf(f, "%-20s %8.3f ms\n", "process", g_process_ms);
        fprintf(f, "%-20s %8.3f ms\n", "window shown",
                (double)(now.QuadPart - g_entry.QuadPart) * 1000.0 / (double)g_frequency.QuadPart);
        fclose(f);
    }
}
#endif

static SYSTEM_POWER_STATUS g_status;

static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_TIMER:
        GetSystemPowerStatus(&g_status);
        InvalidateRect(hwnd, NULL, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r = {0, 0, 102, 12};
        FillRect(dc, &r, (HBRUSH)GetStockObject(LTGRAY_BRUSH));
        r.right = 2 + g_status.BatteryLifePercent % 101;
        FillRect(dc, &r, (HBRUSH)GetStockObject(DKGRAY_BRUSH));
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE prev, PWSTR cmd, int show) {
    (void)prev;
    (void)cmd;
#ifdef TAVOLEN_STARTUP_TIMING
    TimingStart();
#endif
    WNDCLASSW wc = {0};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = inst;
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = L"RefGadget";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"RefGadget", L"RefGadget", WS_POPUP, 0, 0,
                                102, 12, NULL, NULL, inst, NULL);
#ifdef REF_WITH_TOOLTIP
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, NULL, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, NULL, inst, NULL);
    TOOLINFOW ti = {0};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = hwnd;
    GetClientRect(hwnd, &ti.rect);
    ti.lpszText = (LPWSTR)L"RefGadget";
    SendMessageW(tip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
#endif
    GetSystemPowerStatus(&g_status);
    ShowWindow(hwnd, show == SW_HIDE ? SW_SHOW : show);
#ifdef TAVOLEN_STARTUP_TIMING
    TimingWrite();
#endif
    SetTimer(hwnd, 1, 2300, NULL);
    MSG m;
    while (GetMessageW(&m, NULL, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return 0;
}
