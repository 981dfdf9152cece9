#pragma once
// A second start hands over to the running instance: it finds that
// instance's gadget by class and title and sends it this message.

#include <windows.h>

namespace tv::win32 {

inline constexpr wchar_t kGadgetClass[] = L"TavolenGadget";

// Registered by name, so that both processes agree on its number.
inline UINT AnotherStartMessage() {
    // The program has one thread, and only it asks (statics are built
    // without thread-safe initialisation).
    // NOLINTNEXTLINE(bugprone-dynamic-static-initializers)
    static const UINT message = RegisterWindowMessageW(L"Tavolen.AnotherStart");
    return message;
}

}  // namespace tv::win32
