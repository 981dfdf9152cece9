#include "shell/HotKeys.h"

#include "core/AppContext.h"
#include "ui/Commands.h"

namespace tv {

namespace {

using HotKeyAction = void (*)(AppContext&);

void OpenComputerManagement(AppContext& app) { app.P.shell.Open(SystemProgramPath(app, u"compmgmt.msc")); }
void OpenNotepad(AppContext& app) { app.P.shell.Open(SystemProgramPath(app, u"notepad.exe")); }

struct HotKeyRow {
    HotKeySlot slot;
    bool onlyMajorFive;
    HotKeyAction action;
};

// Which keys these are, and how the system knows them, is the platform's.
constexpr HotKeyRow kHotKeys[] = {
    {HotKeySlot::WinL, true, &PcLock_Click},
    {HotKeySlot::WinS, true, &OpenComputerManagement},
    {HotKeySlot::WinN, false, &OpenNotepad},
    {HotKeySlot::WinP, false, &DenP_Click},
};

}  // namespace

// The platform passes the message on to the gadget's own procedure after this
// returns. A shell call of an action may deliver messages of the gadget before
// it returns; while the flag is set those, a second hot key included, are only
// passed on.
void GadgetWndProc(AppContext& app, HotKeySlot slot) {
    if (app.S.InHandler != kNotInHandler) return;
    app.S.InHandler = kInHandler;
    for (const HotKeyRow& row : kHotKeys) {
        if (row.slot != slot) continue;
        if (!row.onlyMajorFive || app.S.OsVer.major == 5) row.action(app);
        break;
    }
    app.S.InHandler = kNotInHandler;
}

}  // namespace tv
