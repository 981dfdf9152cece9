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

NativeHandle ToolTip::Create(FormId owner) {
    // The tooltip class is registered by the common controls, which need one call first.
    Prepare();
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, forms_.Hwnd(owner),
                               nullptr, forms_.Instance(), nullptr);
    return reinterpret_cast<NativeHandle>(tip);
}

// The rectangle comes in the owner's pixels, the gadget's sprite pixels.
void ToolTip::Send(NativeHandle tip, UINT message, FormId owner, Rect client, wchar_t* text) {
    if (!tip) return;
    lastTip_ = tip;
    lastOwner_ = owner;
    lastRect_ = client;
    TTTOOLINFOW ti = ToolInfo(forms_.Hwnd(owner), forms_.Instance(), forms_.ToDevice(owner, client), text);
    SendMessageW(reinterpret_cast<HWND>(tip), message, 0, reinterpret_cast<LPARAM>(&ti));
}

void ToolTip::AddTool(NativeHandle tip, FormId owner, Rect client) { Send(tip, TTM_ADDTOOLW, owner, client, nullptr); }

void ToolTip::NewRect(NativeHandle tip, FormId owner, Rect client) {
    Send(tip, TTM_NEWTOOLRECTW, owner, client, nullptr);
}

void ToolTip::Rescale() {
    if (lastTip_) NewRect(lastTip_, lastOwner_, lastRect_);
}

void ToolTip::UpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) {
    std::wstring copy = ToWide(text);   // the record wants a writable pointer
    Send(tip, TTM_UPDATETIPTEXTW, owner, client, copy.data());
}

}  // namespace tv::win32
