// The global hot keys and the gadget's subclass.
#include "platform/win32/Win32HotKeys.h"

#include "platform/win32/Win32WindowClass.h"

namespace tv::win32 {

namespace {

struct KeyRow {
    HotKeySlot slot;
    const char* atomName;  // nullptr: the slot keeps identifier 0
    UINT vk;
};

// Win+S has no atom: it is registered under identifier 0 and is not given
// back at exit, so it stays taken until the gadget window goes. A failed atom
// leaves 0 in its slot too, and that key then shares Win+S's identifier.
constexpr KeyRow kKeys[] = {
    {HotKeySlot::WinL, "HOTKEY1", 'L'},
    {HotKeySlot::WinS, nullptr, 'S'},
    {HotKeySlot::WinN, "HOTKEY3", 'N'},
    {HotKeySlot::WinP, "HOTKEY4", 'P'},
};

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

// An atom is kept in a signed 16-bit slot and widened with its sign wherever
// it meets the window system (a string atom, 0xC000 or above, becomes a
// negative identifier), so registration and dispatch agree.
void HotKeys::RegisterKeys() {
    for (const KeyRow& row : kKeys)
        if (row.atomName)
            ids_[static_cast<std::size_t>(row.slot)] = static_cast<std::int16_t>(GlobalAddAtomA(row.atomName) & 0xFFFF);
    HWND gadget = forms_.Hwnd(FormId::Form1);
    if (!gadget) return;
    for (const KeyRow& row : kKeys) RegisterHotKey(gadget, Widened(row.slot), MOD_WIN, row.vk);
}

void HotKeys::UnregisterKeys() {
    HWND gadget = forms_.Hwnd(FormId::Form1);
    for (const KeyRow& row : kKeys)
        if (row.atomName && gadget) UnregisterHotKey(gadget, Widened(row.slot));
    for (const KeyRow& row : kKeys)
        if (row.atomName) GlobalDeleteAtom(static_cast<ATOM>(Widened(row.slot)));
}

// The identifier comes in the low 32 bits, whichever way the upper half was
// filled; the first slot registered under it is the key.
void HotKeys::Deliver(WPARAM id) const {
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(id));
    for (const KeyRow& row : kKeys) {
        if (Widened(row.slot) != low) continue;
        if (EventSink* sink = forms_.Sink()) sink->HotKeyPressed(row.slot);
        return;
    }
}

LRESULT CALLBACK HotKeys::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HotKeys* self = SubclassOwner(window);
    if (!self || !self->previous_) return DefWindowProcW(window, message, wParam, lParam);
    WNDPROC previous = self->previous_;
    if (message == WM_HOTKEY) self->Deliver(wParam);
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

void HotKeys::HookGadget() {
    HWND window = forms_.Hwnd(FormId::Form1);
    if (!window || previous_) return;
    if (!SetSubclassOwner(window, this)) return;
    previous_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc));
}

void HotKeys::UnhookGadget() {
    HWND window = forms_.Hwnd(FormId::Form1);
    if (!window || !previous_) return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    SetSubclassOwner(window, nullptr);
    previous_ = nullptr;
}

}  // namespace tv::win32
