#pragma once
// What the program starts outside itself: files and addresses by the shell's
// association, command lines, the lock and the screen saver; and the start
// with Windows, a shortcut in the user's Startup folder.

#include "platform/Platform.h"

#include <windows.h>

namespace tv::win32 {

class Shell final : public tv::Shell {
public:
    void Open(const std::u16string& file) override;
    void Start(const std::u16string& commandLine, StartShown shown) override;
    void LockSession() override;
    void StartScreenSaver() override;
    bool StartupShortcutPointsHere() override;
    void SetStartupShortcut(bool present, const std::u16string& startIn) override;
};

}  // namespace tv::win32
