// The gadget's tooltip.
#include "platform/win32/Win32ToolTip.h"

#include <commctrl.h>

#include "platform/win32/SystemLibraries.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

// The first record layout: accepted by every version of the common controls.
TTTOOLINFOW ToolInfo(HWND owner, HINSTANCE instance, Rect client, wchar_t* text) {
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = owner;
    ti.uId = 0;
    ti.rect = RECT{client.x, client.y, client.x + client.w, client.y + client.h};
    ti.hinst = instance;
    ti.lpszText = text;
    ti.lParam = 0;
    return ti;
}

// The common controls are loaded here, not imported: an import is resolved
// before the program's first statement can limit the library search, and
// their version 6 loads the theme library by bare name. The bare name is
// redirected by the manifest to the version 6 copy. The library stays loaded,
// since the tooltip class lives in it.
bool LoadCommonControls() {
    using InitCommonControlsExFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE module = ::LoadLibraryW(L"comctl32.dll");
    if (!module) return false;
    const auto init = Resolve<InitCommonControlsExFn>(module, "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    return init && init(&classes) != FALSE;
}

}  // namespace

void ToolTip::Prepare() {
    if (!commonControlsReady_) commonControlsReady_ = LoadCommonControls();
}

// The tool is a rectangle of the gadget, not the window: the tip watches the
// gadget's mouse messages itself, and the gadget has exactly one tool.
void ToolTip::CreateOverGadget() {
    // The tooltip class is registered by the common controls, which need one call first.
    Prepare();
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, forms_.Hwnd(FormId::Form1),
                           nullptr, forms_.Instance(), nullptr);
    Send(TTM_ADDTOOLW, nullptr);
}

// The rectangle is the gadget's client area as the forms answer for it now
// (its kept size before it is first shown), on the device.
void ToolTip::Send(UINT message, wchar_t* text) {
    if (!tip_) return;
    const Rect client = forms_.ToDevice(FormId::Form1, forms_.ClientArea(FormId::Form1));
    TTTOOLINFOW ti = ToolInfo(forms_.Hwnd(FormId::Form1), forms_.Instance(), client, text);
    SendMessageW(tip_, message, 0, reinterpret_cast<LPARAM>(&ti));
}

void ToolTip::Rescale() { Send(TTM_NEWTOOLRECTW, nullptr); }

// The rectangle is renewed with each text, so a change of view also moves the tool.
void ToolTip::SetText(const std::u16string& text) {
    std::wstring copy = ToWide(text);   // the record wants a writable pointer
    Send(TTM_NEWTOOLRECTW, nullptr);
    Send(TTM_UPDATETIPTEXTW, copy.data());
}

}  // namespace tv::win32
