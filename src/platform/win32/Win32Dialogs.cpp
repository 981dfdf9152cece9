// The dialogs Form3 and Form4: real top-level windows with standard controls,
// built from their design layout and destroyed when they close.
#include <algorithm>

#include "platform/win32/Twips.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Platform.h"

namespace tv::win32 {

namespace {

constexpr wchar_t kDialogClass[] = L"TavolenDialog";
constexpr int kFirstControlId = 100;
constexpr int kEnter = 13, kEscape = 27;  // as the program's key handlers receive them

bool IsDialogForm(FormId form) { return form == FormId::Form3 || form == FormId::Form4; }
std::size_t DialogIndex(FormId form) { return static_cast<std::size_t>(form) - static_cast<std::size_t>(FormId::Form3); }

struct ControlClass {
    const wchar_t* className;
    DWORD style;
};

ControlClass ClassFor(const ControlDesign& c) {
    const bool right = (c.flags & kRightAlign) != 0;
    switch (c.kind) {
    case ControlKind::Label: {
        DWORD style = SS_NOPREFIX | (right ? SS_RIGHT : SS_LEFT);
        if (c.flags & kNotifyDblClick) style |= SS_NOTIFY;
        return {L"STATIC", style};
    }
    case ControlKind::Edit: {
        DWORD style = WS_TABSTOP | ES_AUTOHSCROLL | (right ? ES_RIGHT : ES_LEFT);
        if (!(c.flags & kNoBorder)) style |= WS_BORDER;
        return {L"EDIT", style};
    }
    case ControlKind::Button:
        return {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | BS_NOTIFY |
                                               ((c.flags & kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON))};
    case ControlKind::Image: return {L"STATIC", SS_ICON};
    }
    return {L"STATIC", 0};
}

// The system's message font is the dialog font of the desktop; the classic
// dialog face stands in when it cannot be had.
HFONT CreateDialogFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        if (HFONT font = ::CreateFontIndirectW(&metrics.lfMessageFont)) return font;
    LOGFONTW face{};
    face.lfHeight = -12;
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(face.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
    return ::CreateFontIndirectW(&face);
}

LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* platform = reinterpret_cast<Win32Platform*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (platform) {
        for (FormId form : {FormId::Form3, FormId::Form4})
            if (platform->Hwnd(form) == window) return platform->DialogMessage(form, window, message, wParam, lParam);
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

Win32Platform::Dialog* Win32Platform::FindDialog(FormId form) {
    if (!IsDialogForm(form) || !Hwnd(form)) return nullptr;
    auto& slot = dialogs_[DialogIndex(form)];
    return slot ? &*slot : nullptr;
}

Win32Platform::DialogControl* Win32Platform::FindControl(FormId form, Ctl control) {
    Dialog* dialog = FindDialog(form);
    if (!dialog) return nullptr;
    for (DialogControl& c : dialog->controls)
        if (c.design.id == control) return &c;
    return nullptr;
}

Win32Platform::DialogControl* Win32Platform::ControlAt(FormId form, HWND hwnd) {
    Dialog* dialog = FindDialog(form);
    if (!dialog || !hwnd) return nullptr;
    for (DialogControl& c : dialog->controls)
        if (c.hwnd == hwnd) return &c;
    return nullptr;
}

// A label that sizes itself measures its text in the dialog font; a
// right-aligned one keeps its right edge where it is.
void Win32Platform::FitLabel(const Dialog& dialog, const DialogControl& label) {
    const int length = ::GetWindowTextLengthW(label.hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(label.hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));

    RECT size{0, 0, 0, 0};
    const HDC dc = ::GetDC(label.hwnd);
    {
        SelectGuard font(dc, dialog.font.get());
        if (!text.empty()) ::DrawTextW(dc, text.c_str(), length, &size, DT_CALCRECT | DT_NOPREFIX);
        else {
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            size.bottom = metrics.tmHeight;
        }
    }
    ::ReleaseDC(label.hwnd, dc);

    RECT place;
    ::GetWindowRect(label.hwnd, &place);
    ::MapWindowPoints(nullptr, ::GetParent(label.hwnd), reinterpret_cast<POINT*>(&place), 2);
    const int width = size.right - size.left, height = size.bottom - size.top;
    const int left = (label.design.flags & kRightAlign) ? place.right - width : place.left;
    ::SetWindowPos(label.hwnd, nullptr, left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

RECT PlaceInParent(HWND control) {
    RECT r;
    ::GetWindowRect(control, &r);
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The room a control's text takes in the dialog font, drawn as the control
// draws it: a label or a button wraps at its inside width, and an edit box
// holds one line whatever it holds.
SIZE TextExtent(HWND control, HFONT font, ControlKind kind, int width) {
    const int length = ::GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));

    SIZE extent{0, 0};
    const HDC dc = ::GetDC(control);
    {
        SelectGuard selected(dc, font);
        if (kind == ControlKind::Edit) {
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            extent.cy = metrics.tmHeight;
        } else if (!text.empty()) {
            RECT r{0, 0, width, 0};
            ::DrawTextW(dc, text.c_str(), length, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            extent = {r.right - r.left, r.bottom - r.top};
        }
    }
    ::ReleaseDC(control, dc);
    return extent;
}

}  // namespace

// The design's sizes suit a small dialog font; a larger one (a Japanese
// system's, or a higher text size) would cut lines off. The control then
// grows as far as its text needs, the controls below it move down with it
// when it would reach them, and the dialog grows around it all. A label
// that the dialog itself cuts off at its right edge widens the dialog.
// Where the text fits, the layout is left as designed.
void Win32Platform::FitToText(FormId form, const DialogControl& control) {
    const HWND window = Hwnd(form);
    Dialog* dialog = FindDialog(form);
    if (!window || !dialog || control.design.kind == ControlKind::Image) return;

    RECT place = PlaceInParent(control.hwnd), inside, client;
    ::GetClientRect(control.hwnd, &inside);
    ::GetClientRect(window, &client);
    const int chromeX = (place.right - place.left) - inside.right;
    const SIZE text = TextExtent(control.hwnd, dialog->font.get(), control.design.kind, inside.right);

    const int grow = text.cy - inside.bottom;
    int widen = 0, deepen = 0;
    if (grow > 0) {
        const int oldBottom = place.bottom;
        place.bottom += grow;
        ::SetWindowPos(control.hwnd, nullptr, 0, 0, place.right - place.left, place.bottom - place.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Everything below moves by the full growth, keeping the design's gaps.
        bool reaches = false;
        for (const DialogControl& other : dialog->controls) {
            const RECT r = PlaceInParent(other.hwnd);
            if (other.hwnd != control.hwnd && r.top >= oldBottom && r.top < place.bottom) reaches = true;
        }
        if (reaches) {
            for (const DialogControl& other : dialog->controls) {
                const RECT r = PlaceInParent(other.hwnd);
                if (other.hwnd == control.hwnd || r.top < oldBottom) continue;
                ::SetWindowPos(other.hwnd, nullptr, r.left, r.top + grow, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            deepen = grow;
        }
        deepen = std::max<int>(deepen, place.bottom - client.bottom);
    }
    if (control.design.kind == ControlKind::Label) {
        // As far out again on the right as the label stands in on the left.
        const int right = place.left + chromeX + text.cx;
        if (right > client.right) widen = right + place.left - client.right;
    }
    if (widen <= 0 && deepen <= 0) return;
    RECT outer;
    ::GetWindowRect(window, &outer);
    ::SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + std::max(widen, 0),
                   outer.bottom - outer.top + std::max(deepen, 0), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Platform::CreateForm(FormId form, const FormDesign& design) {
    if (!IsDialogForm(form) || Hwnd(form)) return;
    if (!dialogClassReady_) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = DialogProc;
        wc.hInstance = instance_;
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kDialogClass;
        dialogClassReady_ = ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    if (!dialogMessageFilter_) dialogMessageFilter_ = [this](MSG& msg) { return PreTranslateDialogMessage(msg); };

    auto& slot = dialogs_[DialogIndex(form)];
    slot.emplace();
    slot->font.reset(CreateDialogFont());

    const int tppX = TwipsPerPixelX(), tppY = TwipsPerPixelY();
    // The layout's size is the inside of the window: taken as the outer size,
    // the caption would push the buttons at the bottom out of sight.
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
    RECT outer{0, 0, TwipsToPixels(design.width, tppX), TwipsToPixels(design.height, tppY)};
    ::AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
    // Owned by the hidden owner window: no taskbar button, and the dialog
    // outlives the gadget when the program is ended while it is open.
    const HWND window = ::CreateWindowExW(kExStyle, kDialogClass, AsWide(design.caption), kStyle, 0, 0,
                                          outer.right - outer.left, outer.bottom - outer.top, owner_.get(), nullptr,
                                          instance_, this);
    if (!window) {
        slot.reset();
        return;
    }
    forms_[static_cast<std::size_t>(form)] = window;

    std::vector<ControlDesign> ordered = design.controls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ControlDesign& a, const ControlDesign& b) { return a.tabIndex < b.tabIndex; });
    for (const ControlDesign& c : ordered) {
        const ControlClass cls = ClassFor(c);
        const DWORD style = WS_CHILD | cls.style | ((c.flags & kHidden) ? 0 : WS_VISIBLE);
        const HWND hwnd = ::CreateWindowExW(
            0, cls.className, c.kind == ControlKind::Image ? L"" : AsWide(c.caption), style,
            TwipsToPixels(c.left, tppX), TwipsToPixels(c.top, tppY), TwipsToPixels(c.width, tppX),
            TwipsToPixels(c.height, tppY), window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(c.id))), instance_, nullptr);
        if (!hwnd) continue;
        ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(slot->font.get()), FALSE);
        slot->controls.push_back({c, hwnd});
        if (c.kind == ControlKind::Label && (c.flags & kAutoSize)) FitLabel(*slot, slot->controls.back());
    }
    // Only once all are placed: a control that grows moves the ones below it.
    for (std::size_t i = 0; i < slot->controls.size(); ++i)
        if (!(slot->controls[i].design.flags & kAutoSize)) FitToText(form, slot->controls[i]);
    if (sink_) sink_->FormLoad(form);
}

// Asked by WM_CLOSE, whether from the close box or from CloseForm.
void Win32Platform::CloseDialog(FormId form) {
    const HWND window = Hwnd(form);
    Dialog* dialog = FindDialog(form);
    if (!dialog || dialog->closing) return;
    dialog->closing = true;
    if (sink_) sink_->FormQueryUnload(form);
    if (Hwnd(form) == window) ::DestroyWindow(window);
}

// Enter and Esc reach the program before the dialog manager turns them into
// IDOK and IDCANCEL; typed characters reach it before the control.
bool Win32Platform::DialogKey(FormId form, const MSG& msg) {
    if (!sink_) return false;
    const HWND window = Hwnd(form);
    const DialogControl* target = ControlAt(form, msg.hwnd);
    const bool typedOn = target && (target->design.kind == ControlKind::Edit || target->design.kind == ControlKind::Button);

    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
        const int key = msg.wParam == VK_RETURN ? kEnter : kEscape;
        if (msg.hwnd == window) {
            sink_->FormKeyPress(form, key);
            return true;
        }
        if (!typedOn) return false;
        const Ctl control = target->design.id;
        const ControlKind kind = target->design.kind;
        if (sink_->ControlKeyPress(form, control, key) || Hwnd(form) != window) return true;
        // Not taken: Enter presses the focused button, or else the default one.
        if (key != kEnter) return true;
        HWND press = nullptr;
        if (kind == ControlKind::Button) press = msg.hwnd;
        else if (Dialog* dialog = FindDialog(form))
            for (const DialogControl& c : dialog->controls)
                if ((c.design.flags & kDefaultButton) && ::IsWindowVisible(c.hwnd) && ::IsWindowEnabled(c.hwnd))
                    press = c.hwnd;
        if (press) ::SendMessageW(press, BM_CLICK, 0, 0);
        return true;
    }
    if (msg.message == WM_CHAR && typedOn)
        return sink_->ControlKeyPress(form, target->design.id, static_cast<int>(msg.wParam));
    return false;
}

bool Win32Platform::PreTranslateDialogMessage(MSG& msg) {
    for (FormId form : {FormId::Form3, FormId::Form4}) {
        const HWND window = Hwnd(form);
        if (!window || (msg.hwnd != window && !::IsChild(window, msg.hwnd))) continue;
        if (DialogKey(form, msg)) return true;
        return Hwnd(form) == window && ::IsDialogMessageW(window, &msg);
    }
    return false;
}

LRESULT Win32Platform::DialogMessage(FormId form, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* dialog = FindDialog(form);
    if (!dialog || !sink_) return ::DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_SHOWWINDOW:
        // Centred on the screen when first shown, in the size it has by then.
        if (wParam && !dialog->centred) {
            dialog->centred = true;
            RECT r;
            ::GetWindowRect(window, &r);
            const int x = (::GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
            const int y = (::GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
            ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = ::GetFocus();
            dialog->lastFocus = ::IsChild(window, focus) ? focus : nullptr;
            return 0;
        }
        sink_->FormActivate(form);
        if ((dialog = FindDialog(form)) == nullptr) return 0;
        // Coming back, the control that had the focus gets it again; only a
        // dialog without one takes the focus itself.
        if (const HWND last = dialog->lastFocus; last && ::IsChild(window, last) && ::IsWindowVisible(last) &&
                                                 ::IsWindowEnabled(last)) {
            ::SetFocus(last);
            return 0;
        }
        if (!HIWORD(wParam)) ::SetFocus(window);
        return 0;
    case WM_SETFOCUS:
        sink_->FormGotFocus(form);
        return 0;
    case WM_CHAR:
        sink_->FormKeyPress(form, static_cast<int>(wParam));
        return 0;
    case WM_CLOSE:
        CloseDialog(form);
        return 0;
    case WM_COMMAND: {
        const DialogControl* c = ControlAt(form, reinterpret_cast<HWND>(lParam));
        if (!c) return 0;
        const Ctl control = c->design.id;
        const WORD code = HIWORD(wParam);
        switch (c->design.kind) {
        case ControlKind::Button:
            if (code == BN_CLICKED) sink_->ControlClick(form, control);
            else if (code == BN_SETFOCUS) sink_->ControlGotFocus(form, control);
            break;
        case ControlKind::Edit:
            if (code == EN_SETFOCUS) sink_->ControlGotFocus(form, control);
            break;
        case ControlKind::Label:
        case ControlKind::Image:
            if (code == STN_CLICKED) sink_->ControlClick(form, control);
            else if (code == STN_DBLCLK) sink_->ControlDblClick(form, control);
            break;
        }
        return 0;
    }
    case WM_NCDESTROY:
        dialogs_[DialogIndex(form)].reset();
        FormGone(form);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace tv::win32
