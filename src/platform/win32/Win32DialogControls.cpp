// The controls of the dialogs, as the program's handlers use them.
#include "platform/win32/Win32Dialogs.h"

#include <string>

#include "platform/Scale.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

void Dialogs::SetControlText(FormId form, Ctl control, const std::u16string& text) {
    const Control* c = FindControl(form, control);
    if (!c) return;
    ::SetWindowTextW(c->hwnd, AsWide(text));
    if (c->design.kind == ControlKind::Label && (c->design.flags & kAutoSize)) FitLabel(*Find(form), *c);
    else FitToText(form, *c);
}

std::u16string Dialogs::GetControlText(FormId form, Ctl control) {
    const Control* c = FindControl(form, control);
    if (!c) return {};
    const int length = ::GetWindowTextLengthW(c->hwnd);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    const int got = ::GetWindowTextW(c->hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

// A control that is hidden while it has the focus hands it on to the next
// one in tab order, so the keyboard keeps working in the dialog.
void Dialogs::SetControlVisible(FormId form, Ctl control, bool visible) {
    const Control* c = FindControl(form, control);
    if (!c) return;
    const HWND hwnd = c->hwnd;
    if (!visible && ::GetFocus() == hwnd) {
        const HWND dialog = forms_.Hwnd(form);
        const HWND next = ::GetNextDlgTabItem(dialog, hwnd, FALSE);
        ::SetFocus(next && next != hwnd ? next : dialog);
    }
    ::ShowWindow(hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

// The control's own flag, as set: a control of a hidden dialog still counts as visible.
bool Dialogs::IsControlVisible(FormId form, Ctl control) {
    const Control* c = FindControl(form, control);
    return c && (::GetWindowLongW(c->hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Dialogs::MoveControl(FormId form, Ctl control, int leftTwips, int topTwips) {
    Control* c = FindControl(form, control);
    if (!c) return;
    // Kept in twips, so that a layout at another DPI puts it there again.
    c->design.left = leftTwips;
    c->design.top = topTwips;
    const int dpi = forms_.Dpi(form);
    ::SetWindowPos(c->hwnd, nullptr, TwipsToPixels(leftTwips, dpi), TwipsToPixels(topTwips, dpi), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialogs::SetWidth(FormId form, int twips) {
    if (Dialog* dialog = Find(form)) dialog->setWidth = twips;
    forms_.SetWidth(form, twips);
}
void Dialogs::SetHeight(FormId form, int twips) {
    if (Dialog* dialog = Find(form)) dialog->setHeight = twips;
    forms_.SetHeight(form, twips);
}

bool Dialogs::FocusControl(FormId form, Ctl control) {
    const Control* c = FindControl(form, control);
    if (!c || !::IsWindowVisible(c->hwnd) || !::IsWindowEnabled(c->hwnd)) return false;
    const HWND hwnd = c->hwnd;
    ::SetFocus(hwnd);
    return ::GetFocus() == hwnd;
}

void Dialogs::SelectText(FormId form, Ctl control, int start, int length) {
    if (const Control* c = FindControl(form, control))
        ::SendMessageW(c->hwnd, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start) + length);
}

// The edit control reads its digits-only style when a character arrives, so
// the change takes effect at once, also on an open dialog.
void Dialogs::AcceptDigitsOnly(FormId form, Ctl control) {
    if (const Control* c = FindControl(form, control))
        ::SetWindowLongW(c->hwnd, GWL_STYLE, ::GetWindowLongW(c->hwnd, GWL_STYLE) | ES_NUMBER);
}

namespace {

// The largest of the icon group's images that fits in the 32 pixels of the
// design at the dialog's DPI: drawn as it is stored, never resampled.
int IconSizeFor(int dpi) {
    constexpr int kStored[] = {16, 20, 24, 32, 48, 64, 256};
    const int room = ::MulDiv(32, dpi, kBaseDpi);
    int size = kStored[0];
    for (int s : kStored)
        if (s <= room) size = s;
    return size;
}

}  // namespace

// The dialog owns the picture and frees it when it is replaced or the dialog
// closes.
void Dialogs::SetImageIcon(FormId form, Ctl control, const char* resourceName) {
    const Control* c = FindControl(form, control);
    if (!c || !resourceName) return;
    const std::wstring name(resourceName, resourceName + std::char_traits<char>::length(resourceName));
    const int size = IconSizeFor(forms_.Dpi(form));
    const auto icon =
        static_cast<HICON>(::LoadImageW(forms_.Instance(), name.c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!icon) return;
    ::SendMessageW(c->hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    Dialog* dialog = Find(form);
    dialog->icon.reset(icon);
    dialog->iconName = resourceName;
    dialog->iconControl = control;
}

}  // namespace tv::win32
