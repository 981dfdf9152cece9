#include "shell/HotKeyActions.h"

#include "ui/Commands.h"

namespace tv {

namespace {

using HotKeyAction = void (*)(Platform&);

void OpenComputerManagement(Platform& p) { p.shell.Open(SystemProgramPath(p, u"compmgmt.msc")); }
void OpenNotepad(Platform& p) { p.shell.Open(SystemProgramPath(p, u"notepad.exe")); }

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
void HotKeyHandler::GadgetWndProc(Platform& p, const OsVersion& os, HotKeySlot slot) {
    if (inHandler_) return;
    inHandler_ = true;
    for (const HotKeyRow& row : kHotKeys) {
        if (row.slot != slot) continue;
        if (!row.onlyMajorFive || os.major == 5) row.action(p);
        break;
    }
    inHandler_ = false;
}

}  // namespace tv
