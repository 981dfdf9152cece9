#pragma once
// What the program starts outside itself, and the start with Windows.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Shell {
public:
    virtual ~Shell() = default;

    // ShellExecute(desktop, "open", file, no parameters, "", SW_SHOW).
    virtual void ShellOpen(const std::u16string& file) = 0;
    // A new process from the whole command line; not waited for.
    virtual void RunCommandLine(const std::u16string& commandLine, int showState) = 0;
    virtual void LockWorkStation() = 0;
    virtual void SendScreenSaveCommand() = 0;             // WM_SYSCOMMAND, SC_SCREENSAVE to the desktop
    virtual bool StartupShortcutPointsHere() = 0;      // it exists and its target is this program
    // Creates it for this program, started in startIn, or removes it.
    virtual void SetStartupShortcut(bool present, const std::u16string& startIn) = 0;
};

}  // namespace tv
