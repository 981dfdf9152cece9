#include "shell/HotKeys.h"

#include "core/AppContext.h"
#include "ui/Commands.h"

namespace tv {

namespace {

using HotKeyAction = void (*)(AppContext&);

void OpenComputerManagement(AppContext& app) { app.P.shell.Open(SystemProgramPath(app, u"compmgmt.msc")); }
void OpenNotepad(AppContext& app) { app.P.shell.Open(SystemProgramPath(app, u"notepad.exe")); }

struct HotKeyRow {
    std::size_t slot;
    const char* atomName;  // nullptr: the slot keeps identifier 0
    std::uint32_t vk;
    bool onlyMajorFive;
    HotKeyAction action;
};

// Win+S has no atom: it is registered under identifier 0 and stays registered
// until the gadget window goes, which frees its keys.
constexpr HotKeyRow kHotKeys[] = {
    {0, "HOTKEY1", 0x4C, true, &PcLock_Click},            // Win+L
    {1, nullptr, 0x53, true, &OpenComputerManagement},    // Win+S
    {2, "HOTKEY3", 0x4E, false, &OpenNotepad},            // Win+N
    {3, "HOTKEY4", 0x50, false, &DenP_Click},             // Win+P
};

// An atom is kept in a signed 16-bit slot and widened with its sign wherever
// it meets the window system, so registration and dispatch agree.
std::int32_t Widened(const AppContext& app, std::size_t slot) { return app.S.HotKeyId[slot]; }

}  // namespace

void RegisterHotKeys(AppContext& app) {
    for (const HotKeyRow& row : kHotKeys)
        if (row.atomName) app.S.HotKeyId[row.slot] = static_cast<std::int16_t>(app.P.hotKeys.GlobalAddAtom(row.atomName));
    for (const HotKeyRow& row : kHotKeys)
        app.P.hotKeys.RegisterHotKey(FormId::Form1, Widened(app, row.slot), win::MOD_WIN, row.vk);
}

void UnregisterHotKeys(AppContext& app) {
    for (const HotKeyRow& row : kHotKeys)
        if (row.atomName) app.P.hotKeys.UnregisterHotKey(FormId::Form1, Widened(app, row.slot));
    for (const HotKeyRow& row : kHotKeys)
        if (row.atomName) app.P.hotKeys.GlobalDeleteAtom(static_cast<std::uint16_t>(app.S.HotKeyId[row.slot]));
}

void HookGadget(AppContext& app) { app.S.OldWndProc = app.P.hotKeys.HookGadget(FormId::Form1); }

// OldWndProc keeps its value: messages that still arrive are passed on to it.
void UnhookGadget(AppContext& app) {
    if (app.S.OldWndProc != 0) app.P.hotKeys.UnhookGadget(FormId::Form1, app.S.OldWndProc);
}

// The platform passes every message on to the previous procedure after this
// returns. A shell call of an action may deliver messages of the gadget before
// it returns; while the flag is set those, a second hot key included, are only
// passed on.
void GadgetWndProc(AppContext& app, std::uint32_t message, std::uint64_t wParam) {
    if (app.S.InHandler != kNotInHandler) return;
    app.S.InHandler = kInHandler;
    if (message == win::WM_HOTKEY) {
        const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(wParam));
        for (const HotKeyRow& row : kHotKeys) {
            if (Widened(app, row.slot) != id) continue;
            if (!row.onlyMajorFive || app.S.OsVer.major == 5) row.action(app);
            break;
        }
    }
    app.S.InHandler = kNotInHandler;
}

}  // namespace tv
