// The gadget's tooltip, the global hot keys and their atoms, and the subclass
// procedure that sees every gadget message first.
#include "platform/win32/Win32Platform.h"

#include <commctrl.h>

#include "platform/win32/SystemLibraries.h"
#include "platform/win32/WideText.h"

namespace tv::win32 {

namespace {

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->gadgetPrevious_) return DefWindowProcW(window, message, wParam, lParam);
    WNDPROC previous = self->gadgetPrevious_;
    if (self->sink_) self->sink_->GadgetWndProc(message, static_cast<std::uint64_t>(wParam));
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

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

HWND ToolTipOf(NativeHandle tip) { return reinterpret_cast<HWND>(tip); }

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

// --- Tooltip -----------------------------------------------------------------------

NativeHandle Win32Platform::CreateToolTipWindow(FormId owner) {
    // The tooltip class is registered by the common controls, which need one call first.
    if (!commonControlsReady_) commonControlsReady_ = LoadCommonControls();
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Hwnd(owner), nullptr,
                               instance_, nullptr);
    return reinterpret_cast<NativeHandle>(tip);
}

void Win32Platform::ToolTipAddTool(NativeHandle tip, FormId owner, Rect client) {
    if (!tip) return;
    TTTOOLINFOW ti = ToolInfo(Hwnd(owner), instance_, client, nullptr);
    SendMessageW(ToolTipOf(tip), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void Win32Platform::ToolTipNewRect(NativeHandle tip, FormId owner, Rect client) {
    if (!tip) return;
    TTTOOLINFOW ti = ToolInfo(Hwnd(owner), instance_, client, nullptr);
    SendMessageW(ToolTipOf(tip), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
}

void Win32Platform::ToolTipUpdateText(NativeHandle tip, FormId owner, Rect client, const std::u16string& text) {
    if (!tip) return;
    std::wstring copy = ToWide(text);   // the record wants a writable pointer
    TTTOOLINFOW ti = ToolInfo(Hwnd(owner), instance_, client, copy.data());
    SendMessageW(ToolTipOf(tip), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

// --- Hot keys ------------------------------------------------------------------------

std::uint16_t Win32Platform::GlobalAddAtom(const char* name) {
    return name ? static_cast<std::uint16_t>(GlobalAddAtomA(name) & 0xFFFF) : 0;
}

void Win32Platform::GlobalDeleteAtom(std::uint16_t atom) { ::GlobalDeleteAtom(atom); }

void Win32Platform::RegisterHotKey(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
    if (HWND window = Hwnd(form)) ::RegisterHotKey(window, id, modifiers, vk);
}

void Win32Platform::UnregisterHotKey(FormId form, std::int32_t id) {
    if (HWND window = Hwnd(form)) ::UnregisterHotKey(window, id);
}

// --- Subclass ------------------------------------------------------------------------

NativeHandle Win32Platform::HookGadget(FormId form) {
    HWND window = Hwnd(form);
    if (!window || form != FormId::Form1 || gadgetPrevious_) return reinterpret_cast<NativeHandle>(gadgetPrevious_);
    gadgetPrevious_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc));
    return reinterpret_cast<NativeHandle>(gadgetPrevious_);
}

void Win32Platform::UnhookGadget(FormId form, NativeHandle previous) {
    HWND window = Hwnd(form);
    if (!window || !previous) return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, static_cast<LONG_PTR>(previous));
    gadgetPrevious_ = nullptr;
}

}  // namespace tv::win32
