// The geometry, visibility and lifetime of every program window.
#include "platform/win32/Win32Forms.h"

#include "platform/win32/Twips.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

int DpiOfScreen(int index) {
    WindowDC screen(nullptr);
    return screen.get() ? GetDeviceCaps(screen.get(), index) : 96;
}

void PlaceWindow(HWND window, int x, int y, int w, int h, UINT keep) {
    SetWindowPos(window, nullptr, x, y, w, h, keep | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace

Forms::Forms(HINSTANCE instance) : instance_(instance) {
    tppX_ = TwipsPerPixelFromDpi(DpiOfScreen(LOGPIXELSX));
    tppY_ = TwipsPerPixelFromDpi(DpiOfScreen(LOGPIXELSY));
}

Forms::~Forms() { DestroyAll(); }

void Forms::Gone(FormId form) {
    windows_[Index(form)].release();
    for (const UniqueWindow& window : windows_)
        if (window) return;
    PostQuitMessage(0);
}

// Each window's handler hands its handle back on its last message; one that
// never got there (its handler already gone) is let go of all the same.
void Forms::DestroyAll() {
    for (UniqueWindow& window : windows_) {
        if (window && IsWindow(window.get())) DestroyWindow(window.get());
        window.release();
    }
}

void Forms::CreateOwner() {
    owner_.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, nullptr));
}

bool Forms::Exists(FormId form) const {
    HWND window = Hwnd(form);
    return window && IsWindow(window);
}

// Each window's own WM_CLOSE handler runs its QueryUnload and destroys it.
void Forms::Close(FormId form) {
    if (HWND window = Hwnd(form)) SendMessageW(window, WM_CLOSE, 0, 0);
}

void Forms::Destroy(FormId form) {
    if (HWND window = Hwnd(form)) DestroyWindow(window);
}

void Forms::SetCaption(FormId form, const std::u16string& caption) {
    if (HWND window = Hwnd(form)) SetWindowTextW(window, AsWide(caption));
}

TwipRect Forms::GetRect(FormId form) const {
    RECT r{};
    if (HWND window = Hwnd(form)) GetWindowRect(window, &r);
    return TwipRect{PixelsToTwips(r.left, tppX_), PixelsToTwips(r.top, tppY_),
                    PixelsToTwips(static_cast<long long>(r.right) - r.left, tppX_),
                    PixelsToTwips(static_cast<long long>(r.bottom) - r.top, tppY_)};
}

void Forms::SetLeft(FormId form, int twips) {
    if (HWND window = Hwnd(form)) PlaceWindow(window, TwipsToPixels(twips, tppX_), WindowRect(window).top, 0, 0, SWP_NOSIZE);
}
void Forms::SetTop(FormId form, int twips) {
    if (HWND window = Hwnd(form)) PlaceWindow(window, WindowRect(window).left, TwipsToPixels(twips, tppY_), 0, 0, SWP_NOSIZE);
}
void Forms::SetWidth(FormId form, int twips) {
    HWND window = Hwnd(form);
    if (!window) return;
    const RECT r = WindowRect(window);
    PlaceWindow(window, 0, 0, TwipsToPixels(twips, tppX_), r.bottom - r.top, SWP_NOMOVE);
}
void Forms::SetHeight(FormId form, int twips) {
    HWND window = Hwnd(form);
    if (!window) return;
    const RECT r = WindowRect(window);
    PlaceWindow(window, 0, 0, r.right - r.left, TwipsToPixels(twips, tppY_), SWP_NOMOVE);
}

// Shown like a form's Show: visible and active.
void Forms::Show(FormId form) {
    if (HWND window = Hwnd(form)) ShowWindow(window, SW_SHOW);
}
void Forms::Hide(FormId form) {
    if (HWND window = Hwnd(form)) ShowWindow(window, SW_HIDE);
}
// Also activates: a second Ver or BR brings the open dialog to the keyboard,
// and the skin command gives it back to the gadget. A hidden window is
// activated by its showing instead: activated while hidden, a dialog would
// run its focus handlers before its set-up has filled it in, and the showing
// would then find it active already and give no control the focus.
void Forms::SetTopmost(FormId form) {
    HWND window = Hwnd(form);
    if (!window) return;
    const UINT activate = IsWindowVisible(window) ? 0 : SWP_NOACTIVATE;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | activate);
}

int Forms::ScreenWidthTwips() const { return GetSystemMetrics(SM_CXSCREEN) * tppX_; }
int Forms::ScreenHeightTwips() const { return GetSystemMetrics(SM_CYSCREEN) * tppY_; }

Rect Forms::GetClientRect(FormId form) const {
    RECT r{};
    if (HWND window = Hwnd(form)) ::GetClientRect(window, &r);
    return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Forms::MovePixels(FormId form, int x, int y, int w, int h, bool repaint) {
    if (HWND window = Hwnd(form)) MoveWindow(window, x, y, w, h, repaint ? TRUE : FALSE);
}

// The program's extended styles fit in 32 bits.
std::uint32_t Forms::GetExStyle(FormId form) const {
    HWND window = Hwnd(form);
    return window ? static_cast<std::uint32_t>(GetWindowLongPtrW(window, GWL_EXSTYLE)) : 0;
}
void Forms::SetExStyle(FormId form, std::uint32_t exStyle) {
    if (HWND window = Hwnd(form)) SetWindowLongPtrW(window, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
}
void Forms::SetLayeredAlpha(FormId form, std::uint8_t alpha) {
    if (HWND window = Hwnd(form)) SetLayeredWindowAttributes(window, 0, alpha, LWA_ALPHA);
}

void Forms::SetRegion(FormId form, Rect a, Rect b) {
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

void Forms::SetCapture(FormId form) {
    if (HWND window = Hwnd(form)) ::SetCapture(window);
}

std::uint32_t Forms::ThreadId(FormId form) const {
    HWND window = Hwnd(form);
    return window ? GetWindowThreadProcessId(window, nullptr) : 0;
}

void Forms::SetForeground(FormId form) {
    if (HWND window = Hwnd(form)) SetForegroundWindow(window);
}

void Forms::Refresh(FormId form) {
    HWND window = Hwnd(form);
    if (!window) return;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
}

}  // namespace tv::win32
