// The power log's chart window.
#include "platform/win32/Win32LogChartWindow.h"

#include <algorithm>

#include "platform/Scale.h"
#include "platform/win32/Dib.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32WindowClass.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

constexpr wchar_t kLogChartClass[] = L"TavolenLogChart";
// A plain captioned window with a close box and nothing to size or minimise:
// the picture has one size at each scale.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_TOPMOST;

}  // namespace

LogChartWindow::~LogChartWindow() {
    if (window_) DestroyWindow(window_);
}

bool LogChartWindow::OpenLogChart(const std::u16string& caption, int width, int height) {
    if (window_) {
        SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(window_);
        return true;
    }
    if (!classReady_) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &WindowProcFor<LogChartWindow>;
        wc.hInstance = forms_.Instance();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kLogChartClass;
        classReady_ = RegisterWindowClass(wc);
        if (!classReady_) return false;
    }
    width_ = width;
    height_ = height;
    picture_ = PixelBuffer{};
    // Owned by the hidden owner: no taskbar button. Made at the top-left of
    // the primary monitor, where its DPI gives its size; centred afterwards.
    HWND window = CreateWindowExW(kExStyle, kLogChartClass, AsWide(caption), kStyle, 0, 0, 0, 0, forms_.Owner(),
                                  nullptr, forms_.Instance(), this);
    if (!window) return false;
    window_ = window;
    FitToScale(WindowDpi(window), nullptr);
    RECT outer{}, work{};
    GetWindowRect(window, &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int w = outer.right - outer.left, h = outer.bottom - outer.top;
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - w) / 2,
                 work.top + (work.bottom - work.top - h) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    return true;
}

void LogChartWindow::PresentLogChart(const PixelBuffer& picture) {
    if (!window_) return;
    picture_.width = picture.width;
    picture_.height = picture.height;
    picture_.px.assign(picture.px.begin(), picture.px.end());  // keeps its buffer from tick to tick
    InvalidateRect(window_, nullptr, FALSE);
}

void LogChartWindow::CloseLogChart() {
    if (HWND window = window_) {
        window_ = nullptr;
        DestroyWindow(window);
    }
    picture_ = PixelBuffer{};
}

// The inside is the picture's size at the scale for the DPI; the place is
// the system's suggestion after a move to another monitor.
void LogChartWindow::FitToScale(int dpi, const RECT* suggested) {
    scale_ = GadgetScale(dpi);
    RECT outer{0, 0, width_ * scale_, height_ * scale_};
    AdjustWindowRectForDpi(outer, kStyle, kExStyle, dpi);
    const int x = suggested ? suggested->left : 0, y = suggested ? suggested->top : 0;
    outer_ = SIZE{outer.right - outer.left, outer.bottom - outer.top};
    SetWindowPos(window_, nullptr, x, y, outer_.cx, outer_.cy,
                 (suggested ? 0 : SWP_NOMOVE) | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame is not drawn at the new DPI yet (Windows before 10
    // 1703 without non-client scaling), the inside comes out another size:
    // the frame as it is drawn makes up the difference.
    RECT client{};
    ::GetClientRect(window_, &client);
    const int dw = width_ * scale_ - client.right, dh = height_ * scale_ - client.bottom;
    if (dw != 0 || dh != 0) {
        outer_ = SIZE{outer_.cx + dw, outer_.cy + dh};
        SetWindowPos(window_, nullptr, 0, 0, outer_.cx, outer_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT LogChartWindow::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The caption and frame follow a move to a monitor of another DPI.
    if (message == WM_NCCREATE) EnableNonClientScaling(window);
    EventSink* sink = forms_.Sink();
    switch (message) {
    case WM_KEYDOWN:
        if (sink) sink->LogChart_KeyDown(static_cast<int>(wParam));
        return 0;
    case WM_GETMINMAXINFO:
        // The system holds a window to the screen's size plus its frame; the
        // picture keeps its whole pixels on a screen smaller than it.
        if (window == window_ && outer_.cx > 0) {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, outer_.cx);
            limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, outer_.cy);
        }
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        Paint(dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_DPICHANGED:
        if (window == window_) {
            const int old = scale_;
            FitToScale(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            if (scale_ != old && sink) sink->LogChart_Rescaled();
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_CLOSE:
        // The close box or Alt+F4: the program lets go of the chart first.
        if (window == window_) {
            window_ = nullptr;
            picture_ = PixelBuffer{};
            if (sink) sink->LogChart_Closed();
        }
        DestroyWindow(window);
        return 0;
    case WM_NCDESTROY:
        if (window == window_) window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// As the gadget paints: the picture's 0x00RRGGBB pixels are a top-down
// 32-bit DIB, copied one to one; what it does not cover is black.
void LogChartWindow::Paint(HDC dc) {
    RECT client;
    ::GetClientRect(window_ ? window_ : WindowFromDC(dc), &client);
    PaintTopLeft(dc, client, &picture_, picture_.height);
}

}  // namespace tv::win32
