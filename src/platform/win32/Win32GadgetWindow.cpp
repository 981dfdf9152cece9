// The gadget window Form1 and the message loop.
#include "platform/win32/Win32GadgetWindow.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/Scale.h"
#include "platform/win32/Dib.h"
#include "platform/win32/Win32AnotherStart.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32SkinBitmap.h"
#include "platform/win32/Win32WindowClass.h"

namespace tv::win32 {

namespace {

constexpr wchar_t kGadgetTitle[] = L"Tavolen";
constexpr UINT_PTR kTimer1 = 1;
// The startup sequence sizes the gadget itself; this is only its first size.
constexpr int kGadgetWidthPx = 102, kGadgetHeightPx = 24;

// Shift 1, Ctrl 2, Alt 4, as the program's handlers take them.
int KeyShiftState() {
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}
int MouseShiftState(WPARAM wParam) {
    return ((wParam & MK_SHIFT) ? 1 : 0) | ((wParam & MK_CONTROL) ? 2 : 0) | (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}
// The buttons held during a move: left 1, right 2, middle 4.
int MouseButtons(WPARAM wParam) {
    return ((wParam & MK_LBUTTON) ? 1 : 0) | ((wParam & MK_RBUTTON) ? 2 : 0) | ((wParam & MK_MBUTTON) ? 4 : 0);
}

enum class MouseEvent { Down, Up, DblClick };
struct MouseMessage {
    UINT message;
    MouseEvent event;
    int button;
};
// A double-click takes the place of the second press; its release still follows.
constexpr MouseMessage kMouseMessages[] = {
    {WM_LBUTTONDOWN, MouseEvent::Down, 1},     {WM_RBUTTONDOWN, MouseEvent::Down, 2},
    {WM_MBUTTONDOWN, MouseEvent::Down, 4},     {WM_LBUTTONUP, MouseEvent::Up, 1},
    {WM_RBUTTONUP, MouseEvent::Up, 2},         {WM_MBUTTONUP, MouseEvent::Up, 4},
    {WM_LBUTTONDBLCLK, MouseEvent::DblClick, 1}, {WM_RBUTTONDBLCLK, MouseEvent::DblClick, 2},
    {WM_MBUTTONDBLCLK, MouseEvent::DblClick, 4},
};

const MouseMessage* FindMouseMessage(UINT message) {
    for (const MouseMessage& m : kMouseMessages)
        if (m.message == message) return &m;
    return nullptr;
}

}  // namespace

bool GadgetWindow::Create() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &WindowProcFor<GadgetWindow>;
    wc.cbWndExtra = kGadgetExtraBytes;
    wc.hInstance = forms_.Instance();
    // No class icon: the gadget has no caption, no taskbar button and no place
    // in Alt+Tab, so nothing would ever show it, and loading it (and the small
    // copy the class would make of it) costs the start about 2 ms.
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kGadgetClass;
    if (!RegisterWindowClass(wc)) return false;

    forms_.CreateOwner();
    // Topmost from the start: made topmost only later, when the tooltip it owns is
    // already topmost, Wine leaves it in the normal band.
    HWND gadget = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kGadgetClass, kGadgetTitle, WS_POPUP, 0, 0,
                                  kGadgetWidthPx, kGadgetHeightPx, forms_.Owner(), nullptr, forms_.Instance(), this);
    forms_.Adopt(FormId::Form1, gadget);
    if (gadget) forms_.AdoptGadgetDpi(WindowDpi(gadget));
    shutdownRun_ = false;
    return gadget != nullptr;
}

LRESULT GadgetWindow::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EventSink* sink = forms_.Sink();
    switch (message) {
    case WM_KEYDOWN:
        // Bit 30: the key was down before this message (auto-repeat).
        if (sink) sink->Form1_KeyDown(static_cast<int>(wParam), KeyShiftState(), (lParam & (1 << 30)) != 0);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // F10 arrives as a system key; left to the default it would enter keyboard menu mode.
        if (sink) sink->Form1_KeyUp(static_cast<int>(wParam), KeyShiftState());
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1 && sink) sink->Timer1_Timer();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        Paint(dc, window);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam), window);
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        forms_.EndGrab();
        break;
    case WM_CLOSE:
        RunShutdownOnce();
        DestroyWindow(window);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // Windows ends the process once this returns: settings and log are written first.
        if (wParam) {
            RunShutdownOnce();
            forms_.DestroyAll();
        }
        return 0;
    case WM_NCDESTROY:
        forms_.Gone(FormId::Form1);
        break;
    default:
        if (message == AnotherStartMessage() && message != 0) {
            if (sink) sink->AnotherStartAsked();
            return 0;
        }
        if (message == WM_MOUSEMOVE || FindMouseMessage(message)) return OnMouse(message, wParam, lParam);
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT GadgetWindow::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    EventSink* sink = forms_.Sink();
    if (!sink) return 0;
    // The program sees its own sprite pixels; rounded down, also left of or
    // above the window while it holds the capture.
    const int k = forms_.GadgetScale();
    const auto sprite = [k](int device) { return device >= 0 ? device / k : -((-device + k - 1) / k); };
    const int x = sprite(GET_X_LPARAM(lParam)), y = sprite(GET_Y_LPARAM(lParam));
    const MouseMessage* mouse = FindMouseMessage(message);
    if (!mouse) sink->Form1_MouseMove(MouseButtons(wParam), MouseShiftState(wParam), x, y);
    else if (mouse->event == MouseEvent::Down) sink->Form1_MouseDown(mouse->button, MouseShiftState(wParam), x, y);
    else if (mouse->event == MouseEvent::Up) sink->Form1_MouseUp(mouse->button, MouseShiftState(wParam), x, y);
    else sink->Form1_DblClick();
    return 0;
}

// The close box and the end of the session both ask; the program answers once.
void GadgetWindow::RunShutdownOnce() {
    EventSink* sink = forms_.Sink();
    if (shutdownRun_ || !sink) return;
    shutdownRun_ = true;
    sink->Form1_QueryUnload();
}

// Moved onto a monitor of another DPI: the size stays the design's in sprite
// pixels at the new scale. In a drag the grabbed sprite pixel stays under the
// cursor, so the gadget neither trails the pointer nor, shrinking away from
// it, flips back to the old monitor; otherwise the place is the system's.
void GadgetWindow::OnDpiChanged(HWND window, int dpi, const RECT& suggested) {
    const Rect design = forms_.ClientArea(FormId::Form1);
    forms_.SetDpi(FormId::Form1, dpi);
    const Rect device = forms_.ToDevice(FormId::Form1, design);
    POINT at{suggested.left, suggested.top}, cursor{};
    if (const std::optional<Point>& grab = forms_.Grab(); grab && GetCapture() == window && GetCursorPos(&cursor)) {
        const int k = forms_.GadgetScale();
        at = POINT{cursor.x - grab->x * k, cursor.y - grab->y * k};
    }
    SetWindowPos(window, nullptr, at.x, at.y, device.w, device.h, SWP_NOZORDER | SWP_NOACTIVATE);
    if (rescaled_) rescaled_();
    InvalidateRect(window, nullptr, FALSE);
}

// The buffer's pixels are 0x00RRGGBB, which is the memory layout of a 32-bit
// top-down DIB. Each is drawn as an exact S x S block, copied rather than
// stretched, so that no filter blurs the pixel art. What the buffer does not
// cover is painted black.
void GadgetWindow::Paint(HDC dc, HWND window) {
    RECT client;
    ::GetClientRect(window, &client);
    const PixelBuffer* shown = nullptr;
    int rows = 0;
    if (backBuffer_ && !backBuffer_->Empty() &&
        backBuffer_->px.size() >= static_cast<std::size_t>(backBuffer_->width) * backBuffer_->height) {
        const int k = forms_.GadgetScale();
        // Only the rows the window shows are scaled and copied: in the
        // one-row view that is half the buffer, on every tick.
        rows = std::min(backBuffer_->height, (static_cast<int>(client.bottom) + k - 1) / k);
        shown = backBuffer_;
        if (k > 1) {
            UpscaleNearest(*backBuffer_, Rect{0, 0, backBuffer_->width, rows}, k, scaled_);
            shown = &scaled_;
        }
        rows *= k;
    }
    PaintTopLeft(dc, client, shown, rows);
}

void GadgetWindow::SetTimer1(bool enabled, int intervalMs) {
    HWND window = forms_.Hwnd(FormId::Form1);
    if (!window) return;
    if (enabled)
        ::SetTimer(window, kTimer1, static_cast<UINT>(intervalMs), nullptr);
    else
        KillTimer(window, kTimer1);
}

// A level replaces the whole extended style rather than joining it; being
// owned keeps the gadget off the taskbar all the same. Fully opaque it is an
// ordinary window again, which the system draws faster.
void GadgetWindow::SetOpacity(std::uint8_t alpha) {
    HWND window = forms_.Hwnd(FormId::Form1);
    if (!window) return;
    SetWindowLongPtrW(window, GWL_EXSTYLE, WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
    if (alpha == 255)
        SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
}

// The capture keeps the moves and the release coming while the cursor is off the gadget.
void GadgetWindow::StartDrag() {
    if (HWND window = forms_.Hwnd(FormId::Form1)) SetCapture(window);
}
void GadgetWindow::FollowMouse(Point grab) {
    POINT cursor{};
    GetCursorPos(&cursor);
    const Rect client = forms_.ClientArea(FormId::Form1);
    forms_.MoveGrabbed(FormId::Form1, Point{cursor.x, cursor.y}, grab, client.w, client.h, true);
}
void GadgetWindow::EndDrag() { ReleaseCapture(); }

bool GadgetWindow::AnotherProgramHasKeyboard() {
    HWND foreground = GetForegroundWindow();
    if (!foreground) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(foreground, &process);
    return process != GetCurrentProcessId();
}

std::uint32_t GadgetWindow::WindowBackgroundColor() {
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

bool GadgetWindow::LoadSkin(const std::u16string& path, int maxWidth, int maxHeight, PixelBuffer& out) {
    return LoadSkinBitmap(path, maxWidth, maxHeight, out);
}

// --- The message loop ----------------------------------------------------------------

int RunMessageLoop(Dialogs& dialogs) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (dialogs.PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void PumpMessages(Dialogs& dialogs) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the loop, which ends on it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (dialogs.PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace tv::win32
