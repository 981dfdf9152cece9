// The global hot keys and the gadget's subclass.
#include "platform/win32/Win32HotKeys.h"

#include "platform/win32/Win32WindowClass.h"

namespace tv::win32 {

namespace {

// The gadget's own user data points to its window object; the subclass finds
// its owner in the slot the gadget's class keeps for it.
HotKeys* SubclassOwner(HWND window) {
    return reinterpret_cast<HotKeys*>(GetWindowLongPtrW(window, kSubclassOwnerSlot));
}
// The slot held nothing before, so only the last error tells a failure.
bool SetSubclassOwner(HWND window, HotKeys* owner) {
    SetLastError(ERROR_SUCCESS);
    return SetWindowLongPtrW(window, kSubclassOwnerSlot, reinterpret_cast<LONG_PTR>(owner)) != 0 ||
           GetLastError() == ERROR_SUCCESS;
}

}  // namespace

std::uint16_t HotKeys::AddAtom(const char* name) {
    return name ? static_cast<std::uint16_t>(GlobalAddAtomA(name) & 0xFFFF) : 0;
}

void HotKeys::DeleteAtom(std::uint16_t atom) { ::GlobalDeleteAtom(atom); }

void HotKeys::Register(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk) {
    if (HWND window = forms_.Hwnd(form)) ::RegisterHotKey(window, id, modifiers, vk);
}

void HotKeys::Unregister(FormId form, std::int32_t id) {
    if (HWND window = forms_.Hwnd(form)) ::UnregisterHotKey(window, id);
}

LRESULT CALLBACK HotKeys::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HotKeys* self = SubclassOwner(window);
    if (!self || !self->previous_) return DefWindowProcW(window, message, wParam, lParam);
    WNDPROC previous = self->previous_;
    if (EventSink* sink = self->forms_.Sink()) sink->GadgetWndProc(message, static_cast<std::uint64_t>(wParam));
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

NativeHandle HotKeys::Hook(FormId form) {
    HWND window = forms_.Hwnd(form);
    if (!window || form != FormId::Form1 || previous_) return reinterpret_cast<NativeHandle>(previous_);
    if (!SetSubclassOwner(window, this)) return 0;
    previous_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc));
    return reinterpret_cast<NativeHandle>(previous_);
}

void HotKeys::Unhook(FormId form, NativeHandle previous) {
    HWND window = forms_.Hwnd(form);
    if (!window || !previous) return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, static_cast<LONG_PTR>(previous));
    SetSubclassOwner(window, nullptr);
    previous_ = nullptr;
}

}  // namespace tv::win32
