// The dialogs Form3 and Form4: real top-level windows with standard controls,
// built from their design layout and destroyed when they close.
#include "platform/win32/Win32Dialogs.h"

#include <algorithm>

#include "platform/Scale.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32WindowClass.h"

namespace tv::win32 {

namespace {

constexpr wchar_t kDialogClass[] = L"TavolenDialog";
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

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

// The system's message font at the dialog's DPI is the dialog font of the
// desktop; the classic dialog face stands in when it cannot be had.
HFONT CreateDialogFont(int dpi) {
    LOGFONTW message{};
    if (MessageFontForDpi(dpi, message))
        if (HFONT font = ::CreateFontIndirectW(&message)) return font;
    LOGFONTW face{};
    face.lfHeight = -::MulDiv(12, dpi, kBaseDpi);
    face.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(face.lfFaceName, L"MS Shell Dlg 2", LF_FACESIZE);
    return ::CreateFontIndirectW(&face);
}

}  // namespace

Dialogs::Dialog* Dialogs::Find(FormId form) {
    if (!IsDialogForm(form) || !forms_.Hwnd(form)) return nullptr;
    auto& slot = dialogs_[DialogIndex(form)];
    return slot ? &*slot : nullptr;
}

Dialogs::Control* Dialogs::FindControl(FormId form, Ctl control) {
    Dialog* dialog = Find(form);
    if (!dialog) return nullptr;
    for (Control& c : dialog->controls)
        if (c.design.id == control) return &c;
    return nullptr;
}

Dialogs::Control* Dialogs::ControlAt(FormId form, HWND hwnd) {
    Dialog* dialog = Find(form);
    if (!dialog || !hwnd) return nullptr;
    for (Control& c : dialog->controls)
        if (c.hwnd == hwnd) return &c;
    return nullptr;
}

// A label that sizes itself measures its text in the dialog font; a
// right-aligned one keeps its right edge where it is.
void Dialogs::FitLabel(const Dialog& dialog, const Control& label) {
    const int length = ::GetWindowTextLengthW(label.hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ::GetWindowTextW(label.hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));

    RECT size{0, 0, 0, 0};
    {
        const WindowDC window(label.hwnd);
        const HDC dc = window.get();
        SelectGuard font(dc, dialog.font.get());
        if (!text.empty()) ::DrawTextW(dc, text.c_str(), length, &size, DT_CALCRECT | DT_NOPREFIX);
        else {
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            size.bottom = metrics.tmHeight;
        }
    }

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
    {
        const WindowDC window(control);
        const HDC dc = window.get();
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
    return extent;
}

}  // namespace

// The design's sizes suit a small dialog font; a larger one (a Japanese
// system's, or a higher text size) would cut lines off. The control then
// grows as far as its text needs, the controls below it move down with it
// when it would reach them, and the dialog grows around it all. A label
// that the dialog itself cuts off at its right edge widens the dialog.
// Where the text fits, the layout is left as designed.
void Dialogs::FitToText(FormId form, const Control& control) {
    const HWND window = forms_.Hwnd(form);
    Dialog* dialog = Find(form);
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
        for (const Control& other : dialog->controls) {
            const RECT r = PlaceInParent(other.hwnd);
            if (other.hwnd != control.hwnd && r.top >= oldBottom && r.top < place.bottom) reaches = true;
        }
        if (reaches) {
            for (const Control& other : dialog->controls) {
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

void Dialogs::CreateForm(FormId form, const FormDesign& design) {
    if (!IsDialogForm(form) || forms_.Hwnd(form)) return;
    if (!classReady_) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &WindowProcFor<Dialogs>;
        wc.hInstance = forms_.Instance();
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kDialogClass;
        classReady_ = RegisterWindowClass(wc);
    }

    auto& slot = dialogs_[DialogIndex(form)];
    slot.emplace();

    // Owned by the hidden owner window: no taskbar button, and the dialog
    // outlives the gadget when the program is ended while it is open. Made at
    // the top-left of the primary monitor, where it is centred later; its
    // size follows once its DPI is known.
    const HWND window = ::CreateWindowExW(kExStyle, kDialogClass, AsWide(design.caption), kStyle, 0, 0, 0, 0,
                                          forms_.Owner(), nullptr, forms_.Instance(), this);
    if (!window) {
        slot.reset();
        return;
    }
    forms_.Adopt(form, window);
    slot->width = design.width;
    slot->height = design.height;

    std::vector<ControlDesign> ordered = design.controls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ControlDesign& a, const ControlDesign& b) { return a.tabIndex < b.tabIndex; });
    for (const ControlDesign& c : ordered) {
        const ControlClass cls = ClassFor(c);
        const DWORD style = WS_CHILD | cls.style | ((c.flags & kHidden) ? 0 : WS_VISIBLE);
        const HWND hwnd = ::CreateWindowExW(
            0, cls.className, c.kind == ControlKind::Image ? L"" : AsWide(c.caption), style, 0, 0, 0, 0, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + static_cast<int>(c.id))), forms_.Instance(), nullptr);
        if (hwnd) slot->controls.push_back({c, hwnd});
    }
    Layout(form, WindowDpi(window), nullptr);
    if (EventSink* sink = forms_.Sink()) sink->FormLoad(form);
}

// The inside of the window and every control are the design's twips at the
// DPI, in the message font for it; then each text is given the room it needs.
void Dialogs::Layout(FormId form, int dpi, const RECT* suggested) {
    const HWND window = forms_.Hwnd(form);
    Dialog* dialog = Find(form);
    if (!window || !dialog) return;
    forms_.SetDpi(form, dpi);
    UniqueFont font(CreateDialogFont(dpi));

    // The layout's size is the inside of the window: taken as the outer size,
    // the caption would push the buttons at the bottom out of sight.
    // A size the program gave (the notice's) is the outer size, and stays.
    RECT outer{0, 0, TwipsToPixels(dialog->width, dpi), TwipsToPixels(dialog->height, dpi)};
    AdjustWindowRectForDpi(outer, kStyle, kExStyle, dpi);
    const int w = dialog->setWidth > 0 ? TwipsToPixels(dialog->setWidth, dpi) : outer.right - outer.left;
    const int h = dialog->setHeight > 0 ? TwipsToPixels(dialog->setHeight, dpi) : outer.bottom - outer.top;
    const int x = suggested ? suggested->left : 0, y = suggested ? suggested->top : 0;
    ::SetWindowPos(window, nullptr, x, y, w, h,
                   (suggested ? 0 : SWP_NOMOVE) | SWP_NOZORDER | SWP_NOACTIVATE);

    for (Control& c : dialog->controls) {
        const ControlDesign& d = c.design;
        ::SetWindowPos(c.hwnd, nullptr, TwipsToPixels(d.left, dpi), TwipsToPixels(d.top, dpi),
                       TwipsToPixels(d.width, dpi), TwipsToPixels(d.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    // The controls have let go of the old font.
    dialog->font = std::move(font);
    for (const Control& c : dialog->controls)
        if (c.design.kind == ControlKind::Label && (c.design.flags & kAutoSize)) FitLabel(*dialog, c);
    // Only once all are placed: a control that grows moves the ones below it.
    for (const Control& c : dialog->controls)
        if (!(c.design.flags & kAutoSize)) FitToText(form, c);
    if (!dialog->iconName.empty()) {
        const std::string icon = dialog->iconName;
        SetImageIcon(form, dialog->iconControl, icon.c_str());
    }
}

// Asked by WM_CLOSE, whether from the close box or from CloseForm.
void Dialogs::Close(FormId form) {
    const HWND window = forms_.Hwnd(form);
    Dialog* dialog = Find(form);
    if (!dialog || dialog->closing) return;
    dialog->closing = true;
    if (EventSink* sink = forms_.Sink()) sink->FormQueryUnload(form);
    if (forms_.Hwnd(form) == window) ::DestroyWindow(window);
}

// Enter and Esc reach the program before the dialog manager turns them into
// IDOK and IDCANCEL; typed characters reach it before the control.
bool Dialogs::Key(FormId form, const MSG& msg) {
    EventSink* sink = forms_.Sink();
    if (!sink) return false;
    const HWND window = forms_.Hwnd(form);
    const Control* target = ControlAt(form, msg.hwnd);
    const bool typedOn = target && (target->design.kind == ControlKind::Edit || target->design.kind == ControlKind::Button);

    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
        const int key = msg.wParam == VK_RETURN ? kEnter : kEscape;
        if (msg.hwnd == window) {
            sink->FormKeyPress(form, key);
            return true;
        }
        if (!typedOn) return false;
        const Ctl control = target->design.id;
        const ControlKind kind = target->design.kind;
        if (sink->ControlKeyPress(form, control, key) || forms_.Hwnd(form) != window) return true;
        // Not taken: Enter presses the focused button, or else the default one.
        if (key != kEnter) return true;
        HWND press = nullptr;
        if (kind == ControlKind::Button) press = msg.hwnd;
        else if (Dialog* dialog = Find(form))
            for (const Control& c : dialog->controls)
                if ((c.design.flags & kDefaultButton) && ::IsWindowVisible(c.hwnd) && ::IsWindowEnabled(c.hwnd))
                    press = c.hwnd;
        if (press) ::SendMessageW(press, BM_CLICK, 0, 0);
        return true;
    }
    if (msg.message == WM_CHAR && typedOn)
        return sink->ControlKeyPress(form, target->design.id, static_cast<int>(msg.wParam));
    return false;
}

bool Dialogs::PreTranslate(MSG& msg) {
    for (FormId form : {FormId::Form3, FormId::Form4}) {
        const HWND window = forms_.Hwnd(form);
        if (!window || (msg.hwnd != window && !::IsChild(window, msg.hwnd))) continue;
        if (Key(form, msg)) return true;
        return forms_.Hwnd(form) == window && ::IsDialogMessageW(window, &msg);
    }
    return false;
}

// Both dialogs share the class; the window says which one a message is for.
LRESULT Dialogs::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The caption and frame follow a move to a monitor of another DPI.
    if (message == WM_NCCREATE) EnableNonClientScaling(window);
    for (FormId form : {FormId::Form3, FormId::Form4})
        if (forms_.Hwnd(form) == window) return DialogMessage(form, window, message, wParam, lParam);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Dialogs::DialogMessage(FormId form, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* dialog = Find(form);
    EventSink* sink = forms_.Sink();
    if (!dialog || !sink) return ::DefWindowProcW(window, message, wParam, lParam);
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
    case WM_DPICHANGED:
        // Moved onto a monitor of another DPI: laid out again there, at the
        // place the system suggests.
        Layout(form, LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(form, window, wParam);
        return 0;
    case WM_SETFOCUS:
        sink->FormGotFocus(form);
        return 0;
    case WM_CHAR:
        sink->FormKeyPress(form, static_cast<int>(wParam));
        return 0;
    case WM_CLOSE:
        Close(form);
        return 0;
    case WM_COMMAND:
        OnCommand(form, wParam, lParam);
        return 0;
    case WM_NCDESTROY:
        dialogs_[DialogIndex(form)].reset();
        forms_.Gone(form);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void Dialogs::OnActivate(FormId form, HWND window, WPARAM wParam) {
    Dialog* dialog = Find(form);
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        dialog->lastFocus = ::IsChild(window, focus) ? focus : nullptr;
        return;
    }
    forms_.Sink()->FormActivate(form);
    if ((dialog = Find(form)) == nullptr) return;
    // Coming back, the control that had the focus gets it again; only a
    // dialog without one takes the focus itself.
    if (const HWND last = dialog->lastFocus;
        last && ::IsChild(window, last) && ::IsWindowVisible(last) && ::IsWindowEnabled(last)) {
        ::SetFocus(last);
        return;
    }
    if (!HIWORD(wParam)) ::SetFocus(window);
}

void Dialogs::OnCommand(FormId form, WPARAM wParam, LPARAM lParam) {
    const Control* c = ControlAt(form, reinterpret_cast<HWND>(lParam));
    if (!c) return;
    EventSink* sink = forms_.Sink();
    const Ctl control = c->design.id;
    const WORD code = HIWORD(wParam);
    switch (c->design.kind) {
    case ControlKind::Button:
        if (code == BN_CLICKED) sink->ControlClick(form, control);
        else if (code == BN_SETFOCUS) sink->ControlGotFocus(form, control);
        break;
    case ControlKind::Edit:
        if (code == EN_SETFOCUS) sink->ControlGotFocus(form, control);
        break;
    case ControlKind::Label:
    case ControlKind::Image:
        if (code == STN_CLICKED) sink->ControlClick(form, control);
        else if (code == STN_DBLCLK) sink->ControlDblClick(form, control);
        break;
    }
}

}  // namespace tv::win32
