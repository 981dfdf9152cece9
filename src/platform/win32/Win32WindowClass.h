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

// A class that is there already (a second platform in one process) is fine.
inline bool RegisterWindowClass(const WNDCLASSEXW& wc) {
    return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace tv::win32
