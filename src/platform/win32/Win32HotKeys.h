#pragma once
// The global hot keys with their atoms, and the subclass procedure that
// shows the program every gadget message before the gadget's own procedure.

#include "platform/win32/Win32Forms.h"

namespace tv::win32 {

class HotKeys {
public:
    explicit HotKeys(Forms& forms) : forms_(forms) {}
    HotKeys(const HotKeys&) = delete;
    HotKeys& operator=(const HotKeys&) = delete;

    std::uint16_t AddAtom(const char* name);
    void DeleteAtom(std::uint16_t atom);
    void Register(FormId form, std::int32_t id, std::uint32_t modifiers, std::uint32_t vk);
    void Unregister(FormId form, std::int32_t id);
    // Returns the procedure ours was put in front of.
    NativeHandle Hook(FormId form);
    void Unhook(FormId form, NativeHandle previous);

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Forms& forms_;
    WNDPROC previous_ = nullptr;
};

}  // namespace tv::win32
