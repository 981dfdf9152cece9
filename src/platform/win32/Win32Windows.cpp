// The gadget window Form1, the message loop, the single-instance test and the
// geometry of every program window.
#include "platform/win32/Win32Platform.h"

#include <windowsx.h>

#include "platform/win32/Twips.h"
#include "platform/win32/Dib.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// The shutdown runs once, whether the window is closed first or the session ends.
void RunShutdownOnce(bool& shutdownRun, EventSink* sink) {
    if (shutdownRun || !sink) return;
    shutdownRun = true;
    sink->Form1_QueryUnload();
}

constexpr wchar_t kGadgetClass[] = L"TavolenGadget";
constexpr wchar_t kGadgetTitle[] = L"Tavolen";
// The session namespace: one gadget per logged-on user.
constexpr wchar_t kInstanceMutex[] = L"Local\\Tavolen.Gadget.SingleInstance";
constexpr UINT_PTR kTimer1 = 1;
// The startup sequence sizes the gadget itself; this is only its first size.
constexpr int kGadgetWidthPx = 102, kGadgetHeightPx = 24;

Win32Platform* PlatformOf(HWND window) {
    return reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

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

LRESULT CALLBACK GadgetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (Win32Platform* self = PlatformOf(window)) return self->GadgetMessage(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

int DpiOfScreen(int index) {
    WindowDC screen(nullptr);
    return screen.get() ? GetDeviceCaps(screen.get(), index) : 96;
}

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance) {
    tppX_ = TwipsPerPixelFromDpi(DpiOfScreen(LOGPIXELSX));
    tppY_ = TwipsPerPixelFromDpi(DpiOfScreen(LOGPIXELSY));
}

// The icons and the menu outlive the windows: an open dialog can still read
// the option marks after the menu window has closed.
Win32Platform::~Win32Platform() {
    for (HWND& window : forms_)
        if (window && IsWindow(window)) DestroyWindow(window);
    forms_ = {};
    for (std::size_t i = 0; i < submenus_.size(); ++i)
        if (submenus_[i] && MenuPosition(static_cast<MenuItem>(i)) < 0) DestroyMenu(submenus_[i]);
}

void Win32Platform::SetEventSink(EventSink* sink) { sink_ = sink; }

bool Win32Platform::CreateGadgetWindow() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &GadgetProc;
    wc.hInstance = instance_;
    wc.hIcon = LoadIconW(instance_, L"APPICON");   // shared resource icon: never destroyed
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kGadgetClass;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

    owner_.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, nullptr));
    // Topmost from the start: made topmost only later, when the tooltip it owns is
    // already topmost, Wine leaves it in the normal band.
    HWND gadget = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kGadgetClass, kGadgetTitle, WS_POPUP, 0, 0,
                                  kGadgetWidthPx, kGadgetHeightPx, owner_.get(), nullptr, instance_, this);
    forms_[static_cast<std::size_t>(FormId::Form1)] = gadget;
    shutdownRun_ = false;
    return gadget != nullptr;
}

LRESULT Win32Platform::GadgetMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (const MouseMessage* mouse = FindMouseMessage(message)) {
        if (!sink_) return 0;
        if (mouse->event == MouseEvent::Down) sink_->Form1_MouseDown(mouse->button, MouseShiftState(wParam), x, y);
        if (mouse->event == MouseEvent::Up) sink_->Form1_MouseUp(mouse->button, MouseShiftState(wParam), x, y);
        if (mouse->event == MouseEvent::DblClick) sink_->Form1_DblClick();
        return 0;
    }
    switch (message) {
    case WM_MOUSEMOVE:
        if (sink_) sink_->Form1_MouseMove(MouseButtons(wParam), MouseShiftState(wParam), x, y);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        // F10 arrives as WM_SYSKEYUP; left to the default it would enter keyboard menu mode.
        if (sink_) sink_->Form1_KeyUp(static_cast<int>(wParam), KeyShiftState());
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1 && sink_) sink_->Timer1_Timer();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT client;
        ::GetClientRect(window, &client);
        PaintBackBuffer(dc, client);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: {
        RECT client;
        ::GetClientRect(window, &client);
        PaintBackBuffer(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_CLOSE:
        RunShutdownOnce(shutdownRun_, sink_);
        DestroyWindow(window);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // Windows ends the process once this returns: settings and log are written first.
        if (wParam) {
            RunShutdownOnce(shutdownRun_, sink_);
            for (HWND form : forms_)
                if (form) DestroyWindow(form);
        }
        return 0;
    case WM_NCDESTROY:
        FormGone(FormId::Form1);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Win32Platform::FormGone(FormId form) {
    forms_[static_cast<std::size_t>(form)] = nullptr;
    for (HWND window : forms_)
        if (window) return;
    PostQuitMessage(0);
}

bool Win32Platform::PreTranslate(MSG& msg) {
    if (dialogMessageFilter_) return dialogMessageFilter_(msg);
    for (FormId dialog : {FormId::Form3, FormId::Form4}) {
        HWND window = Hwnd(dialog);
        if (window && IsDialogMessageW(window, &msg)) return true;
    }
    return false;
}

int Win32Platform::Run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void Win32Platform::DoEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for Run, which ends on it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// --- Single instance ---------------------------------------------------------

bool Win32Platform::AnotherInstanceRunning() {
    instanceMutex_.reset(CreateMutexW(nullptr, FALSE, kInstanceMutex));
    return instanceMutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

bool Win32Platform::ActivateWindowByTitle(const std::u16string& title) {
    HWND window = FindWindowW(nullptr, AsWide(title));
    if (!window) return false;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    return SetForegroundWindow(window) != FALSE;
}

// Nothing has been read or written yet; nothing needs to be put away.
void Win32Platform::EndProcessNow() { ExitProcess(0); }

// --- Generic window operations -------------------------------------------------

bool Win32Platform::FormExists(FormId form) {
    HWND window = Hwnd(form);
    return window && IsWindow(window);
}

// Each window's own WM_CLOSE handler runs its QueryUnload and destroys it.
void Win32Platform::CloseForm(FormId form) {
    if (HWND window = Hwnd(form)) SendMessageW(window, WM_CLOSE, 0, 0);
}

void Win32Platform::DestroyForm(FormId form) {
    if (HWND window = Hwnd(form)) DestroyWindow(window);
}

void Win32Platform::SetFormCaption(FormId form, const std::u16string& caption) {
    if (HWND window = Hwnd(form)) SetWindowTextW(window, AsWide(caption));
}

TwipRect Win32Platform::GetFormRect(FormId form) {
    RECT r{};
    if (HWND window = Hwnd(form)) GetWindowRect(window, &r);
    return TwipRect{PixelsToTwips(r.left, tppX_), PixelsToTwips(r.top, tppY_),
                    PixelsToTwips(static_cast<long long>(r.right) - r.left, tppX_),
                    PixelsToTwips(static_cast<long long>(r.bottom) - r.top, tppY_)};
}

namespace {
void PlaceWindow(HWND window, int x, int y, int w, int h, UINT keep) {
    SetWindowPos(window, nullptr, x, y, w, h, keep | SWP_NOZORDER | SWP_NOACTIVATE);
}
RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}
}  // namespace

void Win32Platform::SetFormLeft(FormId form, int twips) {
    if (HWND window = Hwnd(form)) PlaceWindow(window, TwipsToPixels(twips, tppX_), WindowRect(window).top, 0, 0, SWP_NOSIZE);
}
void Win32Platform::SetFormTop(FormId form, int twips) {
    if (HWND window = Hwnd(form)) PlaceWindow(window, WindowRect(window).left, TwipsToPixels(twips, tppY_), 0, 0, SWP_NOSIZE);
}
void Win32Platform::SetFormWidth(FormId form, int twips) {
    HWND window = Hwnd(form);
    if (!window) return;
    const RECT r = WindowRect(window);
    PlaceWindow(window, 0, 0, TwipsToPixels(twips, tppX_), r.bottom - r.top, SWP_NOMOVE);
}
void Win32Platform::SetFormHeight(FormId form, int twips) {
    HWND window = Hwnd(form);
    if (!window) return;
    const RECT r = WindowRect(window);
    PlaceWindow(window, 0, 0, r.right - r.left, TwipsToPixels(twips, tppY_), SWP_NOMOVE);
}

// Shown like a form's Show: visible and active.
void Win32Platform::ShowForm(FormId form) {
    if (HWND window = Hwnd(form)) ShowWindow(window, SW_SHOW);
}
void Win32Platform::HideForm(FormId form) {
    if (HWND window = Hwnd(form)) ShowWindow(window, SW_HIDE);
}
// Also activates: a second Ver or BR brings the open dialog to the keyboard,
// and the skin command gives it back to the gadget. A hidden window is
// activated by its showing instead: activated while hidden, a dialog would
// run its focus handlers before its set-up has filled it in, and the showing
// would then find it active already and give no control the focus.
void Win32Platform::SetTopmost(FormId form) {
    HWND window = Hwnd(form);
    if (!window) return;
    const UINT activate = IsWindowVisible(window) ? 0 : SWP_NOACTIVATE;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | activate);
}

int Win32Platform::TwipsPerPixelX() { return tppX_; }
int Win32Platform::TwipsPerPixelY() { return tppY_; }
int Win32Platform::ScreenWidthTwips() { return GetSystemMetrics(SM_CXSCREEN) * tppX_; }
int Win32Platform::ScreenHeightTwips() { return GetSystemMetrics(SM_CYSCREEN) * tppY_; }

Rect Win32Platform::GetClientRect(FormId form) {
    RECT r{};
    if (HWND window = Hwnd(form)) ::GetClientRect(window, &r);
    return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Platform::MoveWindowPixels(FormId form, int x, int y, int w, int h, bool repaint) {
    if (HWND window = Hwnd(form)) MoveWindow(window, x, y, w, h, repaint ? TRUE : FALSE);
}

// The program's extended styles fit in 32 bits.
std::uint32_t Win32Platform::GetExStyle(FormId form) {
    HWND window = Hwnd(form);
    return window ? static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_EXSTYLE)) : 0;
}
void Win32Platform::SetExStyle(FormId form, std::uint32_t exStyle) {
    if (HWND window = Hwnd(form)) SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
}
void Win32Platform::SetLayeredAlpha(FormId form, std::uint8_t alpha) {
    if (HWND window = Hwnd(form)) SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

void Win32Platform::SetWindowRegion(FormId form, Rect a, Rect b) {
    HWND window = Hwnd(form);
    if (!window) return;
    UniqueRegion first(CreateRectRgn(a.x, a.y, a.x + a.w, a.y + a.h));
    UniqueRegion second(CreateRectRgn(b.x, b.y, b.x + b.w, b.y + b.h));
    UniqueRegion both(CreateRectRgn(0, 0, 0, 0));
    if (!first || !second || !both) return;
    if (CombineRgn(both.get(), first.get(), second.get(), RGN_OR) == ERROR) return;
    // On success the region belongs to the window.
    if (SetWindowRgn(window, both.get(), TRUE)) both.release();
}

void Win32Platform::SetCapture(FormId form) {
    if (HWND window = Hwnd(form)) ::SetCapture(window);
}
void Win32Platform::ReleaseCapture() { ::ReleaseCapture(); }

Point Win32Platform::GetCursorPos() {
    POINT p{};
    ::GetCursorPos(&p);
    return Point{p.x, p.y};
}

std::uint32_t Win32Platform::ForegroundThreadId() {
    HWND foreground = GetForegroundWindow();
    return foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
}
std::uint32_t Win32Platform::FormThreadId(FormId form) {
    HWND window = Hwnd(form);
    return window ? GetWindowThreadProcessId(window, nullptr) : 0;
}
void Win32Platform::AttachThreadInput(std::uint32_t from, std::uint32_t to, bool attach) {
    ::AttachThreadInput(from, to, attach ? TRUE : FALSE);
}
void Win32Platform::SetForeground(FormId form) {
    if (HWND window = Hwnd(form)) SetForegroundWindow(window);
}

// --- Gadget surface -------------------------------------------------------------

void Win32Platform::AttachBackBuffer(const PixelBuffer* buffer) { backBuffer_ = buffer; }

void Win32Platform::RefreshForm(FormId form) {
    HWND window = Hwnd(form);
    if (!window) return;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

// The buffer's pixels are 0x00RRGGBB, which is the memory layout of a 32-bit
// top-down DIB. What the buffer does not cover is painted black.
void Win32Platform::PaintBackBuffer(HDC dc, const RECT& client) {
    int w = 0, h = 0;
    if (backBuffer_ && !backBuffer_->Empty() &&
        backBuffer_->px.size() >= static_cast<std::size_t>(backBuffer_->width) * backBuffer_->height) {
        w = backBuffer_->width;
        h = backBuffer_->height;
        const BITMAPINFO info = TopDownDib32(w, h);
        StretchDIBits(dc, 0, 0, w, h, 0, 0, w, h, backBuffer_->px.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    }
    auto* black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));  // stock object: never deleted
    if (client.right > w) {
        const RECT right{w, 0, client.right, client.bottom};
        FillRect(dc, &right, black);
    }
    if (client.bottom > h) {
        const RECT below{0, h, w, client.bottom};
        FillRect(dc, &below, black);
    }
}

std::uint32_t Win32Platform::SystemWindowColor() {
    const COLORREF c = GetSysColor(COLOR_WINDOW);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

// --- Timer -----------------------------------------------------------------------

void Win32Platform::SetTimer1(bool enabled, int intervalMs) {
    HWND window = Hwnd(FormId::Form1);
    if (!window) return;
    if (enabled)
        ::SetTimer(window, kTimer1, static_cast<UINT>(intervalMs), nullptr);
    else
        KillTimer(window, kTimer1);
}

}  // namespace tv::win32
