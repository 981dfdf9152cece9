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

// How the window of a started program first appears.
enum class StartShown : std::uint8_t { Normal, Minimized };

class Shell {
public:
    virtual ~Shell() = default;

    // A file, folder or web address, opened as the user's double click would,
    // by the program associated with it.
    virtual void Open(const std::u16string& file) = 0;
    // A new process from the whole command line, the program named by its full
    // path; not waited for.
    virtual void Start(const std::u16string& commandLine, StartShown shown) = 0;
    virtual void LockSession() = 0;                      // to the sign-in screen
    virtual void StartScreenSaver() = 0;
    virtual bool StartupShortcutPointsHere() = 0;      // it exists and its target is this program
    // Creates it for this program, started in startIn, or removes it.
    virtual void SetStartupShortcut(bool present, const std::u16string& startIn) = 0;
};

}  // namespace tv
