// The geometry, visibility and lifetime of every program window.
#include "platform/win32/Win32Forms.h"

#include <cmath>

#include "platform/Scale.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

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

Forms::Forms(HINSTANCE instance) : instance_(instance) {}

void Forms::Adopt(FormId form, HWND window) {
    windows_[Index(form)].reset(window);
    if (form != FormId::Form1) return;
    pending_.reset();
    if (window) pending_ = Placement{WindowRect(window), false};
}

void Forms::AdoptGadgetDpi(int dpi) {
    positionDpi_ = dpi > 0 ? dpi : kBaseDpi;
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (!windows_[i]) dpi_[i] = positionDpi_;
    SetDpi(FormId::Form1, positionDpi_);
}

void Forms::ApplyPendingPlacement() {
    if (!pending_) return;
    const Placement p = *pending_;
    pending_.reset();
    if (HWND window = Hwnd(FormId::Form1))
        SetWindowPos(window, p.topmost ? HWND_TOPMOST : nullptr, p.rect.left, p.rect.top, p.rect.right - p.rect.left,
                     p.rect.bottom - p.rect.top, SWP_NOACTIVATE | (p.topmost ? 0 : SWP_NOZORDER));
}

const Forms::Placement* Forms::PendingFor(FormId form) const {
    return form == FormId::Form1 && pending_ ? &*pending_ : nullptr;
}

RECT Forms::WindowRectOf(FormId form, HWND window) const {
    if (const Placement* kept = PendingFor(form)) return kept->rect;
    return WindowRect(window);
}

// keep: SWP_NOSIZE or SWP_NOMOVE, which part stays as it is.
void Forms::Place(FormId form, HWND window, int x, int y, int w, int h, UINT keep) {
    if (!PendingFor(form)) {
        PlaceWindow(window, x, y, w, h, keep);
        return;
    }
    RECT& r = pending_->rect;
    if (!(keep & SWP_NOMOVE)) OffsetRect(&r, x - r.left, y - r.top);
    if (!(keep & SWP_NOSIZE)) {
        r.right = r.left + w;
        r.bottom = r.top + h;
    }
}

void Forms::SetDpi(FormId form, int dpi) {
    dpi_[Index(form)] = dpi > 0 ? dpi : kBaseDpi;
    if (form != FormId::Form1) return;
    gadgetScale_ = tv::GadgetScale(dpi_[Index(form)]);
    if (HWND window = Hwnd(form); window && hasRegion_) ApplyRegion(window);
}

Rect Forms::ToDevice(FormId form, Rect r) const {
    const int k = Scale(form);
    return Rect{r.x * k, r.y * k, r.w * k, r.h * k};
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

bool Forms::FormExists(FormId form) {
    HWND window = Hwnd(form);
    return window && IsWindow(window);
}

// Each window's own WM_CLOSE handler runs its QueryUnload and destroys it.
void Forms::CloseForm(FormId form) {
    if (HWND window = Hwnd(form)) SendMessageW(window, WM_CLOSE, 0, 0);
}

void Forms::DestroyForm(FormId form) {
    if (HWND window = Hwnd(form)) DestroyWindow(window);
}

void Forms::SetFormCaption(FormId form, const std::u16string& caption) {
    if (HWND window = Hwnd(form)) SetWindowTextW(window, AsWide(caption));
}

// Positions and sizes alike in the twips of the screen, so that the edge
// snap and the start check compare device pixels with device pixels.
TwipRect Forms::FormRect(FormId form) {
    RECT r{};
    if (HWND window = Hwnd(form)) r = WindowRectOf(form, window);
    const int dpi = positionDpi_;
    return TwipRect{PixelsToTwips(r.left, dpi), PixelsToTwips(r.top, dpi),
                    PixelsToTwips(static_cast<long long>(r.right) - r.left, dpi),
                    PixelsToTwips(static_cast<long long>(r.bottom) - r.top, dpi)};
}

// The gadget's sizes are the design's sprite pixels at 15 twips each,
// whatever the DPI, drawn S device pixels each: its size is pixel art, which
// stays sharp only in whole blocks, while its position is a place on the
// screen that must come back where the user left it (true twips). A dialog's
// twips are true twips at its own DPI.
int Forms::SizeToPixels(FormId form, int twips) const {
    if (form == FormId::Form1)
        return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerSpritePixel)) * gadgetScale_;
    return TwipsToPixels(twips, Dpi(form));
}

void Forms::SetFormLeft(FormId form, int twips) {
    if (HWND window = Hwnd(form))
        Place(form, window, TwipsToPixels(twips, positionDpi_), WindowRectOf(form, window).top, 0, 0, SWP_NOSIZE);
}
void Forms::SetFormTop(FormId form, int twips) {
    if (HWND window = Hwnd(form))
        Place(form, window, WindowRectOf(form, window).left, TwipsToPixels(twips, positionDpi_), 0, 0, SWP_NOSIZE);
}
void Forms::SetFormWidth(FormId form, int twips) {
    if (dialogs_ && (form == FormId::Form3 || form == FormId::Form4))
        dialogs_->SetWidth(form, twips);
    else
        SetWidth(form, twips);
}
void Forms::SetFormHeight(FormId form, int twips) {
    if (dialogs_ && (form == FormId::Form3 || form == FormId::Form4))
        dialogs_->SetHeight(form, twips);
    else
        SetHeight(form, twips);
}
void Forms::SetWidth(FormId form, int twips) {
    HWND window = Hwnd(form);
    if (!window) return;
    const RECT r = WindowRectOf(form, window);
    Place(form, window, 0, 0, SizeToPixels(form, twips), r.bottom - r.top, SWP_NOMOVE);
}
void Forms::SetHeight(FormId form, int twips) {
    HWND window = Hwnd(form);
    if (!window) return;
    const RECT r = WindowRectOf(form, window);
    Place(form, window, 0, 0, r.right - r.left, SizeToPixels(form, twips), SWP_NOMOVE);
}

// Shown like a form's Show: visible and active.
void Forms::ShowForm(FormId form) {
    if (form == FormId::Form1) ApplyPendingPlacement();
    if (HWND window = Hwnd(form)) ShowWindow(window, SW_SHOW);
}
// SW_SHOWNA keeps the topmost place SetTopmost gave it without taking the
// activation from the window in front.
void Forms::ShowFormWithoutActivating(FormId form) {
    if (form == FormId::Form1) ApplyPendingPlacement();
    if (HWND window = Hwnd(form)) ShowWindow(window, SW_SHOWNA);
}
void Forms::HideForm(FormId form) {
    if (form == FormId::Form1) ApplyPendingPlacement();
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
    if (PendingFor(form)) {
        pending_->topmost = true;
        return;
    }
    const UINT activate = IsWindowVisible(window) ? 0 : SWP_NOACTIVATE;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | activate);
}

int Forms::ScreenWidthTwips() { return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), positionDpi_); }
int Forms::ScreenHeightTwips() { return PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), positionDpi_); }

// The gadget's in its sprite pixels.
Rect Forms::ClientArea(FormId form) {
    RECT r{};
    if (const Placement* kept = PendingFor(form)) {
        // The gadget has no frame: its client area is the whole window.
        r = RECT{0, 0, kept->rect.right - kept->rect.left, kept->rect.bottom - kept->rect.top};
    } else if (HWND window = Hwnd(form)) {
        ::GetClientRect(window, &r);
    }
    const int k = Scale(form);
    return Rect{r.left / k, r.top / k, (r.right - r.left) / k, (r.bottom - r.top) / k};
}

void Forms::MovePixels(FormId form, int x, int y, int w, int h, bool repaint) {
    if (form == FormId::Form1) ApplyPendingPlacement();
    const int k = Scale(form);
    if (HWND window = Hwnd(form)) MoveWindow(window, x, y, w * k, h * k, repaint ? TRUE : FALSE);
}

// Kept before the move: a move onto a monitor of another DPI brings
// WM_DPICHANGED while it is still being made.
void Forms::MoveGrabbed(FormId form, Point cursor, Point grab, int w, int h, bool repaint) {
    if (form == FormId::Form1) grab_ = grab;
    const int k = Scale(form);
    MovePixels(form, cursor.x - grab.x * k, cursor.y - grab.y * k, w, h, repaint);
}

void Forms::SetRegion(FormId form, Rect a, Rect b) {
    HWND window = Hwnd(form);
    if (!window) return;
    if (form == FormId::Form1) {
        hasRegion_ = true;
        regionA_ = a;
        regionB_ = b;
    }
    ApplyRegion(window, ToDevice(form, a), ToDevice(form, b));
}

void Forms::ApplyRegion(HWND window) const {
    ApplyRegion(window, ToDevice(FormId::Form1, regionA_), ToDevice(FormId::Form1, regionB_));
}

void Forms::ApplyRegion(HWND window, Rect a, Rect b) {
    UniqueRegion first(CreateRectRgn(a.x, a.y, a.x + a.w, a.y + a.h));
    UniqueRegion second(CreateRectRgn(b.x, b.y, b.x + b.w, b.y + b.h));
    UniqueRegion both(CreateRectRgn(0, 0, 0, 0));
    if (!first || !second || !both) return;
    if (CombineRgn(both.get(), first.get(), second.get(), RGN_OR) == ERROR) return;
    // On success the region belongs to the window.
    if (SetWindowRgn(window, both.get(), TRUE)) both.release();
}

std::uint32_t Forms::ThreadId(FormId form) const {
    HWND window = Hwnd(form);
    return window ? GetWindowThreadProcessId(window, nullptr) : 0;
}

void Forms::SetForeground(FormId form) {
    if (HWND window = Hwnd(form)) SetForegroundWindow(window);
}

void Forms::Nudge(FormId form, int dx, int dy) {
    HWND window = Hwnd(form);
    if (!window) return;
    const int k = Scale(form);
    const RECT r = WindowRectOf(form, window);
    Place(form, window, r.left + dx * k, r.top + dy * k, 0, 0, SWP_NOSIZE);
}

// The repaint runs once the handler that asked has returned and the loop has
// no other message waiting; under Wine the window's picture reaches the
// display only when the thread next waits, so it shows no later than a
// repaint made at once. UpdateWindow would also have Wine read the display
// connection for exposures first, on every tick.
void Forms::Refresh(FormId form) {
    if (HWND window = Hwnd(form)) InvalidateRect(window, nullptr, FALSE);
}

}  // namespace tv::win32
