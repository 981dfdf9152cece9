#pragma once
// How a window of one of the program's classes reaches the object behind it:
// the object passes itself as the creation parameter, the first message
// stores it in the window, and every message after that goes to its
// OnMessage. Messages that come before (none do in practice) and after the
// object let go get the default handling.

#include <windows.h>

namespace tv::win32 {

template <typename Owner>
LRESULT CALLBACK WindowProcFor(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    if (auto* owner = reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA)))
        return owner->OnMessage(window, message, wParam, lParam);
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The gadget's class keeps one pointer in its window's extra bytes, for the
// object whose subclass runs in front of the gadget's procedure. A window
// property would serve as well, but under Wine reading one is a request to
// its server, and the subclass reads it on every message.
constexpr int kSubclassOwnerSlot = 0;
constexpr int kGadgetExtraBytes = sizeof(LONG_PTR);

// A class that is there already (a second platform in one process) is fine.
inline bool RegisterWindowClass(const WNDCLASSEXW& wc) {
    return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace tv::win32
