#pragma once
// What the program's logic needs of the machine, one role at a time. Each
// role is an interface in the program's own words; platform/win32 implements
// each with the object that owns its part of the system, platform/fake with a
// small simulation for tests.

#include "platform/CommandMenu.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Gadget.h"
#include "platform/HotKeys.h"
#include "platform/LogChartWindow.h"
#include "platform/Machine.h"
#include "platform/Profile.h"
#include "platform/Session.h"
#include "platform/Shell.h"
#include "platform/ToolTip.h"
#include "platform/Tray.h"

namespace tv {

// The roles the program runs on, handed to it at start.
struct Platform {
    Session& session;
    Forms& forms;
    Gadget& gadget;
    CommandMenu& menu;
    Tray& tray;
    ToolTip& tip;
    HotKeys& hotKeys;
    Dialogs& dialogs;
    Files& files;
    Profile& profile;
    Machine& machine;
    Shell& shell;
    LogChartWindow& chart;
};

}  // namespace tv
